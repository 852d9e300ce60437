// The multi-selection's dialogs, its library-class tools and the default game layers.
#include <fmt/format.h>

#include <algorithm>

#include "editor/modes/multi/edit_mode_multi.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/typed_number.h"
#include "flow/game.h"
#include "frame/utils.h"
#include "world/definitions/game_layers.h"
#include "world/definitions/phys_objs.h"
#include "world/definitions/poly_materials.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr std::string_view gameLayer = "game_layer";
constexpr std::string_view editorLayer = "editor_layer";

// An object whose type has no definition belongs to no library class, not even to an empty one.
bool HasLibClass(const EdObj& object, std::string_view libraryClass) {
    const PhysObj* definition = Game::objectDefs.FindByName(object.typeName);
    return definition != nullptr && definition->libraryClass == libraryClass;
}

// The names come in the order of the definition list; the result is empty if no definition has the
// class.
std::vector<std::string> DefinitionNamesOf(std::string_view libraryClass) {
    std::vector<std::string> names;
    for (const auto& definition : Game::objectDefs.list) {
        if (definition->libraryClass == libraryClass) names.push_back(definition->name);
    }
    return names;
}

// The layer comes from the default that the object's definition gives for game_layer. An object of
// unknown type is reported and left unchanged.
void SetDefaultObjectLayer(EdObj& object) {
    const PhysObj* definition = Game::objectDefs.FindByName(object.typeName);
    if (definition == nullptr) return EdConsole::AddWarning("object not found " + object.typeName);
    const std::string layer = definition->GetInstanceParamDefault(gameLayer);
    object.objParameters->SetParam(gameLayer, layer);
    // The layer has already been written at this point, so an undefined one is reported but stays
    // on the object.
    if (GameLayers::GetByName(layer) == nullptr) {
        EdConsole::AddWarning("Game Layer not defined " + definition->name + " layer: " + layer);
    }
}

// Only an item that already has the game_layer parameter is changed. Objects take the layer from
// their definition and lines from their current material, while a line without a material, or a
// joint, keeps what it has.
void SetDefaultGameLayer(EditableObjectBase& item) {
    if (!item.objParameters->Exists(gameLayer)) {
        EdConsole::AddWarning("game_layer doesn't exist on object " + item.classType);
    } else if (auto* object = dynamic_cast<EdObj*>(&item)) {
        SetDefaultObjectLayer(*object);
    } else if (const PolyMaterial* material = item.GetCurrentPolyMaterial(); material && item.classType == "line") {
        item.objParameters->SetParam(gameLayer, material->defaultGameLayer);
    }
}

}  // namespace

// The snapshot taken as the dialog opens is what No goes back to.
bool EditMode_Multi::TakeBackIfRefused(const EdModalDialogResult& result, const std::vector<int>& selection) {
    // Yes and Preview both go on to apply the values; only a refusal is handled here.
    if (result.yes || result.preview) return false;
    PhysEditor::DoUndo();
    // The selection travels as places in the full item list and is looked up in the list as it
    // stands after the undo, so it does not depend on pointers to items from before it.
    Select(AtPlaces(PhysEditor::GetAllObjectsList(), selection));
    return true;
}

