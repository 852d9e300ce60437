// Searches and changes on lists of points, for level lines and collision outlines alike. Lengths are world units, and
// a search that finds nothing gives -1.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/numbers.h"

namespace quendral {

// How near the pointer must be.
inline constexpr double pointReach = 3;
inline constexpr double edgeReach = 2;

struct LinePoint {
    int line = -1;
    int point = -1;
};

int FindPointNear(std::span<const Point> points, Point at, double reach);

// The first point of the first segment within `reach` of `at`. The closing segment does not count.
int FindOpenSegmentAt(std::span<const Point> points, Point at, double reach = edgeReach);

template <typename Line, typename Test>
int FindLine(const std::vector<std::shared_ptr<Line>>& lines, Test test) {
    const auto found = std::ranges::find_if(lines, [&](const auto& line) { return test(*line); });
    return found != lines.end() ? static_cast<int>(found - lines.begin()) : -1;
}

template <typename Line>
int FindLineByEdge(const std::vector<std::shared_ptr<Line>>& lines, Point at) {
    return FindLine(lines, [&](const Line& line) { return line.PointOnLine(at.x, at.y, edgeReach); });
}

template <typename Line>
int FindLineByPoint(const std::vector<std::shared_ptr<Line>>& lines, Point at) {
    return FindLine(lines, [&](const Line& line) { return FindPointNear(line.points, at, pointReach) >= 0; });
}

template <typename Line>
LinePoint FindLastPointNear(const std::vector<std::shared_ptr<Line>>& lines, Point at, double reach) {
    for (int line = Count(lines) - 1; line >= 0; --line) {
        for (int point = lines[line]->GetNumPoints() - 1; point >= 0; --point) {
            if ((lines[line]->points[point] - at).Length() < reach) return {line, point};
        }
    }
    return {};
}

// Then removes every line that has no points, and says whether there was one.
template <typename Line>
bool RemovePoint(std::vector<std::shared_ptr<Line>>& lines, LinePoint which) {
    std::vector<Point>& points = lines[which.line]->points;
    points.erase(points.begin() + which.point);
    return std::erase_if(lines, [](const auto& line) { return line->points.empty(); }) > 0;
}

// From one index forward to another, going on from the last point to the first. Both ends are included.
std::vector<Point> PointsBetween(std::span<const Point> points, int from, int to);

// Drops each point that is nearer than the distance to the last one kept.
std::vector<Point> Thinned(std::span<const Point> points, double minDistance);

// Adds the midpoints of the segments that start at `first` and up to before `last`. The closing one starts at the end.
std::vector<Point> Subdivided(std::span<const Point> points, int first, int last);

// Both make an upright box of two to four points, whose top edge runs from the first to the second at the first's
// height. Any other number of points is left alone.
void Rectangularize(std::vector<Point>& points);
void Squareize(std::vector<Point>& points);

// Moves the points within 100 units up or down, away from `at`.
void PushApart(std::span<Point> points, Point at);

// "x,y, x,y" from the origin, in whole units: what the definition file has for a polygon.
std::string VerticesText(std::span<const Point> points, Point origin);

// A scale or turn about the press. It always starts from the points as they were then, so errors do not add up.
struct ShapeDrag {
    Point centre;
    std::vector<Point> positions;

    // Neither changes a list that has gained or lost points since the press.
    void Scale(std::span<Point> points, double factor) const;
    void Rotate(std::span<Point> points, double radians) const;
};

}  // namespace quendral
