#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

#include "editor/items/joint_upkeep.h"
#include "editor/modes/pages/edit_mode_ui.h"
#include "editor/open_editor.h"
#include "editor/shell/unsaved_edits.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/editor_layers.h"
#include "editor/widgets/menu_bar.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/pause_menu.h"
#include "flow/save/save_data.h"
#include "frame/defs.h"
#include "frame/external_data.h"
#include "frame/input/key_reader.h"
#include "platform/app/app.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"
#include "support/fixtures.h"
#include "ui/core/ui.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

using Shell = OpenEditor;
using namespace std::string_literals;

std::string PickedAt(double x, double y) {
    const auto item = PhysEditor::HitTestAnyObject(x, y, x, y);
    return item ? item->classType + " " + item->id : "";
}

void LoadLevels(const std::string& text) {
    ExternalData::levelsXml = XmlDocument::Parse(text);
    Levels::LoadAll();
}

// Where the game keeps the unsaved edits of the levels that it has read now.
std::filesystem::path KeptLevels() {
    return UnsavedEdits::KeptFile(ExternalData::levelsSaveName);
}

TEST_F(Shell, TheSnapGridCutsTowardZero) {
    PhysEditor::gridMode_active = true;
    PhysEditor::GetMousePositionsXY(17.6, 3);
    EXPECT_EQ(std::tuple(PhysEditor::mx, PhysEditor::mxs, PhysEditor::mxs_nogrid), std::tuple(10, 10, 17));
    PhysEditor::ResetView(-20, 0);
    PhysEditor::GetMousePositionsXY(3, 3);
    EXPECT_EQ(PhysEditor::mxs, -10);

    PhysEditor::ResetView(100, 50);
    PhysEditor::zoom = 2;
    EXPECT_EQ(PhysEditor::GetMapPos(110.9, 60), (Point{20, 20}));
}

TEST_F(Shell, OnlyPressesOnTheViewReachTheMode) {
    ASSERT_TRUE(game.Play("click 50 20\nclick 50 20\nwidget 2 buttonLocked\nwidget console buttonPlus\nclick 900 400"));
    ASSERT_TRUE(game.Play("menu GLOBAL / Name Level\nclick 20 400\nclick 20 400 right\nwheel 1\ndialog no"));
    EXPECT_EQ(std::tuple(probe->presses, probe->releases, probe->rightPresses, probe->wheel), std::tuple(0, 0, 0, 0));

    // The drag ends over a menu.
    ASSERT_TRUE(game.Play("drag 300 300 50 20\nclick 300 300 right\nwheel -2"));
    EXPECT_EQ(std::tuple(probe->presses, probe->releases, probe->rightPresses, probe->wheel), std::tuple(1, 1, 1, -2));
}

TEST_F(Shell, ATextEntryKeepsTheKeysUntilEnterOrEscape) {
    std::vector<std::string> answers;
    const auto ask = [&] {
        PhysEditor::AddTextEntry(10, 100, "", "old", [&](const std::string& text) { answers.push_back(text); });
    };
    ask();
    ASSERT_TRUE(game.Play("type a u\nclick 600 400\npress f5\npress enter"));
    ask();
    ASSERT_TRUE(game.Play("press escape\nexpect editor.open == true"));
    EXPECT_EQ(answers, std::vector<std::string>{"a u"});
    EXPECT_EQ(PhysEditor::editMode, ProbeMode::number);
    EXPECT_EQ(probe->presses, 0);
    EXPECT_FALSE(PhysEditor::isEntering);
}

TEST_F(Shell, PicksJointsThenTheTopObjectThenLines) {
    const struct {
        double x, y;
        const char* picked;
    } cases[] = {
        {205, 194, "obj over"},
        {109, 300, "joint hinge"},
        {110, 300, ""},
        {250, 102, "joint rope"},
        {250, 103, ""},
        {195, 100, "joint rope"},
        {188, 100, ""},
        {600, 200, "line "},
        {133, 270, "joint hinge"},
        {200, 260, ""},
    };
    for (const auto& [x, y, picked] : cases) EXPECT_EQ(PickedAt(x, y), picked) << x << "," << y;

    EXPECT_EQ(PhysEditor::DragBoxAnyObject({205, 150, 300, 151}).size(), 4u);  // hinge, line, crate, mine
}

TEST_F(Shell, LayersHideAndLockTheirItems) {
    ASSERT_TRUE(game.Play("widget 2 buttonLocked\nwidget 3 buttonSelected"));
    EXPECT_EQ(PhysEditor::HitTestPhysObjGraphics(205, 200)->id, "under");
    EXPECT_EQ(EditorLayers::GetActive(), 3);
    EXPECT_NE(PhysEditor::screenBD->GetPixel(600, 200), 0u);

    TheLevel().lines[0]->objParameters->SetParam("editor_layer", "0");
    ASSERT_TRUE(game.Play("widget 1 buttonVisible"));
    EXPECT_EQ(PickedAt(600, 200), "");
    EXPECT_EQ(PhysEditor::screenBD->GetPixel(600, 200), PhysEditor::backdropColour & 0xffffffu);
    EXPECT_FALSE(EditorLayers::IsVisible(-1));
}

TEST_F(Shell, DrawsBrokenItemsWithoutFailing) {
    TheLevel().lines[0]->objParameters->SetParam("line_material", "no_such_material");
    TheLevel().lines.push_back(std::make_shared<EdLine>());
    TheLevel().instances[0]->typeName = "no_such_definition";
    TheLevel().instances[1]->x = notANumber;
    TheLevel().instances[2]->scale = 0;
    ASSERT_TRUE(game.Play("run 1"));
    EXPECT_EQ(PhysEditor::screenBD->GetPixel(600, 100), 0xffffffu);
    EXPECT_EQ(PhysEditor::screenBD->GetPixel(600, 200), PhysEditor::backdropColour & 0xffffffu);
    ASSERT_TRUE(game.Play("menu GLOBAL / Render Grid\neditview -5e6 -5e6 0.001\neditview 0 0 10"));
}

TEST_F(Shell, JointsFollowMovedCopiedAndDeletedItems) {
    EdJoint& rope = *TheLevel().joints[0];
    rope.dist_min = 100;
    TheLevel().instances[2]->MoveBy(50, 50);  // has no id, like the rope's other end
    TheLevel().instances[0]->MoveBy(5, 7);
    EXPECT_EQ(rope.dist_pos0, (Point{205, 107}));
    EXPECT_EQ(rope.dist_pos1, (Point{300, 100}));
    EXPECT_TRUE(std::isnan(rope.dist_min));

    TheLevel().instances[1]->prev_id = "under";
    rope.UpdateLinkages();
    EXPECT_EQ(rope.obj0Name + "|" + rope.obj1Name, "over|");

    JointUpkeep::UpdateJoints_ObjectDeleted("");
    EXPECT_EQ(TheLevel().joints.size(), 2u);
    JointUpkeep::UpdateJoints_ObjectDeleted("over");
    EXPECT_TRUE(TheLevel().joints.empty());
}

TEST_F(Shell, UndoRestoresEvenAnEmptyLevelButNeverAnotherOne) {
    PhysEditor::UndoTakeSnapshot();
    TheLevel().instances[0]->x = 5;
    PhysEditor::UndoTakeSnapshot();
    PhysEditor::DeleteObject(TheLevel().lines[0].get());
    ASSERT_TRUE(game.Play("press u\nexpect editor.lines == 1\nexpect editor.object.0.x == 5"));
    EXPECT_EQ(probe->itemsReplaced, 1);

    PhysEditor::SetCurrentLevel(1);
    ASSERT_TRUE(game.Play("press u\nexpect editor.objects == 0"));
    PhysEditor::UndoTakeSnapshot();
    TheLevel().instances.push_back(Levels::CreateLevelObjInstanceAt("object_mine", 0, 0, 0, 1));
    ASSERT_TRUE(game.Play("press u\nexpect editor.objects == 0"));
}

