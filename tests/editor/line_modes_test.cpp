/*
 * Tests the editor modes that work on point lists: lines, collision outlines and the tile map,
 * along with the plain functions that place objects along a line or reshape its points. The mode
 * tests play input scripts on a fixture level and then compare the points, objects or map cells
 * with expected values. With the view at 0 0 the pointer's coordinates are the level's own, so
 * script positions can be read straight against the points. Steps inside one test usually build on
 * each other, which makes their order part of the expected values.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "editor/modes/lines/edit_mode_lines.h"
#include "editor/modes/lines/edit_mode_obj_col.h"
#include "editor/modes/lines/line_objects.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/editor_layers.h"
#include "flow/game.h"
#include "platform/app/app.h"
#include "support/running_game.h"
#include "world/definitions/phys_objs.h"
#include "world/definitions/poly_materials.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

using Points = std::vector<Point>;

// The first line of the fixture level, clockwise from the top left as y grows downwards. Tests
// compare against it to show that an edit changed nothing.
const Points square = {{100, 200}, {300, 200}, {300, 400}, {100, 400}};

class EditorOnShapes : public testing::Test {
protected:
    // A failed ASSERT leaves only this helper, so the calling test or SetUp still goes on.
    void Enter(std::string_view mode) { ASSERT_TRUE(game.Play(fmt::format("editmode {}\neditview 0 0", mode))); }
    static Level& TheLevel() { return *PhysEditor::GetCurrentLevel(); }

    RunningGame game{{"--developer", "--data", "tests/fixtures/editor_lines"}};
};

// The line mode, with the square selected.
class LineMode : public EditorOnShapes {
protected:
    void SetUp() override {
        Enter("lines");
        ASSERT_TRUE(game.Play("move 150 250\npress l"));
    }
    static EditMode_Lines& Mode() { return *PhysEditor::editModeObj_Lines; }
    // The fixture has two lines and new ones are added behind them, so the square stays at index
    // 0.
    static EdLine& Line() { return *TheLevel().lines[0]; }
};

TEST_F(LineMode, PicksByAreaThenByEdge) {
    const struct {
        const char *parameters, *pointer;
        int line;
    } cases[] = {
        {"line_material=poly_invisible_wall", "150 250", -1},  // an outline has no inside
        {"line_material=poly_invisible_wall", "101 250", 0},
        {"line_material=unknown", "150 250", 0},
        {"editor_layer=2", "150 250", -1},  // hidden
        {"editor_layer=2", "270 320", 1},
        {"editor_layer=2", "150 201", 0},
        {"editor_layer=99", "150 250", 0},
    };
    // Layers count from 1 in the parameters and from 0 here, so this hides editor_layer=2. A layer
    // outside the list, such as 99, counts as visible.
    EditorLayers::layers[1].visible = false;
    for (const auto& c : cases) {
        Line().objParameters->CreateAllFromString(c.parameters);
        ASSERT_TRUE(game.Play(fmt::format("move {}\npress l", c.pointer)));
        EXPECT_EQ(Mode().currentLineIndex, c.line) << c.parameters << " at " << c.pointer;
    }
}

// The finished click with the key held must leave no drag behind, and holding the key only after a
// new press must not start one. Otherwise the move from 500 100 to 560 120 would shift, turn or
// scale the square.
TEST_F(LineMode, ADragNeedsItsOwnPress) {
    ASSERT_TRUE(game.Play("move 100 200\npress q"));
    for (const char* key : {"ctrl", "shift", "t", "y"}) {
        ASSERT_TRUE(
            game.Play(fmt::format("hold {0}\nclick 100 200\nhold\nmove 500 100\nbutton down\n"
                                  "hold {0}\nrun 1\nmove 560 120\nbutton up\nhold",
                                  key)));
        EXPECT_EQ(Line().points, square) << key;
    }
}

// The scale begins with four points and x removes one of them in the middle of it. The later move
// must not touch the remaining three.
TEST_F(LineMode, AScaleStopsOnceAPointIsDeleted) {
    ASSERT_TRUE(game.Play("hold t\nmove 100 200\nbutton down\npress x\nmove 300 200\nbutton up"));
    EXPECT_EQ(Line().points, Points(square.begin() + 1, square.end()));
}

TEST_F(LineMode, AnIndexPastTheEndIsNoSelectedPoint) {
    // The square's points have the indexes 0 to 3, so 4 is the first one that no longer refers to
    // a point.
    Mode().currentPointIndex = 4;
    ASSERT_TRUE(game.Play("move 300 400\npress a\npress k"));
    EXPECT_EQ(Line().points, square);
}

TEST_F(LineMode, ALineWithoutPointsIsHarmless) {
    Line().points.clear();
    // A line without points has no middle, so the view centres on 0 0: half of the 800 by 512 view
    // gives the scroll of -400 and -256. The pointer is then at level position 0 0, and l must not
    // pick the empty line there.
    ASSERT_TRUE(
        game.Play("menu FIX POLYS / Select Degenerate Poly\npress [\npress ]\npress 9\nmove 400 256\n"
                  "expect editor.scrollX == -400\nexpect editor.scrollY == -256\npress l"));
    EXPECT_EQ(Mode().currentLineIndex, -1);
}

TEST_F(LineMode, ARectangleStaysOneWhileItsCornersAreDragged) {
    Mode().SetSubMode("newrectangle");
    Mode().OnMouseDown({.stageX = 500, .stageY = 100});
    // Setting the same sub-mode again between the press and the move must not lose the rectangle
    // being drawn.
    Mode().SetSubMode("newrectangle");
    Mode().OnMouseMove({.stageX = 600, .stageY = 160, .buttonDown = true});
    Points& corners = TheLevel().lines[2]->points;

    // Only the first drag shows in the result: the top left corner moves by -20 -20 and takes its
    // two neighbours along, so the sides stay upright. Pulling the bottom right corner past the
    // left side has no effect, nor has the drag of the top right one.
    ASSERT_TRUE(game.Play("hold shift\ndrag 500 100 480 80\ndrag 600 160 100 160\ndrag 600 80 700 80"));
    EXPECT_EQ(corners, (Points{{480, 80}, {600, 80}, {600, 160}, {480, 160}}));

    // With three corners the line is no rectangle any more, and this drag leaves all of them in
    // place.
    corners.pop_back();
    ASSERT_TRUE(game.Play("drag 480 80 400 60"));
    EXPECT_EQ(corners, (Points{{480, 80}, {600, 80}, {600, 160}}));
}

TEST_F(LineMode, ObjectsRideOnTheTopOfAGroundLine) {
    // The return type drops the reference, so each caller holds its own pointer, which stays good
    // when the list of instances grows.
    const auto place = [](double x, double y, const char* parameters) {
        return TheLevel().instances.emplace_back(
            Levels::CreateLevelObjInstanceAt("scenery_crate", x, y, 0, 1, "", parameters));
    };
    const auto rider = place(200, 190, "take_surface_pos=true,take_surface_dir=true");
    const auto tooHigh = place(200, 50, "take_surface_pos=true");
    const auto underneath = place(200, 410, "take_surface_pos=true");

    ASSERT_TRUE(game.Play("hold shift\ndrag 300 200 300 100"));
    EXPECT_EQ(rider->y, 190) << "grass is no ground";

    // The material's type decides whether a line carries objects, so the same drag is repeated on
    // the original square once grass counts as a surface.
    PolyMaterials::GetByName("poly_grass")->initType = "surface";
    Line().points = square;
    ASSERT_TRUE(game.Play("drag 300 200 300 100\ndrag 300 400 300 450"));
    // The top edge now runs from 100 200 to 300 100 and passes x 200 at y 150. The rider stood 10
    // above the old edge and keeps that distance, which gives 140. The slope of -100 over 200
    // turns it by -26.565 degrees.
    EXPECT_NEAR(rider->y, 140, 1e-9);
    EXPECT_NEAR(rider->rot, -26.565, 1e-3);
    // An object 150 above the edge is too far off to ride on it, and one below the bottom edge
    // does not follow that edge when it moves.
    EXPECT_EQ(tooHigh->y, 50);
    EXPECT_EQ(underneath->y, 410);
}

// A spacing below 0 fits no object along the line. The dialog refuses it, but should it ever come through, the line
// stays, since it gives way only to the objects that replace it.
TEST_F(LineMode, GenAlongLineKeepsTheLineWhenNoObjectFits) {
    const int lines = Count(TheLevel().lines);
    const int objects = Count(TheLevel().instances);
    for (const bool preview : {false, true}) {
        EdConsole::lineList.clear();
        // The handler is called directly because the dialog would not let the spacing of -50
        // through.
        Mode().ButtonClicked_GenAlongLine_Result({.resultNumber1 = -50,
                                                  .resultNumber2 = 0,
                                                  .resultString0 = "scenery_crate",
                                                  .yes = !preview,
                                                  .preview = preview},
                                                 Mode().currentLineIndex, Mode().currentPointIndex);
        EXPECT_EQ(Count(TheLevel().lines), lines) << preview;
        EXPECT_EQ(Count(TheLevel().instances), objects) << preview;
        EXPECT_THAT(EdConsole::lineList,
                    testing::ElementsAre(testing::EndsWith("No object fits along the line; it is kept")))
            << preview;
    }
}

TEST_F(LineMode, ALineBecomesADefinitionsCollisionShape) {
    ASSERT_TRUE(
        game.Play("press e\nexpect editor.cursor == Pick Object For ObjCol\nclick 600 400\n"
                  "expect editor.console == 1: Added collision to scenery_crate\nexpect editor.mode == lines"));
    // The points are stored relative to the crate that was clicked at 600 400, so 100 200 becomes
    // -500 -200.
    EXPECT_EQ(Game::objectDefs.FindByName("scenery_crate")->bodies[0].shapes[0].poly_points,
              (Points{{-500, -200}, {-300, -200}, {-300, 0}, {-500, 0}}));
}

// The example course, whose ground is one line of 198 points from x -1100 to 13500, most of it near y 0.
class GroundInLineMode : public testing::Test {
protected:
    RunningGame game{{"--developer", "--data", "examples/sideview"}};
};

TEST_F(GroundInLineMode, IsPickedWhereverItIsDrawnAndTintedThereAlone) {
    const struct {
        const char *view, *pointer;
        Point ground;                // where the strip or the fill is drawn
        std::optional<Point> clear;  // where nothing of the ground is
    } cases[] = {
        {"600 -256", "400 276", {300, 450}, Point{300, 100}},    // the line crosses the view, the sky above it
        {"3000 1500", "400 300", {400, 300}, std::nullopt},      // far below the line, which lies above the view
        {"12900 -400", "300 450", {300, 480}, Point{750, 300}},  // its end, with over a hundred points left of the view
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(game.Play(fmt::format("editmode lines\neditview {}\nmove {}", c.view, c.pointer)));
        BitmapData& view = *PhysEditor::screenBD;
        const auto at = [&view](Point point) { return view.GetPixel32(ToInt(point.x), ToInt(point.y)); };
        PhysEditor::RenderScene(view);
        // These colours are read before the mode draws its tint into the same bitmap, as the later
        // comparisons need the untinted values.
        const uint32_t ground = at(c.ground);
        const uint32_t clear = c.clear ? at(*c.clear) : 0;
        EXPECT_NE(ground, PhysEditor::backdropColour) << c.view << ": the ground is drawn";

        PhysEditor::currentModeObject->Render(view);
        EXPECT_NE(at(c.ground), ground) << c.view << ": the hovered ground is tinted";
        if (c.clear) {
            EXPECT_EQ(at(*c.clear), clear) << c.view << ": and only the ground";
        }

        ASSERT_TRUE(game.Play("press l\nexpect editor.param.line_material == poly_side_ground")) << c.view;
        PhysEditor::editModeObj_Lines->currentLineIndex = -1;  // so that the next view shows the hovered tint
    }
}

// The counts fit the length divided by the spacing, cut to a whole number, plus one. The corner is
// 200 long, so 50 gives 5 and 500 gives 1, while -500 gives 0 + 1 and -50 gives -4 + 1, which is
// none. Spacings of 0 or not a number give the one object at the start. The direction adds the 5
// passed in to that of the segment, and a segment without length has no say in it.
TEST(ObjectsAlongLine, EachHasAPlaceAndADirection) {
    const Points corner = {{10, 10}, {110, 10}, {110, 110}};
    const struct {
        Points points;
        double spacing;
        int count;
        Point last;
        double lastDegrees;
    } cases[] = {
        {{{0, 0}, {0, 400}}, 200, 3, {0, 400}, 95},
        {corner, 50, 5, {110, 110}, 95},
        {{{10, 10}, {10, 110}, {10, 110}}, 100, 2, {10, 110}, 95},
        {corner, 500, 1, {10, 10}, 5},
        {corner, 0, 1, {10, 10}, 5},
        {corner, notANumber, 1, {10, 10}, 5},
        {corner, -500, 1, {10, 10}, 5},
        {corner, -50, 0, {}, 0},
        {{{7, 8}, {7, 8}, {7, 8}}, 50, 1, {7, 8}, 5},
    };
    for (const auto& c : cases) {
        // The difference is the number of the case, which works only because c is a reference into
        // the array.
        SCOPED_TRACE(&c - cases);
        EdLine line;
        line.points = c.points;
        const EdObjList objects = ObjectsAlongLine(line, "post", c.spacing, 5).value();
        ASSERT_EQ(Count(objects), c.count);
        // An empty list has no back(), so the checks on the last object are skipped.
        if (objects.empty()) continue;
        EXPECT_EQ(objects.back()->GetCentreHandle(), c.last);
        EXPECT_DOUBLE_EQ(objects.back()->rot, c.lastDegrees);
    }
}

// The first point and the second one's x fix the top edge. Rectangularize takes the bottom from
// the third point, 50 for the uneven shape, or puts it 50 below the second if there is none: 40 +
// 50 = 90. Squareize uses the width as the height, even when the second point is to the left. A
// list of five points is left alone.
TEST(PointLists, BoxesKeepTheirTopEdge) {
    const Points uneven = {{0, 0}, {100, 10}, {90, 50}, {5, 60}};
    const Points pentagon = {{0, 0}, {9, 1}, {9, 9}, {5, 12}, {0, 9}};
    const struct {
        void (*tool)(Points&);
        Points before, after;
    } cases[] = {
        {Rectangularize, uneven, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
        {Squareize, uneven, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        {Rectangularize, {{0, 0}, {30, 40}}, {{0, 0}, {30, 0}, {30, 90}, {0, 90}}},
        {Squareize, {{0, 0}, {-50, 0}}, {{0, 0}, {-50, 0}, {-50, 50}, {0, 50}}},
        {Squareize, pentagon, pentagon},
    };
    // Each case is copied, since the tool changes the points in place and the table is constant.
    for (auto c : cases) {
        c.tool(c.before);
        EXPECT_EQ(c.before, c.after);
    }
}

TEST(PointLists, NearPointsArePushedHardest) {
    Points points = {{0, -20}, {0, 60}, {30, 0}, {0, 100}};
    PushApart(points, {});
    // The pushes fit (100 - distance) / 20: 4 at a distance of 20, 2 at 60 and none at 100. The
    // point level with the centre stays where it is.
    EXPECT_EQ(points, (Points{{0, -24}, {0, 62}, {30, 0}, {0, 100}}));
}

// The outline mode, with a triangle drawn round the centre.
class OutlineMode : public EditorOnShapes {
protected:
    void SetUp() override {
        Enter("objcol");
        // The first click, with n held, begins an outline and the next two add to it. Printed
        // vertices are relative to the centre of the view, 400 256, so 380 236 comes out as
        // -20,-20.
        ASSERT_TRUE(game.Play("hold n\nclick 380 236\nhold\nclick 420 236\nclick 420 276\npress 9"));
    }
    static EditMode_ObjCol& Mode() { return *PhysEditor::editModeObj_ObjCol; }

    std::string PrintedAfter(const std::string& script) {
        // Text set beforehand tells a print that wrote nothing from one that repeated the last
        // result. The bare hold after the script releases its keys, so that p is pressed alone.
        App::SetClipboard("nothing");
        EXPECT_TRUE(game.Play(script + "\nhold\npress p"));
        return App::Clipboard();
    }
};

// Each step starts from the outline that the one before it left, so a step can't be moved or
// removed alone. The scaling by t makes 40 into 50, a factor of 1.25, and 50 into 62.5, which
// prints as 62. The outline begun at 100 100 is printed only after the first one is deleted, as
// 100 - 400 and 100 - 256.
TEST_F(OutlineMode, HeldKeysEditTheOutlineThatIsPrinted) {
    const struct {
        const char *script, *vertices;
    } steps[] = {
        {"press u", "-20,-20, 20,-20, 20,20"},
        {"hold s\nclick 400 256\nclick 400 237", "-20,-20, 0,-19, 20,-20, 20,20"},
        {"hold a\nclick 410 226", "-20,-20, 0,-19, 10,-30, 20,-20, 20,20"},
        {"hold d\nclick 400 237\nclick 410 226", "-20,-20, 20,-20, 20,20"},
        {"hold q\nclick 420 276\nhold a\nclick 300 300", "-20,-20, 20,-20, 20,20"},
        {"hold shift\ndrag 420 276 420 286", "-20,-20, 20,-20, 20,30"},
        {"hold ctrl\ndrag 380 236 400 256", "0,0, 40,0, 40,50"},
        {"hold t\ndrag 400 256 650 256", "0,0, 50,0, 50,62"},
        {"move 100 100\nbutton down\nhold t\nrun 1\nmove 300 100\nbutton up", "0,0, 50,0, 50,62"},
        {"press r", "50,62, 50,0, 0,0"},
        {"hold n\nclick 100 100", "50,62, 50,0, 0,0"},
        {"hold delete\nclick 425 256", "-300,-156"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(PrintedAfter(step.script), fmt::format("vertices =\"{}\"", step.vertices)) << step.script;
    }
}

// After 1 the mode is on the last definition, and none of the following keys may fail or print for
// want of an outline.
TEST_F(OutlineMode, AnotherDefinitionStartsWithoutOutlines) {
    EXPECT_EQ(PrintedAfter("press 1\npress r\npress [\npress 9\nclick 100 100"), "nothing");
    EXPECT_EQ(PhysEditor::currentPieceList[0].id, Game::objectDefs.GetNum() - 1);
}

TEST_F(OutlineMode, SubdividingNeedsBothPointsOnThePickedOutline) {
    ASSERT_TRUE(game.Play("hold n\nclick 100 100\nhold\nclick 140 100\nhold q\nclick 420 276"));
    // The point at 100 100 belongs to the other outline, not to the one picked with q, so neither
    // outline gains a point.
    Mode().Lines_Subdivide(100, 100);
    EXPECT_EQ(Mode().objLines[1]->GetNumPoints(), 2);
    Mode().Lines_Subdivide(380, 236);
    // From 380 236 to the picked 420 276 there are two segments, and each gets its midpoint.
    EXPECT_EQ(Mode().objLines[0]->points, (Points{{380, 236}, {400, 236}, {420, 236}, {420, 256}, {420, 276}}));
}

class MapMode : public EditorOnShapes {
protected:
    void SetUp() override { Enter("map"); }

    // The corner cell, then a row of digits for each row of cells.
    std::string MapAfter(std::string_view script) {
        EXPECT_TRUE(game.Play(script));
        const Level& level = TheLevel();
        std::string text = fmt::format("{},{}", level.mapMinX, level.mapMinY);
        // Cells are stored row by row, so a new row starts at every multiple of the map's width,
        // which is the last column less the first, plus one.
        for (int i = 0; i < Count(level.map); ++i) {
            text += fmt::format("{}{}", i % (level.mapMaxX - level.mapMinX + 1) == 0 ? " " : "", level.map[i]);
        }
        return text;
    }
};

// Painting at cell 2,1 widens the map to 3 by 2. Painting up and to the left then moves the corner
// to -1,-1, and the 2 must still belong to cell 2,1 although its place in the list has changed.
// The fill with 8 spreads only through zeros that touch side by side, so the enclosed zero in the
// last row stays.
TEST_F(MapMode, PaintingGrowsTheMapAndFillsStayInIt) {
    EXPECT_EQ(MapAfter("move 100 100\npress 4"), "0,0");
    EXPECT_EQ(MapAfter("move 5 5\npress 4"), "0,0 1");
    EXPECT_EQ(MapAfter("editview -400 -200\nwheel 1\nclick 440 220"), "0,0 100 002");
    EXPECT_EQ(MapAfter("press 5\npress 5\npress 3\nclick 390 190"), "-1,-1 0300 3330 0302");
    // Four steps down from 3 go past 0 and come round to 8.
    EXPECT_EQ(MapAfter("wheel -4\nmove 440 200\npress 4\npress 4"), "-1,-1 0388 3338 0302");
    EXPECT_EQ(MapAfter("move 440 220\npress 1\npress u"), "-1,-1 03880 33300 03000 00000");
}

TEST_F(MapMode, AnImpossibleMapIsNotPainted) {
    EXPECT_EQ(MapAfter("editview 100000 100000\nclick 300 300"), "0,0");
    // A cell width of 0 cannot be divided by, so both painting and filling have to leave the map
    // empty.
    TheLevel().mapCellW = 0;
    EXPECT_EQ(MapAfter("editview 0 0\nclick 300 300\npress 4"), "0,0");
}

}  // namespace
}  // namespace quendral
