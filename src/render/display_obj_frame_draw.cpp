// Drawing a frame. A placement takes frame pixels, counted from the frame's top-left corner, to the screen.
#include <cmath>

#include "platform/display/bitmap_data.h"
#include "platform/display/graphics.h"
#include "render/display_obj_frame.h"
#include "render/gpu/s3d.h"

namespace quendral {
namespace {

// A scale of exactly 0 would collapse the matrix so that it has no inverse. With 0.001 instead, a
// frame 100 pixels wide shrinks to a tenth of a pixel. Negative and tiny scales pass unchanged.
double NonZero(double scale) {
    return scale == 0 ? 0.001 : scale;
}

Matrix MirroredAbout(double x, Matrix placement) {
    // Negating x and then adding 2x keeps the vertical line at x in place: a point at x + 5 goes
    // to -x - 5, and then to x - 5.
    return placement.Scale(-1, 1).Translate(2 * x, 0);
}

// A quad's corners have a z of 1.
Matrix Flattened(const Matrix3D& matrix) {
    // glm stores columns, so m[2] is what z contributes and m[3] is the translation. With z fixed
    // at 1 the two simply add up: 5 in m[2].x and 100 in m[3].x give a tx of 105. The z and w rows
    // are dropped, so no perspective survives.
    const glm::dmat4& m = matrix.m;
    return {m[0].x, m[0].y, m[1].x, m[1].y, m[2].x + m[3].x, m[2].y + m[3].y};
}

Matrix3D To3D(const Matrix& placement) {
    // The sixteen numbers are given column by column. The third column passes z through unchanged.
    return {glm::dmat4(placement.a, placement.b, 0, 0, placement.c, placement.d, 0, 0, 0, 0, 1, 0, placement.tx,
                       placement.ty, 0, 1)};
}

bool IsFinite(const Matrix& m) {
    // Any NaN or infinity among the six makes the sum non-finite, and opposite infinities add up
    // to NaN.
    return std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty);
}

}  // namespace

Matrix DisplayObjFrame::Placement(double x, double y, double scale, double rot) const {
    // The order matters. The offset comes first, so that turning and scaling happen about the
    // registration point, and the position comes last, so that it is not scaled. With an xoffset
    // of -10, a scale of 2, no rotation and an x of 100, the left edge lands at 80. Unset offsets
    // make the matrix NaN, which IsFinite catches before anything is drawn.
    return Matrix().Translate(xoffset, yoffset).Rotate(rot).Scale(scale, scale).Translate(x, y);
}

// The fork between the two ways of drawing. The bitmap path needs a colour transform by value, so
// null becomes a default one, while the GPU path passes the pointer on. `smooth` affects the
// bitmap path only.
void DisplayObjFrame::Draw(BitmapData* target, const Matrix& placement, const ColorTransform* ct, bool smooth) {
    if (target != nullptr) {
        DrawBitmap(
            target,
            {.matrix = placement, .colorTransform = ct != nullptr ? *ct : ColorTransform{}, .smoothing = smooth});
    } else if (IsDrawable() && IsFinite(placement)) {
        s3d::RenderTriangleList(To3D(placement), s3dTexture.get(), indices, vertices, vertices_extra, ct);
    }
}

void DisplayObjFrame::DrawBitmap(BitmapData* target, const DrawOptions& options) {
    // The target is tested here as well, because the blend-mode and clipping methods call this
    // directly, without going through Draw. For them a null target means that nothing is drawn,
    // not a switch to the GPU.
    if (target == nullptr || !IsFinite(options.matrix)) return;
    if (const BitmapData* bitmap = GetBitmapData()) target->Draw(*bitmap, options);
}

void DisplayObjFrame::RenderAt(BitmapData* target, double x, double y) {
    RenderAtRot(target, x, y);
}

void DisplayObjFrame::RenderAtXFlip(BitmapData* target, double x, double y) {
    RenderAtRot_Xflip(target, x, y);
}

void DisplayObjFrame::RenderAtRotScaled(BitmapData* target, double x, double y, double scale, double rot,
                                        const ColorTransform* ct, bool smooth) {
    Draw(target, Placement(x, y, NonZero(scale), rot), ct, smooth);
}

void DisplayObjFrame::RenderAtRotScaled_Xflip(BitmapData* target, double x, double y, double scale, double rot,
                                              const ColorTransform* ct, bool smooth) {
    // Mirroring the finished placement also reverses the visible turn: a `rot` of 0.5 looks like
    // -0.5 applied to mirrored art.
    Draw(target, MirroredAbout(x, Placement(x, y, scale, rot)), ct, smooth);
}

void DisplayObjFrame::RenderAtRotScaled_Offset(BitmapData* target, double x, double y, double dx, double dy,
                                               double scale, double rot, const ColorTransform* ct, bool smooth) {
    // The shift is applied ahead of the placement, so it is turned and scaled with the art: a dx
    // of 5 at scale 2, unturned, moves it by 10.
    Draw(target, Matrix().Translate(dx, dy).Concat(Placement(x, y, NonZero(scale), rot)), ct, smooth);
}

void DisplayObjFrame::RenderAtRotScaledQuality(BitmapData* target, double x, double y, double scale, double rot,
                                               const ColorTransform* ct, bool smooth) {
    RenderAtRotScaled(target, x, y, scale, rot, ct, smooth);
}

void DisplayObjFrame::RenderAtRot(BitmapData* target, double x, double y, double rot, const ColorTransform* ct,
                                  bool smooth) {
    RenderAtRotScaled(target, x, y, 1, rot, ct, smooth);
}

