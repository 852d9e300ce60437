// The runner's gap check, on copies of levels with gaps that held a car when driven.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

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

// Puts the second text in place of the first place of the first in the levels' text; false where it has none.
bool Replace(std::string& text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

// Each test drives the cars of a whole level hundreds of times, which the sanitizers slow to more than ten minutes.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "a whole level's drives take too long under the sanitizers"
#else
#define SKIP_UNDER_SANITIZERS() static_cast<void>(0)
#endif

// The gaps by the tank trap pocket, and by the bunker's, with or without the pen of barriers below: each test checks
// only the gaps near its pocket, so that it stays short on a busy machine whatever the rest of the level holds.
constexpr const char* pocketGaps = "gaps 1 near 672 -283";
constexpr const char* bunkerGaps = "gaps 1 near 3090 -73";

TEST(GapCheck, ReportsAGapThatHoldsACarAndAScriptThatReplaysIt) {
    SKIP_UNDER_SANITIZERS();
    // The scout slides between the tank trap and the large rock, 42.8 apart, and nothing gets it out.
    RunningGame game({"--data", "tests/fixtures/tank_trap_pocket"});
    const auto [result, report] = Capture(game, pocketGaps);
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
    const auto [bunker, nearBunker] = Capture(game, bunkerGaps);
    ASSERT_FALSE(bunker);
    EXPECT_THAT(nearBunker,
                HasSubstr("by the gap of 39.0 at 2991 -72 between scenery_bunker at 3010 10 and "
                          "scenery_searchlight at 2990 -110; the drive aimed at the gap of 83.2 at 3090 -73 "
                          "between scenery_bunker at 3010 10 and scenery_pine at 3146 -107\n"));
}

TEST(GapCheck, DrivesThroughTheBarriersThatAPlayerOpens) {
    SKIP_UNDER_SANITIZERS();
    // The same level with the scout's start penned in by four shut barriers: a player opens them, so the check
    // reaches the tank trap pocket all the same, and its script opens the barrier that it passes.
    std::string text = ReadLevels("tests/fixtures/tank_trap_pocket");
    const std::string start = R"(<obj type="playercar1" x="20" y="135" rot="160" />)";
    ASSERT_TRUE(Replace(text, start, start + R"(
			<obj id="pen_north" type="object_barrier_any" x="20" y="25" />
			<obj id="pen_south" type="object_barrier_any" x="20" y="245" />
			<obj id="pen_west" type="object_barrier_any" x="-90" y="135" rot="90" />
			<obj id="pen_east" type="object_barrier_any" x="130" y="135" rot="90" />)"));
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, pocketGaps);
    ASSERT_FALSE(result) << report;
    const std::string script =
        ScriptAfter(report, "between scenery_tank_trap at 650 -250 and scenery_rock_large at 707 -334\n", 1);
    ASSERT_FALSE(script.empty()) << report;
    EXPECT_THAT(script, testing::ContainsRegex("\nopen pen_[a-z]+\n"));
    const auto [replayed, said] = Capture(game, script + "rock");
    EXPECT_TRUE(replayed) << script;
    EXPECT_THAT(said, testing::EndsWith("cannot move\n"));
}

// The tank trap level with the scout's start walled in on every side.
std::string PennedIn() {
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
    if (end != std::string::npos) text.insert(end, walls.substr(1) + "\n");
    return text;
}

TEST(GapCheck, FailsWhenItReachesNoGap) {
    // The check reaches nothing, and so it proves nothing.
    const TempDir data;
    WriteLevels(data, PennedIn());
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, "gaps 1");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("no gap of level 1 gets a drive")) << report;
    EXPECT_THAT(report, HasSubstr("(the scout's width) between scenery_tank_trap at 650 -250 and scenery_rock_large at "
                                  "707 -334: 0 drives: out of the scout's reach\n"));
}

TEST(GapCheck, FailsWhenACarReachesAGapThatNoDriveTries) {
    // Penned in, the scout stands in the middle of a gap of its width between two barrels: it reaches the gap, but
    // there is no room for a run-up, nor a way in from beside it.
    std::string text = PennedIn();
    const std::string start = R"(<obj type="playercar1" x="20" y="135" rot="160" />)";
    ASSERT_TRUE(Replace(text, start, R"(<obj type="playercar1" x="20" y="135" rot="0" />
			<obj type="scenery_barrel" x="-12.5" y="135" />
			<obj type="scenery_barrel" x="52.5" y="135" />)"));
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, "gaps 1");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("1 gaps of level 1 that a car reaches get no drive")) << report;
    EXPECT_THAT(report, HasSubstr("gap 41.0 at 20 135 (the scout's width) between scenery_barrel at -12 135 and "
                                  "scenery_barrel at 52 135: 0 drives: the scout reaches it, but no run-up lies "
                                  "where it reaches\n"));
}

// Twenty seconds of every key a player would try, rocking to and fro with either lock and none.
std::string TwentySecondsOfKeys() {
    std::string keys;
    for (const char* held : {"up", "down", "up left", "down right", "up right", "down left"})
        keys += fmt::format("hold {}\nrun 200\n", held);
    return keys + "hold\n";
}

// Where a held car must stay: the least and most of its middle's x and y.
struct Stays {
    double left, right, top, bottom;
};

// The script drives the car in from the level's start again; it must then stay where it was held through 20 s of every
// key.
void ExpectHeldThroughEveryKey(RunningGame& game, const std::string& script, int car, Stays box) {
    const auto [replayed, said] =
        Capture(game, script + TwentySecondsOfKeys() +
                          fmt::format("expect cars.{0}.x > {1}\nexpect cars.{0}.x < {2}\nexpect cars.{0}.y > {3}\n"
                                      "expect cars.{0}.y < {4}",
                                      car, box.left, box.right, box.top, box.bottom));
    EXPECT_TRUE(replayed) << script << said;
}

TEST(GapCheck, TakesNoLineThroughEitherOfItsOwnTwoBodies) {
    SKIP_UNDER_SANITIZERS();
    // Two crates 45 apart: the gap between their faces, and no line from one into the far side of the other, though
    // one there would be as long as the radar truck.
    RunningGame game({"--data", "tests/fixtures/prop_shapes"});
    const auto [result, report] = Capture(game, "gaps 1 near 338 -316");
    EXPECT_TRUE(result) << report;
    EXPECT_THAT(report, HasSubstr("gap 45.0 at 338 -316 (the radar's width) between scenery_crate at 300 -300 and "
                                  "scenery_crate at 377 -300"));
    EXPECT_THAT(report, testing::Not(HasSubstr("(the radar's length) between scenery_crate"))) << report;
}

