#pragma once

#include <span>

#include "platform/core/geometry.h"

namespace quendral {

class GameObj;

// Builds and draws the ground of a side-view level: a textured strip along the top of a line, and a fill below it.
// Every draw takes the frames that the level's background names.
class GameObjPolyRenderer {
public:
    static constexpr double surface_height = 64;
    // How far an open line's ground reaches above and below the line.
    static constexpr double surface_stripRise = surface_height - 30;  // the strip's drop below the line is the rest
    static constexpr double surface_fillDrop = 900;

    // Point lists and quads. An open line must never turn back to the left: the first function then hides its object,
    // and the last gives false.
    static void PreRenderPhysicsLineObject_Surface_PointsList(GameObj& go);
    static void PreRenderPhysicsLineObject_SurfacePoly_PointsList(GameObj& go);
    static bool PreRenderPhysicsLineObject_Surface_PointsList_FromEditor(GameObj& go, std::span<const Point> points,
                                                                         double zoom);

    // On the GPU. All the geometry is uploaded once.
    static void PreRenderPhysicsLineObject_Surface_Gpu(GameObj& go);
    static void PreRenderPhysicsLineObject_SurfacePoly_Gpu(GameObj& go);
    static void RenderPhysicsLineObject_Surface_Gpu(GameObj& go);
    static void RenderPhysicsLineObject_SurfacePoly_Gpu(GameObj& go);

    // Into the object's bitmap target, if it has one. Only the first follows the camera's zoom.
    static void RenderPhysicsLineObject_Surface_PointsList(GameObj& go);
    static void RenderPhysicsLineObject_Surface_PointsList_Inner(GameObj& go, double offsetX, double offsetY);
    static void RenderPhysicsLineObject_SurfacePoly_PointsList(GameObj& go);
};

}  // namespace quendral
