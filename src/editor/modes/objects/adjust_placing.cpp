// The object mode's work with the placement object.
#include "editor/modes/objects/edit_mode_adjust.h"
#include "editor/modes/objects/surface_angle.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/editor_layers.h"
#include "flow/game.h"
#include "frame/input/key_reader.h"
#include "frame/utils.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// An empty default stands for the default of the parameter's kind.
void AddDefaultParameters(ObjParameters& parameters, const PhysObj& definition) {
    for (const std::string& name : definition.instanceParams) {
        const std::string value = definition.GetInstanceParamDefault(name);
        // For an empty default, nullopt is passed in place of the empty text.
        parameters.AddOrSet(name, value.empty() ? std::nullopt : std::optional(value));
    }
}

}  // namespace

// A null pointer is accepted and leaves nothing to place.
void EditMode_Adjust::PickSinglePlacementObject(std::shared_ptr<EdPlacementObj> object) {
    currentPlacementObject = std::move(object);
}

void EditMode_Adjust::AddPlacementObjectToList(std::shared_ptr<EdPlacementObj> object) {
    currentPlacementObjects.push_back(std::move(object));
}

// The candidate is shared, not copied, so it keeps whatever rotation and scale it is given.
void EditMode_Adjust::PickRandomPlacementObject() {
    // With no candidates the present placement object stays, so the same one can be placed again
    // and again.
    if (currentPlacementObjects.empty()) return;
    currentPlacementObject = currentPlacementObjects[Utils::RandBetweenInt(0, Count(currentPlacementObjects) - 1)];
    // The flip is drawn anew at each pick and stays on the shared candidate. With the option off,
    // the candidate keeps the flip it has.
    if (doRandomXflipsWhenPlacingRandom) currentPlacementObject->isXFlipped = Utils::RandBool();
}

// Takes the object under the mouse as the pattern for placing, with its type, parameters, scale
// and rotation. Both current objects are dropped first, so a click that hits nothing leaves
// neither, and the sub-mode becomes "null".
void EditMode_Adjust::PickObject() {
    currentAdjustObject = nullptr;
    currentPlacementObject = nullptr;
    if (const auto hit = PhysEditor::HitTestPhysObjGraphics(mx, my)) {
        currentPlacementObject = std::make_shared<EdPlacementObj>(hit->typeName, hit->objParameters.get());
        currentPlacementObject->scale = hit->scale;
        currentPlacementObject->rot = hit->rot;
        SetCurrentPlacementObjectPosition();
    }
    SetSubMode(currentPlacementObject ? "place" : "null");
    KeyReader::ClearKey(KeyCodes::KEY_P);
}

void EditMode_Adjust::SetCurrentPlacementObjectPosition() {
    if (!currentPlacementObject) return;
    currentPlacementObject->xpos = mxs;
    currentPlacementObject->ypos = mys;
}

// The result is null in two cases: there is no placement object, or its type is not in the
// library. Callers need only the one test for both.
const PhysObj* EditMode_Adjust::GetPlacementDefinition() const {
    return currentPlacementObject ? Game::objectDefs.FindByName(currentPlacementObject->typeName) : nullptr;
}

// Creates an instance of the definition and adds it to the current level. The pose comes from the
// caller but the parameters come from the placement object, which therefore has to be set.
std::shared_ptr<EdObj> EditMode_Adjust::AddObjectFromPlacement(const PhysObj& definition, Point at, double rot,
                                                               double scale, bool xflip) const {
    auto object = Levels::CreateLevelObjInstanceAt(definition.name, at.x, at.y, rot, scale, "", "", xflip);
    if (currentPlacementObject->objParameters) {
        // Cloning gives each placed object its own list, so editing one does not change the
        // pattern or the others.
        object->objParameters = currentPlacementObject->objParameters->Clone();
    } else {
        AddDefaultParameters(*object->objParameters, definition);
    }
    GetCurrentLevelInstances().push_back(object);
    return object;
}

void EditMode_Adjust::PlaceObject() {
    PhysEditor::UndoTakeSnapshot();
    // The position is refreshed from the mouse first, because the pattern below supplies the place
    // of the new object.
    SetCurrentPlacementObjectPosition();
    const PhysObj* definition = GetPlacementDefinition();
    if (definition == nullptr) return;

    const EdPlacementObj& pattern = *currentPlacementObject;
    const Point at{pattern.xpos, pattern.ypos};
    const auto object = AddObjectFromPlacement(*definition, at, pattern.rot, pattern.scale, pattern.isXFlipped);
    // This replaces any editor_layer that came with the pattern's parameters, so the object goes
    // to the layer that is active now.
    object->objParameters->SetValueInt("editor_layer", EditorLayers::GetActive());
    // The line's angle comes in radians and the object's rotation is in degrees, so a quarter turn
    // becomes 90. It takes the place of the pattern's own rotation.
    if (definition->takeSurfaceAngle) object->rot = Utils::RadToDeg(GetNearestLineRotation(GetCurrentLevelLines(), at));
    // This has to come last: it may change the current placement object, to which the pattern
    // above refers.
    PickRandomPlacementObject();
}

// Puts an object of the placement type where the one under the mouse stands. The position,
// rotation, scale and flip come from the old object, and only the type and parameters from the
// placement object.
void EditMode_Adjust::ReplaceObject() {
    const auto old = PhysEditor::HitTestPhysObjGraphics(mx, my);
    const PhysObj* definition = GetPlacementDefinition();
    // Both tests come before the snapshot, so a click that replaces nothing adds no undo step.
    if (!old || definition == nullptr) return;
    PhysEditor::UndoTakeSnapshot();
    RemoveWithJoints(*old);
    AddObjectFromPlacement(*definition, {old->x, old->y}, old->rot, old->scale, old->isXFlipped);
}

void EditMode_Adjust::XflipPlaceObject() {
    if (currentPlacementObject) currentPlacementObject->isXFlipped = !currentPlacementObject->isXFlipped;
}

// Steps the placement object's type through the library; a placement object must be set. Its
// rotation, scale and parameters stay as they are.
void EditMode_Adjust::AddCurrentPlacementObject(int direction) {
    StepDefinition(currentPlacementObject->typeName, direction);
}

}  // namespace quendral
