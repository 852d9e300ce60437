// The runner's prop check, on a copy of a level with one prop moved into a car's band, and on a level of the shapes
// that its measure must take right.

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
using testing::Not;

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
    EXPECT_THAT(result.message(), HasSubstr("1 gaps of level 1 lie in the width band of a car that reaches"));
    EXPECT_THAT(report, HasSubstr("level 1: 67.9 from -194.0 -189.0 to -244.0 -235.0 (the heavy's width) between "
                                  "scenery_ammo_boxes at -175 -170 and poly_cliff_desert line at 449 -174; 56 or "
                                  "less, or 71 or more, lies in no band\n"));
    EXPECT_THAT(report, HasSubstr("(the heavy's length) between scenery_rock_desert_large at -786 -697 and "
                                  "scenery_container_orange at -568 -640; 111 or less, or 136 or more, lies in no "
                                  "band: left to the drives\n"));
}

// Three pens whose only way in is a mouth of the scout's width and 3 (between two faces of one wall body, between the
// ends of two walls that touch, at the end of a corridor 320 long) and one sealed by a wall 16 thick: the barrels'
// gaps in the first three are reached and in the scout's width band; the sealed pen's, 41 from the ground outside, is
// not reached, so it is not listed.
TEST(PropCheck, NamesTheGapsInPensThatTheCarsBodyGetsIntoAndNotInASealedOne) {
    const auto [result, report] = Check("tests/fixtures/body_pens");
    ASSERT_FALSE(result) << report;
    // The other four are between houses of the level as it stood when the fixture was made, since moved.
    EXPECT_THAT(result.message(), HasSubstr("7 gaps of level 1 lie in the width band of a car that reaches"));
    for (const char* gap : {"334.0 -81.2 to 334.0 -44.8 (the scout's width) between scenery_barrels at 334 -106 and "
                            "scenery_barrels at 334 -20; ",
                            "-900.0 -231.2 to -900.0 -194.8 (the scout's width) between scenery_barrels at -900 -256 "
                            "and scenery_barrels at -900 -170; ",
                            "-530.3 399.6 to -516.0 433.3 (the scout's width) between scenery_barrels at -540 377 and "
                            "scenery_barrels at -506 456; "})
        EXPECT_THAT(report, HasSubstr(std::string("level 1: 36.5 from ") + gap)) << gap;
    EXPECT_THAT(report, testing::Not(HasSubstr("scenery_barrels at -677 -203")));
}

// The crate turned back stands by the fill at an angle: the gap between them narrows from 53 at one corner to 33 at
// the other, so at neither corner does it lie in the radar truck's width band, but between them it does.
TEST(PropCheck, NamesAWedgeWhereItIsAsWideAsACarThoughNoCornerStandsThere) {
    const auto [result, report] = Check(fixture, 2);
    ASSERT_FALSE(result) << report;
    // The other is the gap of the water tower and the tree by the pond, which the radar truck's body reaches.
    EXPECT_THAT(result.message(), HasSubstr("2 gaps of level 2 lie in the width band of a car that reaches"));
    EXPECT_THAT(report, HasSubstr("level 2: 45.5 from 248.1 -201.8 to 279.6 -234.6 (the radar's width) between "
                                  "scenery_crate at 233 -208 and poly_invisible_wall line fill_warehouse_and_wood at "
                                  "315 -296"));
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream read;
    read << in.rdbuf();
    return read.str();
}

std::string FixtureText() {
    return ReadText(std::string(fixture) + "/Levels.xml");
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

constexpr const char* shapes = "tests/fixtures/prop_shapes";

// A round body that stands over the edge of another leaves no gap: the two radar domes' nearest points are 45 apart,
// but on the far side of each other, so the line between them runs through both.
TEST(PropCheck, TakesNoGapThroughItsOwnTwoBodies) {
    const auto [result, report] = Check(shapes);
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("1 gaps of level 1 lie in the width band of a car that reaches"));
    EXPECT_THAT(report,
                HasSubstr("(the radar's width) between scenery_crate at 300 -300 and scenery_crate at 377 -300"));
    EXPECT_THAT(report, Not(HasSubstr("between scenery_radar_dome")));
}

