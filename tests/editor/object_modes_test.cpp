// What the object, placement, marker and multi-selection modes do that a script cannot see or set up.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <stop_token>
#include <thread>

#include "editor/modes/library/edit_mode_library.h"
#include "editor/modes/mode_tools.h"
#include "editor/modes/multi/edit_mode_multi.h"
#include "editor/modes/objects/edit_mode_adjust.h"
#include "editor/modes/objects/edit_mode_markers.h"
#include "editor/modes/objects/surface_angle.h"
#include "editor/shell/phys_editor.h"
#include "editor/view/editor_picking.h"
#include "editor/view/editor_scene.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/menu_bar.h"
#include "flow/game.h"
#include "support/running_game.h"
#include "world/definitions/phys_objs.h"
#include "world/definitions/poly_materials.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

using testing::Contains;
using testing::EndsWith;

class ObjectModes : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Play("editmode multi")); }

    static Level& TheLevel() { return *PhysEditor::GetCurrentLevel(); }
    static EdObj& Object(int index) { return *TheLevel().instances.at(index); }
    static EdJoint& Joint(int index) { return *TheLevel().joints.at(index); }
    static EditMode_Multi& Multi() { return *PhysEditor::editModeObj_Multi; }
    static EditMode_Adjust& Adjust() { return *PhysEditor::editModeObj_Adjust; }

    static void DrawMode() { PhysEditor::currentModeObject->Render(*PhysEditor::screenBD); }

    RunningGame game{{"--developer", "--data", "tests/fixtures/editor_objects"}};
};

TEST_F(ObjectModes, CopiesLinkToEachOtherAndToWhatWasNotCopied) {
    // The crate without the mine, the joint between them, and the tank with its path.
    const char* const selectAndDuplicate =
        "press q\nclick 200 200\nclick 200 120\nclick 580 370\nclick 600 100\npress d";
    ASSERT_TRUE(game.Play(selectAndDuplicate));
    EXPECT_EQ(Object(4).x, 232);
    EXPECT_EQ(Joint(1).obj0Name, Object(4).id);
    EXPECT_EQ(Joint(1).obj1Name, "mine");
    EXPECT_EQ(Object(5).objParameters->GetParam("pathcar_line"), TheLevel().lines.at(2)->id);
    EXPECT_EQ(Joint(0).dist_pos0, Point(200, 120));
    EXPECT_EQ(Multi().selectedObjects.size(), 4u);

    ASSERT_TRUE(game.Play(selectAndDuplicate));
    EXPECT_EQ(Joint(2).obj0Name, Object(6).id);
    EXPECT_NE(Object(6).id, Object(4).id);
}

TEST_F(ObjectModes, PasteBringsDeletedItemsBackAtThePointer) {
    ASSERT_TRUE(game.Play("click 600 400\nclick 400 300\npress c\npress delete\nmove 300 300\npress v"));
    EXPECT_EQ(Object(2).GetCentreHandle(), Point(300, 300));
    EXPECT_EQ(Object(3).GetCentreHandle(), Point(100, 200));
    EXPECT_EQ(Object(2).objParameters->GetParam("pathcar_line"), "round");
    EXPECT_TRUE(Multi().selectedObjects.empty());
    EXPECT_TRUE(game.Play("press u\nexpect editor.objects == 2"));
}

TEST_F(ObjectModes, MakingATemplateLeavesTheLevelAloneAndPlacingItRelinks) {
    const std::string before = PhysEditor::ExportLevelAsXml();
    ASSERT_TRUE(game.Play("click 200 120\nclick 200 200\nclick 400 300\npress t"));
    EXPECT_EQ(PhysEditor::ExportLevelAsXml(), before);

    Multi().AddTemplate(*Levels::templates.back());
    EXPECT_EQ(Object(4).x, 300);
    EXPECT_EQ(Joint(1).dist_pos0.x, 300);
    EXPECT_EQ(Joint(1).obj0Name, Object(4).id);
    EXPECT_EQ(Joint(1).obj1Name, Object(5).id);
    ASSERT_TRUE(game.Play("press u"));
    EXPECT_EQ(PhysEditor::ExportLevelAsXml(), before);
}

