// Level lines in the editor: their drawing and picking.
#include "editor/items/material_texture.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/editor_layers.h"
#include "flow/game.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "objects/lines/game_obj_poly_renderer.h"
#include "platform/core/log.h"
#include "render/graphic_objects.h"
#include "world/definitions/poly_materials.h"

namespace quendral {
namespace {

constexpr double shortestTickedEdge = 12;  // pixels; on shorter ones the ticks are only clutter

// The defaults are also the style of a line with no material or an unknown one: thin, white, open
// and unfilled.
struct LineStyle {
    std::string_view edType;
    std::uint32_t colour = 0xffffff;
    double width = 1;
    bool closed = false;
    bool ticks = false;
    bool arrows = false;
    bool filled = false;
};

constexpr LineStyle styles[] = {
    {.edType = "path", .colour = 0x2020ff, .width = 2, .closed = true, .arrows = true},
    {.edType = "outline", .width = 2, .closed = true, .ticks = true},
    {.edType = "line", .colour = 0xffff80, .width = 3},
    {.edType = "poly", .closed = true, .ticks = true, .filled = true},
    {.edType = "surface", .colour = 0xffff80, .ticks = true, .filled = true},
};

LineStyle StyleOf(const PolyMaterial* material) {
    if (material == nullptr) return {};
    // The search gives a pointer into the table, or its end when no entry has this edType. An
    // unknown type is logged and still drawn plainly, so the line stays visible.
    const LineStyle* found = std::ranges::find(styles, material->edType, &LineStyle::edType);
    if (found != std::end(styles)) return *found;
    Log::ErrorOnce("error, unknown polymaterial type " + material->initType);
    return {};
}

// A line on a hidden layer is neither drawn nor caught by a selection rectangle.
bool IsShown(const EdLine& line) {
    return EditorLayers::IsVisible(line.GetCurrentLayer());
}

// True too for no points. A ground shows its strip above the line and its fill below it down to the bottom of the view,
// so it is in view even while its line lies above the top.
bool IsBeyondAnEdge(std::span<const Point> points, bool ground) {
    // The points are already in view pixels, so the strip's height has to be scaled by the zoom to
    // match them.
    const double rise = ground ? GameObjPolyRenderer::surface_stripRise * PhysEditor::zoom : 0;
    // Every point must lie beyond the same edge. A line with one end off the left and the other
    // off the right is kept, since it may cross the view.
    const auto all = [points](auto test) { return std::ranges::all_of(points, test); };
    return all([](Point p) { return p.x < 0; }) || all([](Point p) { return p.x > Defs::displayarea_w; }) ||
           (!ground && all([](Point p) { return p.y < 0; })) ||
           all([rise](Point p) { return p.y - rise > Defs::displayarea_h; });
}

void DrawEdges(std::span<const Point> points, const LineStyle& style) {
    // This also guards the count below: it is unsigned, so for an open line with no points, taking
    // 1 away would wrap to a huge number.
    if (points.size() < 2) return;
    // Four points make four edges when closed, the last returning to point 0 through the
    // remainder, and three edges when open.
    for (size_t i = 0; i < points.size() - (style.closed ? 0 : 1); ++i) {
        const Point from = points[i];
        const Point to = points[(i + 1) % points.size()];
        const bool ticked = style.ticks && (to - from).Length() >= shortestTickedEdge;
        PhysEditor::RenderLine(from, to, style.colour, style.width, 1, ticked, style.arrows);
    }
}

// The texture goes down before the edges so that they stay visible on top of it.
void DrawBody(const EdLine& line, const PolyMaterial* material, std::span<const Point> points) {
    const LineStyle style = StyleOf(material);
    const auto texture = style.filled ? FillTextureOf(material) : nullptr;
    // A spline with too few points for a curve falls through and is drawn with straight edges.
    if (line.IsSpline() && Count(points) >= EdLine::minCurvePoints) {
        const std::vector<Point> curve = EdLine::GetCatmullRomPointsList(points);
        if (texture) PhysEditor::FillPolyBitmap(texture, curve);
        // Only the colour is carried over, so a curve is thin and open, without ticks or arrows.
        // It is drawn even when renderLines is off.
        return DrawEdges(curve, {.colour = style.colour});
    }
    if (texture) {
        // Rotation and scale belong to the line, not to the material, so two lines of one material
        // can show its texture differently.
        const ObjParameters& parameters = *line.objParameters;
        PhysEditor::FillPolyBitmapRotScale(texture, points,
                                           Utils::DegToRad(parameters.GetValueNumber("poly_tex_rotation")),
                                           parameters.GetValueNumber("poly_tex_scale"));
    }
    if (PhysEditor::renderLines) DrawEdges(points, style);
}

// Straight into the view: a level has thousands, which the overlay would stroke too slowly.
void DrawHandle(Point centre, double radius, std::uint32_t colour) {
    // The margin keeps a handle whose centre is just outside the screen but whose edge reaches
    // into it.
    if (!Defs::screenRect.Inflated(radius, radius).Contains(centre)) return;
    // Rounding down puts the square on whole pixels. A centre at 10.7 with radius 2 starts at 8
    // and is 5 pixels wide, so it covers 8 to 12 around pixel 10.
    const Point corner{std::floor(centre.x) - radius, std::floor(centre.y) - radius};
    // The first pass draws the top and left sides, the second the bottom and right ones.
    for (const double offset : {0.0, 2 * radius}) {
        PhysEditor::screenBD->FillRect({corner.x, corner.y + offset, 2 * radius + 1, 1}, colour);
        PhysEditor::screenBD->FillRect({corner.x + offset, corner.y, 1, 2 * radius + 1}, colour);
    }
}

void DrawHandles(const EdLine& line, std::span<const Point> points) {
    constexpr std::uint32_t handleColour = 0xff0000;
    if (line.primitiveType == EdLine::PRIMITIVE_LINE && PhysEditor::renderLines) {
        for (const Point point : points) DrawHandle(point, 2, handleColour);
        // Reading points[0] relies on RenderInner, which returns early for a line without points
        // because IsBeyondAnEdge is true for it. The larger, paler square marks where the line
        // starts.
        DrawHandle(points[0], 4, 0xff8080);
    } else if (line.primitiveType == EdLine::PRIMITIVE_RECTANGLE && points.size() > 2) {
        // Two opposite corners are enough to show a rectangle; the size test above is what allows
        // index 2.
        for (const Point corner : {points[0], points[2]}) DrawHandle(corner, 2, handleColour);
    }
}

}  // namespace

void EdLine::RenderInner() {
    if (!IsShown(*this)) return;
    // Converted once here; the drawing below works in view pixels, not in world units.
    const std::vector<Point> viewPoints = PhysEditor::GetMapPosPoints(points);
    const PolyMaterial* material = GetCurrentPolyMaterial();
    const bool ground = material != nullptr && material->editorRenderFunctionName == "RenderEditor_Surface";
    if (IsBeyondAnEdge(viewPoints, ground)) return;

    if (ground) {
        RenderEditor_Surface(*PhysEditor::screenBD, *material, viewPoints);
    } else {
        DrawBody(*this, material, viewPoints);
    }
    // Handles are written straight into the view, so the overlay must be flushed first or the fill
    // and edges would land on top of them.
    PhysEditor::FlushOverlay();
    DrawHandles(*this, viewPoints);
}

void EdLine::RenderEditor_Surface(BitmapData& target, const PolyMaterial& material, std::span<const Point> viewPoints) {
    if (viewPoints.size() < 2) return;
    DrawEdges(viewPoints, {.width = 2, .ticks = true});

    // A temporary object, gone when this method returns, hands the line, its art and the target to
    // the game's own ground renderer.
    const auto ground = std::make_unique<GameObj>();
    ground->linkedPhysLine = this;
    ground->dobj = GraphicObjects::GetDisplayObjByName(material.graphicName);
    ground->dobj3 = GraphicObjects::GetDisplayObjByName("SurfaceTextures");
    ground->bd = &target;
    // The points are in the view already.
    Game::camera.x = Game::camera.y = 0;
    // The second step draws what this one prepares, so it runs only when the preparation succeeds.
    if (GameObjPolyRenderer::PreRenderPhysicsLineObject_Surface_PointsList_FromEditor(*ground, viewPoints,
                                                                                      PhysEditor::zoom))
        GameObjPolyRenderer::RenderPhysicsLineObject_Surface_PointsList(*ground);
}

void EdLine::RenderHighlighted(int highlight) {
    PhysEditor::FillPoly(PhysEditor::PickedArea(*this), highlight == HIGHLIGHT_HOVER ? 0xff0000 : 0xffffff, 0.5);
    PhysEditor::FlushOverlay();
}

// An index outside the points is ignored, so a caller may pass one that no longer exists.
void EdLine::RenderHighlightSelectedPoint(int i, std::uint32_t colour, int radius) const {
    if (!IsShown(*this) || primitiveType != PRIMITIVE_LINE || !HasIndex(points, i)) return;
    const Point centre = PhysEditor::GetMapPos(points[i]);
    // The extra pixel gives the square a middle: radius 3 makes a side of 7, with 3 pixels on each
    // side of the centre.
    PhysEditor::RenderRectangle({centre.x - radius, centre.y - radius, 2.0 * radius + 1, 2.0 * radius + 1}, colour);
    PhysEditor::FlushOverlay();
}

// Only the line's points count, so an edge that merely crosses the area does not select it.
bool EdLine::HitTestRectangle(const Rect& area) const {
    return IsShown(*this) && std::ranges::any_of(points, [&area](Point point) { return area.Contains(point); });
}

}  // namespace quendral