// A prop of shapes that no shipped one has: a bar 80 long, and a round post 45 from its middle across it, 80 by 60 in
// all. Turned to stand north to south, it stands 45 from the wall, with the post to the side: still a prop, since the
// post's middle is taken in the bar's frame. Taken where the world has it, the post would stand off the bar's end, and
// the two would be too large for a prop.
TEST(PropCheck, TakesARoundShapesMiddleInThePropsOwnFrame) {
    std::string objects = ReadText("data/Objects_Data.xml");
    const size_t end = objects.rfind("</data>");
    ASSERT_NE(end, std::string::npos);
    objects.insert(end, R"(	<physobj name="scenery_post" initfunction="InitLevelSceneryObject" staticobj="true">
		<parameter name="game_layer" def="Collidables" />
		<graphic clip="Lanterby_LevelObjects" frame="5" />
		<body name="body" fixed="true">
			<shape type="poly" col="1,15" vertices="-40,-5, 40,-5, 40,5, -40,5" material="poly_average" />
			<shape type="circle" col="1,15" pos="0,45" radius="10" material="poly_average" />
		</body>
	</physobj>
)");
    std::string levels = ReadText(std::string(shapes) + "/Levels.xml");
    const size_t objectsEnd = levels.find("\t\t</objgroup>");
    ASSERT_NE(objectsEnd, std::string::npos);
    levels.insert(objectsEnd, "\t\t\t<obj type=\"scenery_post\" x=\"0\" y=\"-619\" rot=\"90\" />\n");
    const TempDir data;
    std::ofstream(data.Path() / "Objects_Data.xml") << objects;
    std::ofstream(data.Path() / "Levels.xml") << levels;
    const auto [result, report] = Check(data.Path().string());
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(report, HasSubstr("level 1: 45.0 from -5.0 -659.0 to -5.0 -704.0 (the radar's width) between "
                                  "scenery_post at 0 -619 and poly_wall line at 0 -724"));
}

// With the heavy penned in at its start, it reaches no gap: a check that measures nothing fails, since it would pass
// any body.
TEST(PropCheck, FailsWhenNoCarReachesAnyGap) {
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
    EXPECT_THAT(result.message(), HasSubstr("no car of level 1 reaches a gap in its bands")) << report;
}

// A gap in a car's width band fails whatever its bodies, as long as one of them can stand elsewhere: one that cannot
// is listed with the reason and left to the gap check's drives.
TEST(PropCheck, JudgesAGapInAWidthBandWhateverItsBodies) {
    const auto [result, report] = Check("tests/fixtures/bodies_in_band");
    ASSERT_FALSE(result) << report;
    // The house by the wall and the two containers each make two lines in the band, the lorry's gap is left.
    EXPECT_THAT(result.message(), HasSubstr(": 4 gaps of level 1 lie in the width band of a car that reaches them"));
    const struct {
        const char* what;
        const char* line;
    } cases[] = {
        {"two containers",
         "(the radar's width) between scenery_container_green at 300 300 and scenery_container_green "
         "at 300 397; 38 or less, or 53 or more, lies in no band\n"},
        {"a house and a wall, the house first",
         "(the radar's width) between scenery_house at -300 300 and poly_wall line at -300 410; 38 or less, or 53 or "
         "more, lies in no band\n"},
        {"two walls",
         "between poly_wall line at 0 620 and poly_wall line at 0 705; 38 or less, or 53 or more, lies in "
         "no band: left to the drives, since neither body can move: poly_wall line at 0 620 is a line of "
         "the level, and poly_wall line at 0 705 is a line of the level\n"},
        {"a house against a wall, by another wall",
         "between scenery_house at 650 500 and poly_wall line at 780 500; 38 or less, or 53 or more, lies in no band: "
         "left to the drives, since neither body can move: scenery_house at 650 500 stands against poly_wall line at "
         "650 435, and poly_wall line at 780 500 is a line of the level\n"},
        {"a parked lorry by a wall",
         "between object_parked_lorry at -300 -300 and poly_wall line at -300 -183; 38 or less, or 53 or more, lies in "
         "no band: left to the drives, since neither body can move: object_parked_lorry at -300 -300 is a parked car "
         "that the heavy crushes, in the way that it blocks, and poly_wall line at -300 -183 is a line of the level\n"},
    };
    for (const auto& [what, line] : cases) EXPECT_THAT(report, HasSubstr(line)) << what;
}

}  // namespace
}  // namespace quendral
