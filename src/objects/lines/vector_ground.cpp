/*
 * Cuts a ground line down to the stretch near the view and turns point lists into filled paths.
 * VisibleRange finds the indices and copies out that stretch, Transformed moves it, ClosedAt makes
 * an open stretch into an area, and FillPath draws it with a tile from TileOf. The helpers keep no
 * state between calls.
 */
#include "objects/lines/vector_ground.h"

#include <algorithm>

#include "platform/display/graphics.h"
#include "render/display_obj.h"

namespace quendral {

VisibleRange::VisibleRange(std::span<const Point> points, double left, double right, int lastIfNoneBeyond) {
    if (points.empty()) return;
    // The points must run from left to right. For x at 0, 100, 200 and 300 and a view from 120 to
    // 180, the first beyond each side is index 2, so first is 1 and last is 2.
    const auto firstBeyond = [points](double x, int fallback) {
        const auto found = std::ranges::find_if(points, [x](Point point) { return point.x > x; });
        return found == points.end() ? fallback : static_cast<int>(found - points.begin());
    };
    first = std::max(firstBeyond(left, 0) - 1, 0);
    last = std::min(firstBeyond(right, lastIfNoneBeyond), Count(points) - 1);
}

std::vector<Point> VisibleRange::Of(std::span<const Point> points) const {
    // Last is inclusive, hence the extra 1. An empty list has no element for it, so IsEmpty must
    // be checked first.
    return {points.begin() + first, points.begin() + last + 1};
}

std::shared_ptr<const BitmapData> TileOf(const DisplayObj* graphic, double frame) {
    DisplayObjFrame* tile = graphic == nullptr ? nullptr : graphic->GetFrame(ToInt(frame));
    return tile != nullptr && tile->GetBitmapData() != nullptr ? tile->bitmapData : nullptr;
}

std::vector<Point> Transformed(std::span<const Point> points, const Matrix& matrix) {
    std::vector<Point> moved;
    for (const Point point : points) moved.push_back(matrix.TransformPoint(point));
    return moved;
}

void TracePath(Graphics& graphics, std::span<const Point> path) {
    if (path.empty()) return;
    graphics.MoveTo(path.front().x, path.front().y);
    for (const Point point : path.subspan(1)) graphics.LineTo(point.x, point.y);
}

void FillPath(Graphics& graphics, std::span<const Point> path, std::shared_ptr<const BitmapData> tile,
              const Matrix& tilePlace) {
    graphics.BeginBitmapFill(std::move(tile), tilePlace);
    TracePath(graphics, path);
    graphics.EndFill();
}

std::vector<Point> ClosedAt(std::vector<Point> path, double y) {
    // The path must not be empty. The end below the last point is added first, so the outline
    // doesn't cross itself: a path from (0, 5) to (90, 8) closed at 50 gains (90, 50) and then (0,
    // 50).
    path.insert(path.end(), {{path.back().x, y}, {path.front().x, y}});
    return path;
}

}  // namespace quendral
