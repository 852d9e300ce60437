/*
 * Answers geometric questions about points, segments and convex outlines. DistToLine calls
 * Dist2ToLine, which calls ClosestPointOnLine, so a distance query also overwrites the shared
 * closest-point fields.
 */
#include "world/physics/collision.h"

#include "frame/maths/line.h"
#include "frame/utils.h"

namespace quendral {

double Collision::ClosestPointOnLine(double x0, double y0, double x1, double y1, double x, double y) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // For the segment (0,0) to (10,0) and the point (15,3), t is 150 / 100 = 1.5. The infinite
    // line gives (15,0) and the clamped result is the end (10,0).
    const double t = DotProduct(x - x0, y - y0, dx, dy) / DotProduct(dx, dy, dx, dy);
    closestInfiniteX = x0 + dx * t;
    closestInfiniteY = y0 + dy * t;
    const double limited = Utils::LimitNumber(0, 1, t);
    closestX = x0 + dx * limited;
    closestY = y0 + dy * limited;
    return t;
}

double Collision::DistToLine(double x0, double y0, double x1, double y1, double x, double y) {
    return std::sqrt(Dist2ToLine(x0, y0, x1, y1, x, y));
}

double Collision::Dist2ToLine(double x0, double y0, double x1, double y1, double x, double y) {
    ClosestPointOnLine(x0, y0, x1, y1, x, y);
    return Dist2BetweenPoints(x, y, closestX, closestY);
}

bool Collision::SideOfLine(double x0, double y0, double x1, double y1, double x, double y) {
    lastDot = DotProduct(x1 - x0, y1 - y0, x - x0, y - y0);
    // Written as a negation so that a NaN product counts as ahead.
    return !(lastDot < 0);
}

bool Collision::SideOfLine1(const Line& line, double x, double y) {
    // The same test as SideOfLine, but it leaves lastDot untouched.
    return !(DotProduct(line.x1 - line.x0, line.y1 - line.y0, x - line.x0, y - line.y0) < 0);
}

bool Collision::PointInConvexPoly(double x, double y, std::span<const Line> lines) {
    const auto isOutside = [x, y](const Line& line) {
        // Negative when the point lies beyond the line in the direction of its normal, so normals
        // must point outwards. A point on an edge is inside, and so is any point when there are no
        // lines.
        return DotProduct(line.x0 - x, line.y0 - y, line.nx, line.ny) < 0;
    };
    return std::ranges::none_of(lines, isOutside);
}

bool Collision::LineLineIntersection(const Line& line0, const Line& line1) {
    const double slope0 = (line0.y1 - line0.y0) / (line0.x1 - line0.x0);
    const double slope1 = (line1.y1 - line1.y0) / (line1.x1 - line1.x0);
    const double intercept0 = line0.y0 - slope0 * line0.x0;
    const double intercept1 = line1.y0 - slope1 * line1.x0;
    // With y = x and y = 4 - x this gives x = (0 - 4) / (-1 - 1) = 2 and y = 1 * 4 / 2 + 0 = 2.
    const Point crossing{(intercept0 - intercept1) / (slope1 - slope0),
                         slope0 * (intercept1 - intercept0) / (slope0 - slope1) + intercept0};
    // A miss returns before the intersection fields are written, so they still hold the previous
    // hit.
    if (!line0.boundingRect.Contains(crossing) || !line1.boundingRect.Contains(crossing)) return false;
    IntersectionX = crossing.x;
    IntersectionY = crossing.y;
    return true;
}

double Collision::DistBetweenPoints(double x0, double y0, double x1, double y1) {
    return Utils::DistBetweenPoints(x0, y0, x1, y1);
}

double Collision::Dist2BetweenPoints(double x0, double y0, double x1, double y1) {
    return Utils::Dist2BetweenPoints(x0, y0, x1, y1);
}

}  // namespace quendral