TEST(GapCheck, FindsACarHeldInABayThatThreeBodiesCloseAndNamesTheThree) {
    SKIP_UNDER_SANITIZERS();
    // Two walls 37 apart and a third 40 behind their ends: the line across the two walls' ends is the bay's mouth. It
    // is listed apart from the gap there, since its depth puts it in the scout's width band too, with the wall that
    // closes it, and one of its own drives holds the scout.
    RunningGame game({"--data", "tests/fixtures/bay_pocket"});
    const auto [result, report] = Capture(game, "gaps 1 near -136 -126");
    ASSERT_FALSE(result) << report;
    const std::string bay =
        "the bay of 37.0 deep 40.0 at -136 -126 between poly_wall line bay_west at -165 -158 and "
        "poly_wall line bay_east at -108 -155, closed by poly_wall line bay_back at -136 -186\n";
    EXPECT_THAT(report, HasSubstr("bay 37.0 deep 40.0 at -136 -126 (the scout's width, the scout's width by its "
                                  "depth) between poly_wall line bay_west at -165 -158 and poly_wall line bay_east at "
                                  "-108 -155, closed by poly_wall line bay_back at -136 -186: "));
    const std::string script = ScriptAfter(report, "by " + bay, 1);
    ASSERT_FALSE(script.empty()) << report;

    // Driven in from the level's start, the scout stays there through 20 s of every key.
    ExpectHeldThroughEveryKey(game, script, 0, {-150, -125, -1000, -110});
}

// A cut in the west wall of the fixture's bay, from y -30 up, and whether the bay is then listed.
struct SideOpening {
    double opening = 0;  // units
    bool listed = false;
};

void PrintTo(const SideOpening& side, std::ostream* out) {
    *out << side.opening;
}

class BaySides : public testing::TestWithParam<SideOpening> {};

// Ground that three walls close is a bay only while its sides are closed from its mouth to its back: an opening in
// the west wall that the scout gets into, from the low end of its width band on, makes it open ground. The scout
// stands shut out of reach, so that nothing is driven.
TEST_P(BaySides, ListTheBayOnlyWhileNoOpeningLetsACarIn) {
    const SideOpening& side = GetParam();
    std::string text = ReadLevels("tests/fixtures/bay_sides");
    const std::string wall = R"(<points a="-20,-100, 0,-100, 0,0, -20,0" />)";
    const size_t at = text.find(wall);
    ASSERT_NE(at, std::string::npos);
    if (side.opening > 0) {
        text.replace(at, wall.size(),
                     fmt::format(R"(<points a="-20,-30, 0,-30, 0,0, -20,0" /></line><line type="0" )"
                                 R"(params="line_material=poly_wall,game_layer=FloorPoly_layer_walls">)"
                                 R"(<points a="-20,-100, 0,-100, 0,{0}, -20,{0}" />)",
                                 -30 - side.opening));
    }
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, "gaps 1 near 30 0");
    const auto bay = HasSubstr(
        "bay 60.0 deep 84.0 at 30 0 (the scout's length by its depth) between poly_wall line "
        "bay_west");
    if (side.listed) {
        EXPECT_THAT(report, bay);
    } else {
        EXPECT_THAT(report, testing::Not(bay));
    }
}

INSTANTIATE_TEST_SUITE_P(GapCheck, BaySides,
                         testing::Values(SideOpening{0, true}, SideOpening{28, true}, SideOpening{33, true},
                                         SideOpening{36, false}, SideOpening{40, false}));

// The fixture's bay with its back wall moved, or taken away, and its west wall cut short, and how the bay at 30 0 is
// then listed: none when it is not.
struct BayBack {
    const char* name;
    const char* back;  // the back wall's points, none when it is taken away
    const char* west;  // the west wall's points
    const char* listed;
};

void PrintTo(const BayBack& bay, std::ostream* out) {
    *out << bay.name;
}

class BayBacks : public testing::TestWithParam<BayBack> {};

// The third wall makes the bay: its depth is how far that wall stands behind the mouth, which puts the bay in a band
// or out of all; the sides are closed only as far as it; and a wall that closes the ground on both of its sides, as
// one across a corridor does, closes two bays, one on each side, of which the one at the mouth is listed.
TEST_P(BayBacks, ListTheBayByTheWallThatClosesItAndAsDeepAsThatWall) {
    const BayBack& bay = GetParam();
    std::string text = ReadLevels("tests/fixtures/bay_sides");
    const std::string back = R"(<points a="-20,-120, 80,-120, 80,-84, -20,-84" />)";
    const std::string west = R"(<points a="-20,-100, 0,-100, 0,0, -20,0" />)";
    const size_t wall = text.find(west);
    ASSERT_NE(wall, std::string::npos);
    text.replace(wall, west.size(), fmt::format(R"(<points a="{}" />)", bay.west));
    ASSERT_TRUE(Replace(text, back, bay.back ? fmt::format(R"(<points a="{}" />)", bay.back) : ""));
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, "gaps 1 near 30 0");
    ASSERT_THAT(report, HasSubstr("level 1: ")) << report;
    if (bay.listed) {
        EXPECT_THAT(report, HasSubstr(bay.listed)) << report;
    } else {
        EXPECT_THAT(report, testing::Not(HasSubstr("at 30 0 "))) << report;
    }
}

INSTANTIATE_TEST_SUITE_P(
    GapCheck, BayBacks,
    testing::Values(
        BayBack{"AsItStands", "-20,-120, 80,-120, 80,-84, -20,-84", "-20,-100, 0,-100, 0,0, -20,0",
                "bay 60.0 deep 84.0 at 30 0 (the scout's length by its depth) between poly_wall line bay_west at -10 "
                "-50 and poly_wall line bay_east at 70 -47, closed by poly_wall line bay_back at 30 -102: "},
        BayBack{"TakenAway", nullptr, "-20,-100, 0,-100, 0,0, -20,0", nullptr},
        BayBack{"AsDeepAsNoBand", "-20,-80, 80,-80, 80,-60, -20,-60", "-20,-100, 0,-100, 0,0, -20,0", nullptr},
        BayBack{"AcrossTheCorridor", "-20,-60, 80,-60, 80,-40, -20,-40", "-20,-100, 0,-100, 0,0, -20,0",
                "bay 60.0 deep 40.0 at 30 0 (the scout's width by its depth) between poly_wall line bay_west at -10 "
                "-50 and poly_wall line bay_east at 70 -47, closed by poly_wall line bay_back at 30 -50: "},
        BayBack{"WithASideThatEndsAtIt", "-20,-60, 80,-60, 80,-40, -20,-40", "-20,-50, 0,-50, 0,0, -20,0",
                "bay 60.0 deep 40.0 at 30 0 (the scout's width by its depth) between poly_wall line bay_west at -10 "
                "-25 and poly_wall line bay_east at 70 -47, closed by poly_wall line bay_back at 30 -50: "}),
    [](const testing::TestParamInfo<BayBack>& info) { return std::string(info.param.name); });

