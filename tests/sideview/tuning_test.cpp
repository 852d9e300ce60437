// The tables of bikes and riders, the overlay that tunes them, and the ground that they ride on.

#include "flow/extras/skills.h"
#include "objects/core/camera.h"
#include "objects/lines/game_obj_poly_renderer.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/storage/xml.h"
#include "render/graphic_objects.h"
#include "sideview/bike_defs.h"
#include "sideview/bike_editor.h"
#include "sideview/flat_course.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tables = FlatCourse;

// The parsed document is gone once the InitFromXML line ends, so what the tests read must be held
// by the bike itself.
BikeDef BikeFrom(std::string_view element) {
    BikeDef bike;
    bike.InitFromXML(XmlDocument::Parse(element).Root());
    return bike;
}

// The depth is a whole number, so 1.7 is cut to 1, and a number that cannot be read becomes NaN
// rather than 0. The name holds the characters that XML has to escape.
TEST(BikeFile, AbsentAttributesReadAsZeroAndTextsSurviveWriting) {
    BikeDef bike = BikeFrom(R"(<bikedef wheel0_depth="1.7" accel="fast" />)");
    EXPECT_EQ(bike.wheel0_scale, 0);
    EXPECT_EQ(bike.wheel0_depth, 1);
    EXPECT_TRUE(std::isnan(bike.accel));

    bike.displayName = R"(Tom's "Big" <&>)";
    EXPECT_EQ(BikeFrom(bike.ExportXML()).displayName, bike.displayName);
}

// Each number equals its place in the list, so a swapped pair would show at once; 24.5 shows that
// fractions are kept.
TEST(BikeFile, ASetUpLineNamesTheValuesInTheOrderOfSetup) {
    BikeDef bike;
    bike.Setup("a", "b", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24.5);
    EXPECT_EQ(bike.frame_depth, 18);
    EXPECT_EQ(bike.Export(),
              "\t\t\tlist[0].Setup(\"a\",\"b\",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24.5);");
}

// Any change to the order of attributes, the number format or the white space of the export shows
// up here.
TEST_F(Tables, TheShippedFileIsWrittenBackByteForByte) {
    EXPECT_EQ(BikeEditor::ExportBikeDataXML(), ReadFile("data/Vehicle_Data.xml"));
}

// The last rider has index 30, so 31 is the first index outside that table. Bells differ: a
// negative index still gives a bell, and only one that is too high gives null.
TEST_F(Tables, LookupsOutsideATableGiveNothing) {
    for (const int index : {-1, 31}) {
        EXPECT_EQ(BikeDefs::GetByIndex(index), nullptr);
        EXPECT_EQ(BikeDefs::GetCharByIndex(index), nullptr);
        EXPECT_EQ(BikeDefs::charList[0].GetSkillValue(index), 0);
    }
    EXPECT_EQ(BikeDefs::GetBellByIndex(-3)->soundName, "sfx_bell_1");
    EXPECT_EQ(BikeDefs::GetBellByIndex(10), nullptr);
    EXPECT_EQ(BikeDefs::GetCharByName("recruit")->index, 30);
    EXPECT_EQ(BikeDefs::GetCharByName("nobody"), nullptr);
}

// The upgrade at level 8 adds 25 in both cases; useFeature5 changes only the rating under it, from
// 19 to 50.
TEST_F(Tables, ASkillMixesTheRatingWithTheUpgrade) {
    Skills::GetByIndex(Skills::SKILL_BRAKES)->level = 8;
    EXPECT_EQ(BikeDefs::charList[0].GetSkillValue(Skills::SKILL_BRAKES), 19 + 25);
    GameVars::useFeature5 = true;
    EXPECT_EQ(BikeDefs::charList[0].GetSkillValue(Skills::SKILL_BRAKES), 50 + 25);
}

class Overlay : public FlatCourse {
protected:
    explicit Overlay(bool draw = false) : FlatCourse(draw) {}

    void SetUp() override {
        FlatCourse::SetUp();
        Game::usedebug = true;
        BikeEditor::Open();
    }

    static std::string Text(std::string_view field) { return BikeEditor::hudMC->ChildText(field)->Text(); }

    // The middle is measured in the parent's coordinates but clicked as a point of the screen,
    // which agree only while the panel sits unscaled at the origin.
    void Click(std::string_view button) {
        const Point middle = BikeEditor::hudMC->GetChildByName(button)->BoundsInParent().Centre();
        ASSERT_TRUE(game.Play("click " + NumberToText(middle.x) + " " + NumberToText(middle.y)));
    }
};

