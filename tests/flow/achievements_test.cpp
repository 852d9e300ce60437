/*
 * Drives the static statistics and achievements code directly: a test sets statistics, flags or a
 * level, calls TestAll, then checks what was earned, paid out, logged or queued for display. It
 * uses either the thirty achievements that InitOnce sets up or a short XML list of its own.
 * TestAll() takes the list a step per call, while TestAll(false) goes through it in one call.
 */
#include "flow/achievements/achievements.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "flow/game_vars.h"
#include "flow/stats.h"
#include "platform/core/log.h"
#include "platform/storage/xml.h"
#include "support/fixtures.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

class AchievementsTest : public testing::Test {
protected:
    // Googletest builds a new fixture for each test, so this static state is set up again before
    // each body runs.
    AchievementsTest() {
        Stats::InitOnce();
        GameVars::InitOnce();
        Achievements::InitOnce();
    }

    // The new list must replace the old one: a failed achievement left from an earlier call would
    // keep AllComplete false.
    static void Load(std::string_view elements) {
        Achievements::InitFromXml(XmlDocument::Parse(fmt::format("<data>{}</data>", elements)).Root());
    }
};

TEST_F(AchievementsTest, StatisticsShowAsTimeMoneyOrNumber) {
    Stats::Add("Total Time Played", 3725);
    Stats::Add("Most Money In Bank", 12);
    Stats::Test("Wins", 5);
    Stats::Test("Wins", 4);
    Stats::Add("Losses", 1);
    // 3725 updates at 60 a second are 62 whole seconds and 5 updates, and 5/60 s shows as 08
    // hundredths.
    EXPECT_EQ(Stats::GetAllValuesString(), "1.02:08\n0.00:00\n0\n0\n0\n0\n$12\n5\n0\n0\n");
    EXPECT_EQ(Stats::GetString(7), "Wins:  5");
    EXPECT_EQ(Stats::GetValueByName("Total Time Played"), 62);
    EXPECT_TRUE(ErrorLogged("ERROR: missing stat: Losses"));
}

TEST_F(AchievementsTest, OtherKindsOfStatisticKeepTheLowestOrTheBestLevel) {
    Stat lowest("lap", Stat::DisplayType::plain, Stat::Type::lowest);
    lowest.Test(40);
    lowest.Test(50);
    // Must neither raise the value to 41 nor count as a new low of 1.
    lowest.Add(1);
    EXPECT_EQ(lowest.value, 40);

    Stat perLevel("coins", Stat::DisplayType::plain, Stat::Type::highest, true);
    perLevel.Add(3);
    perLevel.Add(4);
    perLevel.InitForLevel();
    // The level's count restarts at 0, so 5 does not beat the 7 of the level before; without
    // InitForLevel it would reach 12.
    perLevel.Add(5);
    EXPECT_EQ(perLevel.value, 7);
}

TEST_F(AchievementsTest, AllThirtyCanBeEarnedOneTestAtATime) {
    Stats::Add("Total Time Played", 300 * 60 - 1);
    Achievements::TestAll(false);
    EXPECT_EQ(Achievements::CountAchievementsComplete(), 0);
    Stats::Add("Total Time Played", 1);
    Achievements::TestAll(false);
    EXPECT_TRUE(Achievements::HasAchievement("Timer A"));

    for (Stat& stat : Stats::statList) stat.Add(1000000);
    // Timer A is already held, so at most 29 are left, yet 29 calls do not finish: a call can pass
    // without earning one.
    for (int i = 0; i < 29; ++i) Achievements::TestAll();
    EXPECT_FALSE(Achievements::AllComplete());
    for (int i = 0; i < 40; ++i) Achievements::TestAll();
    EXPECT_EQ(Achievements::CountAchievementsComplete(), 30);
    EXPECT_EQ(Achievements::displayQueue.popups.size(), 30u);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AchievementsTest, TestsAreCalledByName) {
    const struct {
        const char *function, *params;
        bool passes;
    } cases[] = {
        {"Stat_LessOrEqual", "stat=Wins,value=0", true},
        {"IntGreaterOrEqual", "variable=num_hits,value=3", true},
        {"IntGreaterOrEqual", "variable=num_hits,value=4", false},
        {"IntLessOrEqual", "variable=nonsense,value=0", true},
        {"FlagSet", "flag=crashed", true},
        {"FlagNotSet", "flag=crashed", false},
        {"FlagNotSet", "flag=hit_cone", true},
        {"FlagNotSet", "flag=nonsense", false},
        {"GetCash", "cash=1", false},
        {"PercentComplete", "value=100", true},
        {"DontHitSides", "", true},
        {"Falls", "", false},
    };
    // An unknown variable reads as 0, but an unknown flag fails even FlagNotSet; neither logs an
    // error.
    for (const auto& c : cases) {
        Load(fmt::format(R"(<achievement><test func="AchTest_{}" params="{}"/></achievement>)", c.function, c.params));
        Achievements::testFunctions.num_hits = 3;
        Achievements::testFunctions.crashed = true;
        Achievements::TestAll();
        EXPECT_EQ(Achievements::AllComplete(), c.passes) << c.function << " " << c.params;
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AchievementsTest, ARewardRunsOnceAndOnlyInItsLevel) {
    Load(R"(<achievement name="Rich" specificlevel="2"><pass func="AchPass_Cash"/></achievement>)");
    Achievements::TestAll();
    EXPECT_EQ(GameVars::cash, 0);
    // The index counts from 0 and specificlevel from 1, so index 1 is level 2.
    Levels::currentIndex = 1;
    Achievements::TestAll();
    Achievements::TestAll();
    EXPECT_EQ(GameVars::cash, 100);
}

TEST_F(AchievementsTest, AnEmptyListAndUnknownNamesAreHarmless) {
    Load("");
    Achievements::TestAll();
    Load(R"(<achievement name="A"><test func="Guess"/></achievement>
            <achievement name="B"><pass func="Medal"/></achievement>)");
    // An unknown test blocks its achievement, while an unknown reward still leaves it earned.
    Achievements::TestAll(false);
    EXPECT_FALSE(Achievements::HasAchievement("A"));
    EXPECT_TRUE(Achievements::HasAchievement("B"));
    EXPECT_TRUE(ErrorLogged("Guess"));
    EXPECT_TRUE(ErrorLogged("Medal"));
}

TEST_F(AchievementsTest, PopupsKeepTheirTimingWithoutANodeOnTheHud) {
    Load("<achievement/><achievement/>");
    Achievements::TestAll(false);
    int updates = 0;
    while (Achievements::UpdateDisplayQueue()) ++updates;
    // Popups show one after another, 232 updates each; together they would end after 232.
    EXPECT_EQ(updates, 2 * 232);
}

}  // namespace
}  // namespace quendral