TEST(GapCheck, ReachesAPenWhoseOneWayInIsAMouthBetweenTwoFacesOfOneBody) {
    SKIP_UNDER_SANITIZERS();
    // A pen that is all one wall body, its only way in a mouth of the scout's width and 3 in its side, and two barrel
    // stacks 36.5 apart inside: the mouth lies between two faces of that one body, yet the scout's body passes it, so
    // the barrels' gap is reached, and it holds the scout.
    RunningGame game({"--data", "tests/fixtures/body_pens"});
    const auto [result, report] = Capture(game, "gaps 1 near 334 -63");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("gaps of level 1 hold a car"));
    const std::string script = ScriptAfter(
        report, "by the gap of 36.5 at 334 -63 between scenery_barrels at 334 -106 and scenery_barrels at 334 -20\n",
        1);
    ASSERT_FALSE(script.empty()) << report;
    ExpectHeldThroughEveryKey(game, script, 0, {314, 354, -83, -43});
}

TEST(GapCheck, ReachesTheGapByTheWaterTowerWhereItFirstStood) {
    SKIP_UNDER_SANITIZERS();
    // With its water tower back where it first stood, the gap between it and the tree south of it pinches the scout:
    // the scout drives up the strip beside it, so the gap is reached, and driven from that side; a drive there holds
    // the scout in it, which may be one aimed at a gap beside it.
    RunningGame game({"--data", "tests/fixtures/water_tower_back"});
    const auto [result, report] = Capture(game, "gaps 1 near -312 317");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(report, testing::Not(HasSubstr("out of the scout's reach")));
    // The trees behind the gap leave no run-up on that side: its line says its fan is short.
    EXPECT_THAT(report, testing::ContainsRegex("gap 39.4 at -312 317 \\(the scout's width\\) between [^\n]*: [0-9]+ "
                                               "drives: the scout's fan from one side only, [0-9]+ drives: the other "
                                               "side's run-ups lie where it does not reach\n"));
    std::smatch held;
    ASSERT_TRUE(std::regex_search(report, held,
                                  std::regex("level 1: the scout is held at [-0-9]+ [-0-9]+ by the gap of 39\\.4 at "
                                             "-312 317 between scenery_water_tower at -340 270 and scenery_tree "
                                             "at -291 353(; [^\n]*)?\n")))
        << report;
    const std::string script = ScriptAfter(report, held.str(), 1);
    ASSERT_FALSE(script.empty()) << report;
    ExpectHeldThroughEveryKey(game, script, 0, {-303, -263, 280, 320});
}

// A pen of the fixture and whether the scout gets into it: its barrels' gap, as the gap check names it, and whether a
// drive holds the scout there.
struct Pen {
    const char* name;
    const char* near;
    const char* gap;
    bool reached;
    bool held = false;
};

void PrintTo(const Pen& pen, std::ostream* out) {
    *out << pen.name;
}

class BodyPens : public testing::TestWithParam<Pen> {};

// Each pen's only way in is a mouth of the scout's width and 3, or none: between the free ends of two walls that
// touch at the pen's far corner, at the end of a corridor as wide and 320 long, turned along the beach, each flaring
// out before it; and a pen sealed by a wall 16 thick, its barrels' gap 41 from the ground outside, where the scout
// goes, and so within 80 of places on the grid that the scout reaches. The scout's body gets into the first two, their
// gaps are driven, and a drive holds the scout in each; the sealed one is out of its reach, however near the ground
// beyond the wall.
TEST_P(BodyPens, AreReachedThroughTheirMouthAndNotThroughAWall) {
    SKIP_UNDER_SANITIZERS();
    const Pen& pen = GetParam();
    RunningGame game({"--data", "tests/fixtures/body_pens"});
    const auto [result, report] = Capture(game, std::string("gaps 1 near ") + pen.near);
    const std::string said = std::string("gap 36.5 at ") + pen.near + " (the scout's width) between " + pen.gap + ": ";
    if (!pen.reached) {
        EXPECT_THAT(report, HasSubstr(said + "0 drives: out of the scout's reach\n")) << report;
        return;
    }
    const size_t at = report.find(said);
    ASSERT_NE(at, std::string::npos) << report;
    EXPECT_THAT(report.substr(at + said.size()), testing::MatchesRegex("[1-9][0-9]* drives\n(.|\n)*")) << report;
    if (!pen.held) return;

    // Some drive holds the scout in the barrels' gap, or in the bay that the wall behind them closes, and driven in
    // again from the level's start the scout stays there through 20 s of every key.
    ASSERT_FALSE(result) << report;
    std::smatch held;
    ASSERT_TRUE(std::regex_search(report, held,
                                  std::regex(std::string("level 1: the scout is held at ([-0-9]+) ([-0-9]+) by the "
                                                         "(gap|bay) of 36\\.5 (deep [0-9.]+ )?at ") +
                                             pen.near + " between " + pen.gap + "[^\n]*\n")))
        << report;
    const std::string script = ScriptAfter(report, held.str(), 1);
    ASSERT_FALSE(script.empty()) << report;
    const double x = std::stod(held[1]);
    const double y = std::stod(held[2]);
    ExpectHeldThroughEveryKey(game, script, 0, {x - 12, x + 12, y - 12, y + 12});
}

INSTANTIATE_TEST_SUITE_P(
    GapCheck, BodyPens,
    testing::Values(Pen{"TwoTouchingWalls", "-900 -213",
                        "scenery_barrels at -900 -256 and scenery_barrels at -900 -170", true, true},
                    Pen{"LongCorridor", "-523 416", "scenery_barrels at -540 377 and scenery_barrels at -506 456", true,
                        true},
                    Pen{"Sealed", "-634 -203", "scenery_barrels at -677 -203 and scenery_barrels at -591 -203", false}),
    [](const testing::TestParamInfo<Pen>& info) { return std::string(info.param.name); });

// A car held anywhere in a bay lies in it, however deep, and one held before its mouth lies across the mouth: near
// such a place the check takes the bay, and not beyond the car's reach of it, nor behind the wall beside it.
TEST(GapCheck, TakesNearAPlaceEachBayThatACarHeldThereWouldLieIn) {
    RunningGame game({"--data", "tests/fixtures/bay_sides"});
    struct Place {
        const char* at;
        bool taken;
    };
    for (const auto& [at, taken] :
         {Place{"30 -70", true}, Place{"30 40", true}, Place{"30 100", false}, Place{"-60 -50", false}}) {
        const auto [result, report] = Capture(game, fmt::format("gaps 1 near {}", at));
        EXPECT_EQ(report.find("bay 60.0 deep 84.0 at 30 0 ") != std::string::npos, taken) << at << "\n" << report;
    }
}

