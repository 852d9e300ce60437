// The runner's gap check, on copies of levels with gaps that held a car when driven.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/fixtures.h"
#include "support/running_game.h"

namespace quendral {
namespace {

using testing::HasSubstr;

// The script that the report prints after the line, to the report's next line.
std::string ScriptAfter(const std::string& report, const std::string& line, int level) {
    const size_t found = report.find(line);
    if (found == std::string::npos) return {};
    const size_t start = found + line.size();
    const size_t end = report.find(fmt::format("\nlevel {}:", level), start);
    return end == std::string::npos ? std::string() : report.substr(start, end + 1 - start);
}

std::string ReadLevels(const std::string& folder) {
    std::ifstream in(folder + "/Levels.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Played {
    testing::AssertionResult result;
    std::string said;
};

// Plays the script, with what it printed.
Played Capture(RunningGame& game, const std::string& script) {
    testing::internal::CaptureStdout();
    testing::AssertionResult result = game.Play(script);
    return {std::move(result), testing::internal::GetCapturedStdout()};
}

// A copy of the tank trap level, changed.
void WriteLevels(const TempDir& data, const std::string& text) {
    std::ofstream(data.Path() / "Levels.xml") << text;
}

// Each test drives the cars of a whole level hundreds of times, which the sanitizers slow to more than ten minutes.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "a whole level's drives take too long under the sanitizers"
#else
#define SKIP_UNDER_SANITIZERS() static_cast<void>(0)
#endif

// The part of the tank trap level's gaps that holds its pocket and the bunker's, with or without the pen of barriers
// below: a quarter of the level's drives, so that the test stays short on a busy machine.
constexpr const char* pocketPart = "gaps 1 2 4";

TEST(GapCheck, ReportsAGapThatHoldsACarAndAScriptThatReplaysIt) {
    SKIP_UNDER_SANITIZERS();
    // The scout slides between the tank trap and the large rock, 42.8 apart, and nothing gets it out.
    RunningGame game({"--data", "tests/fixtures/tank_trap_pocket"});
    const auto [result, report] = Capture(game, pocketPart);
    ASSERT_FALSE(result);
    EXPECT_THAT(result.message(), HasSubstr("gaps of level 1 hold a car"));

    // The lines after it play the drive again from a fresh start of the level, to the car that cannot move.
    const std::string script = ScriptAfter(report,
                                           "the scout is held at 675 -281 by the gap of 42.8 at 672 -283 between "
                                           "scenery_tank_trap at 650 -250 and scenery_rock_large at 707 -334\n",
                                           1);
    ASSERT_FALSE(script.empty()) << report;
    EXPECT_THAT(script, HasSubstr("\nleg drive "));
    const auto [replayed, said] = Capture(game, script + "rock\nexpect cars.0.x > 660\nexpect cars.0.x < 690");
    EXPECT_TRUE(replayed) << script;
    EXPECT_THAT(said, testing::EndsWith("cannot move\n"));

    // A car that dashes at one gap and is caught by its neighbour is blamed on the two bodies that hold it, and the
    // gap aimed at is named after them: the scout aimed between the bunker and the pine stops against the searchlight.
    EXPECT_THAT(report, HasSubstr("by the gap of 39.0 at 2991 -72 between scenery_bunker at 3010 10 and "
                                  "scenery_searchlight at 2990 -110; the drive aimed at the gap of 83.2 at 3090 -73 "
                                  "between scenery_bunker at 3010 10 and scenery_pine at 3146 -107\n"));
}

TEST(GapCheck, DrivesThroughTheBarriersThatAPlayerOpens) {
    SKIP_UNDER_SANITIZERS();
    // The same level with the scout's start penned in by four shut barriers: a player opens them, so the check
    // reaches the tank trap pocket all the same, and its script opens the barrier that it passes.
    std::string text = ReadLevels("tests/fixtures/tank_trap_pocket");
    const std::string start = R"(<obj type="playercar1" x="20" y="135" rot="160" />)";
    const size_t at = text.find(start);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + start.size(), R"(
			<obj id="pen_north" type="object_barrier_any" x="20" y="25" />
			<obj id="pen_south" type="object_barrier_any" x="20" y="245" />
			<obj id="pen_west" type="object_barrier_any" x="-90" y="135" rot="90" />
			<obj id="pen_east" type="object_barrier_any" x="130" y="135" rot="90" />)");
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, pocketPart);
    ASSERT_FALSE(result) << report;
    const std::string script =
        ScriptAfter(report, "between scenery_tank_trap at 650 -250 and scenery_rock_large at 707 -334\n", 1);
    ASSERT_FALSE(script.empty()) << report;
    EXPECT_THAT(script, testing::ContainsRegex("\nopen pen_[a-z]+\n"));
    const auto [replayed, said] = Capture(game, script + "rock");
    EXPECT_TRUE(replayed) << script;
    EXPECT_THAT(said, testing::EndsWith("cannot move\n"));
}

TEST(GapCheck, FailsWhenItReachesNoGap) {
    // The scout's start walled in on every side: the check reaches nothing, and so it proves nothing.
    std::string text = ReadLevels("tests/fixtures/tank_trap_pocket");
    const std::string walls = R"(
		<line params="line_material=poly_invisible_wall,game_layer=FloorPoly_layer_walls">
			<points a="-60,55, 100,55, 100,75, -60,75" />
		</line>
		<line params="line_material=poly_invisible_wall,game_layer=FloorPoly_layer_walls">
			<points a="-60,195, 100,195, 100,215, -60,215" />
		</line>
		<line params="line_material=poly_invisible_wall,game_layer=FloorPoly_layer_walls">
			<points a="-60,55, -40,55, -40,215, -60,215" />
		</line>
		<line params="line_material=poly_invisible_wall,game_layer=FloorPoly_layer_walls">
			<points a="80,55, 100,55, 100,215, 80,215" />
		</line>)";
    const size_t end = text.rfind("\t</level>");
    ASSERT_NE(end, std::string::npos);
    text.insert(end, walls.substr(1) + "\n");
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, "gaps 1");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("no gap of level 1 gets a drive")) << report;
    EXPECT_THAT(report, HasSubstr("(the scout's width) between scenery_tank_trap at 650 -250 and scenery_rock_large at "
                                  "707 -334: 0 drives: out of the scout's reach\n"));
}

