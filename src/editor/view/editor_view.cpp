/*
 * Converts between world and view positions and moves the view by the keys. A view position is the
 * world position less the scroll, times the zoom; the mouse snapshot runs the other way. Scroll
 * and zoom are shared static state, so the snapshot holds only for the view it was taken in and
 * has to be filled again after a scroll or zoom.
 */
#include "editor/view/editor_view.h"

#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

constexpr double leastLinZoom = 0.1;
constexpr double greatestLinZoom = 1000;

// Pixels a tick.
constexpr double scrollStep = 32;
constexpr double fineScrollStep = 4;
constexpr double fastScrollStep = 128;

// The factor 1.0 makes doubles of the integers, which braces would otherwise refuse to narrow.
Point Cut(double x, double y) {
    return {1.0 * ToInt(x), 1.0 * ToInt(y)};
}

// The second key wins.
int HeldDirection(int negativeKey, int positiveKey) {
    return KeyReader::Down(positiveKey) ? 1 : KeyReader::Down(negativeKey) ? -1 : 0;
}

// Toward zero, so the cell round 0 is twice as wide as the others.
int SnapWorld(double world) {
    // The integer division drops the remainder: 27 gives 20, while 7 and -7 both give 0.
    return ToInt(world) / EditorView::gridsnap * EditorView::gridsnap;
}

}  // namespace

Point EditorView::GetMapPos(double x, double y) {
    return GetMapPosPoint(Cut(x, y));
}

Point EditorView::GetMapPosPoint(Point world) {
    // With scroll 100 and zoom 2, world 110 lands on view 20.
    return (world - Point{scrollX, scrollY}) * zoom;
}

std::vector<Point> EditorView::GetMapPosPoints(std::span<const Point> world) {
    std::vector<Point> mapped;
    mapped.reserve(world.size());
    for (const Point point : world) mapped.push_back(GetMapPos(point));
    return mapped;
}

Rect EditorView::GetMapPosRect(const Rect& world) {
    // Corner and size are cut separately: x 10.6 with width 5.6 ends at 15, not 16, at zoom 1
    // without scroll.
    const Point corner = GetMapPos(world.x, world.y);
    const Point size = GetPos(world.width, world.height);
    return {corner.x, corner.y, size.x, size.y};
}

Point EditorView::GetPos(double x, double y) {
    return Cut(x, y) * zoom;
}

void EditorView::GetMousePositionsXY(double x, double y) {
    mx = ToInt(x);
    my = ToInt(y);
    // Taken before the grid snaps mx and my, and from the exact scroll. With scroll 10.6 and the
    // pointer at 0 this gives 10, where the rounded scroll below gives 11.
    mxs_nogrid = ToInt(mx / zoom + scrollX);
    mys_nogrid = ToInt(my / zoom + scrollY);
    sx = Round(scrollX);
    sy = Round(scrollY);
    if (!gridMode_active) {
        mxs = ToInt(mx / zoom + sx);
        mys = ToInt(my / zoom + sy);
        return;
    }
    const double spacing = gridsnap / zoom;
    mx = ToInt(mx / spacing) * ToInt(spacing);
    my = ToInt(my / spacing) * ToInt(spacing);
    // Starts again from x, as mx is already snapped. With x 47, zoom 2 and sx 100, 123.5 snaps to
    // 120.
    mxs = SnapWorld(Round(x) / zoom + sx);
    mys = SnapWorld(Round(y) / zoom + sy);
}

void EditorView::GetMousePositions() {
    GetMousePositionsXY(MouseControl::x, MouseControl::y);
}

void EditorView::ResetView(double x, double y) {
    scrollX = x;
    scrollY = y;
    zoom = linZoom = 1;
}

void EditorView::ScrollTo(Point world) {
    scrollX = world.x - Defs::displayarea_w2;
    scrollY = world.y - Defs::displayarea_h2;
}

void EditorView::UpdateZoom() {
    // The equals key lowers linZoom and so enlarges the picture. With both keys held, minus wins.
    const int direction = HeldDirection(KeyReader::KEY_EQUALS, KeyReader::KEY_MINUS);
    if (direction == 0) return;
    const Point pointer{MouseControl::x, MouseControl::y};
    const Point anchor{scrollX + pointer.x / zoom, scrollY + pointer.y / zoom};
    const double step = KeyReader::Down(KeyReader::KEY_SHIFT) ? 1 : 0.1;
    // The lower limit keeps the reciprocal finite: from 1, a Shift step in would otherwise reach
    // 0.
    linZoom = std::clamp(linZoom + direction * step, leastLinZoom, greatestLinZoom);
    zoom = 1 / linZoom;
    // Keeps the world point under the pointer in place. With the pointer at 400, scroll 0 and zoom
    // going from 1 to 0.5, the scroll becomes 400 - 800 = -400.
    scrollX = anchor.x - pointer.x / zoom;
    scrollY = anchor.y - pointer.y / zoom;
}

void EditorView::UpdateScroll() {
    const double step = KeyReader::Down(KeyReader::KEY_SHIFT)     ? fastScrollStep
                        : KeyReader::Down(KeyReader::KEY_CONTROL) ? fineScrollStep
                                                                  : scrollStep;
    // Dividing by the zoom keeps the speed in pixels: 32 pixels are 16 world units at zoom 2.
    scrollX += HeldDirection(KeyReader::KEY_LEFT, KeyReader::KEY_RIGHT) * step / zoom;
    scrollY += HeldDirection(KeyReader::KEY_UP, KeyReader::KEY_DOWN) * step / zoom;
}

}  // namespace quendral