// On the first level with its water tower put back, the scout's first leg towards the strip beside the tower runs it
// nose onto the campfire north of its start, where it gains no more ground: it backs off straight behind it, sets off
// again for the same turn and gets there, and the drive that holds it by the tower goes on from there.
TEST(GapCheck, BacksACarOffWhatItRunsIntoOnItsWayAndSetsItOffAgain) {
    SKIP_UNDER_SANITIZERS();
    RunningGame game({"--data", "tests/fixtures/water_tower_back"});
    const auto [result, report] = Capture(game, "gaps 1 near -312 317");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(report, HasSubstr(", 0 drives fell short of their way,")) << report;
    std::smatch held;
    ASSERT_TRUE(std::regex_search(report, held, std::regex("level 1: the scout is held at -283 300 by [^\n]*\n")))
        << report;
    const std::string script = ScriptAfter(report, held.str(), 1);
    EXPECT_TRUE(std::regex_search(script, std::regex("\nleg drive (-?[0-9]+ -?[0-9]+) [0-9]+\nleg reverse [-0-9 ]+\n"
                                                     "leg drive \\1 [0-9]+\n")))
        << script;
}

// The scout's pen opens west into a corridor jammed with metal crates, which the way to the bay takes to give way:
// every drive stops at the crates, so nothing tries the bay, and the check fails rather than pass it.
TEST(GapCheck, FailsForAGapThatNoDriveGetsTo) {
    std::string text = ReadLevels("tests/fixtures/bay_sides");
    const std::string penWest = R"(<points a="440,-160, 460,-160, 460,160, 440,160" />)";
    const std::string start = R"(<obj type="playercar1" x="600" y="0" />)";
    const size_t wall = text.find(penWest);
    ASSERT_NE(wall, std::string::npos);
    std::string corridor = R"(<points a="440,-160, 460,-160, 460,-30, 440,-30" />)";
    for (const char* points :
         {"440,30, 460,30, 460,160, 440,160", "200,-50, 460,-50, 460,-30, 200,-30", "200,30, 460,30, 460,50, 200,50"}) {
        corridor +=
            fmt::format(R"(</line><line type="0" params="line_material=poly_wall,game_layer=FloorPoly_layer_walls">)"
                        R"(<points a="{}" />)",
                        points);
    }
    text.replace(wall, penWest.size(), corridor);
    std::string crates;
    for (int x = 230; x < 440; x += 42) {
        for (const int y : {-21, 21}) crates += fmt::format(R"(<obj type="object_metal_crate" x="{}" y="{}" />)", x, y);
    }
    const size_t car = text.find(start);
    ASSERT_NE(car, std::string::npos);
    text.replace(car, start.size(), R"(<obj type="playercar1" x="600" y="0" rot="270" />)" + crates);
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, "gaps 1 near 30 0");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("1 gaps of level 1 get no drive that comes to the end of its way"));
    EXPECT_THAT(report, testing::ContainsRegex("level 1: all [1-9][0-9]* drives at the bay of 60.0 deep 84.0 at 30 0 "
                                               "[^\n]* fell short of their way, the first stopping at 4[0-9][0-9] "
                                               "[-0-9]+ on its way to [-0-9 ]+, so none tried it\n"))
        << report;
}

TEST(GapCheck, ReachesGroundBehindAMouthThatTheCarJustFitsAndDrivesTheMouth) {
    SKIP_UNDER_SANITIZERS();
    // A walled pen south of the road whose one way in is the scout's width and 3, with two barrel stacks 36.5 apart
    // inside: the scout passes the mouth lined up with it, so the barrels' gap is reached, driven, and holds it.
    RunningGame game({"--data", "tests/fixtures/narrow_mouth"});
    const auto [result, report] = Capture(game, "gaps 1 near 1140 359");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("gaps of level 1 hold a car"));
    const std::string script = ScriptAfter(
        report, "by the gap of 36.5 at 1140 359 between scenery_barrels at 1097 359 and scenery_barrels at 1183 359\n",
        1);
    ASSERT_FALSE(script.empty()) << report;
    // Driven again from the level's start, the scout stays held through all that a player tries.
    ExpectHeldThroughEveryKey(game, script, 0, {1125, 1155, 340, 380});

    // The mouth itself is listed as the scout's way in, with its drives: a dead end for a car that has no room to turn
    // between the wall and the barrels, so that its fan is from one side only.
    const auto [mouth, atMouth] = Capture(game, "gaps 1 near 1140 270");
    EXPECT_THAT(atMouth,
                testing::ContainsRegex("gap 43.0 at 1140 270 \\(the scout's width\\) between [^\n]*: [1-9][0-9]* "
                                       "drives: the scout's way in to ground that it reaches through it "
                                       "alone[;\n]"));
}

TEST(GapCheck, FillsTheFanOfAGapInACornerFromShortRunUpsAndSaysWhereItStaysShort) {
    SKIP_UNDER_SANITIZERS();
    // Beside the command tent the cliff turns a corner, and every run-up of the fan at the two gaps there lies behind
    // the cliff on both sides: short run-ups that line up near the gap, some running along the free side, drive the
    // scout at its gap from both sides. The heavy's gap there is half a unit narrower than the heavy, and in the
    // corner its body comes no nearer its middle than the checks' reach.
    RunningGame game({"--data", "tests/fixtures/gap_guards"});
    const auto [result, report] = Capture(game, "gaps 2 near -288 -174");
    EXPECT_TRUE(result) << report;
    EXPECT_THAT(report,
                testing::ContainsRegex("gap 39.5 at -288 -174 \\(the scout's width\\) between [^\n]*: [1-9][0-9]* "
                                       "drives\n"));
    EXPECT_THAT(report, testing::ContainsRegex("gap 63.5 at -294 -146 \\(the heavy's width\\) between [^\n]*: 0 "
                                               "drives: out of the heavy's reach\n"));
    // The bay beside the gaps is taken near them too, and its fan stays short.
    EXPECT_THAT(report, testing::ContainsRegex(", [1-9][0-9]* short of their fan, "));
}

