/*
 * Builds a small mesh, places it in the world and draws its projection. AddVertex keeps three
 * lists of equal length, Transform refills the last two from the first, and Render reads only the
 * screen points, so Transform has to run after the last vertex and before drawing.
 */
#include "objects/core/obj_3d.h"

#include "flow/game.h"
#include "objects/core/camera.h"
#include "platform/display/graphics.h"

namespace quendral {
namespace {

constexpr double designUnitsPerModelUnit = 30;

}  // namespace

void Obj3D::AddVertex(double x, double y, double z) {
    const Vector3D point{x, y, z};
    vertices.push_back(point * designUnitsPerModelUnit);
    // Placeholders, still unscaled: x = 2 is stored as 60 in `vertices` but as 2 here.
    transformedVertices.push_back(point);
    screenVertices.push_back(point);
}

void Obj3D::Transform(const Matrix3D* matrix) {
    for (size_t i = 0; i < vertices.size(); ++i) {
        // `pos` is added after the matrix, so it is neither turned nor scaled.
        transformedVertices[i] = (matrix ? matrix->TransformPoint(vertices[i]) : vertices[i]) + pos;
        screenVertices[i] = PerspectiveTransform(transformedVertices[i]);
    }
}

Vector3D Obj3D::PerspectiveTransform(const Vector3D& point) {
    Camera& camera = Game::camera;
    camera.PerspectiveTransform(point.x, point.y, point.z);
    return {camera.transformX, camera.transformY, camera.transformZ};
}

void Obj3D::Render(Graphics& surface) const {
    std::vector<Point> corners;
    for (const Vector3D& vertex : screenVertices) corners.push_back({vertex.x, vertex.y});
    std::vector<int> indices;
    for (const Obj3D_Triangle& triangle : triangles)
        indices.insert(indices.end(), {triangle.v0, triangle.v1, triangle.v2});

    surface.LineStyle(1, 0x000000);
    surface.BeginFill(0xffffff);
    surface.DrawTriangles(corners, indices);
    surface.EndFill();
}

}  // namespace quendral
