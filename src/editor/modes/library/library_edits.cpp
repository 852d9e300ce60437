// Editing, renaming, copying and deleting the definitions that are selected in the library.
#include <fmt/format.h>

#include "editor/modes/library/edit_mode_library.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/edit_params.h"
#include "editor/widgets/popup_phys_obj_defaults.h"
#include "flow/game.h"
#include "frame/utils.h"
#include "platform/storage/xml.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// Says so on the console when it is not.
bool CheckNameIsFree(const std::string& name) {
    if (Game::objectDefs.FindByName(name) == nullptr) return true;
    EdConsole::AddText("Can't change name, object already exists: " + name);
    return false;
}

// A placed object names its definition in typeName, so one left with the old name would no longer
// match the renamed definition. The console gives the level's index in the list, not its id.
void RenameInstances(const std::string& oldName, const std::string& newName) {
    int count = 0;
    for (int level = 0; level < Count(Levels::list); ++level) {
        for (const auto& object : Levels::list[level]->instances) {
            if (object->typeName != oldName) continue;
            object->typeName = newName;
            EdConsole::AddText(fmt::format("renamed {} in level: {}", newName, level));
            ++count;
        }
    }
    EdConsole::AddText(fmt::format("renamed {} objects", count));
}

// A free name is accepted at once. The question is only about the placed objects.
bool VerifyParameterChange(const PhysObj& definition, const ObjParameter& entry) {
    if (entry.name != "po_name") return true;
    // A taken name refuses the change for this definition, and ParameterChanged then skips it.
    if (!CheckNameIsFree(entry.Text())) return false;
    // Has to run before the parameter is written, while definition.name is still the old one. Both
    // names are captured by value, since the definition is renamed without waiting for the answer.
    EdModalDialog::Start("Rename instances in ALL levels?", definition.name + "->" + entry.Text(),
                         [oldName = definition.name, newName = entry.Text()](const EdModalDialogResult& result) {
                             if (result.yes) RenameInstances(oldName, newName);
                         });
    return true;
}

}  // namespace

void EditMode_Library::AddMenu() {
    PhysEditor::menuBar->StartAdd();
    ButtonMenu& menu = PhysEditor::menuBar->AddMenu("LIBRARY");
    menu.AddButton("Edit Defaults", [this] { EditDefaults(); });
    menu.AddButton("Duplicate Selected", [this] { AskToDuplicate(); });
    menu.AddButton("Delete Selected", [this] { DeleteSelected(); });
}

void EditMode_Library::SetSelectedParameters() {
    if (selectedObjects.empty()) return EditParams::ClearParameterListBox();
    selectedParameters = std::make_shared<ObjParameters>();
    for (const auto& definition : selectedObjects) {
        selectedParameters->AddMultiParameters(definition->objParameters.get());
    }
    ShowSelectedParameters();
}

void EditMode_Library::ShowSelectedParameters() {
    EditParams::AddParameterListBox(selectedParameters, [this](ObjParameter& entry) { ParameterChanged(entry); });
}

void EditMode_Library::ParameterChanged(ObjParameter& entry) {
    Utils::print(fmt::format("param changed {}  {}", entry.name, entry.Text()));
    for (const auto& definition : selectedObjects) {
        // The existence test comes first, so no rename is asked about for a definition without the
        // parameter. If A and B are selected and the free name "box" is entered, A takes it, and B
        // is refused and keeps its own.
        if (!definition->objParameters->Exists(entry.name) || !VerifyParameterChange(*definition, entry)) continue;
        definition->objParameters->SetParam(entry.name, entry.Text());
        // At once, so that a new name is in use by the time the next definition asks for it.
        definition->SetFromObjParameters();
    }
    entry.multipleValues = false;
    ShowSelectedParameters();
}

void EditMode_Library::EditDefaults() const {
    // The popup works on a single definition, so with none or several selected nothing happens.
    if (selectedObjects.size() != 1) return;
    PhysEditor::UndoTakeSnapshot();
    Popup_PhysObj_Defaults::StartPopup(*selectedObjects[0], *PhysEditor::editorMC);
}

void EditMode_Library::AskToDuplicate() {
    if (selectedObjects.size() != 1) return;
    EdModalDialog::Start("Enter Duplicate Name", selectedObjects[0]->name + "_clone",
                         [this](const EdModalDialogResult& result) {
                             if (result.yes) DuplicateSelected(result.resultString);
                         });
}

void EditMode_Library::DuplicateSelected(const std::string& name) {
    // The selection is tested again because it may have changed while the dialog was open, and
    // only now is the typed name known.
    if (selectedObjects.size() != 1 || !CheckNameIsFree(name)) return;

    // Through its file form, so that the copy is what saving and loading would give.
    const XmlDocument document = XmlDocument::TryParse(selectedObjects[0]->ToXML());
    if (!document) return EdConsole::AddError("Can't duplicate " + selectedObjects[0]->name);
    const auto copy = std::make_shared<PhysObj>();
    copy->FromXml(document.Root());
    // FromXml brings the source's name along, so the new one goes in after it and before
    // SetObjParameters runs.
    copy->name = name;
    copy->SetObjParameters();

    Definitions& all = Game::objectDefs.list;
    const auto source = std::ranges::find(all, selectedObjects[0]);
    // Copying B in A B C gives A B B_clone C. A source that is not in the list has no place after
    // it, so its copy goes to the end.
    all.insert(source != all.end() ? source + 1 : source, copy);
    InitLibraryFilter();
    Select({copy});
}

void EditMode_Library::DeleteSelected() {
    Definitions& all = Game::objectDefs.list;
    for (const auto& definition : selectedObjects) {
        const auto found = std::ranges::find(all, definition);
        // The index is that of the list as already shortened: deleting A and then B from A B C
        // reports 0 twice. A definition not in the list reports -1.
        EdConsole::AddText(fmt::format("deleted {}", found != all.end() ? found - all.begin() : -1));
        std::erase(all, definition);
    }
    GetLibraryPieces();
    // The selection is kept for the answer, because RemoveInstancesOfSelected needs the names of
    // the deleted definitions.
    EdModalDialog::Start("Remove instances in ALL levels?", "", [this](const EdModalDialogResult& result) {
        if (result.yes) RemoveInstancesOfSelected();
    });
}

void EditMode_Library::RemoveInstancesOfSelected() {
    for (const auto& definition : selectedObjects) {
        for (const auto& level : Levels::list) {
            std::erase_if(level->instances, [&](const auto& object) { return object->typeName == definition->name; });
        }
    }
    // After the erasing, so that the editor does not go on holding a selected object that is no
    // longer in its level.
    PhysEditor::ForgetSelections();
    InitLibraryFilter();
    // Cleared last, since the loops above read the selection.
    Select({});
}

}  // namespace quendral
