// The pending batch. Vertices are transformed here and carry their own colour, so any run of draws with one texture,
// program and blend mode costs one GPU draw.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/core/numbers.h"
#include "platform/gpu/gpu_resources.h"
#include "render/gpu/s3d.h"

namespace quendral {
namespace {

// Each channel is 127, which the batch vertex stage doubles to 254/255, just short of 1. An
// explicit multiplier of 1 packs as 128 instead.
constexpr uint32_t neutralColour = 0x7f7f7f7f;
// Carried by lines and trapeziums. Under "colormul" it doubles to 2, about twice what a null
// transform gives.
constexpr uint32_t white = 0xffffffff;
// Two triangles that share the diagonal 1-2. The first three entries are plainly 0, 1, 2, so
// RenderTriangleList borrows them for a lone triangle.
constexpr std::array<unsigned, 6> quadIndices{0, 1, 2, 1, 3, 2};

// Only the first `numVertices` and `numIndices` entries are pending; whatever lies beyond is left
// over from earlier batches. With at most 16384 vertices, 16-bit indices reach them all.
GpuVertex pendingVertices[s3d::batchCapacity];
uint16_t pendingIndices[s3d::batchCapacity];
size_t numVertices = 0;
size_t numIndices = 0;

// A multiplier of 0.5 gives 64, and 2 gives 256, which is capped at 255. Zero, negative and NaN
// multipliers fail the comparison and give 0.
uint32_t ColourByte(double multiplier) {
    return multiplier > 0 ? ToInt(std::min(multiplier * 128, 255.0)) : 0;
}

// Red sits in the lowest byte and alpha in the highest: alpha 1 with the other three at 0.5 packs
// as 0x80404040.
uint32_t PackColour(const ColorTransform* ct) {
    if (ct == nullptr) return neutralColour;
    return ColourByte(ct->alphaMultiplier) << 24 | ColourByte(ct->blueMultiplier) << 16 |
           ColourByte(ct->greenMultiplier) << 8 | ColourByte(ct->redMultiplier);
}

GpuVertex Vertex(double x, double y, double u, double v, uint32_t colour) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(u), static_cast<float>(v), colour};
}

// The part must fit an empty batch.
template <typename VertexAt>
void Append(size_t vertexCount, const VertexAt& vertexAt, std::span<const unsigned> indices) {
    // Flushing comes before anything is written, so a part is never split: with 16383 vertices
    // pending, a quad would make 16387, so it starts a new batch. DumpCurrentList empties the
    // batch only while CanDraw() holds, so callers must check that first or the writes could run
    // past the arrays.
    if (numVertices + vertexCount > s3d::batchCapacity || numIndices + indices.size() > s3d::batchCapacity) {
        s3d::DumpCurrentList();
    }
    // Indices go first, while `numVertices` is still the base of this part: with 100 vertices
    // pending, index 2 becomes 102.
    for (const unsigned index : indices) pendingIndices[numIndices++] = static_cast<uint16_t>(numVertices + index);
    for (size_t i = 0; i < vertexCount; ++i) pendingVertices[numVertices++] = vertexAt(i);
}

// The corners are top-left, top-right, bottom-left and bottom-right.
void AppendQuad(s3dTex* tx, const std::array<GpuVertex, 4>& corners) {
    if (!s3d::CanDraw()) return;
    s3d::TestDumpCurrentList(tx);
    Append(
        corners.size(), [&](size_t i) { return corners[i]; }, quadIndices);
}

void AppendQuad(s3dTex* tx, const std::array<Point, 4>& at, Point uv0, Point uv1, uint32_t colour) {
    AppendQuad(tx, {Vertex(at[0].x, at[0].y, uv0.x, uv0.y, colour), Vertex(at[1].x, at[1].y, uv1.x, uv0.y, colour),
                    Vertex(at[2].x, at[2].y, uv0.x, uv1.y, colour), Vertex(at[3].x, at[3].y, uv1.x, uv1.y, colour)});
}

