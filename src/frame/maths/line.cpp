/*
 * Derives a segment's direction, normal and bounds from its ends in the constructor; after an end
 * is moved, CalcNormal and CalcBoundingRect have to be called again.
 */
#include "frame/maths/line.h"

#include "frame/utils.h"

namespace quendral {

Line::Line(double x0, double y0, double x1, double y1) : x0(x0), y0(y0), x1(x1), y1(y1) {
    CalcNormal();
    CalcBoundingRect();
}

void Line::CalcNormal() {
    dx = x1 - x0;
    dy = y1 - y0;
    length = Point{dx, dy}.Length();
    // Two equal ends give direction 0, so the normal is still a unit vector.
    dir = std::atan2(dy, dx);
    udx = std::cos(dir);
    udy = std::sin(dir);
    normalDir = dir - halfPi;
    nx = std::cos(normalDir);
    ny = std::sin(normalDir);
}

void Line::CalcBoundingRect() {
    boundingRect = Utils::RectangleFromCoords(x0, y0, x1, y1);
}

}  // namespace quendral
