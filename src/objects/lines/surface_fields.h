// The ground of a side-view level: a strip along the line, and a fill below it. Points are in the world.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class Shape;

// Textured quads, as two triangles each.
struct SurfaceMesh {
    std::vector<Point> vertices;
    std::vector<int> indices;
    std::vector<Point> uvtData;
};

struct SurfaceFields {
    std::vector<Point> surfacePointsList0;  // the strip's top
    std::vector<Point> surfacePointsList1;  // the strip's bottom
    std::vector<Point> surfacePointsList2;  // the fill's top and bottom; a polygon has neither
    std::vector<Point> surfacePointsList3;
    std::vector<Point> surfacePointsList4;  // the outline of a polygon's fill
    SurfaceMesh stripMesh;
    SurfaceMesh fillMesh;

    // Handles of prebuilt triangle lists.
    std::vector<int> surfaceSegmentList0;  // the strip
    std::vector<int> surfaceSegmentList1;  // the fill

    // Prebuilt vector shapes, for a bitmap target.
    std::shared_ptr<Shape> fillScreenMC;
    std::shared_ptr<Shape> fillScreenMCMiniMap;
    std::vector<std::shared_ptr<Shape>> fillScreenMCList;
    std::vector<std::shared_ptr<Shape>> fillScreenMCListMiniMap;
};

}  // namespace quendral
