// The runner's prop check, on a copy of a level with one prop moved into a car's band.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/fixtures.h"
#include "support/running_game.h"

namespace quendral {
namespace {

using testing::HasSubstr;

constexpr const char* fixture = "tests/fixtures/prop_in_band";

struct Played {
    testing::AssertionResult result;
    std::string said;
};

Played Check(const std::string& data, int level = 1) {
    RunningGame game({"--data", data});
    testing::internal::CaptureStdout();
    testing::AssertionResult result = game.Play(fmt::format("props {}", level));
    return {std::move(result), testing::internal::GetCapturedStdout()};
}

// The ammunition boxes of the copy stand 67.9 from the desert cliff, in the heavy's width band (58 to 69), and 2.8
// units from where they stand out of it. A gap in a length band alone is listed, and left to the gap check's drives.
TEST(PropCheck, NamesAPropInACarsWidthBandTheBodyBesideItAndTheGap) {
    const auto [result, report] = Check(fixture);
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("1 gaps of props of level 1 lie in the width band of a car that reaches"));
    EXPECT_THAT(report, HasSubstr("level 1: 67.9 from -194.0 -189.0 to -244.0 -235.0 (the heavy's width) between "
                                  "scenery_ammo_boxes at -175 -170 and poly_cliff_desert line at 449 -174; 56 or "
                                  "less, or 71 or more, lies in no band\n"));
    EXPECT_THAT(report, HasSubstr("(the heavy's length) between scenery_rock_desert_large at -786 -697 and "
                                  "scenery_container_orange at -568 -640; 111 or less, or 136 or more, lies in no "
                                  "band: left to the drives\n"));
}

// The crate turned back stands by the fill at an angle: the gap between them narrows from 53 at one corner to 33 at
// the other, so at neither corner does it lie in the radar truck's width band, but between them it does.
TEST(PropCheck, NamesAWedgeWhereItIsAsWideAsACarThoughNoCornerStandsThere) {
    const auto [result, report] = Check(fixture, 2);
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("1 gaps of props of level 2 lie in the width band of a car that reaches"));
    EXPECT_THAT(report, HasSubstr("level 2: 45.5 from 248.1 -201.8 to 279.6 -234.6 (the radar's width) between "
                                  "scenery_crate at 233 -208 and poly_invisible_wall line fill_warehouse_and_wood at "
                                  "315 -296"));
}

// With the heavy penned in at its start, it reaches no gap: a check that measures nothing fails, since it would pass
// any prop.
std::string FixtureText() {
    std::ifstream in(std::string(fixture) + "/Levels.xml");
    std::stringstream read;
    read << in.rdbuf();
    return read.str();
}

// A prop's size is its own, however it is turned: the crane, 60.3 from the green container at 45 degrees, is still a
// prop, though the box round its turned body is wider than a prop may be.
TEST(PropCheck, TakesAPropsSizeInItsOwnFrame) {
    std::string text = FixtureText();
    const std::string crane = R"(<obj type="scenery_crane" x="-690" y="-788" rot="15" />)";
    const size_t at = text.find(crane);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, crane.size(), R"(<obj type="scenery_crane" x="-690" y="-788" rot="45" />)");
    const TempDir data;
    std::ofstream(data.Path() / "Levels.xml") << text;
    const auto [result, report] = Check(data.Path().string());
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(report,
                HasSubstr("(the heavy's width) between scenery_crane at -690 -788 and scenery_container_green"));
}

TEST(PropCheck, FailsWhenNoCarReachesAnyGapOfAProp) {
    std::string text = FixtureText();
    constexpr const char* wall =
        R"(		<line params="line_material=poly_invisible_wall,game_layer=FloorPoly_layer_walls">
			<points a="{}" />
		</line>
)";
    std::string pen;
    for (const char* corners : {"-120,-120, 120,-120, 120,-100, -120,-100", "-120,100, 120,100, 120,120, -120,120",
                                "-120,-100, -100,-100, -100,100, -120,100", "100,-100, 120,-100, 120,100, 100,100"})
        pen += fmt::format(fmt::runtime(wall), corners);
    const size_t end = text.find("\t</level>");
    ASSERT_NE(end, std::string::npos);
    text.insert(end, pen);
    const TempDir data;
    std::ofstream(data.Path() / "Levels.xml") << text;
    const auto [result, report] = Check(data.Path().string());
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("no car of level 1 reaches a gap of a prop in its bands")) << report;
}

}  // namespace
}  // namespace quendral
