/*
 * Drives the game's smaller screens by playtest scripts that open a screen, tap its nodes and
 * compare their texts and states. Between scripts the tests set GameVars or a Level directly, to
 * reach states that would take long to play for. The high score test points the game at a
 * LoopbackPeer and feeds it sound, broken and late replies.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "flow/game_vars.h"
#include "objects/core/game_obj.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"
#include "support/loopback_peer.h"
#include "support/running_game.h"
#include "ui/core/ui.h"
#include "ui/screens/extra/high_scores_screen.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

const std::vector<std::string> smallLevel{"--data", "tests/fixtures/straight"};

TEST(ExtraScreens, EachOpensAndLeavesByItsButton) {
    // The last column tells whether opening and leaving the screen writes to the storage folder.
    const struct {
        const char *screen, *button, *target;
        bool saves;
    } cases[] = {
        {"highscores", "btn_back", "title", false},
        {"levelfailed", "buttonLevelSelect", "matchselect", false},
        {"levelfailed", "btn_tryagain", "gamescreen", false},
        {"prelevel", "btn_back", "levelselect", false},
        {"matchselect", "btn_back", "title", true},
        {"matchcomplete", "buttonPlay", "matchselect", false},
        {"gamecomplete", "buttonPlay", "matchselect", false},
        {"seasonscreen", "buttonPlay", "levelselect", false},
        {"playerselect", "btn_back", "matchselect", true},
        {"playerselect", "icon1", "gamescreen", false},
        {"practice", "btn_back", "title", true},
        {"shop", "buttonNext", "levelselect", true},
        {"giftshop", "btn_back", "levelselect", true},
        {"language", "btn_back", "title", false},
        {"helpscreen", "buttonContinue", "title", false},
    };
    RunningGame game(smallLevel);
    for (const auto& test : cases) {
        // Removed before each case, so that a folder found afterwards was made by that case. The
        // game itself runs on, and its state passes from row to row.
        std::filesystem::remove_all(Storage::Folder());
        EXPECT_TRUE(game.Play(fmt::format("screen {}\ntap {}\nexpect screen == {}\nexpect errors == 0", test.screen,
                                          test.button, test.target)))
            << test.screen;
        EXPECT_EQ(std::filesystem::exists(Storage::Folder()), test.saves) << test.screen;
    }
}

TEST(ExtraScreens, TheFailedScreenTellsHowFarTheVehicleGot) {
    RunningGame game(smallLevel);
    // The first check is made before any level has run. Level 1 is then started so that the loop
    // below has a vehicle to move.
    ASSERT_TRUE(
        game.Play("screen levelfailed\nexpect node.text4.text == You reached 0% of the way.\nlevel 1\nscreen title"));
    // With the start at 1000, the values fit 99 times the share of the way, cut towards zero:
    // halfway gives 49.5 and so 49, and 1000 behind the start gives -49. A way of no length counts
    // as 0.
    const struct {
        double endX, x;
        int percent;
    } cases[] = {{3000, 2000, 49}, {3000, 3000, 99}, {3000, 0, -49}, {1000, 2000, 0}};
    for (const auto& test : cases) {
        GameVars::startX = 1000;
        GameVars::endX = test.endX;
        GameVars::playerGO->xpos = test.x;
        EXPECT_TRUE(game.Play(
            fmt::format("screen levelfailed\nexpect node.text4.text == You reached {}% of the way.", test.percent)));
    }
}

TEST(ExtraScreens, KillsAndUpgradesUnlockVehicles) {
    RunningGame game(smallLevel);
    // Short of the 500 that buttonCar3 asks for, so that one stays locked while buttonCar2 can be
    // tapped.
    GameVars::overallNumZombiesKilled = 200;
    GameVars::upgradeLevels[0] = 3;
    EXPECT_TRUE(game.Play(R"(
        screen prelevel
        expect node.text1.text == Return the flags
        expect node.buttonCar3.textTime.text == 500 zombies
        expect node.buttonCar3.pressable == false
        tap buttonCar2)"));
    // Node names count from one and the index from zero: buttonCar2 gives 1, and icon4 below gives
    // 3.
    EXPECT_EQ(GameVars::playerBikeDefIndex, 1);
    EXPECT_TRUE(game.Play(R"(
        screen playerselect
        expect node.icon5.blackCars.visible == true
        expect node.icon5.pressable == false
        expect node.haddock.lock.visible == true
        tap icon4)"));
    EXPECT_EQ(GameVars::playerBikeDefIndex, 3);
}

TEST(ExtraScreens, AMatchWithMissingLevelsIsNeitherOpenNorComplete) {
    RunningGame game(smallLevel);
    Level& level = *Levels::GetLevel(0);
    // Level 0 alone is marked as won. That must not show its match as complete or open the next
    // one, yet icon1 can still be entered.
    level.available = level.complete = true;
    level.bestPlace = 1;
    EXPECT_TRUE(game.Play(R"(
        screen gamecomplete
        expect node.text1.text == 0/1
        expect node.text2.text == 1/1
        screen matchselect
        expect node.icon1.complete.visible == false
        expect node.icon2.pressable == false
        tap icon1
        expect screen == levelselect)"));
}

TEST(ExtraScreens, GiftsLanguagesAndHelpPagesRespond) {
    RunningGame game(smallLevel);
    ASSERT_TRUE(game.Play("screen giftshop\ntap feature3"));
    EXPECT_FALSE(GameVars::useFeature3);
    // The help pages wrap round: going back from the first leads to frame 2, and going on from
    // there to frame 0.
    EXPECT_TRUE(game.Play(R"(
        screen language
        expect node.flag2.frame == 4
        tap flag3
        expect node.textTitle.text == SPRACHEN
        screen helpscreen
        tap buttonPrevPage
        expect node.page.frame == 2
        tap buttonNextPage
        expect node.page.frame == 0)"));
    // The flag is set again by now, though no script line taps feature3 a second time.
    EXPECT_TRUE(GameVars::useFeature3);
}

TEST(HighScores, ShowsWhatIsSoundInAReplyAndIgnoresALateOne) {
    // Declared before the game, so it is destroyed after it and the game never outlives its
    // server.
    LoopbackPeer peer;
    RunningGame game(smallLevel);
    Package::Put("data/Deployment.xml",
                 fmt::format(R"(<data><setting name="leaderboard" value="{}"/></data>)", peer.Address()));
    const auto linesFor = [&](const std::string& reply) {
        peer.Serve("/api/getBestScores", reply);
        EXPECT_TRUE(game.Play("screen highscores"));
        // The request has to end first. The frame that follows lets the screen take up the result
        // before its lines are read.
        FinishRequests();
        game.Run(1);
        // A copy, since erasing the empty lines must not change the screen. The cast throws if
        // another screen is showing.
        std::vector<std::string> lines = dynamic_cast<UI_HighScores&>(*UI::currentScreen).lines;
        std::erase(lines, "");
        return lines;
    };

    // Rank comes from the position in the reply: the 7 is no record and gets no line, but it still
    // uses up second place.
    EXPECT_THAT(linesFor(R"([{"Score": {"score": 900}}, 7, {"Score": {"score": 20}}])"),
                testing::ElementsAre("1st: 900", "3rd: 20"));
    for (const char* reply : {"", "[", "{}", "[]"}) EXPECT_TRUE(linesFor(reply).empty()) << reply;

    std::string many = "[";
    for (int i = 0; i < 25; ++i) many += R"({"Score": {"score": 1}},)";
    // The last comma becomes the closing bracket. Of these 25 scores only 20 get a line.
    many.back() = ']';
    EXPECT_EQ(linesFor(many).size(), 20u);

    // The screen is left while its request may still be under way, and the completion must cope
    // with its absence.
    ASSERT_TRUE(game.Play("screen highscores\nscreen title\nrun 1"));
    FinishRequests();
    EXPECT_TRUE(game.Play("run 1\nexpect screen == title"));
}

}  // namespace
}  // namespace quendral