// Opens the dialog that numbers one parameter across the selection. The snapshot has to come
// before the dialog, because a preview already changes the items and No must be able to undo that.
void EditMode_Multi::ButtonClicked_VariableSequence() {
    PhysEditor::UndoTakeSnapshot();
    EdModalDialog::StartAdjuster(
        "Variable Sequence", "Variable Name", variableSequence_varName, "First Number",
        NumberToText(variableSequence_startIndex), "Number Skip", NumberToText(variableSequence_skip), "", "",
        [this, selection = PlacesIn(PhysEditor::GetAllObjectsList(), selectedObjects)](
            const EdModalDialogResult& result) { ButtonClicked_VariableSequence_Result(result, selection); });
    // The fields are counted from zero: 1 is the first number and 2 the skip, while 0 is the name
    // and may be any text.
    EdModalDialog::RequireInts({1, 2});
    EdModalDialog::Refuse([this](const EdModalDialogResult& result) -> std::string {
        const std::string& name = result.resultString0;
        const auto holds = [&name](const EdItemPtr& item) { return item->objParameters->Exists(name); };
        // Only items that have the parameter use up a number, so they alone decide how far the
        // sequence reaches.
        const auto count = std::ranges::count_if(selectedObjects, holds);
        if (count == 0) return fmt::format("\"{}\" is a parameter of no selected item", name);
        // The range check below concerns editor_layer only; other parameters take any whole
        // numbers.
        if (name != editorLayer) return "";
        const std::int64_t first = result.resultInt1;
        // The last number is the first plus one skip fewer than there are holders: from 3 with
        // skip 2 and three holders it is 3 + 2 * 2 = 7. The sum is done in 64 bits so that a large
        // skip cannot overflow an int.
        return NotAllLayers(result.resultString1, first, first + (count - 1) * std::int64_t{result.resultInt2});
    });
}

void EditMode_Multi::ButtonClicked_VariableSequence_Result(const EdModalDialogResult& result,
                                                           const std::vector<int>& selection) {
    if (TakeBackIfRefused(result, selection)) return;
    // The values are kept in the mode, so the dialog opens with them the next time.
    variableSequence_varName = result.resultString0;
    variableSequence_startIndex = result.resultInt1;
    variableSequence_skip = result.resultInt2;

    // Each run starts again from the first number, so Yes after a preview with the same entries
    // writes the same sequence. It is 64 bits wide because the running sum may pass the range of
    // int.
    std::int64_t number = variableSequence_startIndex;
    for (const EdItemPtr& item : selectedObjects) {
        // Items without the parameter are passed over and leave no gap. From 10 with skip 5, a
        // holder, a non-holder and a holder get 10, nothing and 15.
        if (!item->objParameters->Exists(variableSequence_varName)) continue;
        EdConsole::AddText(fmt::format("Setting {} to {}", variableSequence_varName, number));
        item->objParameters->SetParam(variableSequence_varName, std::to_string(number));
        number += variableSequence_skip;
    }
    UpdateParameters();
}

// Opens the dialog for one random range; the range supplies the title, the limits and the object
// field to fill. The callbacks hold it by reference, so it must outlive the dialog.
void EditMode_Multi::OpenRandomDialog(RandomRange& range) {
    PhysEditor::UndoTakeSnapshot();
    // A preview from an earlier dialog must not make Yes skip the work in this one.
    range.hasPreviewed = false;
    EdModalDialog::StartAdjuster(
        range.title, "Minimum", NumberToText(range.min), "Maximum", NumberToText(range.max), "", "", "", "",
        [this, &range, selection = PlacesIn(PhysEditor::GetAllObjectsList(), selectedObjects)](
            const EdModalDialogResult& result) { ApplyRandomDialog(range, result, selection); });
    EdModalDialog::RequireNumbers({0, 1});
    EdModalDialog::Refuse([&range](const EdModalDialogResult& result) {
        // Each limit is first checked alone against the range's own rule, and the first reason
        // found is returned. Only when both pass is their order checked.
        for (const std::string& typed : {result.resultString, result.resultString1}) {
            if (std::string reason = range.ruledOut(typed); !reason.empty()) return reason;
        }
        return NotInOrder(result.resultString, result.resultString1);
    });
}