// A held key takes a snapshot every tick, so a snapshot must copy only what changed since the one before.
TEST_F(Shell, SnapshotsShareTheItemsThatDidNotChange) {
    PhysEditor::UndoTakeSnapshot();
    TheLevel().instances[0]->rot = 7;
    PhysEditor::UndoTakeSnapshot();
    ASSERT_EQ(PhysEditor::undoList.size(), 2u);
    const auto& first = PhysEditor::undoList[0].items;
    const auto& second = PhysEditor::undoList[1].items;
    EXPECT_NE(first.instances[0].get(), second.instances[0].get());
    for (int i = 1; i < 4; ++i) EXPECT_EQ(first.instances[i].get(), second.instances[i].get()) << i;
    EXPECT_EQ(first.lines[0].get(), second.lines[0].get());
    EXPECT_EQ(first.joints[1].get(), second.joints[1].get());
    EXPECT_NE(second.instances[1].get(), TheLevel().instances[1].get());

    // The page being laid out is in every snapshot too.
    const auto& modes = PhysEditor::modeObjects;
    const auto pages = std::ranges::find_if(
        modes, [](const auto& mode) { return dynamic_cast<EditMode_UI*>(mode.object.get()) != nullptr; });
    ASSERT_NE(pages, modes.end());
    const auto pageIn = [&](int snapshot) -> const auto& {
        return std::any_cast<const FrozenItems<UIX_Instance>&>(
            PhysEditor::undoList[snapshot].modeData[pages - modes.begin()]);
    };
    ASSERT_GT(pageIn(1).size(), 0);
    for (int i = 0; i < pageIn(1).size(); ++i) EXPECT_EQ(pageIn(0)[i].get(), pageIn(1)[i].get()) << i;
}

TEST_F(Shell, UndoGivesBackEachChangeBetweenSharedSnapshots) {
    const std::function<void(Level&)> edits[] = {
        [](Level& level) { level.instances[1]->x += 1; },
        [](Level& level) { level.instances[1]->y -= 1; },
        [](Level& level) { level.instances[1]->rot += 1; },
        [](Level& level) { level.instances[1]->scale *= 2; },
        [](Level& level) { level.instances[1]->isXFlipped = true; },
        [](Level& level) { level.instances[1]->typeName = "object_mine"; },
        [](Level& level) { level.instances[1]->id = "renamed"; },
        [](Level& level) { level.instances[1]->objParameters->SetParam("editor_layer", "3"); },
        [](Level& level) { level.instances.erase(level.instances.begin()); },
        [](Level& level) { std::swap(level.instances[0], level.instances[2]); },
        [](Level& level) { level.instances.push_back(level.instances[0]->Clone()); },
        [](Level& level) { level.lines[0]->points[2].x += 5; },
        [](Level& level) { level.lines[0]->AddPoint(600, 400); },
        [](Level& level) { level.lines[0]->type = 1; },
        [](Level& level) { level.lines[0]->objParameters->SetParam("line_material", "poly_wall"); },
        [](Level& level) { level.joints[0]->dist_pos1.x += 3; },
        [](Level& level) { level.joints[1]->rev_pos.y += 3; },
        [](Level& level) { level.joints[0]->obj1Name = "over"; },
        [](Level& level) { level.joints.pop_back(); },
    };
    for (int i = 0; i < std::ssize(edits); ++i) {
        SCOPED_TRACE(i);
        PhysEditor::UndoTakeSnapshot();
        const std::string before = PhysEditor::ExportLevelAsXml();
        edits[i](TheLevel());
        const std::string after = PhysEditor::ExportLevelAsXml();
        ASSERT_NE(after, before);
        PhysEditor::UndoTakeSnapshot();
        PhysEditor::DoUndo();
        EXPECT_EQ(PhysEditor::ExportLevelAsXml(), after);
        // What undo gave back is the level's own: editing it changes no snapshot.
        for (const auto& object : TheLevel().instances) object->x += 100;
        TheLevel().lines[0]->points[0].y += 100;
        PhysEditor::DoUndo();
        EXPECT_EQ(PhysEditor::ExportLevelAsXml(), before);
    }
}

TEST_F(Shell, TheGlobalMenuClosesAsItsEntryOpensADialog) {
    const auto menu = [] { return PhysEditor::menuBar->menus.at(0); };
    ASSERT_EQ(menu()->name, "GLOBAL");
    // Unlike the runner's menu command, these clicks leave the menu as a hand leaves it.
    const auto click = [&](std::string_view caption) {
        const auto widget = menu()->mc->GetChildByName(caption);
        const Point at = widget->LocalToGlobal(widget->Bounds().Centre());
        return fmt::format("click {} {}\n", at.x, at.y);
    };
    ASSERT_TRUE(game.Play(click("GLOBAL") + click("New Level") + "expect editor.dialog == true"));
    EXPECT_FALSE(menu()->isOpen);
    ASSERT_TRUE(game.Play("dialog yes\nexpect editor.levels == 4"));
    EXPECT_FALSE(menu()->isOpen);

    ASSERT_TRUE(game.Play(click("GLOBAL") + click("Name Level") + "dialog preview\nexpect editor.dialog == true"));
    EXPECT_FALSE(menu()->isOpen);
    ASSERT_TRUE(game.Play("dialog no"));
    EXPECT_FALSE(menu()->isOpen);

    ASSERT_TRUE(game.Play(click("GLOBAL") + click("Render Grid")));
    EXPECT_TRUE(PhysEditor::gridMode_active);
    EXPECT_TRUE(menu()->isOpen);
}

TEST_F(Shell, RenumberingLevelsKeepsTheirBackgrounds) {
    ASSERT_TRUE(game.Play("menu GLOBAL / Set LevelIDs\ndialog yes"));
    EXPECT_EQ(Levels::list[2]->backgroundLevelID, "2");
}

TEST_F(Shell, WritesALevelRowByRow) {
    PhysEditor::SetCurrentLevel(1);
    const auto line = std::make_shared<EdLine>();
    for (int i = 0; i < 11; ++i) line->AddPoint(i, -0.5);
    line->objParameters->AddOrSet("line_material", "poly_grass");
    TheLevel().lines = {line};
    TheLevel().bgFrame = 3;
    // What the reader would take by default is left out: the crate's game layer is its definition's, the second's id,
    // scale, flip and layer are its own, and of the line and the level only the material and the backdrop differ.
    const std::string defaults = Game::objectDefs.FindByName("scenery_crate")->GetInstanceParamsAsString();
    TheLevel().instances = {Levels::CreateLevelObjInstanceAt("gone", 1, 2.5, 90, 1, "", "size=3"),
                            Levels::CreateLevelObjInstanceAt("scenery_crate", 0, 0, 0, 1, "", defaults),
                            Levels::CreateLevelObjInstanceAt("scenery_crate", -3, 4, 0, 0.5, "", defaults, true)};
    TheLevel().instances[2]->id = "b";
    TheLevel().instances[2]->objParameters->AddOrSet("game_layer", "Floor_Mid");
    TheLevel().map.assign(600, 7);
    TheLevel().helpscreenFrames = {4};
    EXPECT_EQ(PhysEditor::ExportLevelAsXml(),
              fmt::format("<level id=\"b\" name=\"second\" displayname=\"{}\" bg=\"3\" >\n"
                          "\t<marrowby gold=\"0\" fail=\"0\" />\n<backgroundlevel id=\"\" />\n"
                          "\t<helpscreen frame=\"4\" />\n"
                          "\t<obj type=\"gone\" x=\"1\" y=\"2.5\" rot=\"90\" params=\"size=3\" />\n"
                          "\t<objgroup name=\"camp\">\n\t\t<obj type=\"scenery_crate\" x=\"0\" y=\"0\" />\n"
                          "\t\t<obj id=\"b\" type=\"scenery_crate\" x=\"-3\" y=\"4\" scale=\"0.5\" xflip=\"true\" "
                          "params=\"game_layer=Floor_Mid\" />\n\t</objgroup>\n"
                          "\t<joints>\n\t</joints>\n<line params=\"line_material=poly_grass\" >\n"
                          "<points a=\"0,-0.5, 1,-0.5, 2,-0.5, 3,-0.5, 4,-0.5, 5,-0.5, 6,-0.5, 7,-0.5, 8,-0.5, "
                          "9,-0.5\" />\n<points a=\"10,-0.5\" />\n</line>\n"
                          "<map minx=\"0\" maxx=\"0\" miny=\"0\" maxy=\"0\" cellw=\"{}\" cellh=\"{}\" >\n"
                          "<mapdata a=\"{}\"/>\n<mapdata a=\"\"/>\n</map>\n</level>\n",
                          TheLevel().displayName, TheLevel().mapCellW, TheLevel().mapCellH, std::string(600, '7')));
}