// Lighthouse Keys with the quay's wall turning a round corner and the quay's barrels 39.5 from the round: the straight
// run-up through the gap lies behind the wall on both sides, so the gap gets drives along the wall's faces from short
// run-ups too, and the scout that comes along the wall slides in between the barrels and the round and is held for
// good, its side on the round.
TEST(GapCheck, DrivesAlongTheFacesOfARoundCornerIntoTheGapBetweenItAndAProp) {
    SKIP_UNDER_SANITIZERS();
    RunningGame game({"--data", "tests/fixtures/quay_round_corner"});
    const auto [result, report] = Capture(game, "gaps 1 near 1595 -152");
    ASSERT_FALSE(result) << report;
    const std::string gap =
        "39.5 at 1595 -152 between poly_wall_concrete line at 1599 -202 and scenery_barrels at 1560 -125\n";
    EXPECT_THAT(report, testing::ContainsRegex("gap 39.5 at 1595 -152 [^\n]*: in a corner of poly_wall_concrete line "
                                               "at 1599 -202, the scout's [1-9][0-9]* along its faces"));
    const std::string script = ScriptAfter(report, "by the gap of " + gap, 1);
    ASSERT_FALSE(script.empty()) << report;

    // Driven again from the level's start, the scout stays in the corner through 20 s of every key.
    ExpectHeldThroughEveryKey(game, script, 0, {1597, 1621, -117, -93});
}

// The same corner with the barrels a fifth of a unit nearer the round, 39.3 from it: no drive of the fan holds the
// scout there, and one along the corner's faces does, reversing along the north wall from a short run-up, its tail
// into the narrows.
TEST(GapCheck, HoldsACarInACornerWhereOnlyADriveAlongItsFacesGetsItIn) {
    SKIP_UNDER_SANITIZERS();
    std::string text = ReadLevels("tests/fixtures/quay_round_corner");
    const std::string barrels = R"(<obj type="scenery_barrels" x="1559.7" y="-124.7" />)";
    ASSERT_TRUE(Replace(text, barrels, R"(<obj type="scenery_barrels" x="1559.85" y="-124.85" />)"));
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, "gaps 1 near 1595 -152");
    ASSERT_FALSE(result) << report;
    const std::string script = ScriptAfter(report,
                                           "the scout is held at 1539 -174 by the gap of 39.3 at 1595 -152 between "
                                           "poly_wall_concrete line at 1599 -202 and scenery_barrels at 1560 -125\n",
                                           1);
    ASSERT_FALSE(script.empty()) << report;
    ExpectHeldThroughEveryKey(game, script, 0, {1527, 1551, -186, -162});
}

// Two bodies a little narrower apart than the scout, which the scout that comes straight at them meets square and
// stops at, as every drive of the fan does: reversing away from them at speed and dashing in without a stop, it comes
// in sliding, slips in between them and is held there for good.
struct SlideIn {
    const char* name;
    const char* folder;
    const char* moved = nullptr;  // an object of the folder's level 1, and where it stands instead
    const char* movedTo = nullptr;
    const char* near;
    const char* held;  // the held car's line in the report
    Stays stays;
};

void PrintTo(const SlideIn& slide, std::ostream* out) {
    *out << slide.name;
}

class SlidesIn : public testing::TestWithParam<SlideIn> {};

TEST_P(SlidesIn, ACarThatRunsAwayAtSpeedAndDashesInWithoutAStop) {
    SKIP_UNDER_SANITIZERS();
    const SlideIn& slide = GetParam();
    std::string text = ReadLevels(slide.folder);
    if (slide.moved != nullptr) {
        ASSERT_TRUE(Replace(text, slide.moved, slide.movedTo));
    }
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, fmt::format("gaps 1 near {}", slide.near));
    ASSERT_FALSE(result) << report;
    const std::string script = ScriptAfter(report, slide.held, 1);
    ASSERT_FALSE(script.empty()) << report;
    EXPECT_THAT(report, HasSubstr(", 0 drives fell short of their way,"));
    ExpectHeldThroughEveryKey(game, script, 0, slide.stays);
}

INSTANTIATE_TEST_SUITE_P(
    GapCheck, SlidesIn,
    testing::Values(
        // The first level with its tent north of the square back where it stood, 34.6 from the tent east of it.
        SlideIn{.name = "FirstLevelsTentsNorthOfTheSquare",
                .folder = "data",
                .moved = R"(<obj type="scenery_tent" x="120" y="-185" rot="357" />)",
                .movedTo = R"(<obj type="scenery_tent" x="85" y="-185" rot="357" />)",
                .near = "148 -175",
                .held = "level 1: the scout is held at 148 -163, sliding in, by the gap of 34.6 at 150 -161 between "
                        "scenery_tent at 85 -185 and scenery_tent at 215 -190\n",
                .stays = {136, 160, -175, -151}},
        // Abbey Guns with a second tent at the forest's edge north of the start pad, 34.9 from the first and turned 8
        // degrees from it, among other bodies: the forest behind, the barrels to the west.
        SlideIn{.name = "TwoTentsAtTheAbbeysForestEdge",
                .folder = "tests/fixtures/abbey_slide",
                .near = "121 -183",
                .held = "level 1: the scout is held at 120 -184, sliding in, by the gap of 34.9 at 121 -183 between "
                        "scenery_tent at 60 -215 and scenery_tent at 190 -201\n",
                .stays = {108, 132, -196, -172}}),
    [](const testing::TestParamInfo<SlideIn>& info) { return std::string(info.param.name); });

// The gap check of the fixture's gap below the radar truck's width, with the heavy on the level or taken out.
Played ShoveGap(bool withHeavy) {
    std::string text = ReadLevels("tests/fixtures/shove_gap");
    const std::string heavy = R"(<obj type="playercar3" x="-50" y="-20" rot="75" />)";
    const size_t at = text.find(heavy);
    EXPECT_NE(at, std::string::npos);
    if (!withHeavy && at != std::string::npos) text.erase(at, heavy.size());
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    return Capture(game, "gaps 1 near 250 -200");
}

// A gap below a car's width band is the car's to check where another car may shove it in: on a level with two cars
// it is listed and gets shove drives alone. Between these barrels and tyres 38 apart the heavy, reversing into the
// radar truck three times 3 off the gap's middle, presses it in for good.
TEST(GapCheck, ShovesACarIntoAGapBelowItsWidthWhereAnotherCarCanRamIt) {
    SKIP_UNDER_SANITIZERS();
    RunningGame game({"--data", "tests/fixtures/shove_gap"});
    const auto [result, report] = Capture(game, "gaps 1 near 250 -200");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(report, HasSubstr("gap 38.0 at 250 -200 (below the radar's width, for a shove) between scenery_barrels "
                                  "at 206 -200 and scenery_tyres at 294 -200: 24 drives (24 shoves)\n"));
    const std::string script = ScriptAfter(report,
                                           "level 1: the radar is held at 250 -200, rammed in by the heavy 3 times, by "
                                           "the gap of 38.0 at 250 -200 between scenery_barrels at 206 -200 and "
                                           "scenery_tyres at 294 -200\n",
                                           1);
    ASSERT_FALSE(script.empty()) << report;
    ExpectHeldThroughEveryKey(game, script, 0, {238, 262, -212, -188});
}