// The overlay reads the keys while the level stands still: 60 updates pass and the race timer must
// not move. The exported file has to hold the tuned value that the label shows, 41.25.
TEST_F(Overlay, KeysTuneTheBikeWhileTheLevelWaits) {
    const int raceTimer = GameVars::raceTimer;
    ASSERT_TRUE(game.Play("press w\nhold num8 num1 1 2 up down\nrun 60\nhold shift\npress ]\npress f8"));
    const BikeDef& bike = BikeDefs::list[0];
    EXPECT_EQ(Text("suspensionHeightText"), "[7,8] LENGTH: 41.25");
    EXPECT_EQ(bike.susp0_len, 26.25);
    EXPECT_EQ(bike.susp1_freq, 0.1);
    EXPECT_EQ(bike.wheel1_y, 19);
    EXPECT_EQ(bike.inputTorqueAccel, 160);
    EXPECT_EQ(Text("txt_stat0"), "-->50");
    EXPECT_EQ(GameVars::raceTimer, raceTimer);
    EXPECT_THAT(ReadFile(exports.Path() / "Vehicle_Data.xml").value(), HasSubstr(R"(susp1_len="41.25")"));
}

// Order matters here: stat2 and wheel2 choose what statDown and prevWheel then change. Going back
// from the first bike wraps to number 15, and its frame wraps forward to 0.
TEST_F(Overlay, ButtonsWrapRoundAndBackRebuildsTheVehicle) {
    for (const char* button : {"prevBike", "nextFrame", "nextChar", "stat2", "statDown", "wheel2", "prevWheel"})
        Click(button);
    EXPECT_EQ(Text("bikeName"), "bike_15");
    EXPECT_EQ(Text("txt_stat2"), "-->33");
    EXPECT_EQ(BikeDefs::list[15].frameIndex, 0);

    Click("back");
    game.Run(2);
    EXPECT_FALSE(BikeEditor::active || BikeEditor::hudMC);
    // The vehicle started with two wheels of index 1. One 8 and one 7 show that it was rebuilt
    // from the edited bike, with only the chosen wheel changed.
    EXPECT_EQ(CountOf("bikeWheel_8"), 1);
    EXPECT_EQ(CountOf("bikeWheel_7"), 1);
    EXPECT_THAT(App::Clipboard(),
                HasSubstr("\t\t\tcharList[0].Setup(\"pickle\",\"riderPickle\",\"Pvt Pickle\",1,30,32,33,"));
}

