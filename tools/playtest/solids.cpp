/*
 * Reads the physics bodies of the running level into plain polygons and circles in world
 * coordinates, and measures the gaps between them against the sizes of cars. FixedSolids collects
 * what stands still, HowApart compares two such solids shape by shape, and NearestPoints reduces
 * that to the two ends of a gap, or to nothing. The length of a gap is then held against the bands
 * worked out from MeasureCar's result, and Crosses tells whether a third solid lies on a line. The
 * shapes are copies taken at the time of the call, so they must be collected again once bodies
 * have changed.
 */
#include "playtest/solids.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "objects/core/game_obj.h"
#include "platform/physics/phys_shape.h"
#include "world/definitions/phys_obj.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_line.h"
#include "world/level/levels.h"
#include "world/physics/body_user_data.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// The bands about a car's measures. A car is held a few units below its width too, its corner pressed in between two
// round bodies: a scout, 40 wide, was held in 35.3 and 36.3, and not in 34.6.
constexpr double belowWidth = 6;
constexpr double aboveWidth = 5;
constexpr double belowLength = 3;
constexpr double aboveDiagonal = 2;
// Rammed by another car, a car is held in a gap narrower than it would drive into: the radar truck, 46 wide, was
// rammed by the heavy into 38 between barrels and tyres and held there.
constexpr double belowShoved = 6;

// Since NearestPoints drops anything shorter, the points that it returns lie at least this far
// apart, and a caller may divide by their distance.
constexpr double touching = 1;  // units: bodies nearer than this leave no gap

}  // namespace

double Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

// The sign tells on which side of a the vector b lies, and zero means that they are parallel;
// SegmentsMeet needs just the sign.
double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// Projects the point onto the segment's line and clamps the share to its ends. From (0, 0) to (10,
// 0), the point (13, 4) gives 130 / 100 = 1.3, clamped to 1, so the answer is the end (10, 0).
Point NearestOnSegment(Point point, Point a, Point b) {
    const Point along = b - a;
    const double squared = Dot(along, along);
    // A segment whose ends coincide has no direction; share 0 gives a and avoids dividing by zero.
    const double share = squared > 0 ? std::clamp(Dot(point - a, along) / squared, 0.0, 1.0) : 0;
    return a + along * share;
}

// Needs at least one corner. A point within the polygon is also answered with a place on its edge,
// so a distance from here doesn't reveal an overlap; callers test Inside for that.
Point NearestOnOutline(const std::vector<Point>& corners, Point point) {
    Point best = corners.front();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point on = NearestOnSegment(point, corners[i], corners[(i + 1) % corners.size()]);
        if ((on - point).Length() < (best - point).Length()) best = on;
    }
    return best;
}

// Goes from the centre by the radius towards the nearest place on the outline. A centre exactly on
// the outline gives no direction and is returned itself.
Point TowardsOutline(Point centre, double radius, const std::vector<Point>& corners) {
    const Point apart = NearestOnOutline(corners, centre) - centre;
    const double length = apart.Length();
    return length > 0 ? centre + apart * (radius / length) : centre;
}

// Counts the edges that a ray from the point towards greater x crosses; an odd number means
// inside. With no corners the loop doesn't run and the answer is false.
bool Inside(Point point, const std::vector<Point>& corners) {
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point a = corners[i];
        const Point b = corners[j];
        // Comparing with > at both ends counts a corner shared by two edges consistently, and
        // leaves out level edges, for which the division would be by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Each segment's ends must lie on different sides of the other's line. A product of zero counts
// with the negative side, so two segments along one line don't meet.
bool SegmentsMeet(Point a, Point b, Point c, Point d) {
    const double abc = Cross(b - a, c - a);
    const double abd = Cross(b - a, d - a);
    const double cda = Cross(d - c, a - c);
    const double cdb = Cross(d - c, b - c);
    return ((abc > 0) != (abd > 0)) && ((cda > 0) != (cdb > 0));
}

// Where polygons are apart, a shortest link between them has a corner at one end at least, so
// trying the corners of both against the other's outline is enough. The second pass finds its
// pairs the other way round and turns them back, to keep the first point on one.
std::pair<Point, Point> NearestOfPolygons(const std::vector<Point>& one, const std::vector<Point>& other) {
    std::pair<Point, Point> best;
    double shortest = std::numeric_limits<double>::max();
    for (const bool swapped : {false, true}) {
        for (const Point corner : swapped ? other : one) {
            const Point on = NearestOnOutline(swapped ? one : other, corner);
            if ((on - corner).Length() < shortest) {
                shortest = (on - corner).Length();
                best = swapped ? std::pair(on, corner) : std::pair(corner, on);
            }
        }
    }
    return best;
}

// A body with nothing but sensors gets a default-made filter.
InteractionFilter SolidFilter(const Body& body) {
    for (const PhysShape& shape : body.Shapes()) {
        if (!shape.IsSensor()) return shape.Filter();
    }
    return {};
}

double CarSize::Diagonal() const {
    return std::hypot(width, length);
}

// A car 40 wide gets 34 to 45.
Band WidthBand(const CarSize& car) {
    return {car.width - belowWidth, car.width + aboveWidth};
}

// Ends where the width band begins: a car 46 wide gets 34 to 40 here, and 40 to 51 there.
Band ShoveBand(const CarSize& car) {
    return {car.width - belowWidth - belowShoved, car.width - belowWidth};
}

// A car 40 wide and 60 long has a diagonal of 72.1, so its band runs from 57 to 74.1.
Band LengthBand(const CarSize& car) {
    return {car.length - belowLength, car.Diagonal() + aboveDiagonal};
}

// The allowances are applied once to the joint width, not once for each car: two cars 40 wide get
// 74 to 85.
Band PairBand(const CarSize& one, const CarSize& other) {
    return WidthBand({.width = one.width + other.width});
}

// Doubles the furthest reach from the body's origin on each axis, so corners at x -18 and 22 give
// a width of 44, not 40. Circles count by their diameter, wherever their centre is.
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

// The box starts inverted, least at the largest number and most at the lowest, so the first call
// sets both corners and later ones widen it.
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
                // Moved from only after the loop above has read the corners for the box.
                solid.polygons.push_back(std::move(corners));
            }
        }
        // Without a shape the box would still be inverted, and there would be nothing to measure.
        if (!solid.polygons.empty() || !solid.circles.empty()) solids.push_back(std::move(solid));
    }
    return solids;
}

