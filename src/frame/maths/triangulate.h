#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

// Ear clipping of a simple polygon given in either orientation.
class Triangulate {
public:
    static constexpr double EPSILON = 1e-10;  // the least doubled area of an ear

    // Three points a triangle, each clockwise on the screen; nothing when the contour cannot be cut.
    static std::optional<std::vector<Point>> process(std::span<const Point> contour);
    // The same into `triangles`, which keeps its room; false and empty when the contour cannot be cut.
    static bool process(std::span<const Point> contour, std::vector<Point>& triangles);

    // Positive for a contour that runs clockwise on the screen.
    static double area(std::span<const Point> contour);

    // The boundary counts as inside.
    static bool insideTriangle(Point a, Point b, Point c, Point p);
};

}  // namespace quendral
