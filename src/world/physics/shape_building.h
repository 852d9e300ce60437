// What bodies from lines and bodies from definitions share.
#pragma once

#include <span>
#include <vector>

#include "world/definitions/phys_obj_material.h"
#include "world/physics/physics_base.h"

namespace quendral {

// The source is a line material or a definition's shape: both name the six filter values alike.
template <typename Source>
ShapeDef MakeShapeDef(const Source& source, const PhysObj_Material& material) {
    return {.material = material.MakePhysMaterial(),
            .filter = {source.collisionCategory, source.collisionMask, source.sensorCategory, source.sensorMask,
                       source.fluidCategory, source.fluidMask},
            .isSensor = source.sensorCategory != 0,
            .isFluid = source.fluidCategory != 0,
            .fluidProperties = source.fluidCategory != 0 ? PhysicsBase::fluidProperties : FluidProperties(),
            .materialName = material.name};
}

// Lists kept from shape to shape on this thread, so that building shapes allocates nothing once they have grown.
struct ShapeBuildingLists {
    std::vector<Point> contour;
    std::vector<Point> corners;  // of the triangles that a contour is cut into
    std::vector<Point> strip;    // the starts of a strip's segments
    std::vector<PhysShape> pieces;
};
ShapeBuildingLists& ReusedShapeLists();

// Grows them to hold what a polygon or strip of so many corners needs.
void ReserveShapeLists(size_t corners);

// Adds a simple polygon as triangles, leaving out slivers, and appends them to `shapes`. Logs a contour that cannot be
// cut.
void AddTriangles(const Body& body, std::span<const Point> contour, const ShapeDef& def,
                  std::vector<PhysShape>& shapes);

// Gives a solid polygon of a static body its outline, so that cars slide along it.
void AddOutlineIfSolid(const Body& body, std::span<const Point> contour, std::span<const PhysShape> triangles);

}  // namespace quendral