// Rockfall Quarry with two boulders 38 apart at the cliff's foot south of the start: the radar truck parked at the gap
// is only lodged at its mouth by one ram of the heavy, and comes free. Rammed again and again from the same run-up,
// it is pressed in between the two for good: the check's shoves find it, and its script holds it again.
TEST(GapCheck, RamsACarAgainIntoAGapBelowItsWidthUntilItIsHeldThere) {
    SKIP_UNDER_SANITIZERS();
    RunningGame game({"--data", "tests/fixtures/quarry_boulders"});
    const auto [result, report] = Capture(game, "gaps 1 near 70 246");
    ASSERT_FALSE(result) << report;
    const std::string gap =
        "the gap of 38.0 at 70 246 between scenery_rock_large at 14 246 and scenery_rock_large at 126 246\n";
    const std::string held = "level 1: the radar is held at 70 246, rammed in by the heavy 3 times, by " + gap;
    EXPECT_THAT(report, HasSubstr(held));
    const std::string script = ScriptAfter(report, held, 1);
    ASSERT_FALSE(script.empty()) << report;

    // Driven again from the level's start, the truck stays between the boulders through 20 s of every key.
    ExpectHeldThroughEveryKey(game, script, 0, {60, 80, 230, 262});
}

// Runway 27 without its scout, with barrels and tyres 38 apart on the open apron: the heavy's three rams press the
// radar truck in between them only a few units off the gap's middle, so the check drives them there too, and finds it
// held.
TEST(GapCheck, RamsAgainAFewUnitsOffTheMiddleOfAGapBelowTheWidth) {
    SKIP_UNDER_SANITIZERS();
    RunningGame game({"--data", "tests/fixtures/apron_barrels"});
    const auto [result, report] = Capture(game, "gaps 1 near 256 120");
    ASSERT_FALSE(result) << report;
    const std::string line =
        "the radar is held at 256 120, rammed in by the heavy 3 times, by the gap of 38.0 at 256 "
        "120 between scenery_barrels at 212 120 and scenery_tyres at 300 120\n";
    EXPECT_THAT(report, HasSubstr(line));
    const std::string script = ScriptAfter(report, line, 1);
    ASSERT_FALSE(script.empty()) << report;
    ExpectHeldThroughEveryKey(game, script, 0, {244, 268, 108, 132});
}

// Three Bridges without its scout, with two large rocks 39 apart north-east of the start: the radar truck parked nose
// first 6 off the gap's middle comes free of the heavy's rams nose first, and is pressed in for good when the heavy
// reverses into it three times. A wall east of the rocks keeps the cars to the west side of the gap, since from the
// east a radar truck that reverses in is held by the heavy's rams nose first too.
TEST(GapCheck, RamsAgainTailFirst) {
    SKIP_UNDER_SANITIZERS();
    std::string text = ReadLevels("tests/fixtures/rammed_tail_first");
    const size_t end = text.rfind("\t</level>");
    ASSERT_NE(end, std::string::npos);
    text.insert(end,
                R"(		<line params="line_material=poly_invisible_wall,game_layer=FloorPoly_layer_walls">
			<points a="330,-560, 350,-560, 350,-40, 330,-40" />
		</line>
)");
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, "gaps 1 near 197 -300");
    ASSERT_FALSE(result) << report;
    const std::string line =
        "level 1: the radar is held at 197 -300, rammed in by the heavy 3 times, by the gap of 39.0 at 197 -300 "
        "between scenery_rock_large at 197 -356 and scenery_rock_large at 197 -244\n";
    const std::string script = ScriptAfter(report, line, 1);
    ASSERT_FALSE(script.empty()) << report;
    // The heavy dashes in reverse, and twice backs off nose first and reverses in again.
    EXPECT_THAT(script, testing::ContainsRegex("press f3\n(leg [^\n]*\n)*leg reverse [-0-9]+ [-0-9]+ 150 15\nrun 60\n"
                                               "(leg drive [-0-9]+ [-0-9]+ 240 15\nleg reverse [-0-9]+ [-0-9]+ 150 "
                                               "15\nrun 60\n){2}press f2\n"));
    ExpectHeldThroughEveryKey(game, script, 0, {185, 209, -312, -288});
}