TEST_F(Shell, EditsSurviveSavingAndLoading) {
    const std::string awkward = "\"Tom\" & <Co>";
    TheLevel().joints[0]->id = TheLevel().instances[0]->id = awkward;
    // One with no definition, among the others: every object keeps its place in the list.
    TheLevel().instances.insert(TheLevel().instances.begin() + 1,
                                Levels::CreateLevelObjInstanceAt("gone", 1, 2, 0, 1, "", "size=3"));
    std::vector<std::string> types;
    for (const auto& object : TheLevel().instances) types.push_back(object->typeName);
    PhysObj& mine = *Game::objectDefs.FindByName("object_mine");
    mine.libraryClass = "unlisted";
    mine.displayInLibrary = false;
    const auto folder = Storage::Folder() / "saved";
    App::SetExportFolder(folder);
    ASSERT_TRUE(game.Play("menu GLOBAL / Name Level\nfill 1 " + awkward + "\ndialog yes\npress f8"));
    const std::string whole = std::filesystem::canonical(folder / "Levels_Data.xml").string();
    EXPECT_THAT(EdConsole::lineList, testing::Contains(testing::EndsWith(": Saved " + whole)));

    const std::string saved = ReadFile(folder / "Levels_Data.xml").value();
    LoadLevels(saved);
    EXPECT_EQ(TheLevel().name, awkward);
    EXPECT_EQ(TheLevel().joints[0]->id, awkward);
    std::vector<std::string> typesRead;
    for (const auto& object : TheLevel().instances) typesRead.push_back(object->typeName);
    EXPECT_EQ(typesRead, types);
    EXPECT_EQ(TheLevel().GetObjectByType("gone")->objParameters->GetParam("size"), "3");
    EXPECT_EQ(PhysEditor::GetAllLevelsAsXml(), saved);
}

std::vector<std::string> IdsOf(const Level& level) {
    std::vector<std::string> ids;
    for (const auto& object : level.instances) ids.push_back(object->id);
    return ids;
}

// Play leaves out what lies beyond the budget, but the editor shows the whole level, says that it is over, and F8
// writes every line and object back in its place, also after the level was played; and that level plays again with
// its own times.
// Its LevelInfo first, then 10,001 crates and mines of two library classes, and 17 lines of 4,000 corners.
std::string CrowdedLevels() {
    std::string points;
    for (int i = 0; i < 4000; ++i) points += fmt::format("{}{},{}", i == 0 ? "" : ", ", i, i % 2);
    std::string text = R"(<data><level id="a" name="crowded"><objgroup name="">)";
    text += R"(<obj id="info" type="LevelInfo" params="level_time=77,gold_time=33"/>)";
    for (int i = 0; i < 10'001; ++i) {
        text += fmt::format(R"(<obj id="o{}" type="{}" x="{}" y="0"/>)", i,
                            i % 1000 == 0 ? "object_mine" : "scenery_crate", i);
    }
    text += "</objgroup>";
    for (int i = 0; i < 17; ++i) text += fmt::format(R"(<line id="l{}" type="1"><points a="{}"/></line>)", i, points);
    return text + "</level></data>";
}

