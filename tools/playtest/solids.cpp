#include "playtest/solids.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "objects/core/game_obj.h"
#include "platform/physics/phys_shape.h"
#include "world/level/ed_line.h"
#include "world/level/levels.h"
#include "world/physics/body_user_data.h"
#include "world/physics/physics_base.h"

namespace quendral {

InteractionFilter SolidFilter(const Body& body) {
    for (const PhysShape& shape : body.Shapes()) {
        if (!shape.IsSensor()) return shape.Filter();
    }
    return {};
}

double CarSize::Diagonal() const {
    return std::hypot(width, length);
}

CarSize MeasureCar(const Body& body) {
    CarSize size;
    for (const PhysShape& shape : body.Shapes()) {
        if (shape.IsSensor()) continue;
        if (shape.IsCircle()) {
            size.width = std::max(size.width, 2 * shape.Radius());
            size.length = std::max(size.length, 2 * shape.Radius());
        }
        for (const Point corner : shape.LocalVertices()) {
            size.width = std::max(size.width, 2 * std::abs(corner.x));
            size.length = std::max(size.length, 2 * std::abs(corner.y));
        }
    }
    return size;
}

void FixedSolid::Take(Point low, Point high) {
    least = {std::min(least.x, low.x), std::min(least.y, low.y)};
    most = {std::max(most.x, high.x), std::max(most.y, high.y)};
}

std::vector<FixedSolid> FixedSolids(const InteractionFilter& filter) {
    std::vector<FixedSolid> solids;
    for (const Body& body : PhysicsBase::GetPhysSpace().Bodies()) {
        if (body.Type() != BodyType::Static) continue;
        FixedSolid solid{.body = body};
        for (const PhysShape& shape : body.Shapes()) {
            if (shape.IsSensor() || !filter.ShouldCollide(shape.Filter())) continue;
            if (shape.IsCircle()) {
                const Point centre = shape.WorldCentre();
                const double radius = shape.Radius();
                solid.circles.emplace_back(centre, radius);
                solid.Take(centre - Point{radius, radius}, centre + Point{radius, radius});
            } else if (shape.IsPolygon()) {
                std::vector<Point> corners = shape.WorldVertices();
                for (const Point corner : corners) solid.Take(corner, corner);
                solid.polygons.push_back(std::move(corners));
            }
        }
        if (!solid.polygons.empty() || !solid.circles.empty()) solids.push_back(std::move(solid));
    }
    return solids;
}

const EdLine* LineOf(const Body& body, const Level& level) {
    const GameObj* owner = BodyOwner(body);
    if (owner != nullptr && owner->linkedPhysLine != nullptr) return owner->linkedPhysLine;
    const Point at = body.Position();
    const auto found = std::ranges::find_if(
        level.lines, [at](const auto& item) { return item->centrex == at.x && item->centrey == at.y; });
    return found != level.lines.end() ? found->get() : nullptr;
}

}  // namespace quendral