// The texture's format is part of the program's name, so a change of format alone can switch
// programs and end a batch. With "normal" chosen, a texture in the `compressed` format asks for
// "normal_compressed_opaque".
void ChooseShader(s3dState& state, const s3dTex* tx) {
    const std::string_view suffix = tx != nullptr ? s3dShader::Suffix(tx->format) : "";
    std::string& fullName = state.shaderFullName;
    // Compared in pieces, because this runs at every draw and building the name would cost a copy.
    // The size test makes prefix and suffix meet exactly.
    const bool same = fullName.size() == state.shaderName.size() + suffix.size() &&
                      fullName.starts_with(state.shaderName) && fullName.ends_with(suffix);
    if (same && state.shader != nullptr) return;

    fullName.assign(state.shaderName).append(suffix);
    auto found = s3d::shaderDictionary.find(fullName);
    // InitPrograms must have registered "normal" by now, as this second lookup is not checked.
    // `fullName` keeps the name asked for, so an unknown one is not searched for again at the next
    // draw.
    if (found == s3d::shaderDictionary.end()) found = s3d::shaderDictionary.find("normal");
    state.shader = found->second;
    state.shader_updated = true;
}

bool IsSameTexture(const s3dTex* a, const s3dTex* b) {
    return a == b || (a != nullptr && b != nullptr && a->id == b->id);
}

}  // namespace

void s3d::TestDumpCurrentList(s3dTex* tx) {
    if (!CanDraw()) return;
    s3dState& state = currentState;
    ChooseShader(state, tx);
    // The pending vertices belong to the old program, blend mode and texture, so they have to be
    // drawn before any of the three is replaced below.
    if (state.shader_updated || state.blendMode_updated || !IsSameTexture(tx, state.tx)) DumpCurrentList();

    // Reading a flag also lowers it; left raised, it would flush at every draw. BLENDMODE_NONE
    // still ends the batch but leaves the blend factors alone.
    if (std::exchange(state.shader_updated, false)) Gpu::state.program = state.shader->program;
    if (std::exchange(state.blendMode_updated, false) && state.blendMode != BLENDMODE_NONE) {
        Gpu::state.blend = state.blendMode == BLENDMODE_ALPHA ? GpuBlend::alpha : GpuBlend::replace;
    }
    state.tx = tx;
}

void s3d::DumpCurrentList() {
    if (!CanDraw()) return;
    const std::span vertices(pendingVertices, numVertices);
    const std::span indices(pendingIndices, numIndices);
    // This resets only the counts. The spans keep their sizes and the arrays their contents, so
    // both can still be drawn below.
    DiscardCurrentList();
    if (vertices.empty() || indices.empty()) return;

    SetCurrentTexture();
    // The batch programs place vertices as a joinable draw's must.
    if (useRingOfBuffers) return Gpu::Draw(vertices, indices, true);
    // The mesh gets copies, because the next batch overwrites the pending arrays.
    Gpu::Draw(std::make_shared<GpuMesh>(std::vector(vertices.begin(), vertices.end()),
                                        std::vector(indices.begin(), indices.end())),
              0, Count(indices));
}

void s3d::DiscardCurrentList() {
    numVertices = 0;
    numIndices = 0;
}

void s3d::RenderTriangleList(const Matrix3D& matrix, s3dTex* tx, std::span<const unsigned> indices,
                             std::span<const double> vertices, std::span<const double> verticesExtra,
                             const ColorTransform* ct) {
    if (!CanDraw()) return;
    TestDumpCurrentList(tx);

    const uint32_t colour = PackColour(ct);
    // The matrix is stored by columns. The result's z is not computed, though the input's z still
    // counts towards x and y. With a scale of 2 and the origin at (10, 20), the point (3, 4, 0)
    // lands on (16, 28).
    const glm::dvec4 &xAxis = matrix.m[0], &yAxis = matrix.m[1], &zAxis = matrix.m[2], &origin = matrix.m[3];
    const auto vertexAt = [&](size_t i) {
        const double* p = &vertices[3 * i];
        const double* uv = &verticesExtra[5 * i];
        return Vertex(p[0] * xAxis.x + p[1] * yAxis.x + p[2] * zAxis.x + origin.x,
                      p[0] * xAxis.y + p[1] * yAxis.y + p[2] * zAxis.y + origin.y, uv[0], uv[1], colour);
    };
    const size_t vertexCount = vertices.size() / 3;
    if (vertexCount <= batchCapacity && indices.size() <= batchCapacity) return Append(vertexCount, vertexAt, indices);

    // Too large for any batch: triangle by triangle, it can be cut anywhere.
    for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
        // Each triangle brings its own three vertices, so Append may flush between any two. From
        // an empty batch, 30000 indices make 10000 triangles: 5461 fill the first batch and 4539
        // go into the second. One or two indices left at the end are ignored.
        Append(
            3, [&](size_t corner) { return vertexAt(indices[first + corner]); }, std::span(quadIndices).first(3));
    }
}

