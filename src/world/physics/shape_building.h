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

// Adds a simple polygon as triangles, leaving out slivers, and appends them to `shapes`. Logs a contour that cannot be
// cut.
void AddTriangles(const Body& body, std::span<const Point> contour, const ShapeDef& def,
                  std::vector<PhysShape>& shapes);

// Gives a solid polygon of a static body its outline, so that cars slide along it.
void AddOutlineIfSolid(const Body& body, std::span<const Point> contour, std::span<const PhysShape> triangles);

}  // namespace quendral
