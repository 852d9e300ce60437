/*
 * Searches lists of points and reshapes them, without knowledge of the editor or its selection.
 * The searches and copying functions leave their input alone, while the box functions, PushApart
 * and ShapeDrag write to the list they are given. Both box functions first fill the list up to
 * four corners and then square it off, differing in how the bottom edge is found.
 */
#include "editor/modes/lines/point_lists.h"

#include <fmt/format.h>

#include "world/physics/collision.h"

namespace quendral {
namespace {

// Gives false for a list that cannot become a box.
bool MakeFourCorners(std::vector<Point>& points) {
    // From (0, 0) and (10, 0) this adds (10, 10), and the next step adds (0, 10). A list of three
    // goes through the second step alone.
    if (points.size() == 2) points.push_back(points[1] + Point{0, (points[1] - points[0]).Length()});
    if (points.size() == 3) points.push_back(points[2] - Point{(points[2] - points[1]).Length(), 0});
    return points.size() == 4;
}

void SetBox(std::vector<Point>& corners, double bottom) {
    // The values are copied out first because the assignment replaces the corners they come from.
    const Point first = corners[0];
    const double secondX = corners[1].x;
    corners = {first, {secondX, first.y}, {secondX, bottom}, {first.x, bottom}};
}

}  // namespace

int FindPointNear(std::span<const Point> points, Point at, double reach) {
    for (int i = 0; i < Count(points); ++i) {
        // Takes the first point in order that is near enough, which need not be the nearest.
        if ((points[i] - at).Length() < reach) return i;
    }
    return -1;
}

int FindOpenSegmentAt(std::span<const Point> points, Point at, double reach) {
    for (int i = 0; i + 1 < Count(points); ++i) {
        const Point from = points[i];
        const Point to = points[i + 1];
        // The call leaves its result in Collision's shared closestX and closestY, so they are read
        // before anything else can overwrite them. A t outside 0 to 1 lies beyond the segment's
        // ends.
        const double t = Collision::ClosestPointOnLine(from.x, from.y, to.x, to.y, at.x, at.y);
        const Point closest{Collision::closestX, Collision::closestY};
        if (t >= 0 && t <= 1 && (closest - at).Length() < reach) return i;
    }
    return -1;
}

std::vector<Point> PointsBetween(std::span<const Point> points, int from, int to) {
    std::vector<Point> run;
    // With 5 points, from 3 to 1 gives 3, 4, 0, 1, and equal ends give a single point. Both must
    // be valid indices, or the loop may not reach its end.
    for (int i = from; i != to; i = (i + 1) % Count(points)) run.push_back(points[i]);
    run.push_back(points[to]);
    return run;
}

std::vector<Point> Thinned(std::span<const Point> points, double minDistance) {
    std::vector<Point> kept;
    for (Point point : points) {
        // Measuring from the last point kept lets small steps add up: x values 0, 3, 6 and 9 with
        // a distance of 5 leave 0 and 6.
        if (kept.empty() || (point - kept.back()).Length() >= minDistance) kept.push_back(point);
    }
    return kept;
}

std::vector<Point> Subdivided(std::span<const Point> points, int first, int last) {
    std::vector<Point> result;
    for (int i = 0; i < Count(points); ++i) {
        result.push_back(points[i]);
        if (i >= first && i < last) result.push_back((points[i] + points[(i + 1) % Count(points)]) * 0.5);
    }
    return result;
}

void Rectangularize(std::vector<Point>& points) {
    if (MakeFourCorners(points)) SetBox(points, points[2].y);
}

void Squareize(std::vector<Point>& points) {
    // The height equals the width of the top edge: corners at x 10 and 50 with y 20 put the bottom
    // at 60.
    if (MakeFourCorners(points)) SetBox(points, points[0].y + std::abs(points[1].x - points[0].x));
}

void PushApart(std::span<Point> points, Point at) {
    constexpr double reach = 100;
    constexpr double strongestPush = 5;
    for (Point& point : points) {
        const double distance = (point - at).Length();
        // A point level with `at` has no side to be pushed to. The negated test also leaves out a
        // distance that is not a number.
        if (!(distance < reach) || point.y == at.y) continue;
        // The push fades evenly with distance: 5 units close by, 2.5 at a distance of 50 and
        // nothing at 100.
        point.y += std::copysign(strongestPush * (reach - distance) / reach, point.y - at.y);
    }
}

std::string VerticesText(std::span<const Point> points, Point origin) {
    std::string text;
    for (Point point : points) {
        text += fmt::format("{}{},{}", text.empty() ? "" : ", ", ToInt(point.x - origin.x), ToInt(point.y - origin.y));
    }
    return text;
}

void ShapeDrag::Scale(std::span<Point> points, double factor) const {
    if (points.size() != positions.size()) return;
    // With the centre at x 100 and a factor of 1.5, a point that started at 120 goes to 130,
    // wherever earlier moves had put it.
    std::ranges::transform(positions, points.begin(), [&](Point start) { return centre + (start - centre) * factor; });
}

void ShapeDrag::Rotate(std::span<Point> points, double radians) const {
    if (points.size() != positions.size()) return;
    std::ranges::transform(positions, points.begin(),
                           [&](Point start) { return centre + Rotated(start - centre, radians); });
}

}  // namespace quendral
