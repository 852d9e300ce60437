// A graphic's draws, each handed on to one of its frames.
#include "platform/display/bitmap_data.h"
#include "platform/display/clip.h"
#include "render/display_obj.h"

namespace quendral {

// The check has to come before the access, since a vector does not check its index. With three
// frames, 0 to 2 draw, while -1 and 3 do nothing. The draws below that go to a frame keep the same
// rule.
void DisplayObj::RenderAt(int i, BitmapData* target, double x, double y) const {
    if (DoesFrameExist(i)) frames[i]->RenderAt(target, x, y);
}

void DisplayObj::RenderAtXFlip(int i, BitmapData* target, double x, double y) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtXFlip(target, x, y);
}

// The defaults for scale, rot, ct and smooth are in the header, so the frame is handed every
// value. Position, scale and rotation are all doubles, and the compiler would not notice two of
// them swapped.
void DisplayObj::RenderAtRotScaled(int i, BitmapData* target, double x, double y, double scale, double rot,
                                   const ColorTransform* ct, bool smooth) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtRotScaled(target, x, y, scale, rot, ct, smooth);
}

// Nothing is mirrored here: the arguments go on unchanged, and the frame's own _Xflip method is
// what differs.
void DisplayObj::RenderAtRotScaled_Xflip(int i, BitmapData* target, double x, double y, double scale, double rot,
                                         const ColorTransform* ct, bool smooth) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtRotScaled_Xflip(target, x, y, scale, rot, ct, smooth);
}

void DisplayObj::RenderAtRotScaledQuality(int i, BitmapData* target, double x, double y, double scale, double rot,
                                          const ColorTransform* ct, bool smooth) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtRotScaledQuality(target, x, y, scale, rot, ct, smooth);
}

// Takes the same arguments as RenderAtRotScaled, as do the Quality, Additive, Layer and Overlay
// draws, so a caller can change from one to another by name alone.
void DisplayObj::AppendToVertexBufferRotScaled(int i, BitmapData* target, double x, double y, double scale, double rot,
                                               const ColorTransform* ct, bool smooth) const {
    if (DoesFrameExist(i)) frames[i]->AppendToVertexBufferRotScaled(target, x, y, scale, rot, ct, smooth);
}

void DisplayObj::RenderAtRotScaledAdditive(int i, BitmapData* target, double x, double y, double scale, double rot,
                                           const ColorTransform* ct, bool smooth) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtRotScaledAdditive(target, x, y, scale, rot, ct, smooth);
}

void DisplayObj::RenderAtRotScaledLayer(int i, BitmapData* target, double x, double y, double scale, double rot,
                                        const ColorTransform* ct, bool smooth) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtRotScaledLayer(target, x, y, scale, rot, ct, smooth);
}

void DisplayObj::RenderAtRotScaledOverlay(int i, BitmapData* target, double x, double y, double scale, double rot,
                                          const ColorTransform* ct, bool smooth) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtRotScaledOverlay(target, x, y, scale, rot, ct, smooth);
}

// The offset dx, dy comes between the position and the scale, so a call written for
// RenderAtRotScaled would still compile here with its scale and rotation read as an offset.
void DisplayObj::RenderAtRotScaled_Offset(int i, BitmapData* target, double x, double y, double dx, double dy,
                                          double scale, double rot, const ColorTransform* ct, bool smooth) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtRotScaled_Offset(target, x, y, dx, dy, scale, rot, ct, smooth);
}

// There is no scale here, so the number after y is the rotation. The same five arguments given to
// RenderAtRotScaled would set the scale.
void DisplayObj::RenderAtRot(int i, BitmapData* target, double x, double y, double rot, const ColorTransform* ct,
                             bool smooth) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtRot(target, x, y, rot, ct, smooth);
}

void DisplayObj::RenderAtRot_Xflip(int i, BitmapData* target, double x, double y, double rot, const ColorTransform* ct,
                                   bool smooth) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtRot_Xflip(target, x, y, rot, ct, smooth);
}

// The matrix stands in for position, scale and rotation. The color transform has no default, so a
// caller without one must pass null.
void DisplayObj::RenderAtMatrix3D(int i, BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtMatrix3D(target, matrix, ct);
}

// Must go on to the frame's method with the small d, which is a separate one from
// RenderAtMatrix3D.
void DisplayObj::RenderAtMatrix3d(int i, BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtMatrix3d(target, matrix, ct);
}

// Unlike RenderAtRotScaled_Vector, this goes through a baked or loaded frame, so the list decides
// which indices draw.
void DisplayObj::RenderAtMatrix3D_Vector(int i, BitmapData* target, const Matrix3D& matrix,
                                         const ColorTransform* ct) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtMatrix3D_Vector(target, matrix, ct);
}

// The function is only passed along by reference and is not called at this level. For an index
// without a frame it is dropped unused.
void DisplayObj::RenderFunctionAtMatrix3D(int i, BitmapData* target, const Matrix3D& matrix,
                                          const FrameRenderFunction& function) const {
    if (DoesFrameExist(i)) frames[i]->RenderFunctionAtMatrix3D(target, matrix, function);
}

void DisplayObj::RenderFunctionAtMatrix3d(int i, BitmapData* target, const Matrix3D& matrix,
                                          const FrameRenderFunction& function) const {
    if (DoesFrameExist(i)) frames[i]->RenderFunctionAtMatrix3d(target, matrix, function);
}

// The offsets come last, after smooth, so a caller who wants them has to spell out every default
// before them.
void DisplayObj::RenderAtRotScaledWithOffset(int i, BitmapData* target, double x, double y, double scale, double rot,
                                             const ColorTransform* ct, bool smooth, double offsetX,
                                             double offsetY) const {
    if (DoesFrameExist(i))
        frames[i]->RenderAtRotScaledWithOffset(target, x, y, scale, rot, ct, smooth, offsetX, offsetY);
}

void DisplayObj::RenderAtRotScaled_Graphics(int i, Graphics& surface, double x, double y, double scale) const {
    if (DoesFrameExist(i)) frames[i]->RenderAtRotScaled_Graphics(surface, x, y, scale);
}

// The frame is asked only if it exists, so a missing one counts as no hit.
bool DisplayObj::HitTestRotScaled(int i, const BitmapData* target, double x, double y) const {
    return DoesFrameExist(i) && frames[i]->HitTestRotScaled(target, x, y);
}

// The one draw here that passes the frame list by. The index picks a frame of the source clip, so
// the check is against the clip's own count: a clip of four frames takes 0 to 3.
void DisplayObj::RenderAtRotScaled_Vector(int i, BitmapData* target, double x, double y, double scale, double rot,
                                          const ColorTransform* ct, bool smooth, bool xflip) const {
    if (!origMC || target == nullptr || i < 0 || i >= origMC->TotalFrames()) return;
    // The clip counts from 1. It is left on this frame after the draw, although the method is
    // const, so code that shares the clip must not rely on its position.
    origMC->GotoAndStop(i + 1);
    // The move comes last, so x and y are neither turned nor scaled. With xflip, no rotation,
    // scale 2 and a position of (100, 50), the point (10, 5) goes to (-10, 5), then (-20, 10),
    // then (80, 60).
    const Matrix matrix = Matrix().Scale(xflip ? -1 : 1, 1).Rotate(rot).Scale(scale, scale).Translate(x, y);
    // Draw is given a color transform by value here, so a null pointer is replaced by a default
    // one and not followed.
    target->Draw(*origMC,
                 {.matrix = matrix, .colorTransform = ct != nullptr ? *ct : ColorTransform{}, .smoothing = smooth});
}

}  // namespace quendral