TEST_F(ObjectModes, ShippedTemplatesSaveUnchangedAndArePlacedWithTheirLinks) {
    std::ostringstream file;
    file << std::ifstream("data/LayoutTemplates_Data.xml").rdbuf();
    EXPECT_EQ(PhysEditor::GetAllTemplatesAsXml(), file.str());

    for (const auto& shipped : Levels::templates) Multi().AddTemplate(*shipped);
    ASSERT_EQ(TheLevel().joints.size(), 2u);
    EXPECT_EQ(PhysEditor::GetInstanceById(Joint(1).obj0Name)->typeName, "object_pad_once_any");
    EXPECT_EQ(PhysEditor::GetInstanceById(Joint(1).obj1Name)->typeName, "object_barrier_any");
}

// No takes back what the dialog's previews did, and leaves the selection as it was before the dialog, in its order,
// with its panel.
TEST_F(ObjectModes, NoInADialogKeepsTheSelectionAsItWas) {
    ASSERT_TRUE(game.Play("click 400 300\nclick 200 200\nclick 600 400"));
    const std::string before = PhysEditor::ExportLevelAsXml();
    const std::vector<int> places = PlacesIn(PhysEditor::GetAllObjectsList(), Multi().selectedObjects);
    ASSERT_EQ(places.size(), 3u);
    const struct {
        const char* dialog;
        bool changesItems;  // else the items themselves stay, and every mode's selection with them
    } cases[] = {
        {"TOOLS / Variable Sequence\nfill 0 editor_layer\nfill 1 2", true},
        {"TOOLS / Random Scale\nfill 0 2\nfill 1 3", true},
        {"TOOLS / Random Rotation\nfill 0 10", true},
        {"GLOBAL / Name Level\nfill 1 renamed", false},
    };
    for (const auto& [dialog, changesItems] : cases) {
        const EdItemList selection = Multi().selectedObjects;
        ASSERT_TRUE(game.Play(fmt::format("menu {}\ndialog preview", dialog)));
        EXPECT_NE(PhysEditor::ExportLevelAsXml(), before) << dialog;
        ASSERT_TRUE(game.Play("dialog no\nexpect editor.panel == true\nexpect editor.undo == 0"));
        EXPECT_EQ(PhysEditor::ExportLevelAsXml(), before) << dialog;
        EXPECT_EQ(PlacesIn(PhysEditor::GetAllObjectsList(), Multi().selectedObjects), places) << dialog;
        if (!changesItems) {
            EXPECT_EQ(Multi().selectedObjects, selection) << dialog;
        }
    }
}

TEST_F(ObjectModes, ToolsPassOverMissingDefinitionsAndMaterials) {
    ASSERT_TRUE(game.Play("press a\nhold shift\npress l\nhold"));
    EXPECT_EQ(PhysEditor::currentLevel, 0);
    EXPECT_TRUE(Multi().selectedObjects.empty());
    EXPECT_EQ(Object(1).objParameters->GetParam("game_layer"), "Collidables");
    EXPECT_THAT(EdConsole::lineList, Contains(EndsWith("object not found no_such_definition")));

    PhysEditor::SetCurrentLevel(1);
    EXPECT_EQ(Object(0).objParameters->GetParam("game_layer"), "Collidables");
    EXPECT_EQ(TheLevel().lines.at(0)->objParameters->GetParam("game_layer"), "Tint");

    ASSERT_TRUE(game.Play("run 1\npress a\npress s"));
    EXPECT_THAT(EdConsole::lineList.back(), EndsWith("Selected 3 objects with lib class(s): camp/"));
    ASSERT_TRUE(game.Play("press j"));
    EXPECT_NE(Object(0).typeName, "scenery_crate");
    EXPECT_EQ(Game::objectDefs.FindByName(Object(0).typeName)->libraryClass, "camp");
    EXPECT_EQ(Object(1).typeName, "no_such_definition");
}

