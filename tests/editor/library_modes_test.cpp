/*
 * Drives the editor's library and level manager through scripts of key presses, clicks and menu
 * entries, then reads the outcome from the static editor and game state. Each fixture owns a
 * running game, built before SetUp enters the mode. Scripts check what the editor shows with their
 * own expect lines, which make Play return false, while C++ expectations look into definitions,
 * levels and saved files. Positions such as 100 130 and 300 130 are the first two cells of the
 * grid, so both the order of the entries and the page size matter.
 */
#include "editor/modes/library/edit_mode_level_manager.h"
#include "editor/modes/library/edit_mode_library.h"
#include "editor/shell/phys_editor.h"
#include "flow/game.h"
#include "platform/app/app.h"
#include "platform/storage/files.h"
#include "support/running_game.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// Page -1 wraps to the last page. With 12 cells to a page, 30 entries fill pages 0 and 1, and page
// 2 holds the 6 entries from 24 to 29. The second cell is therefore 24 + 1 = 25, and a point
// beyond the filled cells gives the last entry, 29.
TEST(PagedGrid, ThePageStaysInTheList) {
    PagedGrid grid;
    grid.TurnPage(-1, 30);
    EXPECT_EQ(grid.library_page, 2);
    EXPECT_EQ(grid.Cells(30).size(), 6u);
    EXPECT_EQ(grid.IndexAt(250, 10, 30), 25);
    EXPECT_EQ(grid.IndexAt(700, 450, 30), 29);

    // The next size puts more entries on a page, so page 2 no longer exists for 30 entries and the
    // page becomes 1. With no entries at all, the page must end at 0 rather than below it.
    grid.NextLibrarySize(30);
    EXPECT_EQ(grid.library_page, 1);
    grid.NextLibrarySize(0);
    grid.TurnPage(-1, 0);
    EXPECT_EQ(grid.library_page, 0);
    EXPECT_EQ(grid.IndexAt(100, 100, 0), -1);

    grid.librarySizeIndex = 4;
    // The index can be -1 even when there are entries, so a caller has to check it before using
    // it.
    EXPECT_EQ(grid.IndexAt(100, 5, 30), -1);
}

TEST(LibraryPages, TheNameUnderAStillPointerFollowsThePage) {
    RunningGame game{{"--developer", "--data", "tests/fixtures/editor_lines"}};
    ASSERT_TRUE(game.Play("editmode library\neditview 0 0\nmove 100 130\nrun 1"));
    const EditMode_Library& mode = *PhysEditor::editModeObj_Library;
    const std::string first = mode.library_hoverPieceName;
    ASSERT_FALSE(first.empty());

    // The pointer stays at 100 130 throughout, so the name can only change because turning the
    // page looks up the hovered cell again.
    for (const char* turn : {"wheel 1\nrun 1", "press down"}) {
        ASSERT_TRUE(game.Play(turn));
        EXPECT_NE(mode.library_hoverPieceName, first) << turn;
        EXPECT_FALSE(mode.library_hoverPieceName.empty()) << turn;
        ASSERT_TRUE(game.Play("wheel -1\nrun 1"));
        EXPECT_EQ(mode.library_hoverPieceName, first) << turn;
    }
}

// Only the scout and the crate are on offer, in the first two cells.
class Library : public testing::Test {
protected:
    // The flags are set before the mode is entered, which leaves playercar1 in the cell at 100 130
    // and scenery_crate in the one at 300 130.
    void SetUp() override {
        for (const auto& definition : Game::objectDefs.list) {
            definition->displayInLibrary = definition->name == "playercar1" || definition->name == "scenery_crate";
        }
        ASSERT_TRUE(game.Play("editmode library\neditview 0 0"));
    }
    static EditMode_Library& Mode() { return *PhysEditor::editModeObj_Library; }

    // Every type is followed by a space, the last one too, so expected lists end in a space and an
    // empty level gives an empty string.
    static std::string TypesIn(int level) {
        std::string types;
        for (const auto& object : Levels::list[level]->instances) types += object->typeName + " ";
        return types;
    }

    RunningGame game{{"--developer", "--data", "tests/fixtures/editor_lines"}};
};