TEST_F(Shell, SavesAllOfALevelOverTheBudgetOfPlay) {
    ASSERT_TRUE(game.Play("press space"));
    LoadLevels(CrowdedLevels());
    const std::vector<std::string> ids = IdsOf(TheLevel());

    ASSERT_TRUE(game.Play("level 1\nrun 2"));
    EXPECT_EQ(std::pair(Levels::GetCurrent()->instances.size(), Levels::GetCurrent()->lines.size()),
              std::pair(10'000UL, 16UL));
    const auto folder = Storage::Folder() / "saved";
    App::SetExportFolder(folder);
    ASSERT_TRUE(game.Play(R"(screen levelselect
        run 30
        press space
        press f5
        expect editor.objects == 10002
        expect editor.lines == 17
        press f8)"));
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::HasSubstr("This level has 68000 corners of lines, over 65536 and 10002 "
                                                     "objects, over 10000: play leaves out what lies beyond")));
    EXPECT_THAT(PhysEditor::infoMC->ChildText("budget")->Text(), testing::StartsWith("Over the budget of play"));
    // The library and the page layout show no level, and the notice would lie over their cells.
    for (const char* elsewhere : {"press f2", "press f4", "hold shift\npress f3\nhold"}) {
        ASSERT_TRUE(game.Play(fmt::format("press f5\n{}\nrun 1", elsewhere)));
        EXPECT_EQ(PhysEditor::infoMC->ChildText("budget"), nullptr) << elsewhere;
    }

    LoadLevels(ReadFile(folder / "Levels_Data.xml").value());
    EXPECT_TRUE(IdsOf(TheLevel()) == ids) << "the objects keep their order";
    EXPECT_EQ(std::pair(TheLevel().instances.size(), TheLevel().lines.size()), std::pair(10'002UL, 17UL));
    EXPECT_EQ(TheLevel().lines.back()->id, "l16");

    GameVars::raceTimerMax = 0;
    ASSERT_TRUE(game.Play("press space\nlevel 1\nrun 2"));
    EXPECT_EQ(GameVars::raceTimerMax, 77 * Defs::fps) << "the saved level is played with its own LevelInfo";
}

// The game may end while the level is played, with part of it set aside: the kept edits hold that part too.
TEST_F(Shell, KeepsAllOfALevelOverTheBudgetWhenTheGameEndsInPlay) {
    LoadLevels(CrowdedLevels());
    const std::vector<std::string> ids = IdsOf(TheLevel());
    ASSERT_TRUE(game.Play("press space\nlevel 1\nrun 2"));
    ASSERT_EQ(Levels::GetCurrent()->instances.size(), 10'000UL);
    App::exiting.Dispatch();
    LoadLevels(ReadFile(KeptLevels()).value_or("<data/>"));
    ASSERT_EQ(Levels::list.size(), 1UL);
    EXPECT_TRUE(IdsOf(TheLevel()) == ids);
    EXPECT_EQ(TheLevel().lines.size(), 17UL);
}

TEST_F(Shell, AFailedSaveIsReportedAndF9DoesNotLeave) {
    const auto file = Storage::Folder() / "file";
    ASSERT_FALSE(WriteFile(file, ""));
    App::SetExportFolder(file / "below");
    ASSERT_TRUE(
        game.Play(fmt::format("press f8\nexpect editor.console == [ERROR] 1: Could not save {}: Not a directory",
                              (std::filesystem::canonical(file) / "below/Levels_Data.xml").string())));

    const auto storage = Storage::Folder();
    Storage::SetFolder(file / "below");
    ASSERT_TRUE(game.Play("press f9\nexpect editor.open == true"));
    Storage::SetFolder(storage);
    ASSERT_TRUE(game.Play("press f9\nexpect editor.open == false"));
    EXPECT_EQ(ReadFile(storage / "EditorLevel.xml"), PhysEditor::ExportLevelAsXml());
}

// Edits that were not saved are kept when the game ends, however it ends, and the next opening of the editor offers
// them back: Yes takes them back, No throws them away, and either way the kept file goes. Saved edits are not kept.
TEST_F(Shell, KeepsUnsavedEditsWhenTheGameEndsAndOffersThemBack) {
    const auto kept = KeptLevels();
    const auto endAndStartAgain = [this] {
        App::exiting.Dispatch();
        UnsavedEdits::savedDigests.clear();
        ASSERT_TRUE(game.Play("press space"));
        Levels::LoadLevels();
    };
    ASSERT_TRUE(game.Play("expect editor.dialog == false\nmenu GLOBAL / Name Level\nfill 1 renamed\ndialog yes"));
    endAndStartAgain();
    EXPECT_THAT(ReadFile(kept).value_or(""), testing::HasSubstr(R"(name="renamed")"));
    EXPECT_FALSE(std::filesystem::exists(UnsavedEdits::KeptFile(ExternalData::templatesSaveName)))
        << "none was changed";
    EXPECT_EQ(Levels::list[0]->name, "first");
    ASSERT_TRUE(
        game.Play("press space\nrun 2\nexpect editor.dialog == true\ndialog yes\nexpect editor.levelName == renamed"));
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_THAT(EdConsole::lineList.back(), testing::EndsWith("Took back the unsaved edits of Levels.xml"));

    endAndStartAgain();
    ASSERT_TRUE(std::filesystem::exists(kept)) << "what was taken back is still unsaved";
    ASSERT_TRUE(game.Play("press space\nrun 2\ndialog no\nexpect editor.levelName == first"));
    EXPECT_FALSE(std::filesystem::exists(kept));

    App::SetExportFolder(Storage::Folder() / "saved");
    ASSERT_TRUE(game.Play("press f5\nmenu GLOBAL / Name Level\nfill 1 renamed\ndialog yes\npress f8"));
    endAndStartAgain();
    EXPECT_FALSE(std::filesystem::exists(kept));
}

// A game that another holds the storage folder from keeps no edits over the other's, and offers none of them.
TEST_F(Shell, AGameThatSavesNothingKeepsNoEditsOverAnotherGames) {
    const auto kept = KeptLevels();
    ASSERT_TRUE(game.Play("menu GLOBAL / Name Level\nfill 1 one\ndialog yes"));
    App::exiting.Dispatch();
    const std::optional<Bytes> first = ReadFile(kept);
    ASSERT_THAT(first.value_or(""), testing::HasSubstr(R"(name="one")"));

    // Another game holds the folder now.
    Storage::Release();
    const int other = open((Storage::Folder() / "lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    SaveData::HoldStorage();
    ASSERT_TRUE(SaveData::IsStorageHeldElsewhere());
    EXPECT_TRUE(ErrorLogged("so this one saves nothing: not its progress, and not the editor's unsaved edits"));
    UnsavedEdits::savedDigests.clear();
    Levels::LoadLevels();
    ASSERT_TRUE(
        game.Play("press space\npress space\nrun 2\nexpect editor.open == true\nexpect editor.dialog == false"));
    EXPECT_THAT(
        EdConsole::lineList,
        testing::Contains(testing::HasSubstr("so this one keeps no unsaved edits when it ends: save them with F8")));
    // The menu's notice of the other game would cover the menu bar.
    ASSERT_TRUE(game.Play("menu GLOBAL / Name Level\nfill 1 two\ndialog yes"));
    App::exiting.Dispatch();
    EXPECT_EQ(ReadFile(kept), first);
    EXPECT_TRUE(ErrorLogged("The unsaved edits of Levels.xml are lost: another game is running on " +
                            Storage::Folder().string()));

    close(other);
    SaveData::HoldStorage();
    EXPECT_FALSE(SaveData::IsStorageHeldElsewhere());
}

// Each levels file keeps its edits in a file of its own, so that on one storage folder the game's own levels neither
// offer nor block those kept of a --data folder, and kept edits of a file that is gone are named with how to clear
// them. The question names the file, its folder and when they were kept, and has no input; Yes shows the levels, where
// F8 saves them.
TEST_F(Shell, KeepsTheEditsOfEachFileApart) {
    const auto kept = KeptLevels();
    const std::string madeOn = std::filesystem::canonical("tests/fixtures/editor_shell/Levels.xml").string();
    const std::string folder = std::filesystem::path(madeOn).parent_path().string();
    ASSERT_TRUE(game.Play("menu GLOBAL / Name Level\nfill 1 renamed\ndialog yes"));
    App::exiting.Dispatch();
    ASSERT_THAT(ReadFile(kept).value_or(""),
                testing::HasSubstr(fmt::format(R"(<data madeon="{}" keptat="20)", EscapeXml(madeOn))));
    const std::optional<Bytes> first = ReadFile(kept);
    // Where an earlier build kept the edits of every levels file, here of a folder since deleted.
    const auto gone = Storage::Folder() / "Unsaved_Levels_Data.xml";
    ASSERT_FALSE(WriteFile(gone, R"(<data madeon="/deleted/levels/Levels.xml"><level id="g" name="gone" /></data>)"));

    // The same storage folder, with the game's own levels.
    const std::string ownOrigin = Package::Origin("data/Levels.xml");
    Package::Put("data/Levels.xml", std::string(Package::Find("data/Levels.xml").value()));
    UnsavedEdits::savedDigests.clear();
    ASSERT_TRUE(game.Play("press space\npress space\nrun 2\nexpect editor.dialog == false"));
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::HasSubstr(fmt::format(
                    "{} holds unsaved edits of /deleted/levels/Levels.xml, which is gone; put it back and open the "
                    "editor on it to take them back, or delete Unsaved_Levels_Data.xml to throw them away",
                    gone.string()))));
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::HasSubstr(fmt::format(
                    "{} holds unsaved edits of Levels.xml in {}, which the editor offers when it opens on that file",
                    kept.string(), folder))));
    ASSERT_TRUE(game.Play("menu GLOBAL / Name Level\nfill 1 elsewhere\ndialog yes"));
    App::exiting.Dispatch();
    const auto keptHere = KeptLevels();
    ASSERT_NE(keptHere, kept);
    EXPECT_THAT(ReadFile(keptHere).value_or(""), testing::HasSubstr(R"(name="elsewhere")"));
    EXPECT_EQ(ReadFile(kept), first);
    EXPECT_TRUE(std::filesystem::exists(gone));

    // Back on the file that they were made on, from a page layout.
    Package::Put("data/Levels.xml", std::string(Package::Find("data/Levels.xml").value()), ownOrigin);
    UnsavedEdits::savedDigests.clear();
    ASSERT_TRUE(game.Play("press space\npress space\nrun 2\nexpect editor.dialog == true\nexpect editor.mode == ui"));
    const std::string question = EdModalDialog::box->ChildText("titleText")->Text();
    EXPECT_THAT(question, testing::MatchesRegex(fmt::format(
                              "Unsaved edits of Levels.xml in {}, kept 20[0-9-]+ [0-9:]+ UTC. Take them back\\? No "
                              "throws them away.",
                              folder)));
    EXPECT_FALSE(EdModalDialog::box->ChildText("inputText")->visible);
    ASSERT_TRUE(game.Play("dialog yes\nexpect editor.levelName == renamed\nexpect editor.mode == adjust"));
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(keptHere) && std::filesystem::exists(gone)) << "only what was offered goes";
}

// The kept file says what the file that the edits were made on held; when that has changed since, as by a pull, the
// question says so. Those that an earlier build kept, which do not say, are offered as they were.
TEST_F(Shell, TheQuestionSaysWhenTheEditedFileHasChangedSince) {
    const std::string note =
        "Levels.xml has changed since these edits were made on it: Yes puts them in place of what it holds now.";
    const std::string origin = Package::Origin("data/Levels.xml");
    const struct {
        const char* what;
        bool earlierBuild, changed;
    } cases[] = {
        {"kept by an earlier build", true, false},
        {"unchanged", false, false},
        {"changed since", false, true},
    };
    for (const auto& test : cases) {
        ASSERT_TRUE(game.Play(fmt::format("menu GLOBAL / Name Level\nfill 1 {}\ndialog yes", test.what)));
        App::exiting.Dispatch();
        std::filesystem::path kept = KeptLevels();
        if (test.earlierBuild) {
            const std::string text = ReadFile(kept).value();
            const size_t held = text.find(" held=");
            ASSERT_NE(held, std::string::npos);
            ASSERT_FALSE(WriteFile(Storage::Folder() / "Unsaved_Levels_Data.xml",
                                   text.substr(0, held) + text.substr(text.find('>', held))));
            std::filesystem::remove(kept);
            kept = Storage::Folder() / "Unsaved_Levels_Data.xml";
        }
        if (test.changed) {
            Package::Put("data/Levels.xml", std::string(Package::Find("data/Levels.xml").value()) + "\n", origin);
        }
        UnsavedEdits::savedDigests.clear();
        ASSERT_TRUE(game.Play("press space\npress space\nrun 2\nexpect editor.dialog == true")) << test.what;
        const std::string question = EdModalDialog::box->ChildText("titleText")->Text();
        EXPECT_EQ(question.find(note) != std::string::npos, test.changed) << test.what << ": " << question;
        EXPECT_TRUE(question.ends_with(" Take them back? No throws them away.")) << question;
        ASSERT_TRUE(game.Play(fmt::format("dialog yes\nexpect editor.levelName == {}", test.what)));
        EXPECT_FALSE(std::filesystem::exists(kept)) << test.what;
    }

    // Edits kept anew replace those that an earlier build kept of the same file.
    const auto earlier = Storage::Folder() / "Unsaved_Levels_Data.xml";
    ASSERT_FALSE(WriteFile(earlier, fmt::format(R"(<data madeon="{}"><level id="e" name="earlier" /></data>)",
                                                EscapeXml(std::filesystem::canonical(origin).string()))));
    ASSERT_TRUE(game.Play("menu GLOBAL / Name Level\nfill 1 anew\ndialog yes"));
    App::exiting.Dispatch();
    EXPECT_TRUE(std::filesystem::exists(KeptLevels()));
    EXPECT_FALSE(std::filesystem::exists(earlier));
    std::filesystem::remove(KeptLevels());

    // F8 over the file that the edits are made on writes what the next game reads: no change to tell of.
    const auto folder = Storage::Folder() / "data";
    const auto saved = folder / "Levels_Data.xml";
    App::SetExportFolder(folder);
    ASSERT_FALSE(WriteFile(saved, std::string(Package::Find("data/Levels.xml").value())));
    Package::Put("data/Levels.xml", std::string(Package::Find("data/Levels.xml").value()), saved.string());
    UnsavedEdits::savedDigests.clear();
    ASSERT_TRUE(
        game.Play("press space\npress space\nrun 2\nexpect editor.dialog == false\npress f5\nmenu GLOBAL / "
                  "Name Level\nfill 1 saved\ndialog yes\npress f8\nmenu GLOBAL / Name Level\nfill 1 after "
                  "saving\ndialog yes"));
    App::exiting.Dispatch();
    Package::Put("data/Levels.xml", ReadFile(saved).value(), saved.string());
    UnsavedEdits::savedDigests.clear();
    ASSERT_TRUE(game.Play("press space\npress space\nrun 2\nexpect editor.dialog == true"));
    EXPECT_THAT(EdModalDialog::box->ChildText("titleText")->Text(), testing::Not(testing::HasSubstr("changed")));
    ASSERT_TRUE(game.Play("dialog yes\nexpect editor.levelName == after saving"));
}

// The objects of every level, in their order.
std::string ObjectsOfEveryLevel() {
    std::string text;
    for (const auto& level : Levels::list) {
        for (const auto& object : level->instances)
            text += fmt::format("{} {} {}\n", object->typeName, object->x, object->y);
    }
    return text;
}

// What the game's end keeps is told from what the files would hold without writing them out: every kind of edit
// counts, and what changes nothing that they hold, drawing, playing or a save, does not.
TEST_F(Shell, TellsEveryKindOfEditOfWhatTheFilesHold) {
    const auto kept = KeptLevels();
    const auto keptTemplates = UnsavedEdits::KeptFile(ExternalData::templatesSaveName);
    ASSERT_FALSE(Levels::templates.empty());
    const struct {
        const char* what;
        std::function<void()> change;
        bool levels, templates;
    } cases[] = {
        {"nothing", [] {}, false, false},
        {"the view drawn", [this] { ASSERT_TRUE(game.Play("run 3")); }, false, false},
        {"an object moved", [] { TheLevel().instances[0]->x += 1e-9; }, true, false},
        {"an object turned", [] { TheLevel().instances[1]->rot = 90; }, true, false},
        {"an object flipped", [] { TheLevel().instances[1]->isXFlipped = true; }, true, false},
        {"an object scaled", [] { TheLevel().instances[1]->scale = 2; }, true, false},
        {"an object's id", [] { TheLevel().instances[2]->id = "named"; }, true, false},
        {"a parameter", [] { TheLevel().instances[0]->objParameters->AddOrSet("editor_layer", "3"); }, true, false},
        {"an object deleted", [] { TheLevel().instances.pop_back(); }, true, false},
        {"two objects swapped", [] { std::swap(TheLevel().instances[0], TheLevel().instances[1]); }, true, false},
        {"a corner moved", [] { TheLevel().lines[0]->points[2].y += 1; }, true, false},
        {"a joint moved", [] { TheLevel().joints[1]->rev_pos.x += 1; }, true, false},
        {"a level's description", [] { TheLevel().description = "Start there"; }, true, false},
        {"a help screen", [] { TheLevel().helpscreenFrames.push_back(3); }, true, false},
        {"two levels swapped", [] { std::swap(Levels::list[1], Levels::list[2]); }, true, false},
        {"a template's object", [] { Levels::templates[0]->instances[0]->y += 1; }, false, true},
        {"play's set-aside",
         [] {
             auto& level = TheLevel();
             level.instancesBeyondBudget.assign(level.instances.end() - 2, level.instances.end());
             level.instances.resize(level.instances.size() - 2);
         },
         false, false},
    };
    for (const auto& test : cases) {
        Levels::LoadLevels();
        PhysEditor::SetCurrentLevel(0);
        UnsavedEdits::savedDigests.clear();
        UnsavedEdits::EditorOpened();
        test.change();
        App::exiting.Dispatch();
        EXPECT_EQ(std::filesystem::remove(kept), test.levels) << test.what;
        EXPECT_EQ(std::filesystem::remove(keptTemplates), test.templates) << test.what;
    }

    // A save counts as what the file holds.
    App::SetExportFolder(Storage::Folder() / "saved");
    ASSERT_TRUE(game.Play("press f5\nmenu GLOBAL / Name Level\nfill 1 renamed\ndialog yes\npress f8"));
    App::exiting.Dispatch();
    EXPECT_FALSE(std::filesystem::exists(kept));
}

// Kept edits too large for their records to be held are not offered: the console names them and how to clear them,
// and the question and its answer are of the others alone, which go while those stay.
// Kept edits of the fixture's levels, kept at 09:00 and too large for the editor to take back: the rest of the file is
// a hole, which takes no room on the disk. Gives the text at its head.
std::string KeepTooLargeToTakeBack(const std::filesystem::path& kept) {
    const std::string madeOn = std::filesystem::canonical("tests/fixtures/editor_shell/Levels.xml").string();
    const std::string head = fmt::format(
        R"(<data madeon="{}" keptat="2026-12-30 09:00 UTC"><level id="k" name="kept" /></data>)", EscapeXml(madeOn));
    EXPECT_FALSE(WriteFile(kept, head));
    std::filesystem::resize_file(kept, Levels::largestFile + 1);
    return head;
}

TEST_F(Shell, NamesKeptEditsTooLargeToTakeBackAndOffersOnlyTheOthers) {
    const auto kept = KeptLevels();
    const auto keptTemplates = UnsavedEdits::KeptFile(ExternalData::templatesSaveName);
    Levels::templates[0]->instances[0]->y += 1;
    App::exiting.Dispatch();
    ASSERT_TRUE(std::filesystem::exists(keptTemplates));
    const std::string madeOn = std::filesystem::canonical("tests/fixtures/editor_shell/Levels.xml").string();
    KeepTooLargeToTakeBack(kept);
    UnsavedEdits::savedDigests.clear();
    ASSERT_TRUE(game.Play("press space\npress space\nrun 2\nexpect editor.dialog == true"));
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::HasSubstr(fmt::format(
                    "{} holds unsaved edits of Levels.xml in {}, kept 2026-12-30 09:00 UTC, but the editor cannot "
                    "take them back: it holds 129 MB, more than the 128 MB that a file of levels or templates may "
                    "hold; delete it "
                    "to throw them away",
                    kept.string(), std::filesystem::path(madeOn).parent_path().string()))));
    const std::string question = EdModalDialog::box->ChildText("titleText")->Text();
    EXPECT_THAT(question, testing::StartsWith("Unsaved edits of LayoutTemplates_Data.xml in "));
    EXPECT_THAT(question, testing::Not(testing::HasSubstr("Levels.xml")));
    ASSERT_TRUE(game.Play("dialog no"));
    EXPECT_FALSE(std::filesystem::exists(keptTemplates));
    ASSERT_TRUE(std::filesystem::exists(kept)) << "No threw away what it was not asked of";
    EXPECT_EQ(std::filesystem::file_size(kept), Levels::largestFile + 1);
    EXPECT_EQ(Levels::list[0]->name, "first");
}

// Edits kept in more elements than the editor holds the records of, here of help screens, are kept, but the end says
// that the editor cannot take them back, and the next opening names them rather than offer them.
TEST_F(Shell, NamesKeptEditsOfTooManyElementsToTakeBack) {
    const auto kept = KeptLevels();
    Levels::list[0]->helpscreenFrames.assign(Levels::mostElements, 1);
    App::exiting.Dispatch();
    const std::string tooMany = "elements, more than the 2,000,000 that a file of levels or templates may hold";
    EXPECT_TRUE(ErrorLogged(fmt::format(
        "Kept the unsaved edits of Levels.xml in {}, but the editor cannot take them back: it holds", kept.string())));
    EXPECT_TRUE(ErrorLogged(tooMany));
    // The file is counted in pieces, the text whole.
    EXPECT_EQ(Levels::UnreadableFile(kept), Levels::UnreadableText(ReadFile(kept).value_or("")));

    Levels::LoadLevels();
    UnsavedEdits::savedDigests.clear();
    ASSERT_TRUE(game.Play("press space\npress space\nrun 2\nexpect editor.dialog == false"));
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::AllOf(
                    testing::HasSubstr(fmt::format("{} holds unsaved edits of Levels.xml in", kept.string())),
                    testing::HasSubstr("but the editor cannot take them back: it holds"),
                    testing::HasSubstr(tooMany + "; delete it to throw them away"))));
    EXPECT_TRUE(std::filesystem::exists(kept));
}