TEST_F(ObjectModes, ObjectsTakeTheAngleOfTheFirstSnappingSegmentInReach) {
    PolyMaterials::GetByName("poly_grass")->takeSnap = true;
    const struct {
        Point at;
        double radians;
    } cases[] = {
        {{310, 430}, halfPi}, {{320, 430}, 0}, {{90, 430}, -halfPi},  // the closing segment
        {{285, 479}, halfPi},                                         // the bottom is nearer, but later
        {{310, 480}, halfPi}, {{310, 481}, 0}, {{705, 150}, 0},       // a path does not snap
    };
    for (const auto& [at, radians] : cases) {
        EXPECT_DOUBLE_EQ(GetNearestLineRotation(TheLevel().lines, at), radians) << at.x << "," << at.y;
    }

    Game::objectDefs.FindByName("scenery_crate")->takeSurfaceAngle = true;
    ASSERT_TRUE(game.Play("press f5\nmove 300 240\npress p\nclick 310 430\nclick 500 300"));
    EXPECT_DOUBLE_EQ(Object(4).rot, 90);
    EXPECT_EQ(Object(5).rot, 0);
}

TEST_F(ObjectModes, SteppingWrapsAndSurvivesAnEmptyLibrary) {
    auto& library = Game::objectDefs.list;
    ASSERT_TRUE(game.Play("press f5\nmove 200 200\npress e"));
    Object(0).typeName = library.front()->name;
    ASSERT_TRUE(game.Play("press 8"));
    EXPECT_EQ(Object(0).typeName, library.back()->name);
    ASSERT_TRUE(game.Play("press 9"));
    EXPECT_EQ(Object(0).typeName, library.front()->name);
    Adjust().Editor_RenderObjects_AdjustMode();

    const std::string name = Object(0).typeName;
    library.clear();
    ASSERT_TRUE(game.Play("press 9\nwheel -1\neditmode placement\nwheel 1\nclick 500 300\nexpect editor.objects == 4"));
    DrawMode();
    EXPECT_EQ(Object(0).typeName, name);
}

TEST_F(ObjectModes, MarkersAreAddedEditedDraggedAndDeleted) {
    const auto& library = Game::objectDefs;
    const auto crate = library.list[library.FindIndexByName("scenery_crate")];
    PhysEditor::editModeObj_Library->selectedObjects = {library.list.front(), crate};
    const EdObjMarkers::List& markers = crate->markers.markers;

    ASSERT_TRUE(
        game.Play("press f3\npress [\nclick 410 250\nclick 412 250 right\n"
                  "param marker_radius 25.7\nparam marker_type spawn\nparam marker_x left\n"
                  "expect editor.param.marker_x == 10"));
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->xpos, 10);
    EXPECT_EQ(markers[0]->ypos, -6);

    // The next marker takes after the picked one. Ctrl after its press does not drag it, but a press with Ctrl does.
    ASSERT_TRUE(game.Play("click 412 250 right\nmove 500 256\nbutton down\nhold ctrl\nrun 1\nmove 520 256\nbutton up"));
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[1]->type, "spawn");
    EXPECT_EQ(markers[1]->radius, 25);
    EXPECT_EQ(markers[1]->xpos, 100);
    ASSERT_TRUE(game.Play("drag 200 200 240 200\nhold\nexpect editor.param.marker_x == 140"));
    DrawMode();

    ASSERT_TRUE(game.Play("press delete"));
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->xpos, 10);
}