TEST_F(Library, HandsWhatIsPickedToTheModeThatPlacesIt) {
    ASSERT_TRUE(
        game.Play("press 1\nclick 700 450\nexpect editor.mode == adjust\nclick 500 200\n"
                  "press f2\npress 1\nclick 100 130 right\npress escape\nclick 550 200"));
    EXPECT_EQ(TypesIn(0), "scenery_crate playercar1 scenery_crate ");

    // The level holds three objects by now, so a count of five means that this one click on a
    // template placed two, and that multi mode took over instead of adjust.
    EXPECT_TRUE(game.Play("press f2\npress t\nclick 100 130\nexpect editor.mode == multi\nexpect editor.objects == 5"));
}

TEST_F(Library, OneEditReachesEverySelectedDefinition) {
    // With both definitions selected the field shows ---- rather than the class of either, and one
    // value typed there is written to both.
    ASSERT_TRUE(
        game.Play("click 100 130 right\nclick 300 130 right\nexpect editor.param.po_libclass == ----\n"
                  "param po_libclass props\npress c\nexpect editor.panel == false"));
    EXPECT_EQ(Game::objectDefs.FindByName("playercar1")->libraryClass, "props");
    EXPECT_EQ(Game::objectDefs.FindByName("scenery_crate")->libraryClass, "props");
    EXPECT_NE(PhysEditor::ExportLevelAsXml().find("scenery_crate"), std::string::npos);
}

TEST_F(Library, OnlyTheFirstOfASelectionIsRenamed) {
    // The crate is picked first, so it becomes box. The same name is then refused for the car,
    // since box exists by that time. Yes renames the placed crates too: 2 objects, one of them in
    // level 1.
    ASSERT_TRUE(
        game.Play("click 300 130 right\nclick 100 130 right\nparam po_name box\n"
                  "expect editor.console == 1: Can't change name, object already exists: box\n"
                  "dialog yes\nexpect editor.console == 4: renamed 2 objects"));
    EXPECT_EQ(TypesIn(1), "playercar1 box ");
    EXPECT_NE(Game::objectDefs.FindByName("playercar1"), nullptr);
    EXPECT_EQ(Game::objectDefs.FindByName("scenery_crate"), nullptr);
}

TEST_F(Library, ADuplicateNeedsAFreeNameAndIsSaved) {
    const int count = Game::objectDefs.GetNum();
    // Saving goes to a folder below the storage folder, so the test's files stay apart from the
    // fixture's data.
    const auto folder = Storage::Folder() / "saved";
    App::SetExportFolder(folder);
    // The name typed here belongs to another definition, so even Yes must not add anything.
    ASSERT_TRUE(game.Play("click 100 130 right\nmenu LIBRARY / Duplicate Selected\nfill 0 scenery_crate\ndialog yes"));
    EXPECT_EQ(Game::objectDefs.GetNum(), count);

    // No name is filled in this time, so the suggested playercar1_clone is taken. The first f8
    // saves the definitions' view and the second, after t, the templates' view.
    ASSERT_TRUE(
        game.Play("menu LIBRARY / Duplicate Selected\ndialog yes\n"
                  "expect editor.param.po_name == playercar1_clone\npress f8\npress t\npress f8"));
    // The copy is expected right behind its source, ahead of the crate, which moves from place 1
    // to 2.
    const PhysObj& copy = *Mode().libraryPieces.at(1);
    EXPECT_EQ(copy.name, "playercar1_clone");
    EXPECT_EQ(copy.markers.Count(), Mode().libraryPieces[0]->markers.Count());
    EXPECT_NE(ReadFile(folder / "Objects_Data.xml").value().find(copy.name), std::string::npos);
    EXPECT_NE(ReadFile(folder / "Templates_Data.xml").value().find("two crates"), std::string::npos);
}

TEST_F(Library, DeletingRemovesPlacedObjectsOnlyOnYes) {
    // The definition goes whatever the answer is. The dialog decides only about the objects
    // already placed, which No leaves in the level with a type that has no definition.
    ASSERT_TRUE(game.Play("click 300 130 right\nmenu LIBRARY / Delete Selected\ndialog no"));
    EXPECT_EQ(Game::objectDefs.FindByName("scenery_crate"), nullptr);
    EXPECT_EQ(TypesIn(1), "playercar1 scenery_crate ");

    // The crate is still selected after No, so the entry can be used again. Its definition has
    // already left the list, hence the -1, and Yes now removes the placed crates from both levels.
    ASSERT_TRUE(game.Play("menu LIBRARY / Delete Selected\nexpect editor.console == 2: deleted -1\ndialog yes"));
    EXPECT_EQ(TypesIn(0) + TypesIn(1), "playercar1 ");
    EXPECT_TRUE(Mode().selectedObjects.empty());
}