// Kept edits that were never taken back, here too large to take back, are not lost when the game ends with new edits
// of the same file: they stay beside the new ones, which the next opening offers, and the console names them.
TEST_F(Shell, KeepsEarlierEditsThatWereNeverTakenBackBesideNewOnes) {
    const auto kept = KeptLevels();
    const std::string madeOn = std::filesystem::canonical("tests/fixtures/editor_shell/Levels.xml").string();
    const std::string earlier = KeepTooLargeToTakeBack(kept);
    UnsavedEdits::savedDigests.clear();
    ASSERT_TRUE(game.Play("press space\npress space\nrun 2\nexpect editor.dialog == false"));
    ASSERT_TRUE(game.Play("menu GLOBAL / Name Level\nfill 1 renamed\ndialog yes"));
    App::exiting.Dispatch();

    const auto aside = kept.parent_path() / (kept.stem().string() + "_earlier.xml");
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(std::filesystem::file_size(aside), Levels::largestFile + 1);
    EXPECT_THAT(ReadFile(aside).value_or(""), testing::StartsWith(earlier));
    EXPECT_THAT(ReadFile(kept).value_or(""), testing::HasSubstr(R"(name="renamed")"));

    UnsavedEdits::savedDigests.clear();
    Levels::LoadLevels();
    ASSERT_TRUE(game.Play("press space\npress space\nrun 2\nexpect editor.dialog == true"));
    EXPECT_THAT(EdModalDialog::box->ChildText("titleText")->Text(), testing::StartsWith("Unsaved edits of Levels.xml"));
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::HasSubstr(fmt::format(
                    "{} holds earlier unsaved edits of Levels.xml in {}, kept 2026-12-30 09:00 UTC, which the editor "
                    "does not offer, nor could take them back: it holds 129 MB, more than the 128 MB that a file of "
                    "levels or templates may hold; delete it to throw them away",
                    aside.string(), std::filesystem::path(madeOn).parent_path().string()))));
    ASSERT_TRUE(game.Play("dialog yes\nexpect editor.levelName == renamed"));
    EXPECT_TRUE(std::filesystem::exists(aside)) << "only what the question named is taken back";
}

