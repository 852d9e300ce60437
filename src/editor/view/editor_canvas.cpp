/*
 * Draws the editor's grids, lines, circles, rectangles and polygons. Grids and the page background
 * are filled straight into the bitmap they are given, while the other primitives pile up as vector
 * shapes in the shared overlay until FlushOverlay draws them into the view and clears it. Lines,
 * circles and rectangles that lie wholly outside the view are dropped before they touch the
 * overlay. The overlay and the view's bitmap must exist before anything but the background and the
 * grids is called.
 */
#include "editor/view/editor_canvas.h"

#include "editor/view/editor_view.h"
#include "frame/defs.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

constexpr std::uint32_t rgbMask = 0xffffff;
constexpr std::uint32_t screenGridColour = 0xffffffff;
constexpr std::uint32_t snapGridColour = 0xff808080;

// Pixels.
constexpr double closestGridLines = 2;
constexpr double tickLength = 5;
constexpr double arrowLength = 20;

constexpr double arrowSpread = pi / 12;

// Tests the box around the two points, which may come in either order. A box that only touches an
// edge of the view still counts as in view, and so does a diagonal that merely passes by a corner.
bool IsOutOfView(double x0, double y0, double x1, double y1) {
    return std::min(x0, x1) > Defs::displayarea_w || std::max(x0, x1) < 0 || std::min(y0, y1) > Defs::displayarea_h ||
           std::max(y0, y1) < 0;
}

bool IsOutOfView(const Rect& rect) {
    return IsOutOfView(rect.x, rect.y, rect.Right(), rect.Bottom());
}

bool IsCircleOutOfView(double x, double y, double radius) {
    return IsOutOfView(x - radius, y - radius, x + radius, y + radius);
}

// The mask strips the top byte, so 0xff445566 becomes 0x445566, and opacity comes from alpha
// alone. Alpha is capped at 1 but has no lower limit here.
Graphics& Stroke(std::uint32_t colour, double thickness, double alpha) {
    Graphics& overlay = EditorCanvas::Overlay();
    overlay.LineStyle(thickness, colour & rgbMask, std::min(alpha, 1.0));
    return overlay;
}

Graphics& BeginFill(std::uint32_t colour, double alpha) {
    Graphics& overlay = EditorCanvas::Overlay();
    overlay.NoLine();
    overlay.BeginFill(colour & rgbMask, std::min(alpha, 1.0));
    return overlay;
}

void AddSegment(Graphics& graphics, Point from, Point to) {
    graphics.MoveTo(from.x, from.y);
    graphics.LineTo(to.x, to.y);
}

// Needs at least one point, which the callers ensure by turning away fewer than three, and a fill
// already begun on the same graphics. It adds no segment back to the first point.
void FinishPolygon(Graphics& graphics, std::span<const Point> points) {
    graphics.MoveTo(points[0].x, points[0].y);
    for (const Point point : points.subspan(1)) graphics.LineTo(point.x, point.y);
    graphics.EndFill();
}

// Calls `draw` with the view position of each grid line along one axis.
template <typename Draw>
void ForEachGridLine(double scroll, int spacing, int viewSize, Draw draw) {
    // Lines closer than two pixels would cover the view: a spacing of 10 at zoom 0.15 gives 1.5
    // and draws none. This also keeps a spacing of zero from reaching the division below.
    if (spacing * EditorView::zoom < closestGridLines) return;
    // Whole multiples of the spacing keep the grid fixed to the world. With a scroll of 130 and a
    // spacing of 50 the first line is at 100, just before the view's edge, and the next, at 150,
    // falls 20 world units inside it.
    const double first = ToInt(scroll) / spacing * spacing;
    for (int line = 0; line <= viewSize; ++line) {
        const double position = ToInt(first + 1.0 * line * spacing - scroll) * EditorView::zoom;
        if (position >= viewSize) return;
        draw(std::floor(position));
    }
}

void DrawGrid(BitmapData& target, int cellWidth, int cellHeight, std::uint32_t colour) {
    ForEachGridLine(EditorView::scrollX, cellWidth, Defs::displayarea_w, [&](double x) {
        target.FillRect({x, 0, 1, Defs::displayarea_h}, colour);
    });
    ForEachGridLine(EditorView::scrollY, cellHeight, Defs::displayarea_h, [&](double y) {
        target.FillRect({0, y, Defs::displayarea_w, 1}, colour);
    });
}

}  // namespace

