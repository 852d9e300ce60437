/*
 * Creates objects at even steps along a line, and shifts or turns placed objects when a point of
 * their line moves. ObjectsAlongLine works in shares of the line's length, from 0 at the first
 * point to 1 at the last, and hands the new objects back without adding them to a level.
 * FollowSurfacePoint compares the two segments at a point before and after the move and changes
 * the objects in place. No state is kept between calls.
 */
#include "editor/modes/lines/line_objects.h"

#include "frame/utils.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// Shares of a line's length.
constexpr double lookAhead = 0.001;
// The share of the last object is a quotient and may miss 1 by a rounding error; anything this
// close counts as the end.
constexpr double roundingMargin = 1e-9;

// How far above or below a segment's ends an object still rides on it, in world units.
constexpr double ridingMargin = 20;

struct Segment {
    Point from;
    Point to;

    double Degrees() const { return Utils::RadToDeg(std::atan2(to.y - from.y, to.x - from.x)); }
    double YAt(double share) const { return from.y + share * (to.y - from.y); }
};

Point PointAlong(EdLine& line, double share) {
    return share > 0 ? line.GetInterpolatedPoint_SegmentRatio(std::min(share, 1.0), false) : line.points.front();
}

// The last one that has a length, if any has.
Segment LastSegment(std::span<const Point> points) {
    // Needs at least two points, or the unsigned subtraction wraps. Points equal to the last one
    // are passed over because a segment without length has no direction.
    size_t from = points.size() - 2;
    while (from > 0 && points[from] == points.back()) --from;
    return {points[from], points.back()};
}

double DegreesAlong(EdLine& line, double share) {
    // Near the end the look-ahead is clamped to the same place as the point itself, so the last
    // segment supplies the angle instead.
    if (line.GetNumPoints() == 2 || share > 1 - roundingMargin) return LastSegment(line.points).Degrees();
    return Segment{PointAlong(line, share), PointAlong(line, share + lookAhead)}.Degrees();
}

bool RidesOn(const EdObj& object, const Segment& segment) {
    const auto [top, bottom] = std::minmax(segment.from.y, segment.to.y);
    return object.x >= segment.from.x && object.x <= segment.to.x && object.y >= top - ridingMargin &&
           object.y <= bottom + ridingMargin;
}

void FollowSegment(const EdObjList& objects, const Segment& before, const Segment& after) {
    // Only the top of the ground runs from left to right.
    if (!(before.from.x < before.to.x)) return;

    const auto [left, right] = std::minmax(after.from.x, after.to.x);
    for (const auto& object : objects) {
        if (!RidesOn(*object, before)) continue;
        if (object->objParameters->GetValueBoolean("take_surface_pos")) {
            // For a segment from x 100 to 200, an object at 150 has share 0.5. If the right end
            // moves to 300 it lands at 200, with the same height above or below the line as
            // before.
            const double share = (object->x - before.from.x) / (before.to.x - before.from.x);
            const double height = object->y - before.YAt(share);
            object->x = left + share * (right - left);
            object->y = after.YAt(share) + height;
        }
        if (object->objParameters->GetValueBoolean("take_surface_dir")) {
            // Adds the change in slope, so an object keeps its own tilt: a segment going from 10
            // to 25 degrees adds 15.
            object->rot += after.Degrees() - before.Degrees();
        }
    }
}

}  // namespace

std::optional<EdObjList> ObjectsAlongLine(EdLine& line, std::string_view typeName, double spacing,
                                          double offsetDegrees) {
    const double length = line.CalculateLength();
    // A length of 100 with spacing 30 gives 3 gaps and 4 objects, at 0, 30, 60 and 90. A ratio of
    // -1 or less gives an empty list.
    const double gaps = std::isfinite(length / spacing) ? std::trunc(length / spacing) : 0;
    // There is one object more than there are gaps, so equality is already too many.
    if (gaps >= maxObjectsAlongLine) return std::nullopt;

    EdObjList objects;
    for (int k = 0; k <= gaps; ++k) {
        // The first object avoids the division, which would be 0/0 on a line without length.
        const double share = k == 0 ? 0 : k * spacing / length;
        const Point at = PointAlong(line, share);
        const double degrees = length > 0 ? DegreesAlong(line, share) : 0;
        objects.push_back(Levels::CreateLevelObjInstanceAt(typeName, at.x, at.y, degrees + offsetDegrees, 1));
    }
    return objects;
}

void FollowSurfacePoint(const EdObjList& objects, std::span<const Point> points, int index, Point destination) {
    // Neighbours wrap round: with 4 points, index 0 has 1 as next and 3 as previous, so the
    // closing segment carries its objects too.
    const Point next = points[(index + 1) % points.size()];
    const Point previous = points[(index + points.size() - 1) % points.size()];
    FollowSegment(objects, {points[index], next}, {destination, next});
    FollowSegment(objects, {previous, points[index]}, {previous, destination});
}

}  // namespace quendral
