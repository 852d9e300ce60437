/*
 * Fills the editor's first menu and carries out its commands on the level list. Most commands that
 * change the list go through a dialog: the button only asks, and the change is made later in the
 * dialog's callback, so the callbacks look up the current level again instead of holding a
 * reference to it. The switches flip the editor's and the display's shared flags directly.
 */
#include "editor/shell/global_menu.h"

#include "editor/level/editor_level.h"
#include "editor/modes/multi/edit_mode_multi.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/menu_bar.h"
#include "platform/display/display_quality.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr std::string_view menuTitle = "GLOBAL";

// Adding and deleting levels is tied to the modes other than the two page layout ones.
int TestFunc_NotInUIMode() {
    return ButtonMenuButtonState::NormalIf(PhysEditor::editMode != PhysEditor::editMode_UI &&
                                           PhysEditor::editMode != PhysEditor::editMode_UILibrary);
}

// Both lambdas hold the flag by reference, so it must outlive the menu. The tick is read from the
// flag itself and follows changes made elsewhere.
void AddSwitch(ButtonMenu& menu, std::string_view caption, bool& setting) {
    menu.AddTickButton(
        caption, [&setting] { setting = !setting; }, [&setting] { return setting; });
}

// The action runs on Yes, with the input's text.
void Confirm(std::string_view question, std::string_view text, void (*action)(const std::string&)) {
    // The action is a plain function pointer, copied into the callback because the answer comes
    // after Confirm has returned. Lambdas passed to it therefore cannot capture anything.
    EdModalDialog::Start(question, text, [action](const EdModalDialogResult& answer) {
        if (answer.yes) action(answer.resultString);
    });
}

// A copy of the four texts, which stays as it was while previews write to the level.
struct LevelNames {
    std::string id, name, displayName, description;

    void ApplyTo(Level& level) const {
        level.id = id;
        level.name = name;
        level.displayName = displayName;
        level.description = description;
    }
};

std::string DescribeCurrentLevel() {
    return IdAndName(PhysEditor::GetCurrentLevel()->id, PhysEditor::GetCurrentLevel()->name);
}

}  // namespace

void GlobalMenu::AddGlobalMenu(MenuBar& bar) {
    ButtonMenu& menu = bar.AddMenu(menuTitle);
    menu.AddButton("Name Level", NameLevel);
    menu.AddButton("Set All Game Layers All Levels",
                   [] { PhysEditor::editModeObj_Multi->SetAllLevelsAllObjectsDefaultGameLayers(); });
    menu.AddButton("Save All", PhysEditor::DoSave);
    menu.AddButton("Set LevelIDs", SetLevelIDs);
    menu.AddButton("Level names from IDs", SetLevelNamesFromIds);
    menu.AddButton("New Level", AddNewLevel, TestFunc_NotInUIMode);
    menu.AddButton("Delete Level", DeleteLevel, TestFunc_NotInUIMode);
    AddSwitch(menu, "Render Grid", PhysEditor::gridMode_active);
    AddSwitch(menu, "Screen Grid", PhysEditor::screenGridMode_active);
    AddSwitch(menu, "Render Lines", PhysEditor::renderLines);
    AddSwitch(menu, "Low Quality", DisplayQuality::low);
}

void GlobalMenu::NameLevel() {
    const Level& level = *PhysEditor::GetCurrentLevel();
    const LevelNames before{level.id, level.name, level.displayName, level.description};
    // Taken before the dialog opens, since a preview already writes to the level.
    PhysEditor::UndoTakeSnapshot();
    EdModalDialog::StartAdjuster("Name Level", "ID", before.id, "Name", before.name, "DisplayName", before.displayName,
                                 "Descripion", before.description, [before](const EdModalDialogResult& answer) {
                                     // Previews and Yes both apply the typed texts. Only an answer
                                     // that is neither puts the old ones back, and then the
                                     // snapshot has nothing left to undo and is dropped.
                                     const bool refused = !answer.yes && !answer.preview;
                                     const LevelNames typed{answer.resultString0, answer.resultString1,
                                                            answer.resultString2, answer.resultString3};
                                     (refused ? before : typed).ApplyTo(*PhysEditor::GetCurrentLevel());
                                     // The names are no items, and the selection stays.
                                     if (refused) PhysEditor::DropSnapshot();
                                 });
}

void GlobalMenu::SetLevelIDs() {
    Confirm("Overwrite all level IDs ?", "", [](const std::string&) {
        // The backgrounds are found as pointers while the old ids still hold. With ids "7" and
        // "9", where the second names "7" as its background, the ids become "1" and "2" and the
        // second's background becomes "1". Looking them up after the renumbering would find the
        // wrong level or none.
        std::vector<Level*> backgrounds;
        for (const auto& level : Levels::list) {
            const std::string& id = level->backgroundLevelID;
            backgrounds.push_back(id.empty() ? nullptr : Levels::GetLevelById(id));
        }
        for (int i = 0; i < Count(Levels::list); ++i) Levels::list[i]->id = std::to_string(i + 1);
        // Levels name their backgrounds by id.
        for (int i = 0; i < Count(Levels::list); ++i) {
            // A level without a background keeps its empty id.
            if (backgrounds[i] != nullptr) Levels::list[i]->backgroundLevelID = backgrounds[i]->id;
        }
    });
}

void GlobalMenu::SetLevelNamesFromIds() {
    Confirm("Level names from ids? (eg. id:1 = 'Level 1') ?", "", [](const std::string&) {
        for (const auto& level : Levels::list) level->name = level->displayName = "Level " + level->id;
    });
}

void GlobalMenu::AddNewLevel() {
    Confirm("Add new level (at end)?", "new_level_name", [](const std::string& name) {
        const auto level = std::make_shared<Level>();
        level->fullyLoaded = true;
        // The one typed text serves as id, name and display name.
        level->id = level->name = level->displayName = name;
        Levels::list.push_back(level);
        PhysEditor::SetCurrentLevel(Count(Levels::list) - 1);
        EdConsole::AddText("Added new level " + name);
    });
}

void GlobalMenu::DeleteLevel() {
    // The list must never become empty, as the editor indexes it with the current level.
    if (Levels::list.size() == 1) return EdConsole::AddWarning("Cannot delete the only level");
    Confirm("Delete this level", DescribeCurrentLevel(), [](const std::string&) {
        // The line is written before the erase, while the current level is still the one being
        // deleted.
        EdConsole::AddText("Deleted level " + DescribeCurrentLevel());
        Levels::list.erase(Levels::list.begin() + PhysEditor::currentLevel);
        // The index stays and now stands for the next level: deleting index 2 of 5 makes the
        // former index 3 current. After the last level is deleted, it equals the list's size when
        // passed on.
        PhysEditor::SetCurrentLevel(PhysEditor::currentLevel);
        Levels::ResetAllEditorBDs();
    });
}

}  // namespace quendral
