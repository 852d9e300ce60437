/*
 * Answers hit tests, measures length and finds positions along one ordered list of points. Closed
 * shapes get their last edge by wrapping the index back to the first point. Position lookups
 * either go to the Catmull-Rom curve or blend between the two ends of a straight segment. The
 * rectangle and the segment lists are caches: PointInPoly and GetInterpolatedPoint_SegmentRatio
 * rebuild what they need on each call, so they cannot be const, while other readers see the state
 * of the last calculation.
 */
#include "world/level/line_geometry.h"

#include "frame/maths/poly.h"
#include "frame/utils.h"
#include "platform/display/bitmap_data.h"
#include "platform/physics/contour.h"
#include "world/physics/collision.h"

namespace quendral {
namespace {

// How near a point must be to count as inside a line of two points.
constexpr double segmentReach = 2;

// Stretches the span from start to start + size until it takes in the value. From 10 with size 5,
// the value 7 moves the start to 7 and the size to 8, so the far end stays at 15; the value 18
// only raises the size to 8.
void Inflate(double& start, double& size, double value) {
    const double offset = value - start;
    if (offset < 0) {
        start += offset;
        size -= offset;
    } else if (offset > size) {
        size = offset;
    }
}

// Which of `count` equal pieces of 0 to 1 holds the position; the first or last for one outside.
int PieceAt(double pos, int count) {
    // Position 1 would fall just past the last piece: with four pieces it gives 4, which is
    // clamped to 3.
    return ToInt(std::clamp(std::floor(count * pos), 0.0, count - 1.0));
}

// Brings a position into one lap: 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 becomes 0,
// the same place on a closed line.
double Wrapped(double pos) {
    return pos - std::floor(pos);
}

Point Blend(Point from, Point to, double start, double end, double pos) {
    return {Utils::ScaleTo(from.x, to.x, start, end, pos), Utils::ScaleTo(from.y, to.y, start, end, pos)};
}

// Rounds towards zero, so 2.9 becomes 2 and -2.9 becomes -2.
Point Truncated(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

}  // namespace

void LineGeometry::inflateRectByPoint(Rect& rect, Point point) {
    Inflate(rect.x, rect.width, point.x);
    Inflate(rect.y, rect.height, point.y);
}

void LineGeometry::CalcBoundingRectangle() {
    boundingRectangle.reset();
    if (points.empty()) return;
    // Starts one unit wide and high, so a flat line still has a rectangle with some area: points
    // from x 3 to 9 at one height give width 6 and height 1.
    boundingRectangle = Rect{points[0].x, points[0].y, 1, 1};
    for (Point point : points) inflateRectByPoint(*boundingRectangle, point);
}

bool LineGeometry::PointInPoly(double x, double y) {
    // Two points enclose no area, so nearness to the line stands in for being inside.
    if (points.size() == 2) return PointOnLine(x, y, segmentReach);
    // Points may have moved since the last call, so the rectangle is rebuilt before it is used to
    // turn away distant points.
    CalcBoundingRectangle();
    if (!boundingRectangle || !boundingRectangle->Contains(x, y)) return false;

    // Counts the edges to the right of the point; an odd number means inside. In a square from 0
    // to 10, the point (4, 5) has only the edge at x = 10 to its right, so the flag flips once.
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i) {
        Point top = Truncated(points[i]);
        Point bottom = Truncated(points[(i + 1) % points.size()]);
        // With the upper end first, one range test serves both directions. A level edge then has
        // an empty range, and the test stops before dividing by its zero height.
        if (top.y > bottom.y) std::swap(top, bottom);
        // Half open, so that a corner level with the point counts for one of its edges only.
        if (y >= top.y && y < bottom.y && x < top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y)) {
            inside = !inside;
        }
    }
    return inside;
}

bool LineGeometry::PointOnLine(double x, double y, double tolerance) const {
    for (size_t i = 0; i < points.size(); ++i) {
        const Point from = points[i];
        const Point to = points[(i + 1) % points.size()];
        // The call also leaves the nearest point in Collision::closestX and closestY, which are
        // shared and must be read before the next call. A result outside 0 to 1 lies beyond the
        // segment's ends and does not count, however near it is.
        const double t = Collision::ClosestPointOnLine(from.x, from.y, to.x, to.y, x, y);
        if (t >= 0 && t <= 1 && Utils::DistBetweenPoints(x, y, Collision::closestX, Collision::closestY) < tolerance) {
            return true;
        }
    }
    return false;
}

bool LineGeometry::PointInConvexPoly(double x, double y) const {
    for (size_t i = 0; i < points.size(); ++i) {
        const Point to = points[(i + 1) % points.size()];
        if (Dot(to - points[i], to - Point{x, y}) < 0) return false;
    }
    return true;
}

