/*
 * Keeps one outline in two forms, points and the lines between them, along with its bounds, labels
 * and curve length. The constructor supplies the first point, AddLine adds a line and its end
 * point, and Finish comes last. The lists are public, so code that edits one directly has to keep
 * the other and the bounds in step.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/maths/line.h"
#include "platform/core/numbers.h"

namespace quendral {

class BitmapData;

// A polyline or polygon for the collision passes. Level lines are another record: EdLine.
class Poly {
public:
    static constexpr int polytype_PATH = 0;
    static constexpr int polytype_WALL = 1;
    static constexpr int polytype_TRIGGER = 2;
    static constexpr int polytype_ZONE = 3;
    static constexpr int polytype_OVERLAY = 4;
    static constexpr int polytype_FLOOR = 5;
    static constexpr int polytype_CEILING = 6;

    Poly(std::string name, int type, double x, double y);

    static Poly MakeSplineFromPointList(std::span<const Point> points);
    // The result points at the caller's own polys, in list order; entries must not be null.
    static std::vector<Poly*> FindAllByType(int type, std::span<Poly* const> list);
    static Poly* FindByName(std::string_view name, std::span<Poly* const> list);
    // The first match wins; -1 means none.
    static int FindIndexByName(std::string_view name, std::span<Poly* const> list);

    // The start is expected to be the last point so far, as only the end joins pointList.
    void AddLine(double x0, double y0, double x1, double y1);
    void Finish(bool close);

    // Moves the first point to the origin. The bounding rectangles stay where they were.
    void OffsetFromStartPoint();

    // The open curve through all the points; it needs four of them.
    static Point PointOnCurve(double t, Point p0, Point p1, Point p2, Point p3);
    Point GetPointOnCatmullRom(double t) const;
    void CalculateCatmullRomLength();
    void DrawCatmullRom(BitmapData& target, std::uint32_t colour, double xoff, double yoff) const;

    int GetNumPoints() const { return Count(pointList); }
    int GetNumLines() const { return Count(lineList); }
    // A bad index throws std::out_of_range.
    const Line& GetLine(int index) const { return lineList.at(index); }
    Point GetPoint(int index) const { return pointList.at(index); }
    // Line i starts at point i, so the last point of an open outline has no normal and the call
    // throws.
    Point GetPointNormal(int index) const { return {GetLine(index).nx, GetLine(index).ny}; }
    double GetCatmullRomLength() const { return catmullRomLength; }

    // Empty until the first line is added.
    std::optional<Rect> boundingRectangle;
    bool active = true;
    int type;
    std::string name;
    std::vector<Line> lineList;
    std::vector<Point> pointList;
    std::function<void()> hitCallback;
    int iparam0 = 0;
    std::string typeName;
    std::string subTypeName;
    bool closed = false;
    // Stays 0 until CalculateCatmullRomLength is called.
    double catmullRomLength = 0;

private:
    void Append(const Line& line);
};

}  // namespace quendral
