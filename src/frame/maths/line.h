#pragma once

#include "platform/core/geometry.h"

namespace quendral {

// A segment with what is derived from it. Along a clockwise polygon the normal points outward.
struct Line {
    Line(double x0, double y0, double x1, double y1);

    void CalcNormal();
    void CalcBoundingRect();

    double x0, y0;
    double x1, y1;
    double nx = 0, ny = 0;
    double dir = 0;
    double normalDir = 0;
    double length = 0;
    double dx = 0, dy = 0;
    double udx = 0, udy = 0;
    Rect boundingRect;  // one unit larger than the extent, so that it contains both ends
};

}  // namespace quendral