void s3d::RenderTriangleListMatrix3d(const Matrix3D& matrix, s3dTex* tx, std::span<const unsigned> indices,
                                     std::span<const double> vertices, std::span<const double> verticesExtra,
                                     const ColorTransform* ct) {
    RenderTriangleList(matrix, tx, indices, vertices, verticesExtra, ct);
}

void s3d::RenderRectangle(const Matrix3D& matrix, s3dTex* tx, double x, double y, double w, double h, double, double u0,
                          double v0, double u1, double v1) {
    RenderRectangle_Color(matrix, tx, x, y, w, h, u0, v0, u1, v1);
}

void s3d::RenderRectangle_Color(const Matrix3D& matrix, s3dTex* tx, double x, double y, double w, double h, double u0,
                                double v0, double u1, double v1, const ColorTransform* ct) {
    RenderQuad_Color(matrix, tx, x, y, x + w, y, x, y + h, x + w, y + h, u0, v0, u1, v1, ct);
}

void s3d::RenderQuad_Color(const Matrix3D&, s3dTex* tx, double x0, double y0, double x1, double y1, double x2,
                           double y2, double x3, double y3, double u0, double v0, double u1, double v1,
                           const ColorTransform* ct) {
    AppendQuad(tx, {{{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}}}, {u0, v0}, {u1, v1}, PackColour(ct));
}

void s3d::RenderLine(s3dTex* tx, double x, double y, double x1, double y1, double u0, double v0, double u1, double v1) {
    // Measured straight down and not across the segment, so the band is about 1.4 units thick at
    // 45 degrees and has no area when the segment is vertical.
    constexpr double height = 2;
    AppendQuad(tx, {{{x, y}, {x1, y1}, {x, y + height}, {x1, y1 + height}}}, {u0, v0}, {u1, v1}, white);
}

void s3d::RenderLineA(s3dTex* tx, double x, double y, double x1, double y1, double u0, double v0, double u1,
                      double v1) {
    constexpr double halfWidth = 2;
    // A quarter turn back from the segment's direction. From (0, 0) to (10, 0) the angle is -90
    // degrees and `side` is (0, -2), so v0 lies along y = 2 and v1 along y = -2.
    const double across = std::atan2(y1 - y, x1 - x) - halfPi;
    const Point side = Point{std::cos(across), std::sin(across)} * halfWidth;
    const Point start{x, y};
    const Point end{x1, y1};
    AppendQuad(tx, {start - side, end - side, start + side, end + side}, {u0, v0}, {u1, v1}, white);
}

void s3d::RenderHorizLine(s3dTex* tx, double x, double y, double x1, double, double u0, double v0, double u1, double v1,
                          int height) {
    AppendQuad(tx, {{{x, y}, {x1, y}, {x, y + height}, {x1, y + height}}}, {u0, v0}, {u1, v1}, white);
}

void s3d::RenderTrapezium(s3dTex* tx, double x0a, double x0b, double x1a, double x1b, double y0, double y1, double u0a,
                          double u0b, double u1a, double u1b, double v0, double v1) {
    // The parameter names pair up differently: in `x0b` the digit is the side and the letter the
    // row, while in `u0b` the digit is the row and the letter the side.
    AppendQuad(tx, {Vertex(x0a, y0, u0a, v0, white), Vertex(x1a, y0, u0b, v0, white), Vertex(x0b, y1, u1a, v1, white),
                    Vertex(x1b, y1, u1b, v1, white)});
}

}  // namespace quendral