// Below a car's width band one ram only lodges the car at the gap's mouth, and a lighter car's ram moves it in too
// little to matter, so there only the heaviest car rams, and the scout too where the radar truck is shoved: with the
// scout back on the level of the tail-first rams and two more large rocks 31 apart to its west, the heavy alone rams
// the scout into those, and both the heavy and the scout ram the radar truck into the first two.
TEST(GapCheck, RamsBelowAWidthBandWithTheHeaviestAndWithTheScoutWhereTheRadarTruckIsShoved) {
    SKIP_UNDER_SANITIZERS();
    std::string text = ReadLevels("tests/fixtures/rammed_tail_first");
    const std::string radar = R"(<obj type="playercar2" x="-70" y="130" rot="150" />)";
    ASSERT_TRUE(Replace(text, radar, radar + R"(
			<obj type="playercar1" x="-10" y="-70" rot="20" />
			<obj type="scenery_rock_large" x="-202.5" y="-250" />
			<obj type="scenery_rock_large" x="-97.5" y="-250" />)"));
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [scout, forTheScout] = Capture(game, "gaps 1 near -150 -250");
    EXPECT_THAT(forTheScout, HasSubstr("gap 31.0 at -150 -250 (below the scout's width, for a shove) between "
                                       "scenery_rock_large at -202 -250 and scenery_rock_large at -98 -250: 24 drives "
                                       "(24 shoves)\n"));
    const auto [radarTruck, forTheRadar] = Capture(game, "gaps 1 near 197 -300");
    EXPECT_THAT(forTheRadar, HasSubstr("gap 39.0 at 197 -300 (the scout's width, below the radar's width, for a shove) "
                                       "between scenery_rock_large at 197 -356 and scenery_rock_large at 197 -244: 306 "
                                       "drives (112 shoves)\n"));
}

// A car stopped nose on a body short of a gap of its length, which drives out alone and is held there for good once
// another car, standing beside it, reverses past it and swings into it.
struct PassedInReverse {
    const char* name;
    const char* folder;
    const char* near;  // the gap's middle, that the check is asked about
    const char* line;  // the report's line for the held car
    Stays box;         // where the held scout must stay
};

void PrintTo(const PassedInReverse& pocket, std::ostream* out) {
    *out << pocket.name;
}

class PassesInReverse : public testing::TestWithParam<PassedInReverse> {};

// The check holds the scout there by the heavy passing it, names the gap, and prints a script in which the heavy comes
// nose first to stand beside the scout and reverses away, and which, driven again from the level's start, keeps the
// scout there through 20 s of every key.
TEST_P(PassesInReverse, HoldTheCarAndPrintADriveThatKeepsItThere) {
    SKIP_UNDER_SANITIZERS();
    const PassedInReverse& pocket = GetParam();
    RunningGame game({"--data", pocket.folder});
    const auto [result, report] = Capture(game, fmt::format("gaps 1 near {}", pocket.near));
    ASSERT_FALSE(result) << report;
    const std::string script = ScriptAfter(report, pocket.line, 1);
    ASSERT_FALSE(script.empty()) << report;
    EXPECT_THAT(script,
                testing::ContainsRegex("press f3\n(leg drive [-0-9]+ [-0-9]+ 480\n)+leg drive [-0-9]+ "
                                       "[-0-9]+ 240 15\nleg reverse [-0-9]+ [-0-9]+ 150 15\nrun 60\npress f1\n"));
    ExpectHeldThroughEveryKey(game, script, 0, pocket.box);
}

INSTANTIATE_TEST_SUITE_P(
    GapCheck, PassesInReverse,
    testing::Values(
        // Iron Sentry with the campfire and the corner of the camouflage net's fill 78 apart, the scout's length, as
        // the heavy passing the scout on the start pad held it there.
        PassedInReverse{.name = "IronSentryBetweenTheCampfireAndTheNet",
                        .folder = "tests/fixtures/passed_in_reverse",
                        .near = "-80 224",
                        .line = "level 1: the scout is held at -68 197, shoved by the heavy passing in reverse, by the "
                                "gap of 78.8 at -80 224 between scenery_camo_net at -190 210 and scenery_campfire at "
                                "-23 239\n",
                        .box = {-80, -56, 185, 209}},
        // Abbey Guns with the heavy on the start pad, a concrete hardstanding on the pad's south half, and south of it
        // a crate stack and a campfire 79.0 apart: the scout stopped nose on the campfire is swung in between them by
        // the heavy reversing off the hardstanding. Parked alone there, it drives out.
        PassedInReverse{.name = "AbbeyGunsBetweenTheCrateStackAndTheCampfire",
                        .folder = "tests/fixtures/abbey_reverse",
                        .near = "20 160",
                        .line = "level 1: the scout is held at 32 134, shoved by the heavy passing in reverse, by the "
                                "gap of 79.0 at 20 161 between scenery_crate_stack pocket_crates at -53 145 and "
                                "scenery_campfire pocket_campfire at 77 176\n",
                        .box = {20, 44, 122, 146}}),
    [](const testing::TestParamInfo<PassedInReverse>& info) { return std::string(info.param.name); });

// Abbey Guns with the heavy right behind the scout on the start pad. Parked out of the way of a scout drive, the heavy
// drives straight to its place: were that place beyond the scout, it would shove the scout far along the pad before the
// drive and most drives would fall short. Parked clear of the scout, the check holds the scout as with the heavy
// further off, and the only drives that fall short are the heavy's passes that push the parked scout off as the heavy
// comes beside it, which try nothing.
TEST(GapCheck, ParksCarsOutOfTheWayClearOfTheOthersAndLeavesOutPassesThatPushTheParkedCarOff) {
    SKIP_UNDER_SANITIZERS();
    std::string text = ReadLevels("tests/fixtures/abbey_reverse");
    const std::string heavy = R"(<obj type="playercar3" x="-110" y="60" rot="90" />)";
    ASSERT_TRUE(Replace(text, heavy, R"(<obj type="playercar3" x="-110" y="0" rot="90" />)"));
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, "gaps 1 near 60 130");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(report, HasSubstr("level 1: the scout is held at 32 135, shoved by the heavy passing in reverse, by "
                                  "the gap of 79.0 at 20 161 between"));
    EXPECT_THAT(report,
                HasSubstr("level 1: 3 of the 23 drives at the gap of 79.0 at 20 161 between "
                          "scenery_crate_stack pocket_crates at -53 145 and scenery_campfire pocket_campfire "
                          "at 77 176 fell short of their way, the first stopping at 81 8 on its way to 47 38\n"));
}

// With the radar truck alone on the level nothing can shove it, and the gap lies in none of its bands.
TEST(GapCheck, LeavesAGapBelowACarsWidthOutWhereNoOtherCarCanRamIt) {
    const auto [result, report] = ShoveGap(false);
    EXPECT_FALSE(result) << report;
    EXPECT_THAT(report, testing::Not(HasSubstr("for a shove")));
}

// A corner where a shove drive holds a car, in a level as it stood then or as it was made to hold a car.
struct CornerShove {
    const char* name;
    const char* folder;
    const char* near;  // the place that the check is asked about
    const char* held;  // how the report begins the held car's line
    const char* closedBy;
    int car;  // the held car's index in the state's cars
    int x;    // where it lies, within 12 either way
    int y;
};

void PrintTo(const CornerShove& corner, std::ostream* out) {
    *out << corner.name;
}

class CornerShoves : public testing::TestWithParam<CornerShove> {};

// The check's shove drives hold the car in the corner, name the bodies and the rammer, and print a script that, driven
// again from the level's start, keeps the car there through 20 s of every key.
TEST_P(CornerShoves, HoldTheCarAndPrintADriveThatKeepsItThere) {
    SKIP_UNDER_SANITIZERS();
    const CornerShove& corner = GetParam();
    RunningGame game({"--data", corner.folder});
    const auto [result, report] = Capture(game, fmt::format("gaps 1 near {}", corner.near));
    ASSERT_FALSE(result) << report;
    const size_t at = report.find(corner.held);
    ASSERT_NE(at, std::string::npos) << report;
    const std::string line = report.substr(at, report.find('\n', at) + 1 - at);
    EXPECT_THAT(line, HasSubstr(corner.closedBy));
    const std::string script = ScriptAfter(report, line, 1);
    ASSERT_FALSE(script.empty()) << report;

    ExpectHeldThroughEveryKey(game, script, corner.car,
                              {corner.x - 12.0, corner.x + 12.0, corner.y - 12.0, corner.y + 12.0});
}