// A levels file that the editor writes over the bound of reading is still written, but the designer is told that the
// game will refuse it.
TEST_F(Shell, SaysWhenASavedLevelsFileIsTooLargeToReadAgain) {
    const auto folder = Storage::Folder() / "saved";
    App::SetExportFolder(folder);
    PhysEditor::SaveFile(ExternalData::levelsSaveName, std::string(Levels::largestFile, ' '));
    EXPECT_THAT(EdConsole::lineList, testing::Not(testing::Contains(testing::HasSubstr("will not read"))));
    PhysEditor::SaveFile(ExternalData::levelsSaveName, std::string(Levels::largestFile + 1, ' '));
    const auto path = std::filesystem::canonical(folder / "Levels_Data.xml");
    EXPECT_EQ(std::filesystem::file_size(path), Levels::largestFile + 1);
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::HasSubstr(fmt::format(
                    "The game will not read {} again: it holds 129 MB, more than the 128 MB that a file of levels "
                    "or templates may hold",
                    path.string()))));

    // And so is a file of more elements than the game holds the records of.
    const auto elements = [](size_t count) {
        std::string text = "<data>";
        for (size_t i = 1; i < count; ++i) text += "<a/>";
        return text + "</data>";
    };
    EdConsole::lineList.clear();
    PhysEditor::SaveFile(ExternalData::levelsSaveName, elements(Levels::mostElements));
    EXPECT_THAT(EdConsole::lineList, testing::Not(testing::Contains(testing::HasSubstr("will not read"))));
    PhysEditor::SaveFile(ExternalData::levelsSaveName, elements(Levels::mostElements + 1));
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::HasSubstr(fmt::format(
                    "The game will not read {} again: it holds 2,000,001 elements, more than the 2,000,000 that a "
                    "file of levels or templates may hold",
                    path.string()))));
}

// Edits kept when the game ends in a file over the bound of reading stay there, but the end says that the editor
// cannot take them back.
TEST_F(Shell, SaysWhenKeptEditsAreTooLargeToTakeBack) {
    // Each & is written as five characters.
    Levels::list[0]->description = std::string(Levels::largestFile / 5 + 1, '&');
    App::exiting.Dispatch();
    const auto kept = KeptLevels();
    EXPECT_GT(std::filesystem::file_size(kept), Levels::largestFile);
    EXPECT_TRUE(
        ErrorLogged(fmt::format("Kept the unsaved edits of Levels.xml in {}, but the editor cannot take "
                                "them back: it holds 129 MB, more than the 128 MB that a file of levels or "
                                "templates may hold",
                                kept.string())));
}

// F8 looks no level up for each level that it writes, which along the list of 40,000 levels took seconds: it looks at
// as many as with the fixture's three.
TEST_F(Shell, SavesManyLevelsWithoutLookingEachUp) {
    App::SetExportFolder(Storage::Folder() / "saved");
    const auto lookedAtBySaving = [this] {
        const size_t before = Levels::levelsLookedAt;
        EXPECT_TRUE(game.Play("press f8"));
        return Levels::levelsLookedAt - before;
    };
    const size_t few = lookedAtBySaving();
    while (Levels::list.size() < 40'000) {
        auto& level = *Levels::list.emplace_back(std::make_shared<Level>());
        level.id = level.name = fmt::format("added {}", Levels::list.size());
    }
    EXPECT_EQ(lookedAtBySaving(), few);
    EXPECT_THAT(ReadFile(Storage::Folder() / "saved" / "Levels_Data.xml").value_or(""),
                testing::HasSubstr(R"(<level id="added 40000")"));
}

// The notice of levels past what the game reads back, or "".
std::string UnreadableNotice() {
    const auto field = PhysEditor::infoMC->ChildText("unreadable");
    return field ? field->Text() : "";
}

// An edit that takes the levels past the elements that the game reads back is said at once, by a notice over the view
// and a line on the console that say what to do, and what F8 would write is what the notice counts. U takes the edit
// back, and the notice with it.
TEST_F(Shell, SaysAtOnceWhenAnEditTakesTheLevelsPastWhatTheGameReadsBack) {
    ASSERT_TRUE(game.Play("editmode multi\nrun 1"));
    Levels::list[2]->helpscreenFrames.assign(Levels::mostElements - PhysEditor::ElementsOfLevels(), 1);
    ASSERT_TRUE(game.Play("run 1"));
    EXPECT_EQ(UnreadableNotice(), "") << "at the bound";
    ASSERT_TRUE(game.Play("press a\npress d\nrun 1"));
    // Four objects, a line and two joints.
    const size_t over = Levels::mostElements + 7;
    EXPECT_EQ(PhysEditor::ElementsOfLevels(), over);
    EXPECT_EQ(Levels::CountRecords(PhysEditor::GetAllLevelsAsXml()).elements, over);
    const std::string reason =
        fmt::format("it holds {} elements, more than the 2,000,000 that a file of levels or templates may hold",
                    fmt::group_digits(over));
    EXPECT_THAT(UnreadableNotice(), testing::AllOf(testing::StartsWith("Past what the game reads back: " + reason),
                                                   testing::HasSubstr("F8 would save a file that the game refuses"),
                                                   testing::HasSubstr("U takes back the last edit")));
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::HasSubstr("The levels are past what the game reads back: " + reason)));
    ASSERT_TRUE(game.Play("press u\nrun 1"));
    EXPECT_EQ(UnreadableNotice(), "");
}

// A level over play's budget in levels past that bound: the budget's line does not claim that F8 saves it all.
TEST_F(Shell, SaysOfALevelOverTheBudgetInLevelsPastTheBoundThatF8CannotSaveThemReadably) {
    TheLevel().instances.resize(Levels::mostLevelObjects + 1, TheLevel().instances[0]);
    Levels::list[2]->helpscreenFrames.assign(Levels::mostElements, 1);
    ASSERT_TRUE(game.Play("run 1"));
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::AllOf(
                    testing::HasSubstr("objects, over 10000: play leaves out what lies beyond, and the levels are past "
                                       "what the game reads back: see the notice"),
                    testing::Not(testing::HasSubstr("F8 saves it all")))));
}

// What only writing measures, the bytes and values, is said by the notice once F8 has written them, until a save
// within the bounds.
TEST_F(Shell, SaysUntilTheNextSaveThatTheLastWroteMoreThanTheGameReadsBack) {
    App::SetExportFolder(Storage::Folder() / "saved");
    // Each & is written as five characters.
    TheLevel().description = std::string(Levels::largestFile / 5 + 1, '&');
    ASSERT_TRUE(game.Play("press f8\nrun 1"));
    EXPECT_THAT(UnreadableNotice(),
                testing::StartsWith("Past what the game reads back: as last saved, it holds 129 MB, more than the 128 "
                                    "MB that a file of levels or templates may hold."));
    TheLevel().description.clear();
    ASSERT_TRUE(game.Play("run 1"));
    EXPECT_NE(UnreadableNotice(), "");
    ASSERT_TRUE(game.Play("press f8\nrun 1"));
    EXPECT_EQ(UnreadableNotice(), "");
}

