// What the object mode shows.
#include "editor/modes/objects/edit_mode_adjust.h"
#include "editor/modes/objects/editor_game_renderer.h"
#include "editor/shell/phys_editor.h"
#include "flow/game.h"
#include "world/definitions/phys_objs.h"

namespace quendral {
namespace {

// The value is a mask: tick counts ending in binary 00 and 01 show the object, 10 and 11 hide it,
// so it blinks two ticks on and two ticks off.
constexpr int blinkBit = 2;  // of the tick counter

// The lines carry the object's present rotation, scale, id and type, so they have to be built anew
// for each drawing. The result is the y from which further lines can go on.
int AddEditHelp(int x, int y, const EdObj& object) {
    return AddHudLines(
        x, y,
        {"J: replace", "X: xflip", "R: rotate", "S: scale", "F: change type", "D: duplicate", "DEL: delete",
         "CTRL (hold): drag", "Shift + Arrows: Move Piece", "6/7: Rotate: " + NumberToText(object.rot),
         "4/5: Scale: " + NumberToText(object.scale), "8/9: Change block type", "C: Copy Parameters",
         "V: Paste Parameters", "Home: Centre on selection", "I: Object ID: " + object.id,
         "Object type: " + object.typeName, "M: random multi object"});
}

std::string PoseText(const EdObj& object) {
    return "Pos: " + NumberToText(object.x) + " " + NumberToText(object.y) + "     Rot: " + NumberToText(object.rot);
}

}  // namespace

// Draws the scene first and then, over it, the mark on the edit object and the preview of the
// object to be placed.
void EditMode_Adjust::Render(BitmapData& view) {
    PhysEditor::RenderScene(view);
    // The edit object can stay set in other sub-modes, and there it is drawn without the
    // highlight.
    if (currentAdjustObject && (subMode == "edit" || subMode == "dragpos")) {
        currentAdjustObject->RenderHighlighted(EdObj::HIGHLIGHT_SELECTED);
    }
    const PhysObj* definition = GetPlacementDefinition();
    // A definition that is not null also proves that there is a placement object, which the
    // dereference below relies on.
    if (definition != nullptr && (subMode == "place" || IsShapingPlacement())) {
        const EdPlacementObj& pattern = *currentPlacementObject;
        // The preview is drawn at the position plus the pattern's own offset, with the rotation,
        // scale and flip that placing would use.
        RenderDefinitionAt(*definition, {pattern.xpos + pattern.xoff, pattern.ypos + pattern.yoff}, pattern.rot,
                           pattern.scale, pattern.isXFlipped);
    }
}

// Each block begins at the y that the one before it returned, so a block that is left out leaves
// no gap.
int EditMode_Adjust::RenderHud(int x, int y) {
    y = AddHudLines(x, y, {"E: Pick obj to edit", "P: Pick obj to place"});
    if (subMode == "edit" && currentAdjustObject) y = AddEditHelp(x, y, *currentAdjustObject);
    if (subMode == "place") y = AddHudLines(x, y, {"R: rotate", "S: scale", "F: change type", "X: xflip"});
    // The pose is shown whenever an edit object is set, whatever the sub-mode.
    if (currentAdjustObject) y = AddHudLines(x, y, {PoseText(*currentAdjustObject)});
    return y;
}

void EditMode_Adjust::Editor_RenderObjects_AdjustMode() const {
    for (const auto& object : GetCurrentLevelInstances()) {
        const PhysObj* definition = Game::objectDefs.FindByName(object->typeName);
        // An object whose type is not in the library has nothing to be drawn from and is passed
        // over.
        if (definition == nullptr) continue;
        // Leaving out the edit object on some ticks is what makes it blink.
        if (object == currentAdjustObject && (PhysEditor::updateTimer & blinkBit) != 0) continue;

        // The definition names its drawing routine as text; a name other than these two gets the
        // ordinary drawing.
        if (definition->editorRenderFunctionName == "RenderHelpText") {
            Editor_GameRenderer::RenderHelpText(*definition, *object);
        } else if (definition->editorRenderFunctionName == "RenderHelpTextWithMarker") {
            Editor_GameRenderer::RenderHelpTextWithMarker(*definition, *object);
        } else {
            RenderDefinitionAt(*definition, {object->x, object->y}, object->rot, object->scale, object->isXFlipped);
        }
    }
}

}  // namespace quendral
