// Tests on a closed contour, whose last point joins its first.
#pragma once

#include <span>

#include "platform/core/geometry.h"

namespace quendral {

inline double Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

inline double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// Positive for a contour that runs clockwise on the screen.
double SignedArea(std::span<const Point> contour);

inline bool IsClockwise(std::span<const Point> contour) {
    return SignedArea(contour) > 0;
}

// No edge crosses or touches another, except its two neighbours at their shared corners.
bool IsSimple(std::span<const Point> contour);

}  // namespace quendral
