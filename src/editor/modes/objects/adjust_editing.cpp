// The object mode's work with the edit object.
#include <fmt/format.h>

#include "editor/items/joint_upkeep.h"
#include "editor/modes/objects/edit_mode_adjust.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/edit_params.h"
#include "flow/game.h"
#include "frame/input/key_reader.h"
#include "platform/app/app.h"
#include "world/definitions/phys_objs.h"

namespace quendral {
namespace {

constexpr double duplicateOffset = 20;  // world units, right and down
constexpr int idEntryX = 100;
constexpr int idEntryY = 100;

}  // namespace

// A click that hits nothing clears the edit object, but the sub-mode becomes "edit" all the same,
// ready for the next pick.
void EditMode_Adjust::PickEditPiece() {
    SelectEditObject(PhysEditor::HitTestPhysObjGraphics(mx, my));
    SetSubMode("edit");
}

// Makes the object the one being edited and shows its parameters. A null object clears the edit
// object instead, and then the placement object is left as it was.
void EditMode_Adjust::SelectEditObject(std::shared_ptr<EdObj> object) {
    if (!object) return ClearCurrentAdjustObject();
    // Picking something to edit ends the placing, so the two are not both current after this.
    currentPlacementObject = nullptr;
    currentAdjustObject = std::move(object);
    EditParams::AddParameterListBox(currentAdjustObject->objParameters);
}

void EditMode_Adjust::ClearCurrentAdjustObject() {
    currentAdjustObject = nullptr;
    EditParams::ClearParameterListBox();
}

void EditMode_Adjust::DuplicateEditObject() {
    if (!currentAdjustObject) return;
    // The static cast relies on Duplicate returning an object of the same class as its source.
    const auto copy = std::static_pointer_cast<EdObj>(currentAdjustObject->Duplicate());
    copy->MoveBy(duplicateOffset, duplicateOffset);
    GetCurrentLevelInstances().push_back(copy);
    // The copy becomes the edit object, so duplicating again steps a further 20 units right and
    // down.
    SelectEditObject(copy);
}

// A pick for placing leaves the panel on the last edit object, so the panel is checked here and not by the callers.
void EditMode_Adjust::RemoveWithJoints(const EdObj& object) {
    // The panel is compared by the parameter list it shows, so it closes only if that list belongs
    // to the object being removed.
    if (EditParams::objParameters == object.objParameters) EditParams::ClearParameterListBox();
    JointUpkeep::UpdateJoints_ObjectDeleted(object.id);
    // The level gives up its pointer here. Both callers hold a shared pointer of their own, so the
    // object outlives this call, and ReplaceObject still reads its pose afterwards.
    PhysEditor::RemoveFromLevelInstances(&object);
}

void EditMode_Adjust::DeleteEditObject() {
    if (!currentAdjustObject) return;
    PhysEditor::UndoTakeSnapshot();
    RemoveWithJoints(*currentAdjustObject);
    // The edit object must be dropped too, or the mode would go on editing an object that is no
    // longer in the level.
    ClearCurrentAdjustObject();
}

void EditMode_Adjust::XflipObject() {
    if (currentAdjustObject) currentAdjustObject->SelfXFlip();
}

void EditMode_Adjust::CentreOnObjectCurrentObject() {
    if (currentAdjustObject) CentreViewOn(currentAdjustObject->GetCentreHandle());
}

void EditMode_Adjust::CopyParameters() {
    if (!currentAdjustObject) return;
    // A clone keeps later edits to this object out of what will be pasted.
    copiedParameters = currentAdjustObject->objParameters->Clone();
    EdConsole::AddText("Copy Parameters");
}

void EditMode_Adjust::PasteParameters() {
    if (!currentAdjustObject || !copiedParameters) return;
    PhysEditor::UndoTakeSnapshot();
    // It is cloned again for each paste, or all the objects pasted to would share one list and
    // change together.
    currentAdjustObject->objParameters = copiedParameters->Clone();
    // The object now has a new list, while the panel may still be showing the old one.
    EditParams::AddParameterListBox(currentAdjustObject->objParameters);
    EdConsole::AddText("Paste Parameters");
}

void EditMode_Adjust::CurrentAdjustObject_EnterID() {
    PhysEditor::UndoTakeSnapshot();
    PhysEditor::AddTextEntry(idEntryX, idEntryY, "object ID ", currentAdjustObject->id,
                             [object = currentAdjustObject](const std::string& text) { object->id = text; });
}

// Removes the objects of the current level or, with Shift held, the lines and joints as well. The
// snapshot comes first, since it has to hold what is about to go.
void EditMode_Adjust::ClearLevelObjects() {
    PhysEditor::UndoTakeSnapshot();
    const bool everything = KeyReader::Down(KeyCodes::KEY_SHIFT);
    if (everything) PhysEditor::RemoveEverything();
    SetCurrentLevelInstances({});
    // The edit object was one of those removed, and the panel would otherwise still show its
    // parameters.
    ClearCurrentAdjustObject();
    const std::string said = fmt::format("Removed every {} of level {}; U brings it back",
                                         everything ? "object, line and joint" : "object", GetCurrentLevel()->name);
    EdConsole::AddText(said);
    App::Announce(said);
}

// Replaces the type name with that of a neighbouring definition in the library; a direction of
// zero changes nothing.
void EditMode_Adjust::StepDefinition(std::string& typeName, int direction) {
    if (direction == 0) return;
    const PhysObjs& library = Game::objectDefs;
    const int index = StepIndex(library.FindIndexByName(typeName), direction, library.GetNum());
    // If no definition stands at the index, the name stays as it was.
    if (const PhysObj* definition = library.GetByIndex(index)) typeName = definition->name;
}

}  // namespace quendral
