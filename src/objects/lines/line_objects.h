// Line objects: the level's floors, walls and other polygons as they take part in play.
#pragma once

#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

struct LineFields {
    int s3dTriListIndex1 = -1;  // the edge strip; the fill is s3dTriListIndex
    int solidEdgeWidth = 0;
    Point pivotPoint;  // a movable line turns about it
    double waterHighestPoint = 0;
    std::string grassName;
    std::vector<Point> staticLinePoints;
    Rect staticLineRectangle;
};

}  // namespace quendral
