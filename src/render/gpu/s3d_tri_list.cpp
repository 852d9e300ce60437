// Prebuilt triangle lists, and the renderer's operations on them.
#include "render/gpu/s3d_tri_list.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/gpu/gpu_resources.h"
#include "render/display_obj_frame.h"
#include "render/gpu/s3d.h"

namespace quendral {
namespace {

// 65535 is 3 * 21845, and a full piece numbers its vertices from 0 to 65534.
constexpr int maxPieceIndices = 65535;  // whole triangles, and within 16 bits
constexpr uint32_t white = 0xffffffff;
// Both depths stay in `vertices`: the GPU vertices are built without z.
constexpr double pointListZ = 0.9;
constexpr double combinedListZ = 0.1;

// The handle of the first entry of s3d::triangleLists. It only rises, so a released handle never names a later list.
int firstHandle = 0;

// Handles count on from the released ones: with `firstHandle` at 10 and four lists after the push,
// the new one is 13.
int Keep(std::unique_ptr<s3dTriList> list) {
    list->CreateAndUploadByteArrays();
    s3d::triangleLists.push_back(std::move(list));
    return firstHandle + Count(s3d::triangleLists) - 1;
}

// Appending or finishing without a start therefore works, and finishing at once yields a handle to
// an empty list.
s3dTriList& ListUnderConstruction() {
    if (!s3d::currentIndieVertexBuffer) s3d::StartCreateDobjVertexBuffer();
    return *s3d::currentIndieVertexBuffer;
}

// Readies the texture and the list for a draw. Null when nothing is to be drawn.
s3dTriList* BeginListDraw(s3dTex* tx, int handle) {
    s3dTriList* list = s3d::GetTriangleList(handle);
    if (list == nullptr || !s3d::CanDraw()) return nullptr;
    s3d::TestDumpCurrentList(tx);
    s3d::SetCurrentTexture();
    // After a lost context this rebuilds the meshes from the list's own arrays.
    list->TestCreateGpuBuffers();
    return list;
}

void DrawMoved(s3dTriList& list, double x, double y, int firstIndex, int numTriangles) {
    Gpu::state.constants.offset = {x, y, 1, 1};
    list.Draw(firstIndex, numTriangles);
    // The batch vertex stage adds the offset too, so one left behind would shift every batch drawn
    // later.
    Gpu::state.constants.offset = {0, 0, 1, 1};
}

}  // namespace

int s3dTriList::NumVertices() const {
    return Count(vertices) / 3;
}

int s3dTriList::NumTriangles() const {
    return Count(indices) / 3;
}

void s3dTriList::AppendVertex(Point position, double z, Point uv) {
    // Both arrays must grow together, because vertex i is read at 3 * i here and at 5 * i in
    // `vertices_extra`.
    vertices.insert(vertices.end(), {position.x, position.y, z});
    vertices_extra.insert(vertices_extra.end(), {uv.x, uv.y, 1, 1, 1});
}

void s3dTriList::Append(std::span<const Point> pts, std::span<const Point> uvs) {
    // Only whole triangles that have both points and coordinates count: 10 points with 8
    // coordinates give 6 vertices.
    const size_t count = std::min(pts.size(), uvs.size()) / 3 * 3;
    for (size_t i = 0; i < count; ++i) {
        // Taken before the vertex is added, when the count equals the number that vertex will get.
        indices.push_back(NumVertices());
        AppendVertex(pts[i], pointListZ, uvs[i]);
    }
    // Without pieces the list counts as not uploaded, so the next draw builds them from the longer
    // arrays.
    pieces.clear();
}

void s3dTriList::CreateAndUploadByteArrays() {
    pieces.clear();
    const int total = NumTriangles() * 3;
    // For 100000 indices `total` is 99999, and the pieces hold 65535 and 34464.
    for (int first = 0; first < total; first += maxPieceIndices) {
        const int count = std::min(maxPieceIndices, total - first);
        // A vertex for every index: then no triangle can reach into another piece.
        std::vector<GpuVertex> pieceVertices(count);
        std::vector<uint16_t> pieceIndices(count);
        for (int i = 0; i < count; ++i) {
            const size_t index = indices[first + i];
            pieceVertices[i] = {static_cast<float>(vertices[3 * index]), static_cast<float>(vertices[3 * index + 1]),
                                static_cast<float>(vertices_extra[5 * index]),
                                static_cast<float>(vertices_extra[5 * index + 1]), white};
            pieceIndices[i] = static_cast<uint16_t>(i);
        }
        pieces.push_back({std::make_shared<GpuMesh>(std::move(pieceVertices), std::move(pieceIndices)), first, count});
    }
}

// The first piece can speak for all, since they are made together. An empty list has no pieces and
// is never counted as uploaded, but rebuilding it makes nothing.
bool s3dTriList::HasBeenUploaded() const {
    return !pieces.empty() && !pieces.front().mesh->IsLost();
}

void s3dTriList::TestCreateGpuBuffers() {
    if (!HasBeenUploaded()) CreateAndUploadByteArrays();
}

void s3dTriList::Draw(int firstIndex, int numTriangles) {
    // `firstIndex` counts indices over the whole list, and each piece draws its overlap with the
    // range. Three triangles from index 65532 end at 65541: the first piece draws its last 3
    // indices and the second its first 6. Capping the count also keeps the multiplication small
    // when a caller passes a huge number.
    const int endIndex = firstIndex + 3 * std::min(numTriangles, NumTriangles());
    for (const Piece& piece : pieces) {
        const int begin = std::max(firstIndex - piece.firstIndex, 0);
        const int end = std::min(endIndex - piece.firstIndex, piece.indexCount);
        if (begin < end) Gpu::Draw(piece.mesh, begin, end - begin);
    }
}

int s3d::MakeIndieTriangleList(std::span<const Point> pts, std::span<const Point> uvs) {
    auto list = std::make_unique<s3dTriList>();
    list->Append(pts, uvs);
    return Keep(std::move(list));
}

void s3d::StartCreateDobjVertexBuffer() {
    currentIndieVertexBuffer = std::make_unique<s3dTriList>();
}

int s3d::CreateDobjVertexBuffer_GetCurrentIndex() {
    // This is where the next append will begin, in the same unit as the `firstIndex` of
    // RenderPreUploadedTriangleList1_WithRange.
    return Count(ListUnderConstruction().indices);
}

void s3d::AppendTriangleListToDobjVertexBuffer(const Matrix3D& matrix, s3dTex*, std::span<const unsigned> indices,
                                               std::span<const double> vertices, std::span<const double> verticesExtra,
                                               const ColorTransform*) {
    s3dTriList& list = ListUnderConstruction();
    // All indices are shifted before any vertex is added, while NumVertices() is still the base of
    // this part.
    for (const unsigned index : indices) list.indices.push_back(list.NumVertices() + index);
    for (size_t i = 0; i < vertices.size() / 3; ++i) {
        const Vector3D p = matrix.TransformPoint({vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]});
        list.AppendVertex({p.x, p.y}, combinedListZ, {verticesExtra[5 * i], verticesExtra[5 * i + 1]});
    }
}