// With another name the vehicle is not taken for a side-view one, so Back must leave its two
// wheels alone, and the buttons must cope with an empty list of bikes.
TEST_F(Overlay, NeedsNeitherABikeNorASideViewVehicle) {
    Vehicle().name = "car";
    BikeDefs::list.clear();
    ASSERT_TRUE(game.Play("press up\npress 1"));
    for (const char* button : {"nextBike", "nextFrame", "wheelDepth", "back"}) Click(button);
    EXPECT_EQ(Vehicle().bikeWheels.size(), 2u);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

class DrawnOverlay : public Overlay {
protected:
    DrawnOverlay() : Overlay(true) {}
};

// The first check proves that something is drawn while the art exists. Index 99 has none, and the
// preview must then go on drawing without logging an error.
TEST_F(DrawnOverlay, ThePreviewLeavesOutArtThatIsMissing) {
    ASSERT_TRUE(game.Play("run 2\nexpect drawCalls > 0"));
    BikeDefs::list[0].frameIndex = 99;
    BikeDefs::list[0].wheel0_index = 99;
    ASSERT_TRUE(game.Play("run 2\nexpect drawCalls > 0\nexpect errors == 0"));
}

class Ground : public FlatCourse {
protected:
    // Each call rewrites the same line, so one test's objects all share it, and an earlier object
    // should be checked before the next is made.
    GameObj& Make(std::vector<Point> points, std::string_view material = "poly_side_ground") {
        line.points = std::move(points);
        line.objParameters->AddOrSet("line_material", std::string(material));
        GameObj& object = *GameObjects::AddObj(0, 0, 0);
        object.InitPhysicsLineObject(line);
        return object;
    }

    EdLine line;
};

// Each drawn segment is a quad of four vertices. The upright one at x = 256 gets fill but no
// strip, which makes three quads against two. The strip starts 34 above the line, 300 - 34 = 266,
// and the fill reaches down to 1200.
TEST_F(Ground, AnOpenLineGetsAStripOnItsRightGoingSegments) {
    GameObj& ground = Make({{0, 300}, {256, 300}, {256, 350}, {400, 350}});
    EXPECT_EQ(ground.stripMesh.vertices.size(), 2u * 4);
    EXPECT_EQ(ground.fillMesh.vertices.size(), 3u * 4);
    EXPECT_EQ(ground.stripMesh.vertices[1], (Point{256, 266}));
    EXPECT_EQ(ground.stripMesh.uvtData[1], (Point{0.5, 0.05}));
    EXPECT_EQ(ground.fillMesh.vertices[2], (Point{256, 1200}));

    // Without dobj3 the first list stays empty, while the second must still be filled.
    ground.dobj3 = nullptr;
    GameObjPolyRenderer::PreRenderPhysicsLineObject_Surface_Gpu(ground);
    EXPECT_TRUE(ground.surfaceSegmentList0.empty());
    EXPECT_EQ(ground.surfaceSegmentList1.size(), 1u);

    // This line turns back on itself and is hidden.
    EXPECT_FALSE(Make({{0, 0}, {100, 0}, {50, 0}}).visible);
}

// Only the first corner is lowered, by 30. The top edge alone runs to the right in this order of
// points, so the strip is a single quad.
TEST_F(Ground, APolygonsFillStartsUnderItsStrip) {
    const GameObj& island = Make({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, "poly_side_island");
    EXPECT_THAT(island.surfacePointsList4, ElementsAre(Point{0, 30}, Point{100, 0}, Point{100, 50}, Point{0, 50}));
    EXPECT_EQ(island.stripMesh.vertices.size(), 4u);
}

// The last point sets the width, since the others stop at 200. At 250 the ground stays in one
// piece and the list of parts is empty.
TEST_F(Ground, IsCutIntoPartsOnlyWhenWideEnough) {
    for (const auto& [width, parts] : {std::pair(250.0, 0u), {700, 2}, {5000, 16}}) {
        GameObj& ground = Make({{0, 0}, {100, 0}, {200, 0}, {width, 0}});
        ground.PreRenderPhysicsLineObject_Surface_MultiPartAAAAA();
        EXPECT_EQ(ground.fillScreenMCList.size(), parts);
    }
}

// With the camera reset, a point of the level is the same point on the bitmap. The line runs past
// both sides of the 800 pixels, so the column at x = 400 is covered. Ground paints below the line
// and a ceiling above it. The last probe lies only 5 pixels from the line, to catch a gap between
// the two.
TEST_F(Ground, TheVectorRenderersPaintTheRightSideOfTheLine) {
    Game::usedebug = true;  // only then do graphics have bitmaps
    Game::camera.Reset();
    using Draw = void (*)(GameObj&);
    const struct {
        Draw draw;
        bool paintsAbove;
    } cases[] = {
        {GameObjPolyRenderer::RenderPhysicsLineObject_Surface_PointsList, false},
        {[](GameObj& go) { GameObjPolyRenderer::RenderPhysicsLineObject_Surface_PointsList_Inner(go, 0, 0); }, false},
        {[](GameObj& go) { go.RenderPhysicsLineObject_Surface_PointsList(); }, false},
        {[](GameObj& go) { go.PreRenderPhysicsLineObject_Surface(), go.RenderPhysicsLineObject_Surface(); }, false},
        {[](GameObj& go) {
             go.PreRenderPhysicsLineObject_Surface_MultiPartAAAAA(), go.RenderPhysicsLineObject_Surface_MultiPart();
         },
         false},
        {[](GameObj& go) {
             go.PreRenderPhysicsLineObject_Ceiling_PointsList(), go.RenderPhysicsLineObject_Ceiling_PointsList();
         },
         true},
    };
    for (const auto& [draw, paintsAbove] : cases) {
        GameObj& ground = Make({{-100, 250}, {200, 250}, {500, 250}, {900, 250}});
        BitmapData target(800, 512);
        // bd borrows the bitmap, which lives for one round only, so the ground is drawn by a
        // direct call within that round.
        ground.bd = &target;
        draw(ground);
        EXPECT_EQ(target.GetPixel32(400, 100) != 0, paintsAbove);
        EXPECT_EQ(target.GetPixel32(400, 400) != 0, !paintsAbove);
        EXPECT_NE(target.GetPixel32(400, paintsAbove ? 245 : 255), 0u);
    }
}

}  // namespace
}  // namespace quendral