INSTANTIATE_TEST_SUITE_P(
    GapCheck, CornerShoves,
    testing::Values(
        // Level 9 as it stood before its palm moved against the cliff: the heavy, parked tail first nearly along the
        // gap between the palm and the exit gate's west end, lies in the corner under the gate with its rear on the
        // cliff, and the radar truck rams it in for good.
        CornerShove{.name = "HeavyByThePalmTheCliffAndTheGate",
                    .folder = "tests/fixtures/palm_corner",
                    .near = "-182 -311",
                    .held = "level 1: the heavy is held at -183 -311, rammed in by the radar, by the gap of ",
                    .closedBy = " and scenery_palm at -227 -249",
                    .car = 1,
                    .x = -183,
                    .y = -311},
        // Another pair and another corner: on a copy of Iron Sentry, a crate stack stands under the bend of the cliff
        // north-east of the start, a radar truck's width from the cliff. The radar truck, backed in straight at the
        // gap, lies along the cliff with its tail in the corner that the cliff and the stack's top close, and the
        // heavy, backing in too, rams it there for good; parked alone, it drives out.
        CornerShove{.name = "RadarByTheCliffAndTheCrateStack",
                    .folder = "tests/fixtures/crate_corner",
                    .near = "168 -261",
                    .held = "level 1: the radar is held at 120 -261, rammed in by the heavy, by the gap of ",
                    .closedBy = " between poly_cliff_desert line at 998 152 and scenery_crate_stack at 137 -203",
                    .car = 1,
                    .x = 120,
                    .y = -261}),
    [](const testing::TestParamInfo<CornerShove>& info) { return std::string(info.param.name); });

// On a level of three cars each other car rams the shoved one, not only the heaviest: with a scout beside the radar
// truck at the start of the palm corner's level, the heavy parked in the corner is rammed by the radar truck and by
// the scout, from each side, both nose first and tail first, and still held first by the radar truck's ram.
TEST(GapCheck, RamsTheShovedCarWithEachOtherCarOfTheLevel) {
    SKIP_UNDER_SANITIZERS();
    std::string text = ReadLevels("tests/fixtures/palm_corner");
    const std::string radar = R"(<obj type="playercar2" x="-20" y="90" rot="90" />)";
    ASSERT_TRUE(Replace(text, radar, radar + R"(<obj type="playercar1" x="40" y="60" rot="90" />)"));
    const TempDir data;
    WriteLevels(data, text);
    RunningGame game({"--data", data.Path().string()});
    const auto [result, report] = Capture(game, "gaps 1 near -182 -311");
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(report, HasSubstr("gap 128.6 at -178 -308 (the heavy's length) between poly_invisible_wall line "
                                  "fill_exit_gate_west_end at -124 -380 and scenery_palm at -227 -249: 50 drives "
                                  "(36 shoves)\n"));
    EXPECT_THAT(report, HasSubstr("level 1: the heavy is held at -183 -311, rammed in by the radar, by the gap of "));
}

// A pocket that a car was held in, in a level as it stood then or as it was made to hold a car.
struct Pocket {
    const char* name;
    int level;
    std::string gap;        // as the report names it, with its middle after "at", by which the check finds it
    bool crushes = false;   // reached only once the heavy has crushed parked cars
    bool reverses = false;  // the car is held only when it is driven in tail first
    const char* folder = "tests/fixtures/held_pockets";
};

// The gaps near the pocket's middle, wherever the sharing of the level's drives puts them.
std::string NearThePocket(const Pocket& pocket) {
    const size_t at = pocket.gap.find(" at ") + 4;
    return fmt::format("gaps {} near {}", pocket.level, pocket.gap.substr(at, pocket.gap.find(" between ") - at));
}

void PrintTo(const Pocket& pocket, std::ostream* out) {
    *out << pocket.name;
}

class HeldPockets : public testing::TestWithParam<Pocket> {};

// The check holds the car in each pocket, names the two bodies and their gap, and prints a script that holds it again.
TEST_P(HeldPockets, AreFoundAndReplayed) {
    SKIP_UNDER_SANITIZERS();
    const Pocket& pocket = GetParam();
    RunningGame game({"--data", pocket.folder});
    const auto [result, report] = Capture(game, NearThePocket(pocket));
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr(fmt::format("gaps of level {} hold a car", pocket.level)));
    const std::string script = ScriptAfter(report, "by the gap of " + pocket.gap + "\n", pocket.level);
    ASSERT_FALSE(script.empty()) << pocket.gap << "\n" << report;
    if (pocket.crushes) {
        EXPECT_THAT(script, testing::ContainsRegex("\ncrush [-0-9 ]+\n"));
    }
    if (pocket.reverses) {
        EXPECT_THAT(script, testing::ContainsRegex("\nleg reverse [-0-9 ]+ 150 15\nrun 60\n"));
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
               .gap = "39.0 at 1034 -935 between scenery_lamp at 1015 -960 and scenery_well at 1060 -900"},
        Pocket{.name = "LampAndHedge",
               .level = 1,
               .gap = "45.1 at 589 -1365 between scenery_lamp at 590 -1330 and scenery_hedge at 578 -1474"},
        Pocket{.name = "RoundTentAndCactus",
               .level = 2,
               .gap = "39.2 at -225 148 between scenery_tent_round at -200 200 and scenery_cactus at -240 118"},
        Pocket{.name = "TyreStackAndFenceBehindTheLorries",
               .level = 3,
               .gap = "40.4 at 675 -931 between poly_invisible_edge line at 265 104 and scenery_tyres at 720 -930",
               .crushes = true},
        Pocket{.name = "HouseAndSearchlightBehindTheLorries",
               .level = 4,
               .gap = "44.1 at 749 -266 between scenery_house at 700 -330 and scenery_searchlight at 770 -230",
               .crushes = true},
        // A barrier that is one of the gap's two bodies stays shut for the drives at the gap.
        Pocket{.name = "BarrierAndBarrels",
               .level = 1,
               .gap = "44.5 at 250 54 between object_barrier_any yard_barrier at 250 20 and scenery_barrels at 250 102",
               .folder = "tests/fixtures/gap_guards"},
        Pocket{.name = "TentAndBarrelsTailFirst",
               .level = 2,
               .gap = "39.0 at 1690 436 between scenery_tent_desert at 1660 370 and scenery_barrels at 1690 480",
               .reverses = true,
               .folder = "tests/fixtures/gap_guards"},
        // Held with its side along the wall and its nose against the crate's face, from a run-up whose line-up point
        // lies among the barrels in the yard's corner: the check aims out from the car's half width beside the wall,
        // and lines up nearer the gap when the car does not reach the farther point.
        Pocket{.name = "CrateBesideTheYardWall",
               .level = 1,
               .gap = "48.5 at -376 109 between poly_wall_concrete line at -128 -129 and scenery_crate at -338 128",
               .folder = "tests/fixtures/wall_pocket"}),
    [](const testing::TestParamInfo<Pocket>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quendral