void EditorCanvas::FlushOverlay() {
    // Clearing comes after drawing, so that no shape is drawn again by the next flush.
    if (!Overlay().IsEmpty()) screenBD->Draw(*linesScreen);
    ClearOverlay();
}

void EditorCanvas::RenderBackground(BitmapData& target) {
    target.FillRect(EditorView::GetMapPosRect(Defs::screenRect), 0xff000000);
}

void EditorCanvas::Editor_RenderGrid(BitmapData& target) {
    // The snap grid goes first so that the screen grid stays visible where their lines coincide.
    // Each has its own switch.
    if (EditorView::gridMode_active) DrawGrid(target, EditorView::gridsnap, EditorView::gridsnap, snapGridColour);
    Editor_RenderScreenGrid(target);
}

void EditorCanvas::Editor_RenderScreenGrid(BitmapData& target) {
    if (screenGridMode_active) DrawGrid(target, Defs::displayarea_w, Defs::displayarea_h, screenGridColour);
}

void EditorCanvas::RenderLine(double x0, double y0, double x1, double y1, std::uint32_t colour, double thickness,
                              double alpha, bool normalTick, bool arrow) {
    if (IsOutOfView(x0, y0, x1, y1)) return;
    Graphics& overlay = Stroke(colour, thickness, alpha);
    const Point from{x0, y0};
    const Point to{x1, y1};
    AddSegment(overlay, from, to);

    // For a line from (0, 0) to (100, 0) the heading is 0, so the tick runs from (50, 0) to (50,
    // -5), upwards on the screen. Swapping the ends turns it to the other side. The arrow's two
    // strokes run back from the end, 15 degrees to either side of the line. Both marks are sized
    // in view pixels and do not grow with the zoom.
    const double heading = std::atan2(y1 - y0, x1 - x0);
    const Point middle = (from + to) * 0.5;
    if (normalTick) AddSegment(overlay, middle, middle + Polar(heading - halfPi, tickLength));
    if (!arrow) return;
    for (const double side : {-arrowSpread, arrowSpread})
        AddSegment(overlay, to, to + Polar(heading + pi + side, arrowLength));
}

void EditorCanvas::RenderCircle(double x, double y, double radius, std::uint32_t colour, double thickness,
                                double alpha) {
    if (!IsCircleOutOfView(x, y, radius)) Stroke(colour, thickness, alpha).DrawCircle(x, y, radius);
}

void EditorCanvas::FillCircle(double x, double y, double radius, std::uint32_t colour, double alpha) {
    // Returning before the fill begins leaves no fill open on the shared overlay.
    if (IsCircleOutOfView(x, y, radius)) return;
    BeginFill(colour, alpha).DrawCircle(x, y, radius);
    Overlay().EndFill();
}

void EditorCanvas::RenderRectangle(const Rect& rect, std::uint32_t colour, double thickness, double alpha) {
    if (!IsOutOfView(rect)) Stroke(colour, thickness, alpha).DrawRect(rect.x, rect.y, rect.width, rect.height);
}

void EditorCanvas::FillRectangle(const Rect& rect, std::uint32_t colour, double alpha) {
    if (IsOutOfView(rect)) return;
    BeginFill(colour, alpha).DrawRect(rect.x, rect.y, rect.width, rect.height);
    Overlay().EndFill();
}

void EditorCanvas::FillPoly(std::span<const Point> points, std::uint32_t colour, double alpha) {
    if (points.size() >= 3) FinishPolygon(BeginFill(colour, alpha), points);
}

void EditorCanvas::FillPolyBitmap(std::shared_ptr<const BitmapData> texture, std::span<const Point> points) {
    FillPolyBitmapRotScale(std::move(texture), points, 0, 1);
}

void EditorCanvas::FillPolyBitmapRotScale(std::shared_ptr<const BitmapData> texture, std::span<const Point> points,
                                          double radians, double scale) {
    if (points.size() < 3) return;
    Matrix placement;
    // The order matters: the texture is turned and sized about the world's origin, then takes the
    // same scroll and zoom as the level. At scroll 100 and zoom 2, world x 130 lands on pixel 60;
    // zooming before the scroll would put it on 160. The points are not transformed, so they must
    // already be view pixels.
    placement.Rotate(radians).Scale(scale, scale);
    placement.Translate(-EditorView::scrollX, -EditorView::scrollY).Scale(EditorView::zoom, EditorView::zoom);
    Overlay().NoLine();
    Overlay().BeginBitmapFill(std::move(texture), placement);
    FinishPolygon(Overlay(), points);
}

}  // namespace quendral