void DisplayObjFrame::RenderAtRot_Xflip(BitmapData* target, double x, double y, double rot, const ColorTransform* ct,
                                        bool smooth) {
    RenderAtRotScaled_Xflip(target, x, y, 1, rot, ct, smooth);
}

// Ignores the target and the smoothing, so the quad goes to the list even when a target is given.
// It repeats Draw's checks because it bypasses Draw.
void DisplayObjFrame::AppendToVertexBufferRotScaled(BitmapData*, double x, double y, double scale, double rot,
                                                    const ColorTransform* ct, bool) {
    const Matrix placement = Placement(x, y, NonZero(scale), rot);
    if (!IsDrawable() || !IsFinite(placement)) return;
    s3d::AppendTriangleListToDobjVertexBuffer(To3D(placement), s3dTexture.get(), indices, vertices, vertices_extra, ct);
}

void DisplayObjFrame::RenderAtMatrix3D(BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct) {
    // The inverse scale brings frame pixels to design units before the matrix sees them: at a
    // `modifierScale` of 2, an offset of 20 enters as 10.
    Draw(target, Placement(0, 0, modifierOneOverScale, 0).Concat(Flattened(matrix)), ct, true);
}

void DisplayObjFrame::RenderAtMatrix3d(BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct) {
    RenderAtMatrix3D(target, matrix, ct);
}

void DisplayObjFrame::RenderAtMatrix3D_Vector(BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct) {
    // A scale of 1 leaves frame pixels as they are, and only the offset is added ahead of the
    // matrix.
    Draw(target, Placement(0, 0, 1, 0).Concat(Flattened(matrix)), ct, true);
}

void DisplayObjFrame::RenderFunctionAtMatrix3D(BitmapData* target, const Matrix3D& matrix,
                                               const FrameRenderFunction& function) {
    // The translation is in frame pixels and comes before the matrix. Calling an empty
    // std::function would throw, hence the test.
    if (function) function(target, Matrix3D().AppendTranslation(xoffset, yoffset).Append(matrix), this);
}

void DisplayObjFrame::RenderFunctionAtMatrix3d(BitmapData* target, const Matrix3D& matrix,
                                               const FrameRenderFunction& function) {
    RenderFunctionAtMatrix3D(target, matrix, function);
}

void DisplayObjFrame::RenderAtRotScaledWithOffset(BitmapData* target, double x, double y, double scale, double rot,
                                                  const ColorTransform* ct, bool smooth, double offsetX,
                                                  double offsetY) {
    // Without this return, Draw would take a null target as a request for the GPU.
    if (target == nullptr) return;
    // Keeps the point at (-offsetX, -offsetY) from the registration point still while an unturned
    // frame grows. With an offsetX of 10, that point is at x - 10 at scale 1, and at x + 20 - 30
    // at scale 3, the same place.
    Draw(target, Placement(x + (scale - 1) * offsetX, y + (scale - 1) * offsetY, scale, rot), ct, smooth);
}

void DisplayObjFrame::RenderAtRotScaledAdditive(BitmapData* target, double x, double y, double scale, double rot,
                                                const ColorTransform*, bool smooth) {
    DrawBitmap(target, {.matrix = Placement(x, y, scale, rot), .blendMode = BlendMode::Add, .smoothing = smooth});
}

void DisplayObjFrame::RenderAtRotScaledLayer(BitmapData* target, double x, double y, double scale, double rot,
                                             const ColorTransform*, bool smooth) {
    DrawBitmap(target, {.matrix = Placement(x, y, scale, rot), .blendMode = BlendMode::Layer, .smoothing = smooth});
}

void DisplayObjFrame::RenderAtRotScaledOverlay(BitmapData* target, double x, double y, double scale, double rot,
                                               const ColorTransform*, bool smooth) {
    DrawBitmap(target, {.matrix = Placement(x, y, scale, rot), .blendMode = BlendMode::Overlay, .smoothing = smooth});
}

void DisplayObjFrame::RenderAtRotScaled_SourceRect(BitmapData* target, double x, double y, double scale, double rot,
                                                   const ColorTransform* ct, bool smooth, Rect& clipRect, double xo,
                                                   double yo) {
    // Changes the caller's rectangle, which stays moved after the call.
    clipRect.x = x;
    clipRect.y = y;
    // Puts the point (xo, yo) of an unturned frame on the clip's corner: at scale 2 with an xo of
    // 30, the frame starts from x - 60 and the point lands 60 further on, at x.
    DrawBitmap(target, {.matrix = Placement(x - scale * xo, y - scale * yo, scale, rot),
                        .colorTransform = ct != nullptr ? *ct : ColorTransform{},
                        .clipRect = clipRect,
                        .smoothing = smooth});
}

void DisplayObjFrame::RenderAtRotScaled_Graphics(Graphics& surface, double x, double y, double scale) {
    // GetBitmapData may fill `bitmapData` as it runs, so it has to come before the lines that use
    // the member.
    if (GetBitmapData() == nullptr) return;
    const Matrix placement = Placement(x, y, scale, 0);
    surface.NoLine();
    surface.BeginBitmapFill(bitmapData, placement, false, false);
    // The translation is where the bitmap's top-left corner lands, so the rectangle covers exactly
    // the scaled bitmap.
    surface.DrawRect(placement.tx, placement.ty, scale * bitmapData->Width(), scale * bitmapData->Height());
    surface.EndFill();
}

bool DisplayObjFrame::HitTestRotScaled(const BitmapData* target, double x, double y) {
    const BitmapData* bitmap = GetBitmapData();
    return target != nullptr && bitmap != nullptr && target->HitTest(*bitmap, {x + xoffset, y + yoffset});
}

}  // namespace quendral