// The owner's link comes first. Otherwise a line matches only if its centre equals the body's
// position exactly, and the first such line is taken. The pointer refers to the level's own line.
const EdLine* LineOf(const Body& body, const Level& level) {
    const GameObj* owner = BodyOwner(body);
    if (owner != nullptr && owner->linkedPhysLine != nullptr) return owner->linkedPhysLine;
    const Point at = body.Position();
    const auto found = std::ranges::find_if(
        level.lines, [at](const auto& item) { return item->centrex == at.x && item->centrey == at.y; });
    return found != level.lines.end() ? found->get() : nullptr;
}

std::string SolidName(const Body& body, const Level& level) {
    const GameObj* owner = BodyOwner(body);
    const Point at = body.Position();
    if (const EdLine* line = LineOf(body, level); line != nullptr) {
        const PolyMaterial* material = line->GetCurrentPolyMaterial();
        const std::string kind = (material != nullptr ? material->name : "a") + " line";
        return fmt::format("{} at {:.0f} {:.0f}", line->id.empty() ? kind : kind + " " + line->id, at.x, at.y);
    }
    if (owner != nullptr) {
        const std::string kind = owner->physobj != nullptr ? owner->physobj->name : owner->name;
        return fmt::format("{} at {:.0f} {:.0f}", owner->id.empty() ? kind : kind + " " + owner->id, owner->xpos,
                           owner->ypos);
    }
    return fmt::format("a body at {:.0f} {:.0f}", at.x, at.y);
}

// Goes on measuring after an overlap is found, so the flags and the nearest points are both filled
// in; a caller must read the flags before it trusts the distance.
Apart HowApart(const FixedSolid& one, const FixedSolid& other) {
    Apart apart;
    const auto offer = [&apart](Point from, Point to) {
        if (!apart.nearest || (to - from).Length() < (apart.nearest->second - apart.nearest->first).Length())
            apart.nearest = {from, to};
    };
    for (const auto& a : one.polygons) {
        for (const auto& b : other.polygons) {
            apart.polygonsOverlap = apart.polygonsOverlap || Inside(a.front(), b) || Inside(b.front(), a);
            const auto [from, to] = NearestOfPolygons(a, b);
            offer(from, to);
        }
        for (const auto& [centre, radius] : other.circles) {
            apart.circleInside = apart.circleInside || Inside(centre, a);
            offer(NearestOnOutline(a, centre), TowardsOutline(centre, radius, a));
        }
    }
    for (const auto& [centre, radius] : one.circles) {
        for (const auto& b : other.polygons) {
            apart.circleInside = apart.circleInside || Inside(centre, b);
            offer(TowardsOutline(centre, radius, b), NearestOnOutline(b, centre));
        }
        for (const auto& [otherCentre, otherRadius] : other.circles) {
            const Point between = otherCentre - centre;
            const double length = between.Length();
            apart.circlesMeet = apart.circlesMeet || length <= radius + otherRadius;
            // Circles with one centre have no direction between them, and the division below would
            // be by zero.
            if (length == 0) {
                apart.concentric = true;
                continue;
            }
            // With radii 10 and 5 and centres 20 apart, the points lie 10 and 15 along the way,
            // which leaves a gap of 5.
            offer(centre + between * (radius / length), otherCentre - between * (otherRadius / length));
        }
    }
    return apart;
}

std::optional<std::pair<Point, Point>> NearestPoints(const FixedSolid& one, const FixedSolid& other) {
    const Apart apart = HowApart(one, other);
    // The test for a missing pair has to stand before the one that reads its length.
    if (apart.polygonsOverlap || apart.circleInside || apart.circlesMeet || !apart.nearest ||
        (apart.nearest->second - apart.nearest->first).Length() < touching) {
        return std::nullopt;
    }
    return apart.nearest;
}

bool Crosses(const FixedSolid& solid, Point from, Point to) {
    // The box around the line against the box around the solid: a cheap way to skip solids that
    // can't be met.
    if (std::min(from.x, to.x) > solid.most.x || std::max(from.x, to.x) < solid.least.x ||
        std::min(from.y, to.y) > solid.most.y || std::max(from.y, to.y) < solid.least.y) {
        return false;
    }
    for (const auto& corners : solid.polygons) {
        // Catches a line that lies wholly within the polygon and so crosses no edge. Testing one
        // end is enough, as a line with one end outside must cross the outline to get in.
        if (Inside(from, corners)) return true;
        for (size_t i = 0; i < corners.size(); ++i) {
            if (SegmentsMeet(from, to, corners[i], corners[(i + 1) % corners.size()])) return true;
        }
    }
    return std::ranges::any_of(solid.circles, [from, to](const auto& circle) {
        // A line that just grazes the circle, at exactly its radius, doesn't count as meeting it.
        return (NearestOnSegment(circle.first, from, to) - circle.first).Length() < circle.second;
    });
}

}  // namespace quendral
