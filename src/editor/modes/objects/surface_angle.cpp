/*
 * Finds a slope for something placed beside a line: a perpendicular is dropped on segment after
 * segment, and the first foot close enough settles the angle.
 */
#include "editor/modes/objects/surface_angle.h"

#include <optional>

#include "world/definitions/poly_materials.h"

namespace quendral {
namespace {

constexpr double snapDistance = 20;  // world units

// The foot of the perpendicular, if it lies on the segment. A segment of no length has none.
std::optional<Point> ClosestPointOnLine(Point from, Point to, Point at) {
    const Point along = to - from;
    const Point offset = at - from;
    // The fraction of the way along: from (0, 0), to (10, 0) and at (4, 3) give 40 / 100 = 0.4, so
    // the foot is (4, 0). Equal end points give 0 / 0, a NaN, which fails both comparisons below.
    const double t = (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y);
    if (t >= 0 && t <= 1) return from + along * t;
    return std::nullopt;
}

}  // namespace

double GetNearestLineRotation(const EdLineList& lines, Point at) {
    for (const auto& line : lines) {
        const PolyMaterial* material = line->GetCurrentPolyMaterial();
        if (material == nullptr || !material->takeSnap) continue;
        const std::vector<Point>& points = line->points;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point from = points[i];
            const Point to = points[(i + 1) % points.size()];
            const auto foot = ClosestPointOnLine(from, to, at);
            // The angle follows the order of the points: running a segment the other way turns it
            // by half a circle.
            if (foot && (at - *foot).Length() < snapDistance) return std::atan2(to.y - from.y, to.x - from.x);
        }
    }
    return 0;
}

}  // namespace quendral
