#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/core/matrix3d.h"
#include "platform/core/numbers.h"

namespace quendral {

class BitmapData;
class Clip;
class DisplayObj;
class DisplayObjFrame;
class Graphics;
class s3dTex;
class XmlNode;
struct DrawOptions;
struct FramePicture;
struct PreparingModifier;

using FrameRenderFunction = std::function<void(BitmapData* target, const Matrix3D& matrix, DisplayObjFrame* frame)>;

// One frame of a graphic: a textured quad around a registration point. Sizes and offsets are in frame pixels, which are
// design units times `modifierScale`.
class DisplayObjFrame {
public:
    // ---- Making a frame (display_obj_frame.cpp)

    // Bakes the clip's current frame, or only measures it when the pages come ready-made.
    void CreateFromMC(Clip& clip, double scale, const PreparingModifier& modifier, DisplayObj* parent);
    // Takes art that was painted under this modifier, and waits for a texture page.
    void CreateFromPicture(const FramePicture& picture, const PreparingModifier& modifier, DisplayObj* parent);
    // An absent bitmap counts as one clear pixel.
    void CreateStandalone(std::shared_ptr<BitmapData> bitmap);
    void ReUploadBitmap(std::shared_ptr<BitmapData> bitmap);
    void Remove();

    // The UV rectangle becomes this part of the texture, and the quad is built.
    void MapTo(double left, double top, double right, double bottom);
    // Must follow every change of the size or the UV rectangle.
    void MakeVertexBuffer();

    // False when the element names no page.
    bool Load(const XmlNode& element);
    std::string Save() const;

    // A frame on a page has a bitmap only with the developer setting on: it is cut from the page when first asked for.
    BitmapData* GetBitmapData();

    bool IsDrawable() const;
    // How far, in design units at scale 1, the quad reaches from the registration point when turned any way. 0 for a
    // frame that has not been measured.
    double Reach() const;

    // ---- Drawing (display_obj_frame_draw.cpp)
    // With no target these draw through the GPU, under the current program and blend mode. With one, as in the editor,
    // they draw the frame's bitmap into it. Rotations are radians, clockwise about the registration point. Scales are
    // of frame pixels: multiply by `modifierOneOverScale` for design units. A frame without art draws nothing.

    void RenderAt(BitmapData* target, double x, double y);
    void RenderAtXFlip(BitmapData* target, double x, double y);
    void RenderAtRotScaled(BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                           const ColorTransform* ct = nullptr, bool smooth = false);
    // The mirror comes after the rotation.
    void RenderAtRotScaled_Xflip(BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                 const ColorTransform* ct = nullptr, bool smooth = false);
    // The art is moved by (dx, dy) before it is turned and scaled.
    void RenderAtRotScaled_Offset(BitmapData* target, double x, double y, double dx, double dy, double scale = 1,
                                  double rot = 0, const ColorTransform* ct = nullptr, bool smooth = false);
    void RenderAtRotScaledQuality(BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                  const ColorTransform* ct = nullptr, bool smooth = false);
    void RenderAtRot(BitmapData* target, double x, double y, double rot = 0, const ColorTransform* ct = nullptr,
                     bool smooth = false);
    void RenderAtRot_Xflip(BitmapData* target, double x, double y, double rot = 0, const ColorTransform* ct = nullptr,
                           bool smooth = false);
    // Adds the quad to the combined list under construction.
    void AppendToVertexBufferRotScaled(BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                       const ColorTransform* ct = nullptr, bool smooth = false);

    // The matrix takes design units.
    void RenderAtMatrix3D(BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct = nullptr);
    void RenderAtMatrix3d(BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct = nullptr);
    // The matrix takes frame pixels.
    void RenderAtMatrix3D_Vector(BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct = nullptr);

    // Calls the function with the matrix moved to the frame's top-left corner.
    void RenderFunctionAtMatrix3D(BitmapData* target, const Matrix3D& matrix, const FrameRenderFunction& function);
    void RenderFunctionAtMatrix3d(BitmapData* target, const Matrix3D& matrix, const FrameRenderFunction& function);

    // ---- Drawing that needs a target and the frame's bitmap

    void RenderAtRotScaledWithOffset(BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                     const ColorTransform* ct = nullptr, bool smooth = false, double offsetX = 0,
                                     double offsetY = 0);
    // These three ignore the colour.
    void RenderAtRotScaledAdditive(BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                   const ColorTransform* ct = nullptr, bool smooth = false);
    void RenderAtRotScaledLayer(BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                const ColorTransform* ct = nullptr, bool smooth = false);
    void RenderAtRotScaledOverlay(BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                  const ColorTransform* ct = nullptr, bool smooth = false);
    // Moves `clipRect` to (x, y), and draws only inside it.
    void RenderAtRotScaled_SourceRect(BitmapData* target, double x, double y, double scale, double rot,
                                      const ColorTransform* ct, bool smooth, Rect& clipRect, double xo = 0,
                                      double yo = 0);
    void RenderAtRotScaled_Graphics(Graphics& surface, double x, double y, double scale = 1);

    // Whether the unscaled, unturned frame and the target are both fully opaque at some pixel.
    bool HitTestRotScaled(const BitmapData* target, double x, double y);

    std::shared_ptr<BitmapData> bitmapData;
    double xoffsetxf = notANumber;
    double xoffset = notANumber;  // of the top-left corner, from the registration point
    double yoffset = notANumber;
    Rect sourceRect{0, 0, 1, 1};  // the place on the page, and the size of the quad
    const PreparingModifier* modifier = nullptr;
    double modifierScale = 1;
    double modifierOneOverScale = 1;
    int s3dTexPageIndex = 0;
    DisplayObj* parentDobj = nullptr;
    double u0 = notANumber;
    double v0 = notANumber;
    double u1 = notANumber;
    double v1 = notANumber;
    bool assignedToTexturePage = false;
    static constexpr std::array<unsigned, 6> indices{0, 1, 2, 1, 3, 2};
    std::array<double, 12> vertices{};
    std::array<double, 20> vertices_extra{};
    std::shared_ptr<s3dTex> s3dTexture;

private:
    void Draw(BitmapData* target, const Matrix& placement, const ColorTransform* ct, bool smooth);
    void DrawBitmap(BitmapData* target, const DrawOptions& options);
    Matrix Placement(double x, double y, double scale, double rot) const;

    bool hasQuad = false;
};

}  // namespace quendral
