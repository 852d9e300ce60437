/*
 * Cuts polygons into triangle shapes and outlines the solid ones, using lists kept for each thread
 * to avoid repeated allocation.
 */
#include "world/physics/shape_building.h"

#include "world/level/ed_line.h"

namespace quendral {

ShapeBuildingLists& ReusedShapeLists() {
    thread_local ShapeBuildingLists lists;
    return lists;
}

void ReserveShapeLists(size_t corners) {
    ShapeBuildingLists& lists = ReusedShapeLists();
    lists.contour.reserve(corners);
    // A polygon of n corners yields n - 2 triangles of three corners each, so 3n is enough.
    lists.corners.reserve(3 * corners);
    lists.strip.reserve(corners);
    lists.pieces.reserve(corners);
}

void AddTriangles(const Body& body, std::span<const Point> contour, const ShapeDef& def,
                  std::vector<PhysShape>& shapes) {
    std::vector<Point>& corners = ReusedShapeLists().corners;
    CutIntoTriangles(contour, corners);
    for (size_t i = 0; i + 3 <= corners.size(); i += 3) {
        // A triangle that the body refuses is skipped, so the list can stay empty.
        if (PhysShape shape = body.AddPolygon(std::span(corners).subspan(i, 3), def)) shapes.push_back(shape);
    }
}

void AddOutlineIfSolid(const Body& body, std::span<const Point> contour, std::span<const PhysShape> triangles) {
    if (!body.IsStatic() || triangles.empty()) return;
    // All the triangles share one definition, so the first speaks for the rest.
    if (!triangles[0].IsSensor() && triangles[0].Filter().collisionCategory != 0) body.AddOutline(contour, triangles);
}

}  // namespace quendral