int s3d::FinishCreateDobjVertexBuffer() {
    ListUnderConstruction();
    // The move leaves no list under construction, so a later append starts a new one.
    return Keep(std::move(currentIndieVertexBuffer));
}

s3dTriList* s3d::GetTriangleList(int handle) {
    const int index = handle - firstHandle;
    return HasIndex(triangleLists, index) ? triangleLists[index].get() : nullptr;
}

void s3d::ReleaseTriangleLists() {
    // Must come before the clear, while the number of released lists is still known.
    firstHandle += Count(triangleLists);
    triangleLists.clear();
}

void s3d::RenderPreUploadedTriangleList1(double, double, const Matrix3D& matrix, s3dTex* tx, int handle) {
    s3dTriList* list = BeginListDraw(tx, handle);
    if (list == nullptr) return;
    RotScaleMatrix = matrix;
    UploadRotScaleMatrix();
    list->Draw(0, list->NumTriangles());
    // Batch vertices are already transformed on the CPU and their program applies this matrix as
    // well, so it has to be the identity again before the next batch.
    UploadIdentityRotScaleMatrix();
}

void s3d::RenderPreUploadedTriangleList1_WithRange(double x, double y, const Matrix3D&, s3dTex* tx, int handle,
                                                   int firstIndex, int numTriangles) {
    if (s3dTriList* list = BeginListDraw(tx, handle)) DrawMoved(*list, x, y, firstIndex, numTriangles);
}

void s3d::RenderPreUploadedTriangleList(double x, double y, const Matrix3D&, s3dTex* tx, int handle,
                                        const DisplayObjFrame* frame) {
    s3dTriList* list = frame != nullptr ? BeginListDraw(tx, handle) : nullptr;
    if (list == nullptr) return;
    // The corner goes in xy and the size in zw, as the "uvwrap" stages read them: u from 0.5 to
    // 0.75 gives x = 0.5 and z = 0.25.
    Gpu::state.constants.subRectangle = {frame->u0, frame->v0, frame->u1 - frame->u0, frame->v1 - frame->v0};
    DrawMoved(*list, x, y, 0, list->NumTriangles());
}

}  // namespace quendral