double LineGeometry::CalculateLength(bool loop) {
    segmentLengths.clear();
    segmentRatios.clear();
    if (points.size() < 2) return 0;

    double total = 0;
    // Three points make two segments when open and three when closed. The early return above keeps
    // the unsigned subtraction from wrapping on an empty list.
    for (size_t i = 0; i < points.size() - (loop ? 0 : 1); ++i) {
        total += segmentLengths.emplace_back((points[(i + 1) % points.size()] - points[i]).Length());
    }
    // Lengths 3 and 1 give shares 0.75 and 0.25. When all points coincide the total is 0 and the
    // shares are not numbers, so the total has to be tested before they are used.
    for (double length : segmentLengths) segmentRatios.push_back(length * (1 / total));
    return total;
}

// An estimate that leaves out the last twentieth of the curve.
void LineGeometry::CalculateCatmullRomLength() {
    constexpr double step = 0.025;
    constexpr int gaps = 38;
    catmullRomLength = 0;
    double t = 0;
    for (int gap = 0; gap < gaps; ++gap, t += step) {
        // The curve is measured as a closed one. With fewer than four points every sample is (0,
        // 0), so the length comes out as 0.
        catmullRomLength += (GetPointOnCatmullRom(t + step, true) - GetPointOnCatmullRom(t, true)).Length();
    }
}

Point LineGeometry::PointOnCurve(double t, Point p0, Point p1, Point p2, Point p3) {
    return Poly::PointOnCurve(t, p0, p1, p2, p3);
}

Point LineGeometry::GetPointOnCatmullRom_Points(std::span<const Point> list, double t, bool loop) {
    const int count = Count(list);
    if (count < minCurvePoints) return {};
    if (loop) t = Wrapped(t);

    const int i = PieceAt(t, count);
    // Neighbours past either end wrap on a closed curve and repeat the end point on an open one.
    // With five points, index -1 becomes 4 or 0. Adding count first matters because % keeps the
    // sign of a negative number.
    const auto control = [&](int k) { return list[loop ? (k + count) % count : std::clamp(k, 0, count - 1)]; };
    // Rescales the position to its piece: with four points, 0.3 lies in the piece from 0.25 to 0.5
    // and becomes 0.2.
    const double local = Utils::ScaleTo(0, 1, static_cast<double>(i) / count, (i + 1.0) / count, t);
    return PointOnCurve(local, control(i - 1), control(i), control(i + 1), control(i + 2));
}

void LineGeometry::DrawCatmullRom(BitmapData& target, std::uint32_t colour, double xoff, double yoff) const {
    constexpr double step = 0.001;
    // Without this test, a line too short for a curve would draw a dot at the offset itself.
    if (Count(points) < minCurvePoints) return;
    for (double t = 0; t < 1; t += step) {
        const Point dot = GetPointOnCatmullRom(t, true) + Point{xoff, yoff};
        target.SetPixel32(ToInt(dot.x), ToInt(dot.y), colour);
    }
}

Point LineGeometry::GetInterpolatedPoint_SegmentRatio(double pos, bool loop, bool isSpline) {
    if (isSpline) return GetPointOnCatmullRom(pos, loop);
    // CalculateLength has to run first, since it fills the shares read below. Written as a negated
    // condition, the test also turns away a position that is not a number.
    if (!(CalculateLength(loop) > 0 && pos >= 0 && pos <= 1)) return {};

    // The last segment takes whatever rounding leaves over.
    size_t i = 0;
    // Start grows by the share of each segment passed. With shares 0.75 and 0.25, position 0.8
    // ends in the second segment with start 0.75, a fifth of the way along.
    double start = 0;
    while (i + 1 < segmentRatios.size() && pos > start + segmentRatios[i]) start += segmentRatios[i++];

    const Point next = points[(i + 1) % points.size()];
    const double end = start + segmentRatios[i];
    // Coinciding points make a segment without extent, over which Blend would have nothing to
    // scale.
    if (end == start) return points[i];
    return pos >= end ? next : Blend(points[i], next, start, end, pos);
}

Point LineGeometry::GetInterpolatedPoint_EqualSpacing(double pos, bool loop, bool isSpline) const {
    if (isSpline) return GetPointOnCatmullRom(pos, loop);
    if (points.size() < 2) return {};
    if (loop) pos = Wrapped(pos);
    // Returns the last point exactly, without the rounding of a blend.
    if (!loop && pos == 1) return points.back();

    const int segments = Count(points) - (loop ? 0 : 1);
    // An open line's position outside 0 to 1 stays with the first or last segment, and Blend
    // carries on in its direction: for x values 0, 10 and 20, position 1.5 gives 30.
    const int i = PieceAt(pos, segments);
    const double share = 1.0 / segments;
    return Blend(points[i], points[(i + 1) % points.size()], i * share, (i + 1) * share, pos);
}

}  // namespace quendral