TEST_F(ObjectModes, TheToolsMenuClosesAsItsEntryOpensADialog) {
    const auto tools = [] {
        for (const auto& menu : PhysEditor::menuBar->menus) {
            if (menu->name == "TOOLS") return menu;
        }
        throw std::runtime_error("no TOOLS menu");
    };
    // Unlike the runner's menu command, these clicks leave the menu open as a hand does.
    const auto click = [&](std::string_view caption) {
        const auto widget = tools()->mc->GetChildByName(caption);
        const Point at = widget->LocalToGlobal(widget->Bounds().Centre());
        return fmt::format("click {} {}\n", at.x, at.y);
    };
    ASSERT_TRUE(game.Play("click 200 200\nclick 400 300\n" + click("TOOLS") + click("Variable Sequence") +
                          "fill 0 editor_layer\nfill 1 6\nfill 2 0\ndialog preview"));
    EXPECT_FALSE(tools()->isOpen);
    ASSERT_TRUE(game.Play("dialog yes\nexpect editor.param.editor_layer == 6"));
    EXPECT_FALSE(tools()->isOpen);

    ASSERT_TRUE(game.Play(click("TOOLS") + click("Random Rotation") + "dialog no"));
    EXPECT_FALSE(tools()->isOpen);
    ASSERT_TRUE(game.Play(click("TOOLS") + click("Centre On Selection")));
    EXPECT_TRUE(tools()->isOpen);
}

// The sign's own picture, not the first one, is drawn while it is selected.
TEST_F(ObjectModes, ASelectedSignShowsItsOwnPicture) {
    const auto sign = Levels::CreateLevelObjInstanceAt("object_help_sign", 400, 250, 0, 1, "", "missionhelp_frame=7");
    const auto drawSelected = [&](std::string_view frame) {
        sign->objParameters->SetParam("missionhelp_frame", std::string(frame));
        PhysEditor::screenBD->FillRect({0, 0, 800, 512}, 0xff000000);
        sign->RenderHighlighted(EdObj::HIGHLIGHT_SELECTED);
        PhysEditor::FlushOverlay();
        const auto pixels = PhysEditor::screenBD->Pixels();
        return std::vector<std::uint32_t>(pixels.begin(), pixels.end());
    };
    const std::vector<std::uint32_t> first = drawSelected("1");
    EXPECT_THAT(first, Contains(testing::Ne(0xff000000u)));
    EXPECT_NE(drawSelected("7"), first);
}

// The link pickers draw the objects as the view does: by draw layer, and within one in list order. The crate stack
// comes first in the list, and the floor patch under it, later in the list but on a farther layer, must not hide it.
TEST(LinkPickers, DrawTheObjectsInTheOrderOfTheView) {
    RunningGame game({"--developer", "--data", "tests/fixtures/editor_stack"});
    ASSERT_TRUE(game.Play("editmode adjust\neditview 0 0"));
    BitmapData& view = *PhysEditor::screenBD;
    PhysEditor::RenderScene(view);
    const std::uint32_t crates = view.GetPixel32(200, 200);
    for (const char* picker : {"pickpiece", "pickline"}) {
        ASSERT_TRUE(game.Play(fmt::format("editmode {}", picker)));
        PhysEditor::currentModeObject->Render(view);
        EXPECT_EQ(view.GetPixel32(200, 200), crates) << picker;
    }
}

// Ends the test process with a failure once the limit has passed, so that a hang fails in a minute rather than at the
// test's time limit. No load makes the work that it watches take that long.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread([limit](const std::stop_token& stop) {
              std::mutex mutex;
              std::condition_variable_any stopped;
              std::unique_lock lock(mutex);
              if (stopped.wait_for(lock, stop, limit, [] { return false; }), stop.stop_requested()) return;
              std::fputs("The watched work did not end in time\n", stderr);
              std::_Exit(1);
          }) {}

private:
    std::jthread thread;
};

