#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/matrix3d.h"

namespace quendral {

class Graphics;

struct Obj3D_Triangle {
    int v0 = 0;
    int v1 = 0;
    int v2 = 0;
    std::uint32_t col = 0;
};

// A small mesh, projected by the game's camera and drawn as white triangles with black outlines, unsorted.
class Obj3D {
public:
    // The point is in model units, each 30 design units long.
    void AddVertex(double x, double y, double z);
    void AddTriangle(int i0, int i1, int i2, std::uint32_t colour = 0) { triangles.push_back({i0, i1, i2, colour}); }
    void AddUV(double u, double v) { uvs.insert(uvs.end(), {u, v}); }
    void SetColor(std::uint32_t colour) { color = colour; }
    void SetPos(double x, double y, double z) { pos = {x, y, z}; }
    void SetRot(double x, double y, double z) { rot = {x, y, z}; }

    // Applies the matrix, if any, then `pos`, and projects the result.
    void Transform(const Matrix3D* matrix = nullptr);
    // The place on the screen, and the depth seen from the camera.
    static Vector3D PerspectiveTransform(const Vector3D& point);
    void Render(Graphics& surface) const;

    std::vector<Vector3D> vertices;
    std::vector<Vector3D> transformedVertices;
    std::vector<Vector3D> screenVertices;
    std::vector<Obj3D_Triangle> triangles;
    Vector3D pos{0};

    // Neither Transform nor Render uses these.
    Vector3D rot{0};
    std::uint32_t color = 0xffffff;
    std::vector<double> uvs;
};

}  // namespace quendral
