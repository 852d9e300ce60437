#pragma once

#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

// Which part of the world the editor's 800 x 512 view shows, and where the pointer is in it.
class EditorView {
public:
    // World to view. All but GetMapPosPoint first cut their input to whole units.
    static Point GetMapPos(double x, double y);
    static Point GetMapPos(Point world) { return GetMapPos(world.x, world.y); }
    static Point GetMapPosPoint(Point world);
    static std::vector<Point> GetMapPosPoints(std::span<const Point> world);
    static Rect GetMapPosRect(const Rect& world);
    // A world size or offset, scaled to the view.
    static Point GetPos(double x, double y);

    // Fill the mouse snapshot below, from a stage position or from the pointer's.
    static void GetMousePositionsXY(double x, double y);
    static void GetMousePositions();

    // Also sets the zoom to 1.
    static void ResetView(double x = 0, double y = 0);
    // Puts the point where the middle of the view is at zoom 1. The zoom stays.
    static void ScrollTo(Point world);
    static void UpdateZoom();
    static void UpdateScroll();

    static inline double scrollX = 0;  // the world position of the view's top-left corner
    static inline double scrollY = 0;
    static inline double zoom = 1;     // pixels to the world unit
    static inline double linZoom = 1;  // its reciprocal, which the zoom keys step

    static constexpr int gridsnap = 10;
    static inline bool gridMode_active = false;

    static inline int mx = 0, my = 0;                  // in the view; snapped while the grid is on
    static inline double sx = 0, sy = 0;               // the scroll, rounded
    static inline int mxs = 0, mys = 0;                // in the world; snapped while the grid is on
    static inline int mxs_nogrid = 0, mys_nogrid = 0;  // in the world
};

}  // namespace quendral
