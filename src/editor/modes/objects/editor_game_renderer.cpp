/*
 * Draws a help-text object's graphic and then its text over it, with an optional marker beside it.
 */
#include "editor/modes/objects/editor_game_renderer.h"

#include "editor/modes/mode_tools.h"
#include "editor/shell/phys_editor.h"
#include "frame/utils.h"
#include "render/graphic_objects.h"
#include "render/text/text_renderer.h"

namespace quendral {
namespace {

constexpr Point markerOffset{-25, -10};  // view pixels

}  // namespace

void Editor_GameRenderer::RenderHelpText(const PhysObj& definition, const EdObj& object) {
    RenderDefinitionAt(definition, {object.x, object.y}, object.rot, object.scale);

    // The text goes straight to the screen bitmap, so the object's world position is first turned
    // into view pixels.
    const Point at = PhysEditor::GetMapPos(object.x, object.y);
    const auto tint = Utils::HexStringToColorTransform(object.objParameters->GetParam("helptext_color"));
    // The angle is stored in degrees but passed in radians. A colour that gives no transform
    // passes null, for no tint.
    TextRenderer::RenderAt(0, PhysEditor::screenBD.get(), at.x, at.y, object.objParameters->GetParam("helptext_text"),
                           Utils::DegToRad(object.rot), object.scale, TextRenderer::JUSTIFY_CENTRE,
                           tint ? &*tint : nullptr);
}

void Editor_GameRenderer::RenderHelpTextWithMarker(const PhysObj& definition, const EdObj& object) {
    RenderHelpText(definition, object);
    if (const DisplayObj* marker = GraphicObjects::GetDisplayObjByName("walkthroughMarker")) {
        // Added after the conversion, so the gap stays the same at any zoom.
        const Point at = PhysEditor::GetMapPos(object.x, object.y) + markerOffset;
        marker->RenderAt(0, PhysEditor::screenBD.get(), at.x, at.y);
    }
}

}  // namespace quendral
