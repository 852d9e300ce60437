// What the vector renderers of side-view ground share.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class BitmapData;
class DisplayObj;
class Graphics;

// The points of a line from the last one left of the view to the first one right of it.
struct VisibleRange {
    // A line that ends inside the view is drawn up to this point at most.
    static constexpr int usualLast = 100;

    VisibleRange(std::span<const Point> points, double left, double right, int lastIfNoneBeyond = usualLast);

    bool IsEmpty() const { return first >= last; }
    std::vector<Point> Of(std::span<const Point> points) const;

    int first = 0;
    int last = 0;
};

// Null for a missing frame, and for any frame unless the developer setting is on.
std::shared_ptr<const BitmapData> TileOf(const DisplayObj* graphic, double frame);

std::vector<Point> Transformed(std::span<const Point> points, const Matrix& matrix);
void TracePath(Graphics& graphics, std::span<const Point> path);
void FillPath(Graphics& graphics, std::span<const Point> path, std::shared_ptr<const BitmapData> tile,
              const Matrix& tilePlace = {});
// The path, closed by dropping or raising both its ends to that height.
std::vector<Point> ClosedAt(std::vector<Point> path, double y);

}  // namespace quendral