// A pocket that driving found, in a level as it stood then, and the part of the level's gaps that holds it.
struct Pocket {
    const char* name;
    int level;
    int part;
    int parts;
    std::string gap;       // as the report names it
    bool crushes = false;  // reached only once the heavy has crushed parked cars
};

void PrintTo(const Pocket& pocket, std::ostream* out) {
    *out << pocket.name;
}

class HeldPockets : public testing::TestWithParam<Pocket> {};

// The check holds the car in each pocket, names the two bodies and their gap, and prints a script that holds it again.
TEST_P(HeldPockets, AreFoundAndReplayed) {
    SKIP_UNDER_SANITIZERS();
    const Pocket& pocket = GetParam();
    RunningGame game({"--data", "tests/fixtures/held_pockets"});
    const auto [result, report] = Capture(game, fmt::format("gaps {} {} {}", pocket.level, pocket.part, pocket.parts));
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr(fmt::format("gaps of level {} hold a car", pocket.level)));
    const std::string script = ScriptAfter(report, "by the gap of " + pocket.gap + "\n", pocket.level);
    ASSERT_FALSE(script.empty()) << pocket.gap << "\n" << report;
    if (pocket.crushes) {
        EXPECT_THAT(script, testing::ContainsRegex("\ncrush [-0-9 ]+\n"));
    }
    const auto [replayed, said] = Capture(game, script + "rock");
    EXPECT_TRUE(replayed) << script;
    EXPECT_THAT(said, testing::EndsWith("cannot move\n")) << script;
}

INSTANTIATE_TEST_SUITE_P(
    GapCheck, HeldPockets,
    testing::Values(
        Pocket{.name = "LampAndWell",
               .level = 1,
               .part = 1,
               .parts = 4,
               .gap = "39.0 at 1034 -935 between scenery_lamp at 1015 -960 and scenery_well at 1060 -900"},
        Pocket{.name = "LampAndHedge",
               .level = 1,
               .part = 2,
               .parts = 2,
               .gap = "45.1 at 589 -1365 between scenery_lamp at 590 -1330 and scenery_hedge at 578 -1474"},
        Pocket{.name = "RoundTentAndCactus",
               .level = 2,
               .part = 2,
               .parts = 3,
               .gap = "39.2 at -225 148 between scenery_tent_round at -200 200 and scenery_cactus at -240 118"},
        Pocket{.name = "TyreStackAndFenceBehindTheLorries",
               .level = 3,
               .part = 2,
               .parts = 2,
               .gap = "40.4 at 675 -931 between poly_invisible_edge line at 265 104 and scenery_tyres at 720 -930",
               .crushes = true},
        Pocket{.name = "HouseAndSearchlightBehindTheLorries",
               .level = 4,
               .part = 8,
               .parts = 8,
               .gap = "44.1 at 749 -266 between scenery_house at 700 -330 and scenery_searchlight at 770 -230",
               .crushes = true}),
    [](const testing::TestParamInfo<Pocket>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quendral
