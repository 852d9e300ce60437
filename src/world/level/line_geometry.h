#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/numbers.h"

namespace quendral {

class BitmapData;

// The point list and the geometry that level lines and collision outlines share. A closed shape does not repeat its
// first point. Positions along the line run from 0 to 1.
class LineGeometry {
public:
    static constexpr const char* PRIMITIVE_LINE = "line";
    static constexpr const char* PRIMITIVE_RECTANGLE = "rectangle";
    static constexpr const char* PRIMITIVE_CIRCLE = "circle";
    static constexpr int minCurvePoints = 4;

    void AddPoint(double x, double y) { points.push_back({x, y}); }
    void SetPointArray(std::vector<Point> list) { points = std::move(list); }
    Point& GetPoint(int i) { return points.at(i); }
    const Point& GetPoint(int i) const { return points.at(i); }
    int GetNumPoints() const { return Count(points); }

    static void inflateRectByPoint(Rect& rect, Point point);

    // A line without points has no rectangle, and contains no point.
    void CalcBoundingRectangle();
    bool PointInPoly(double x, double y);
    bool PointOnLine(double x, double y, double tolerance = 1) const;
    bool PointInConvexPoly(double x, double y) const;

    // Also fills segmentLengths and segmentRatios.
    double CalculateLength(bool loop = false);
    void CalculateCatmullRomLength();

    // The Catmull-Rom curve through the points; (0, 0) for fewer than four.
    static Point PointOnCurve(double t, Point p0, Point p1, Point p2, Point p3);
    static Point GetPointOnCatmullRom_Points(std::span<const Point> list, double t, bool loop);
    Point GetPointOnCatmullRom(double t, bool loop) const { return GetPointOnCatmullRom_Points(points, t, loop); }
    void DrawCatmullRom(BitmapData& target, std::uint32_t colour, double xoff, double yoff) const;

    // Each segment's share of the positions is its share of the length. (0, 0) outside 0 to 1.
    Point GetInterpolatedPoint_SegmentRatio(double pos, bool loop, bool isSpline = false);

    // Every segment has the same share. Outside 0 to 1 a closed line wraps and an open one runs on.
    Point GetInterpolatedPoint_EqualSpacing(double pos, bool loop, bool isSpline = false) const;

    int index = 0;  // in the level's list, while the editor draws
    int type = 0;   // only lines of type 0 get bodies
    std::vector<Point> points;
    int fill = 0;
    double fillScaleX = 1;
    double fillScaleY = 1;
    double centrex = 0;  // of the body made from the line
    double centrey = 0;
    bool fixed = true;
    std::string primitiveType = PRIMITIVE_LINE;
    std::optional<Rect> boundingRectangle;  // a cache that moving the points does not refresh
    double catmullRomLength = notANumber;
    std::vector<double> segmentLengths;
    std::vector<double> segmentRatios;

    // The points and what describes them, without the index and the caches: what a copy keeps.
    template <typename Self>
    static auto GeometryFields(Self& line) {
        return std::tie(line.type, line.points, line.fill, line.fillScaleX, line.fillScaleY, line.centrex, line.centrey,
                        line.fixed, line.primitiveType);
    }

protected:
    void CopyGeometryTo(LineGeometry& copy) const { GeometryFields(copy) = GeometryFields(*this); }
};

}  // namespace quendral