// Past the bound, closing the window asks first, naming what the end would keep and why the editor could not take it
// back: No stays, and Yes or a second close ends the game. Within it, a close ends the game at once.
void ExpectTheCloseAsked() {
    ASSERT_FALSE(App::IsQuitting());
    ASSERT_TRUE(EdModalDialog::IsOpen());
    EXPECT_THAT(EdModalDialog::box->ChildText("titleText")->Text(),
                testing::AllOf(
                    testing::StartsWith("The unsaved edits of Levels.xml are kept as the game ends, but the "
                                        "editor could not take them back: it holds 2,0"),
                    testing::HasSubstr("elements, more than the 2,000,000 that a file of levels or templates may hold"),
                    testing::HasSubstr("Close all the same? No goes back to the editor")));
}

TEST_F(Shell, ClosesAtOnceWithEditsWithinTheBound) {
    TheLevel().name = "renamed";
    App::RequestClose();
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(Shell, AsksBeforeAClosingKeepsEditsPastWhatTheEditorTakesBackAndClosesOnASecond) {
    Levels::list[2]->helpscreenFrames.assign(Levels::mostElements, 1);
    App::RequestClose();
    ExpectTheCloseAsked();
    ASSERT_TRUE(game.Play("dialog no"));
    EXPECT_FALSE(App::IsQuitting());
    App::RequestClose();
    ExpectTheCloseAsked();
    App::RequestClose();
    EXPECT_TRUE(App::IsQuitting());
}

// From the page layout, which shows no notice, the question goes to the objects, where the notice stands.
TEST_F(Shell, AsksBeforeAClosingKeepsEditsPastWhatTheEditorTakesBackAndClosesOnYes) {
    Levels::list[2]->helpscreenFrames.assign(Levels::mostElements, 1);
    ASSERT_TRUE(game.Play("editmode ui"));
    App::RequestClose();
    ExpectTheCloseAsked();
    EXPECT_EQ(PhysEditor::editMode, PhysEditor::editMode_Adjust);
    ASSERT_TRUE(game.Play("run 1"));
    EXPECT_NE(UnreadableNotice(), "");
    ASSERT_TRUE(game.Play("dialog yes"));
    EXPECT_TRUE(App::IsQuitting());
}

// The editor has been left, to play the level or to a page, or the level it left to is paused: a close that would keep
// edits past the bound opens the editor on the level to ask there, where No leaves the designer to put them right.
TEST_F(Shell, OpensTheEditorToAskBeforeAClosingOutsideItKeepsEditsPastTheBound) {
    const struct {
        const char* where;
        const char* script;
        bool paused;
    } places[] = {
        {"on the page", "", false},
        {"in play", "level 1\nrun 2", false},
        {"paused", "level 1\nrun 2", true},
    };
    Levels::list[2]->helpscreenFrames.assign(Levels::mostElements, 1);
    for (const auto& [where, script, paused] : places) {
        ASSERT_TRUE(game.Play(fmt::format("press space\nexpect editor.open == false\n{}", script))) << where;
        if (paused) PauseMenu::Pause();
        App::RequestClose();
        ASSERT_TRUE(game.Play("run 1")) << where;
        ASSERT_FALSE(App::IsQuitting()) << where;
        EXPECT_EQ(PhysEditor::editMode, PhysEditor::editMode_Adjust) << where;
        ASSERT_TRUE(EdModalDialog::IsOpen()) << where;
        EXPECT_THAT(EdModalDialog::box->ChildText("titleText")->Text(),
                    testing::AllOf(testing::StartsWith("The unsaved edits of Levels.xml are kept as the game ends, but "
                                                       "the editor could not take them back: it holds 2,0"),
                                   testing::HasSubstr("The editor opened to ask. Close all the same? No stays in the "
                                                      "editor, where the notice at the foot of the view says what to "
                                                      "do.")))
            << where;
        EXPECT_NE(UnreadableNotice(), "") << where;
        ASSERT_TRUE(game.Play("dialog no\nrun 1\nexpect editor.open == true")) << where;
        EXPECT_FALSE(App::IsQuitting()) << where;
    }
    // Leaving again plays the level that was stopped from its start.
    ASSERT_TRUE(game.Play("press space\nrun 2\nexpect editor.open == false"));
    EXPECT_EQ(Game::gameState, Game::gameState_Play);
    App::RequestClose();
    App::RequestClose();
    EXPECT_TRUE(App::IsQuitting()) << "a second close ends the game";
}

TEST_F(Shell, ClosesAtOnceOutsideTheEditorWithEditsWithinTheBound) {
    TheLevel().name = "renamed";
    ASSERT_TRUE(game.Play("press space\nlevel 1\nrun 2"));
    App::RequestClose();
    EXPECT_TRUE(App::IsQuitting());
    EXPECT_FALSE(PhysEditor::IsOpen());
}

// The templates that T makes from a selection are bounded as the levels are: the notice and the console say so at
// once, and U takes the template back.
TEST_F(Shell, SaysAtOnceWhenATemplateTakesTheTemplatesPastWhatTheGameReadsBack) {
    ASSERT_TRUE(game.Play("editmode multi\nrun 1"));
    // Put back however the test ends, since the end of the game would keep it all.
    struct PutBack {
        decltype(Levels::templates) templates = Levels::templates;
        ~PutBack() { Levels::templates = templates; }
    } const putBack;
    const auto& templates = putBack.templates;
    // Of one object many times over, which costs nothing to count.
    auto large = std::make_shared<LayoutTemplate>();
    large->instances.assign(Levels::mostElements - PhysEditor::ElementsOfTemplates() - 1, TheLevel().instances[0]);
    Levels::templates.push_back(large);
    ASSERT_TRUE(game.Play("run 1"));
    EXPECT_EQ(PhysEditor::ElementsOfTemplates(), Levels::mostElements);
    EXPECT_EQ(PhysEditor::infoMC->ChildText("unreadableTemplates"), nullptr) << "at the bound";
    ASSERT_TRUE(game.Play("press a\npress t\nrun 1"));
    const auto field = PhysEditor::infoMC->ChildText("unreadableTemplates");
    ASSERT_NE(field, nullptr);
    // Four objects, a line and two joints, and the template.
    const std::string reason =
        fmt::format("it holds {} elements, more than the 2,000,000", fmt::group_digits(Levels::mostElements + 8));
    EXPECT_THAT(field->Text(),
                testing::AllOf(testing::StartsWith("The templates are past what the game reads back: " + reason),
                               testing::HasSubstr("U takes back the last template made")));
    EXPECT_EQ(UnreadableNotice(), "") << "the levels are within it";
    EXPECT_THAT(EdConsole::lineList,
                testing::Contains(testing::HasSubstr("The templates are past what the game reads back: " + reason)));
    ASSERT_TRUE(game.Play("press u\nrun 1"));
    EXPECT_EQ(PhysEditor::infoMC->ChildText("unreadableTemplates"), nullptr);
    EXPECT_EQ(Levels::templates.size(), templates.size() + 1);
}

// What F8 writes of the templates is what the count of their elements says.
TEST_F(Shell, CountsTheElementsOfTheTemplatesAsTheyAreWritten) {
    ASSERT_TRUE(game.Play("editmode multi\nrun 1\npress a\npress t\nrun 1"));
    ASSERT_FALSE(Levels::templates.empty());
    EXPECT_EQ(Levels::CountRecords(PhysEditor::GetAllTemplatesAsXml()).elements, PhysEditor::ElementsOfTemplates());
}

// A tap shorter than a frame counts: at a frame a second, a press and release of F8 between two frames still saves.
TEST_F(Shell, SeesAKeyPressedAndReleasedWithinOneFrame) {
    const auto folder = Storage::Folder() / "saved";
    App::SetExportFolder(folder);
    for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
        Stage::Get().HandleInput({.type = type, .keyCode = KeyReader::KEY_F8});
    }
    game.Run(1);
    EXPECT_TRUE(std::filesystem::exists(folder / "Levels_Data.xml"));
}

TEST(ShippedData, SavesTheSameBytesAfterLoadingWhatWasSaved) {
    RunningGame game;
    const std::string objects = ObjectsOfEveryLevel();
    const std::string levels = PhysEditor::GetAllLevelsAsXml();
    const std::string templates = PhysEditor::GetAllTemplatesAsXml();
    ExternalData::LayoutTemplatesXML = XmlDocument::Parse(templates);
    LoadLevels(levels);
    EXPECT_TRUE(ObjectsOfEveryLevel() == objects) << "each object stays in its place in its level's list";
    EXPECT_TRUE(PhysEditor::GetAllLevelsAsXml() == levels);
    EXPECT_TRUE(PhysEditor::GetAllTemplatesAsXml() == templates);
}