// Gives each selected object its own random value between the limits. Every preview draws again,
// and Yes draws only if nothing was previewed.
void EditMode_Multi::ApplyRandomDialog(RandomRange& range, const EdModalDialogResult& result,
                                       const std::vector<int>& selection) {
    if (TakeBackIfRefused(result, selection)) return;
    if (result.yes && range.hasPreviewed) return;  // what was previewed is what is wanted

    // The flag records whether the values now on the objects came from a preview, which is what
    // the test above reads on the next call.
    range.hasPreviewed = result.preview;
    range.min = result.resultNumber;
    range.max = result.resultNumber1;
    for (const auto& object : GetSelectedObjects()) {
        (*object).*range.field = Utils::RandBetweenFloat(range.min, range.max);
    }
    UpdateParameters();
}

// Each class is listed once, in the order in which the selection first meets it. Objects without a
// definition add nothing.
std::vector<std::string> EditMode_Multi::GetSelectedLibClasses() const {
    std::vector<std::string> classes;
    for (const auto& object : GetSelectedObjects()) {
        const PhysObj* definition = Game::objectDefs.FindByName(object->typeName);
        if (definition != nullptr && std::ranges::count(classes, definition->libraryClass) == 0) {
            classes.push_back(definition->libraryClass);
        }
    }
    return classes;
}

void EditMode_Multi::SelectAllWithSameLibClass() {
    // The classes are gathered before the loop because the loop makes the selection grow.
    const std::vector<std::string> classes = GetSelectedLibClasses();
    for (const auto& object : GetCurrentLevelInstances()) {
        const auto isItsClass = [&object](const std::string& name) { return HasLibClass(*object, name); };
        // Objects that were already selected match too, but AddToSelected does not add them again.
        if (std::ranges::any_of(classes, isItsClass)) AddToSelected(object, false);
    }
    UpdateParameters();

    // The count covers the whole selection, including any lines and joints that were in it before.
    std::string report = fmt::format("Selected {} objects with lib class(s): ", selectedObjects.size());
    for (const std::string& name : classes) report += name + "/";
    EdConsole::AddText(report);
}

// Gives each selected object a random type from its own library class. Only typeName changes here,
// and the old type may be drawn again.
void EditMode_Multi::RandomiseSelectedObjectsUsingLibClass() {
    for (const std::string& libraryClass : GetSelectedLibClasses()) {
        const std::vector<std::string> names = DefinitionNamesOf(libraryClass);
        for (const auto& object : GetSelectedObjects()) {
            // The new type has the same library class as the old one, so an object changed in one
            // round is not picked up again in the round of another class.
            if (!HasLibClass(*object, libraryClass)) continue;
            object->typeName = names[Utils::RandBetweenInt(0, Count(names) - 1)];
        }
    }
    EdConsole::AddText("Randomised selected objects using lib classes");
}

void EditMode_Multi::SetDefaultGameLayers() {
    for (const EdItemPtr& item : selectedObjects) SetDefaultGameLayer(*item);
}

// The indices are set directly, since opening each level properly would empty the undo list.
void EditMode_Multi::SetAllLevelsAllObjectsDefaultGameLayers() {
    Utils::print("SetAllLevelsAllObjectsDefaultGameLayers");
    // The game and the editor each have their own level index, so both are saved and later put
    // back separately.
    const int gameLevel = Levels::currentIndex;
    const int editedLevel = PhysEditor::currentLevel;
    for (int i = 0; i < Count(Levels::list); ++i) {
        Levels::currentIndex = PhysEditor::currentLevel = i;
        // The selection serves as the work list here, since SetDefaultGameLayers acts on it.
        // Passing false leaves the panel alone while the levels go by.
        SelectAll(false);
        Utils::print(fmt::format(" level {}    num objects: {}", i, selectedObjects.size()));
        SetDefaultGameLayers();
    }
    Levels::currentIndex = gameLevel;
    PhysEditor::currentLevel = editedLevel;

    // The GLOBAL menu runs this from any mode, and then the panel is not ours to close.
    selectedObjects.clear();
    if (PhysEditor::currentModeObject == this) UpdateParameters();
    EdConsole::AddText("Set All Levels All Objects Default Game Layers");
}

}  // namespace quendral
