// Placed objects in the editor, with the previews that definitions can name.
#include <fmt/format.h>

#include "editor/shell/phys_editor.h"
#include "editor/widgets/editor_layers.h"
#include "flow/game.h"
#include "frame/utils.h"
#include "objects/actors/reverser_curve.h"
#include "platform/core/log.h"
#include "render/text/text_renderer.h"
#include "world/definitions/phys_objs.h"

namespace quendral {
namespace {

constexpr std::uint32_t white = 0xffffff;
constexpr double captionScale = 0.5;
constexpr double leastOutlineZoom = 0.45;  // farther out, the bodies' outlines would hide the art
constexpr double endMarkRadius = 5;
constexpr ColorTransform hoverTint{.redOffset = 255};
constexpr ColorTransform selectedTint{.redOffset = 128, .greenOffset = 128, .blueOffset = 128};

// The options come by value, so a caller's frame offset and tint survive while the canvas and flip
// are filled in here. At zoom 0.45 or more the overlay becomes the canvas; farther out that field
// keeps what the caller gave. Scale and zoom multiply: an object of scale 2 at zoom 0.5 is drawn
// at scale 1.
void DrawArt(const PhysObj& definition, const EdObj& object, PreviewOptions options = {}) {
    const Point position = PhysEditor::GetMapPos(object.x, object.y);
    if (PhysEditor::zoom >= leastOutlineZoom) options.canvas = &PhysEditor::Overlay();
    options.xflip = object.isXFlipped;
    definition.RenderAt(position.x, position.y, object.rot, object.scale * PhysEditor::zoom, *PhysEditor::screenBD,
                        options);
}

void DrawCaption(const EdObj& object, std::string_view text) {
    const Point position = PhysEditor::GetMapPos(object.x, object.y);
    TextRenderer::RenderAt(0, PhysEditor::screenBD.get(), position.x, position.y, text, 0, captionScale);
}

// The centre is in world units, but the radius goes to the screen as it is, so a caller with a
// length in world units multiplies it by the zoom first.
void DrawRing(Point world, double radius) {
    const Point centre = PhysEditor::GetMapPos(world);
    PhysEditor::RenderCircle(centre.x, centre.y, radius, white);
}

// A sign shows the picture that its parameter chooses, selected or not.
int FrameOffsetOf(const PhysObj& definition, const EdObj& object) {
    if (definition.editorRenderFunctionName != "Editor_RenderMissionHelpObject") return 0;
    // The parameter counts pictures from 1 and the offset from 0: 3 gives 2, while 0 or a negative
    // number is raised to 1 and gives 0.
    return std::max(object.objParameters->GetValueInt("missionhelp_frame"), 1) - 1;
}

void Editor_RenderMissionHelpObject(const PhysObj& definition, const EdObj& object) {
    DrawArt(definition, object, {.frameOffset = FrameOffsetOf(definition, object)});
}

void Editor_RenderCarReverser(const PhysObj& definition, const EdObj& object) {
    DrawArt(definition, object);
    const ObjParameters& parameters = *object.objParameters;
    const ReverserPose start{object.GetCentreHandle(), Utils::DegToRad(object.rot)};
    const double distance = parameters.GetValueNumber("reverser_distance");
    for (const ReverserPose& pose :
         MakeReverserCurve(start, distance, Utils::DegToRad(parameters.GetValueNumber("reverser_anglechange")),
                           parameters.GetValueNumber("reverser_angleweight"))) {
        const Point dot = PhysEditor::GetMapPosPoint(pose.position);
        // The colour constant has no alpha byte and SetPixel32 takes one, so full opacity is put
        // in here.
        PhysEditor::screenBD->SetPixel32(ToInt(dot.x), ToInt(dot.y), 0xff000000 | white);
    }
    // With a rotation of 0 and a distance of 100 this is start plus (0, 100). The angle change and
    // weight play no part, so the line shows the uncurved course beside the dotted curve.
    const Point straightEnd = start.position + Rotated({0, distance}, start.heading);
    PhysEditor::RenderLine(PhysEditor::GetMapPos(start.position), PhysEditor::GetMapPos(straightEnd), white, 1, 0.4);
    for (const Point end : {start.position, straightEnd}) DrawRing(end, endMarkRadius);
    DrawCaption(object, fmt::format("{:.1f}", parameters.GetValueNumber("reverser_initialdelay")));
}

void Editor_RenderZombieSpawner(const PhysObj& definition, const EdObj& object) {
    DrawArt(definition, object);
    const ObjParameters& parameters = *object.objParameters;
    const double distance = parameters.GetValueNumber("zombiespawner_distance");
    const std::string& path = parameters.GetValueString("path_line");
    // A name that matches no line of the level counts as unattached, just like an empty one.
    const bool attached = !path.empty() && PhysEditor::GetCurrentLevel()->GetLineByName(path) != nullptr;
    DrawCaption(object, attached ? fmt::format("F:{} D:{}", parameters.GetValueInt("zombiespawner_frequency"),
                                               NumberToText(distance))
                                 : "NO LINE ATTACHED");
    // The distance is in world units: 200 at zoom 0.5 gives a radius of 100 on the screen. The
    // ring is drawn with or without a line.
    DrawRing(object.GetCentreHandle(), distance * PhysEditor::zoom);
}

// A name must match the definition's editorRenderFunctionName exactly. Each function draws the art
// itself, since Render returns straight after calling it.
constexpr struct {
    std::string_view name;
    void (*draw)(const PhysObj&, const EdObj&);
} previews[] = {
    {"Editor_RenderCarReverser", Editor_RenderCarReverser},
    {"Editor_RenderMissionHelpObject", Editor_RenderMissionHelpObject},
    {"Editor_RenderZombieSpawner", Editor_RenderZombieSpawner},
};

}  // namespace

void EdObj::Render() {
    const PhysObj* definition = Game::objectDefs.FindByName(typeName);
    if (definition == nullptr || !EditorLayers::IsVisible(GetCurrentLayer())) return;
    if (definition->HasEditorRenderFunction()) {
        for (const auto& [name, draw] : previews) {
            if (name == definition->editorRenderFunctionName) return draw(*definition, *this);
        }
        // An unknown name is logged and then falls through to the plain art, so that the object
        // still shows.
        Log::ErrorOnce("Unknown editor render function " + *definition->editorRenderFunctionName);
    }
    DrawArt(*definition, *this);
}

// A highlight redraws the art without the preview's curve, ring or caption. The frame offset is
// worked out again here, or a highlighted sign would lose the picture that its parameter chose.
void EdObj::RenderHighlighted(int highlight) {
    if (const PhysObj* definition = Game::objectDefs.FindByName(typeName))
        DrawArt(*definition, *this,
                {.colorTransform = highlight == HIGHLIGHT_HOVER ? &hoverTint : &selectedTint,
                 .frameOffset = FrameOffsetOf(*definition, *this)});
}

}  // namespace quendral
