// The team's driving of a way, leg by leg, on open ground.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <ostream>
#include <string>

#include "flow/game_vars.h"
#include "objects/core/game_obj.h"
#include "playtest/team.h"
#include "support/fixtures.h"
#include "support/running_game.h"

namespace quendral {
namespace {

// One car on a field of grass at its middle, facing north, and any lines that a test adds.
void WriteLevel(const TempDir& data, const std::string& car, const std::string& lines = {}) {
    std::ofstream(data.Path() / "Levels.xml") << fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>
<data>
<level id="1" name="Open">
	<objgroup name="objects">
		<obj type="LevelInfo" x="0" y="0" params="level_time=600,gold_time=500" />
		<obj type="{}" x="0" y="0" />
		<obj type="FlagPickup" x="900" y="-900" />
		<obj type="FlagDropoffPoint" x="900" y="-1100" />
	</objgroup>
	<line params="line_material=poly_grass,game_layer=FloorPoly_layer">
		<points a="-800,-800, 800,-800, 800,800, -800,800" />
	</line>
	{}
</level>
</data>
)",
                                                             car, lines);
}

// The script of one leg of a way driven by the car on that field, to the target.
std::string DriveWayLeg(const std::string& car, Point target, const std::string& lines = {}) {
    const TempDir data;
    WriteLevel(data, car, lines);
    RunningGame game({"--data", data.Path().string()});
    Team team(game.GetRunner());
    team.Start(1, 1);
    EXPECT_TRUE(team.DriveWayLeg(target, 480));
    return team.Log();
}

// A leg that begins with a turn from rest swings out away from its end before the car gains ground: a car that touches
// nothing while it turns is not held up, and drives the leg through without backing off.
struct Turn {
    const char* car;
    Point target;
};

void PrintTo(const Turn& turn, std::ostream* out) {
    *out << turn.car << " to " << turn.target.x << " " << turn.target.y;
}

class TurnsFromRest : public testing::TestWithParam<Turn> {};

TEST_P(TurnsFromRest, WithoutBackingOff) {
    const std::string log = DriveWayLeg(GetParam().car, GetParam().target);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("leg reverse"))) << log;
}

INSTANTIATE_TEST_SUITE_P(Team, TurnsFromRest,
                         testing::Values(Turn{"playercar1", {0, 300}}, Turn{"playercar2", {0, 300}},
                                         Turn{"playercar3", {0, 300}}, Turn{"playercar1", {0, 150}},
                                         Turn{"playercar2", {0, 150}}, Turn{"playercar3", {0, 150}}));

// A car that runs into a wall across its leg gains nothing there: it backs off and sets off again, and then goes round.
TEST(Team, BacksOffAWallThatItRunsInto) {
    const std::string log =
        DriveWayLeg("playercar1", {0, -300}, R"(<line params="line_material=poly_wall,game_layer=FloorPoly_layer_walls">
		<points a="-150,-100, 150,-100, 150,-80, -150,-80" />
	</line>)");
    EXPECT_THAT(log, testing::ContainsRegex("leg drive 0 -300 [0-9]+\nleg reverse [-0-9 ]+\nleg drive 0 -300 ")) << log;
}

}  // namespace
}  // namespace quendral
