/*
 * Turns a line's points into what is drawn: the contour, its triangles, a strip round the outside
 * and the texture coordinates of both. DoTriangulation and MakeLineTriangleList store their
 * results in the line. Moving, mirroring or reversing the points leaves those lists as they were,
 * so they have to be built again afterwards. A clone starts with empty lists.
 */
#include "world/level/ed_line.h"

#include <fmt/format.h>

#include "frame/maths/triangulate.h"
#include "frame/utils.h"
#include "platform/core/log.h"
#include "world/parameters/poly_defs.h"

namespace quendral {
namespace {

constexpr size_t samplesPerPoint = 4;

std::vector<Point> Scaled(std::vector<Point> points, double scale) {
    for (Point& point : points) point = point * scale;
    return points;
}

bool IsCuttable(std::span<const Point> contour, bool report) {
    if (contour.size() <= mostCutCorners) return true;
    if (report) {
        Log::ErrorOnce(fmt::format("ERROR a polygon of {} corners is not cut into triangles: the most is {}",
                                   contour.size(), mostCutCorners));
    }
    return false;
}

// Outward, on a clockwise polygon.
double NormalAngle(Point from, Point to) {
    // An edge running right gives 0 - 90 = -90 degrees, which is up on a screen whose y grows
    // downwards.
    return std::atan2(to.y - from.y, to.x - from.x) - halfPi;
}

}  // namespace

EdLine::EdLine() : EditableObjectBase("line") {
    // The two lists are matched by index. A line made before they are filled starts with no
    // parameters.
    for (size_t i = 0; i < PolyDefs::instanceParams.size(); ++i) {
        objParameters->Add(PolyDefs::instanceParams[i], PolyDefs::instanceParamsDefaults[i]);
    }
}

std::shared_ptr<EdLine> EdLine::Clone() const {
    auto copy = std::make_shared<EdLine>();
    copy->id = id;
    copy->objParameters = objParameters->Clone();
    CopiedFields(*copy) = CopiedFields(*this);
    return copy;
}

std::shared_ptr<EditableObjectBase> EdLine::Duplicate() const {
    auto copy = Clone();
    CopyBaseToDuplicate(*copy);
    return copy;
}

Point EdLine::CalculateCentre() const {
    return points.empty() ? Point{} : MeanOf(points);
}

double EdLine::DistBetweenPoints(int i0, int i1) const {
    return HasIndex(points, i0) && HasIndex(points, i1) ? (points[i1] - points[i0]).Length() : 0;
}

std::vector<Point> EdLine::GetCatmullRomPointsList(std::span<const Point> list) {
    std::vector<Point> samples;
    if (Count(list) < minCurvePoints) return samples;
    // Four points give a step of 1/16, which is exact in binary, so there are 16 samples. Five
    // give 0.05, which is rounded, and the error adds up in t.
    const double step = 1.0 / static_cast<double>(samplesPerPoint * list.size());
    for (double t = 0; t < 1; t += step) samples.push_back(GetPointOnCatmullRom_Points(list, t, true));
    return samples;
}

std::vector<Point> EdLine::GetContour() const {
    if (!IsSpline()) return points;
    std::vector<Point> samples = GetCatmullRomPointsList(points);
    // A spline of fewer than four points has no samples, which never exceeds the expected number,
    // so pop_back does not meet an empty list.
    if (samples.size() > samplesPerPoint * points.size()) samples.pop_back();
    return samples;
}

bool EdLine::DoTriangulation(double scale, bool reportFailure) {
    triangleList = GetContour();
    bool isCut = true;
    if (triangleList.size() >= 3) {
        // A contour that cannot be cut is still shown, by its points in threes, so that the fault can be seen.
        std::vector<Point> triangles;
        // The quiet way repeats the two steps of CutIntoTriangles, because that function logs.
        if (!reportFailure) {
            isCut = IsCuttable(triangleList, false) && Triangulate::process(triangleList, triangles);
        } else {
            isCut = CutIntoTriangles(triangleList, triangles);
        }
        if (isCut) triangleList = std::move(triangles);
    }
    // Drops an incomplete last triangle: an uncut contour of 8 points keeps 6, and one of 2 points
    // keeps none.
    triangleList.resize(triangleList.size() - triangleList.size() % 3);
    uvList = Scaled(triangleList, scale);
    return isCut;
}

void EdLine::MakeLineTriangleList(double width) {
    const size_t count = points.size() >= 3 ? points.size() : 0;
    lineTriangleList.clear();
    for (size_t i = 0; i < count; ++i) {
        const Point from = points[i];
        const Point to = points[(i + 1) % count];
        const double angle = NormalAngle(from, to);
        const double nextAngle = NormalAngle(to, points[(i + 2) % count]);
        const Point outward = Polar(angle, width);
        // Six points make the edge's quad, and a wedge of three fills the gap at an outward
        // corner. A clockwise square gives 4 * 6 + 3 * 3 = 33 points, as one corner stays open.
        lineTriangleList.insert(lineTriangleList.end(), {from, from + outward, to + outward, from, to + outward, to});
        // The angles are not wrapped, so the corner at which the direction passes 180 degrees stays open.
        if (nextAngle > angle)
            lineTriangleList.insert(lineTriangleList.end(), {to, to + Polar(nextAngle, width), to + outward});
    }
    lineUvList = Scaled(lineTriangleList, textureScale);
}

void EdLine::Reverse() {
    std::ranges::reverse(points);
}

// With a mirrorSum of 200, an x of 30 becomes 170. Indices change as well: the first point becomes
// the last.
void EdLine::XFlip(double mirrorSum) {
    Reverse();  // keeps a polygon clockwise
    for (Point& point : points) point.x = mirrorSum - point.x;
}

void EdLine::MoveBy(double dx, double dy) {
    for (Point& point : points) point += {dx, dy};
}

std::string EdLine::GetParameterListForExport() const {
    return objParameters->ToStringOf(PolyDefs::instanceParams);
}

// The mean of the corners, not the centre of the area: extra points on one side pull it that way.
Point MeanOf(std::span<const Point> points) {
    Point sum;
    for (Point point : points) sum += point;
    const double count = Count(points);
    return {sum.x / count, sum.y / count};
}

std::optional<std::vector<Point>> CutIntoTriangles(std::span<const Point> contour) {
    std::vector<Point> triangles;
    if (!CutIntoTriangles(contour, triangles)) return std::nullopt;
    return triangles;
}

bool CutIntoTriangles(std::span<const Point> contour, std::vector<Point>& triangles) {
    if (!IsCuttable(contour, true)) {
        // Otherwise a reused vector would still hold the triangles of an earlier contour.
        triangles.clear();
        return false;
    }
    if (Triangulate::process(contour, triangles)) return true;
    Utils::traceerror(fmt::format("object failed triangulating: {}", contour.size()));
    return false;
}

}  // namespace quendral