// Four levels, in the first row of cells.
class LevelManager : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Play("editmode levelmanager")); }

    // A failed script is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. An empty script just reads the present order.
    std::string NamesAfter(std::string_view script) {
        EXPECT_TRUE(game.Play(script));
        std::string names;
        for (const auto& level : Levels::list) names += level->name + " ";
        return names;
    }

    RunningGame game{{"--developer", "--data", "tests/fixtures/editor_lines"}, true};
};

TEST_F(LevelManager, ADraggedLevelLandsAfterItsTarget) {
    EXPECT_EQ(NamesAfter("drag 100 130 500 130\nexpect editor.console == 2: Moved level a Shapes after b Third"),
              "second third shapes fourth ");
    // The cursor text is checked while the button is still down. Fourth then lands behind second,
    // the level under the pointer, not in its place.
    EXPECT_EQ(NamesAfter("move 700 130\nbutton down\nmove 100 130\nexpect editor.cursor == d Fourth after b Second\n"
                         "button up"),
              "second fourth third shapes ");
    // A drop on an empty part of the grid sends the level to the end of the list.
    EXPECT_EQ(NamesAfter("drag 100 130 400 400"), "fourth third shapes second ");
    // Neither a drop on the level's own cell nor one at y 50 moves anything.
    EXPECT_EQ(NamesAfter("drag 100 130 110 130\ndrag 100 130 500 50"), "fourth third shapes second ");
}

// A drag moves the level being edited, or others round it: it stays the current level, with its undo.
TEST_F(LevelManager, TheEditedLevelStaysCurrentWhereverItMovesAndUndoNeverReachesAnother) {
    EXPECT_TRUE(
        game.Play("editmode lines\npress r\neditmode levelmanager\n"
                  "drag 300 130 700 130\nexpect editor.levelName == shapes\nexpect editor.undo == 1\n"
                  "drag 100 130 300 130\nexpect editor.levelName == shapes\nexpect editor.undo == 1\n"
                  "drag 700 130 100 130\nexpect editor.levelName == shapes\nexpect editor.undo == 1"));
    // The drags give shapes third fourth second, then third shapes fourth second, then this order.
    // The current level is kept as an index, so it has to go from 0 to 1 to 2 to stay on shapes.
    EXPECT_EQ(NamesAfter(""), "third second shapes fourth ");
    EXPECT_EQ(PhysEditor::currentLevel, 2);
    // Undo in the newly opened level must not bring in the lines of shapes, so the count stays 0.
    EXPECT_TRUE(game.Play("click 100 130 right\npress u\nexpect editor.levelName == third\nexpect editor.lines == 0"));
}

// Second and Third both have the id b, so looking the clicked level up by its id could open the
// wrong one.
TEST_F(LevelManager, OpensTheLevelClickedEvenWhenItsIdIsShared) {
    EXPECT_TRUE(game.Play("click 500 130 right\nexpect editor.levelName == third\nexpect editor.mode == multi"));
}

TEST_F(LevelManager, TheMenuRewritesEveryLevel) {
    // Had No still copied the names, the display names would be lower case by the second entry,
    // and so would this result.
    EXPECT_EQ(NamesAfter("menu LEV MANAGER / Names to DisplayNames\ndialog no\n"
                         "menu LEV MANAGER / DisplayNames to Names\ndialog yes"),
              "Shapes Second Third Fourth ");
    ASSERT_TRUE(game.Play("drag 100 130 300 130\nmenu LEV MANAGER / Set LevelIDs\ndialog yes"));
    // A level refers to its background level by id, so renumbering has to rewrite that reference
    // as well.
    EXPECT_EQ(Levels::list[3]->backgroundLevelID, "2");
}

TEST_F(LevelManager, ThumbnailsCentreOnThePlayerAndLeaveTheViewAlone) {
    ASSERT_TRUE(
        game.Play("editview 30 40 2\neditmode levelmanager\nrun 1\nexpect editor.scrollX == 30\n"
                  "expect editor.zoom == 2\nexpect editor.levelName == shapes"));
    const BitmapData& thumbnail = *Levels::list[1]->levelManagerBD;
    EXPECT_EQ(thumbnail.GetPixel32(20, 20), PhysEditor::backdropColour);
    EXPECT_NE(thumbnail.GetPixel32(100, 80), PhysEditor::backdropColour);
    EXPECT_EQ(PhysEditor::screenBD->GetPixel32(100, 420), 0xff6040c0) << "an empty cell";
}

}  // namespace
}  // namespace quendral