// A level file may give any scale. The editor draws such an object, and picks at the pointer, at once: its picture is
// drawn no larger than far beyond the view. The outline of a mine's round body, drawn over its picture, took the
// longest: at a scale of 1e20 it was never done.
TEST(ObjectPictures, AreDrawnAndPickedAtOnceWhateverTheScaleOfTheFile) {
    RunningGame game({"--developer", "--data", "tests/fixtures/editor_scales"});
    const Watchdog watchdog(std::chrono::seconds(60));
    ASSERT_TRUE(game.Play("editmode adjust\neditview 0 0\nrun 2"));
    const EdObjList& objects = PhysEditor::GetCurrentLevelInstances();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]->scale, 1e20);
    EXPECT_EQ(objects[1]->scale, -1e300);

    BitmapData& view = *PhysEditor::screenBD;
    PhysEditor::RenderScene(view);
    EXPECT_NE(view.GetPixel32(700, 450), PhysEditor::backdropColour) << "the large crates cover the view";
    EXPECT_EQ(PhysEditor::HitTestPhysObjGraphics(200, 200), objects[3]);
    EXPECT_EQ(PhysEditor::HitTestPhysObjGraphics(700, 450), objects[1]) << "the crate over the mines";
    // Zoomed out and in, the huge pictures and outlines are drawn again at other sizes. Nothing here asserts what they
    // look like: the watchdog is the check, ending the process with a failure should a drawing not end.
    for (const double zoom : {0.1, 10.0}) {
        ASSERT_TRUE(game.Play(fmt::format("editview 0 0 {}\nrun 1", zoom)));
        PhysEditor::RenderScene(view);
    }
}

// The view leaves out before sorting what can't reach into it, so that a frame costs what is in view, and draws and
// picks just what it would if it drew every object: crates and a barracks just past each edge, a crate scaled up far
// away over the view, a spawner's ring and a reverser's way that reach in from afar, and crates far out of view.
TEST_F(ObjectModes, TheViewDrawsAndPicksWhatItWouldIfItDrewEveryObject) {
    PhysEditor::ResetView(0, 0);
    TheLevel().lines.clear();
    TheLevel().joints.clear();
    auto& objects = TheLevel().instances;
    objects.clear();
    const auto add = [&objects](std::string_view type, double x, double y, double scale, std::string_view params = "") {
        objects.push_back(Levels::CreateLevelObjInstanceAt(type, x, y, 30, scale, "", params));
        return objects.back();
    };
    for (const Point place : {Point{-20, 100}, {820, 300}, {400, -20}, {300, 530}, {5000, 5000}, {-4000, 200}})
        add("scenery_crate", place.x, place.y, 1);
    add("scenery_barracks", -90, 250, 1);
    const auto scaledUp = add("scenery_crate", -700, 250, 40);
    add("object_zombie_spawner", -900, 250, 1, "zombiespawner_distance=1000");
    add("object_car_reverser", 400, -900, 1, "reverser_distance=1000");

    const auto draw = [](const std::function<void()>& drawObjects) {
        PhysEditor::screenBD->FillRect({0, 0, 800, 512}, 0xff000000);
        drawObjects();
        PhysEditor::FlushOverlay();
        const auto pixels = PhysEditor::screenBD->Pixels();
        return std::vector<std::uint32_t>(pixels.begin(), pixels.end());
    };
    const auto everyObject = draw([&objects] {
        for (const auto& object : EditorScene::InDrawOrder(objects)) object->Render();
    });
    for (const double zoom : {1.0, 0.3}) {
        PhysEditor::zoom = zoom;
        EXPECT_EQ(draw([] { PhysEditor::RenderSortedEdObjs(); }), draw([&objects] {
                      for (const auto& object : EditorScene::InDrawOrder(objects)) object->Render();
                  }))
            << zoom;
    }
    PhysEditor::zoom = 1;
    EXPECT_NE(everyObject[250 * 800 + 5], 0xff000000u) << "the crate reaches into the view";
    EXPECT_EQ(EditorPicking::HitTestPhysObjGraphics(5, 250), scaledUp);
}

}  // namespace
}  // namespace quendral