// The shipped levels, written by hand in a shorter form than the editor's, with that text at the head of the first.
std::string ShippedLevelsWith(std::string_view added) {
    std::string levels = ReadFile("data/Levels.xml").value_or("");
    levels.insert(levels.find('>', levels.find("<level ")) + 1, added);
    return levels;
}

// Starts the game on that file of levels, and expects what F8 writes of them unchanged to be read again.
void ExpectReadAgainOnceSaved(const std::string& levels) {
    const TempDir data;
    ASSERT_FALSE(WriteFile(data.Path() / "Levels.xml", levels));
    RunningGame game({"--data", data.Path().string()});
    const std::string saved = PhysEditor::GetAllLevelsAsXml();
    EXPECT_EQ(Levels::UnreadableText(saved), "");
    EXPECT_LE(Levels::CountRecords(saved).values, Levels::CountRecords(levels).values);
}

// A file of levels that the game reads, saved unchanged, is read again. Here the shipped levels are brought to exactly
// the bound of elements with help screens: the editor writes groups, rows and headers of its own, which count for
// nothing, and none of what a record leaves out by default.
TEST(ShippedData, ReadsAgainWhatItSavesUnchangedOfAFileAtTheBound) {
    const size_t screens = Levels::mostElements - Levels::CountRecords(ShippedLevelsWith("")).elements;
    std::string added;
    added.reserve(screens * 24);
    for (size_t i = 0; i < screens; ++i) added += R"(<helpscreen frame="1"/>)";
    const std::string levels = ShippedLevelsWith(added);
    ASSERT_EQ(Levels::UnreadableText(levels), "");
    ASSERT_NE(Levels::UnreadableText(levels + "<a/>"), "");
    ExpectReadAgainOnceSaved(levels);
}

// And at exactly the bound of values, of objects that leave out what the reader takes by default but the editor
// writes of every object: the file counts them as read, so that the game refuses it at once, with the counts, rather
// than after F8. Each '=' of an id counts as a value, and stays.
TEST(ShippedData, ReadsAgainWhatItSavesUnchangedOfAFileAtTheBoundOfValues) {
    const struct {
        const char* lacking;
        const char* head;
        const char* object;
        const char* tail;
    } cases[] = {
        {"type", "", R"(<obj x="1" y="2" />)", ""},
        {"x", R"(<objgroup name="camp">)", R"(<obj type="scenery_crate" y="2" />)", "</objgroup>"},
        {"y", R"(<objgroup name="camp">)", R"(<obj type="scenery_crate" x="1" />)", "</objgroup>"},
    };
    for (const auto& [lacking, head, object, tail] : cases) {
        std::string objects = head;
        for (int i = 0; i < 1000; ++i) objects += object;
        objects += tail;
        const auto padded = [&objects](size_t values) {
            return ShippedLevelsWith(
                fmt::format(R"({}<obj id="{}" type="padding" x="0" y="0" />)", objects, std::string(values, '=')));
        };
        const size_t padding = Levels::mostValues - Levels::CountRecords(padded(0)).values;
        const std::string levels = padded(padding);
        ASSERT_EQ(Levels::UnreadableText(levels), "") << lacking;
        ASSERT_EQ(Levels::UnreadableText(padded(padding + 1)),
                  "it holds 10,000,001 values, more than the 10,000,000 that a file of levels or templates may hold")
            << lacking;
        ExpectReadAgainOnceSaved(levels);
    }
}

// Nor does a sparse file count more once saved: one group of objects of many classes, a line of many points in one
// row and without its type, id or parameters, a joint without an id, a map in one row, and a level without the
// category, description and backdrop that the reader takes by default.
TEST(ShippedData, CountsNoMoreOnceSavedThanASparseFileRead) {
    RunningGame game;
    std::string objects;
    for (const char* type : {"scenery_crate", "FlagPickup", "scenery_tent", "LevelInfo", "scenery_barrels"})
        objects += fmt::format(R"(<obj type="{}" x="1" y="2" />)", type);
    std::string points;
    for (int i = 0; i < 25; ++i) points += fmt::format("{}{},{}", i == 0 ? "" : ", ", i, i % 3);
    const std::string sparse =
        fmt::format(R"(<data><level id="s" name="sparse" displayname="Sparse"><objgroup name="objects">{}</objgroup>)"
                    R"(<joints><joint type="logic" objid0="a" objid1="b" /></joints><line><points a="{}" /></line>)"
                    R"(<map maxx="4" maxy="4"><mapdata a="{}" /></map></level></data>)",
                    objects, points, std::string(700, '1'));
    LoadLevels(sparse);
    const std::string saved = PhysEditor::GetAllLevelsAsXml();
    const auto before = Levels::CountRecords(sparse);
    const auto after = Levels::CountRecords(saved);
    EXPECT_EQ(after.elements, before.elements) << saved;
    EXPECT_LE(after.values, before.values) << saved;
    EXPECT_EQ(Levels::list[0]->lines[0]->points.size(), 25U);
}

// Nor does a record count more once saved that leaves out what the editor always writes of it, whether the reader
// takes a default for it or the editor fills it in: the type or place of an object, an object of a definition read
// ungrouped and so without its defaults, a parameter without a value, the ends and parameters of a joint, the frame of
// a help screen, the header of a level, and in the templates, which are written in full, every value of a record. A
// character reference to '=' or ',' counts as the character, which the editor writes.
TEST(ShippedData, CountsNoMoreOnceSavedOfRecordsThatLeaveOutWhatTheEditorWrites) {
    RunningGame game;
    const auto level = [](std::string_view items) {
        return fmt::format(R"(<data><level id="s" name="sparse" displayname="Sparse">{}</level></data>)", items);
    };
    const auto layoutTemplate = [](std::string_view items) {
        return fmt::format(R"(<data><template id="t">{}</template></data>)", items);
    };
    const struct {
        std::string text;
        bool templates;
    } cases[] = {
        {level(R"(<obj x="1" y="2" />)"), false},
        {level(R"(<objgroup name="camp"><obj type="scenery_crate" /></objgroup>)"), false},
        {level(R"(<obj type="scenery_crate" x="1" y="2" />)"), false},
        {level(R"(<obj type="unknown" x="1" y="2" params="a,b,,c" />)"), false},
        {level(R"(<joints><joint type="rev" /><joint type="dist" x0="1" /></joints>)"), false},
        {level(R"(<helpscreen /><helpscreen frame="2" />)"), false},
        {level(R"(<line params="line_material"><points a="0,0, 1,1" /></line>)"), false},
        {"<data><level /></data>", false},
        {R"(<data><level id="&#61;&#x3D;" name="s" displayname="&#0061;" /></data>)", false},
        {level(R"(<obj type="unknown" x="1" y="2" params="a&#44;b&#x2c;c" />)"), false},
        {R"(<data><template><objgroup name="camp"><obj type="scenery_crate" /></objgroup></template></data>)", true},
        {layoutTemplate(R"(<obj type="unknown" />)"), true},
        {layoutTemplate(R"(<line><points a="0,0, 1,1" /></line>)"), true},
        {layoutTemplate(R"(<joints><joint type="prism" /></joints>)"), true},
    };
    for (const auto& [text, templates] : cases) {
        if (templates) {
            ExternalData::LayoutTemplatesXML = XmlDocument::Parse(text);
            Levels::LoadTemplates();
        } else {
            LoadLevels(text);
        }
        const std::string saved = templates ? PhysEditor::GetAllTemplatesAsXml() : PhysEditor::GetAllLevelsAsXml();
        const auto before = Levels::CountRecords(text);
        const auto after = Levels::CountRecords(saved);
        EXPECT_LE(after.elements, before.elements) << text << "\n" << saved;
        EXPECT_LE(after.values, before.values) << text << "\n" << saved;
    }
}

TEST(ClosedEditor, NeedsTheDeveloperSettingButStillGivesIds) {
    RunningGame game;
    ASSERT_TRUE(game.Play("press space\nexpect editor.open == false"));
    const std::string id = PhysEditor::CreateNewUniqueID();
    EXPECT_TRUE(id.starts_with("uid_") && id.size() == 24 && id != PhysEditor::CreateNewUniqueID()) << id;
}

TEST(ClosedEditor, OpensOverAScreenWithoutAPage) {
    RunningGame game({"--developer"});
    UI::currentScreen->Stop();
    UI::currentScreen->pageInst = nullptr;
    ASSERT_TRUE(game.Play("press space\nexpect editor.open == true\npress space\nexpect editor.open == false"));
}

}  // namespace
}  // namespace quendral
