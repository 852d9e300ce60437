#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class GpuMesh;

// Triangles that keep their shape, with GPU buffers of their own. The arrays have the form that
// s3d::RenderTriangleList takes, and stay so that the buffers can be made again after a lost context.
class s3dTriList {
public:
    // Three points and three texture coordinates a triangle.
    void Append(std::span<const Point> pts, std::span<const Point> uvs);
    void AppendVertex(Point position, double z, Point uv);

    void CreateAndUploadByteArrays();
    void TestCreateGpuBuffers();
    bool HasBeenUploaded() const;

    // Draws with the GPU's current state. The range is cut to the list.
    void Draw(int firstIndex, int numTriangles);

    int NumVertices() const;
    int NumTriangles() const;

    std::vector<unsigned> indices;
    std::vector<double> vertices;
    std::vector<double> vertices_extra;

private:
    // As many of the list's triangles, in order, as 16-bit indices can serve.
    struct Piece {
        std::shared_ptr<GpuMesh> mesh;
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<Piece> pieces;
};

}  // namespace quendral
