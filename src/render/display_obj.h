/*
 * Declares a graphic that owns a list of frames and passes queries and draws on to the one that an
 * index picks. The list is filled by baking a clip, by CreateBitmapFont or by Load, and Save
 * writes it out again as XML. Indices count from 0, while the source clip counts from 1. The clip
 * is kept beside the frames because RenderAtRotScaled_Vector draws from it and not from them.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/display_obj_frame.h"

namespace quendral {

class BitmapFont;

// A named graphic: the frames made from one art clip or one font. Wherever an index names no frame, queries answer 0 or
// null and draws do nothing.
class DisplayObj {
public:
    using FrameCallback = std::function<void(Clip&)>;

    // Ties a name from the art to a frame index that counts from 0, so a label on the clip's first
    // frame has index 0.
    struct Label {
        std::string labelName;
        int frameIndex = 0;
    };

    // Gives a graphic with no frames, clip or modifier, to be filled by Load or CreateBitmapFont.
    DisplayObj() = default;
    // Bakes the clip. The modifier must outlive the graphic.
    DisplayObj(std::shared_ptr<Clip> clip, double scale, const PreparingModifier& modifier,
               const FrameCallback& frameCallback = {}, std::string_view name = "");
    // Frames can hold a plain pointer back to their graphic, which in a copy would still name the
    // old one. Deleting the copy also leaves the class without a move, so a graphic stays at one
    // address for life.
    DisplayObj(const DisplayObj&) = delete;
    DisplayObj& operator=(const DisplayObj&) = delete;

    // Frame n is the glyph of character code n.
    void CreateBitmapFont(const BitmapFont& font, const PreparingModifier& modifier);
    // Calls Remove on each frame and lets go of the clip. The list of frames itself is kept.
    void DisposeOf();

    // Reads what Save writes: the names, then the frames, then the labels. It adds to the lists
    // and does not clear them first.
    void Load(const XmlNode& element);
    std::string Save() const;

    // The graphic keeps ownership, so the pointer is good only as long as the frame stays in the
    // list.
    DisplayObjFrame* GetFrame(int i) const { return HasIndex(frames, i) ? frames[i].get() : nullptr; }
    bool DoesFrameExist(int i) const { return HasIndex(frames, i); }
    int GetNumFrames() const { return Count(frames); }
    // The same count as GetNumFrames.
    int GetMaxFrames() const { return Count(frames); }
    int GetRandomFrame() const;
    // Changes only the stored frame number, held within the list. The queries and draws below do
    // not read it, as each is given its index.
    void SetFrame(int f);

    // Null can mean that there is no such frame or that the frame has no bitmap to give.
    BitmapData* GetBitmapData(int i) const;
    s3dTex* GetTexture(int i) const;
    Rect GetSourceRect(int i) const;
    int GetWidth(int i) const;
    int GetHeight(int i) const;
    double GetXOffset(int i) const;
    double GetYOffset(int i) const;
    // Falls back to GetXOffset when the frame has no such offset of its own.
    double GetXOffsetXF(int i) const;

    // A frame's label comes from the art, and the layout file keeps it.
    std::string_view GetLabelAtThisFrame(int i) const;
    // Answers 0 for an unknown label, which is also a real index, so ask DoesFrameIndexLabelExist
    // first where that matters.
    int GetFrameIndexLabel(std::string_view label) const;
    bool DoesFrameIndexLabelExist(std::string_view label) const;

    // Each of these is the operation of DisplayObjFrame, on frame i.
    void RenderAt(int i, BitmapData* target, double x, double y) const;
    void RenderAtXFlip(int i, BitmapData* target, double x, double y) const;
    void RenderAtRotScaled(int i, BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                           const ColorTransform* ct = nullptr, bool smooth = false) const;
    void RenderAtRotScaled_Xflip(int i, BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                 const ColorTransform* ct = nullptr, bool smooth = false) const;
    void RenderAtRotScaledQuality(int i, BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                  const ColorTransform* ct = nullptr, bool smooth = false) const;
    void AppendToVertexBufferRotScaled(int i, BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                       const ColorTransform* ct = nullptr, bool smooth = false) const;
    void RenderAtRotScaledAdditive(int i, BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                   const ColorTransform* ct = nullptr, bool smooth = false) const;
    void RenderAtRotScaledLayer(int i, BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                const ColorTransform* ct = nullptr, bool smooth = false) const;
    void RenderAtRotScaledOverlay(int i, BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                  const ColorTransform* ct = nullptr, bool smooth = false) const;
    // Here the offset stands before the scale, while RenderAtRotScaledWithOffset takes it at the
    // very end.
    void RenderAtRotScaled_Offset(int i, BitmapData* target, double x, double y, double dx, double dy, double scale = 1,
                                  double rot = 0, const ColorTransform* ct = nullptr, bool smooth = false) const;
    void RenderAtRot(int i, BitmapData* target, double x, double y, double rot = 0, const ColorTransform* ct = nullptr,
                     bool smooth = false) const;
    void RenderAtRot_Xflip(int i, BitmapData* target, double x, double y, double rot = 0,
                           const ColorTransform* ct = nullptr, bool smooth = false) const;
    void RenderAtMatrix3D(int i, BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct) const;
    // Differs from the method above only in the case of the last letter, yet calls another method
    // of the frame, so the spelling matters.
    void RenderAtMatrix3d(int i, BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct) const;
    void RenderAtMatrix3D_Vector(int i, BitmapData* target, const Matrix3D& matrix, const ColorTransform* ct) const;
    void RenderFunctionAtMatrix3D(int i, BitmapData* target, const Matrix3D& matrix,
                                  const FrameRenderFunction& function) const;
    void RenderFunctionAtMatrix3d(int i, BitmapData* target, const Matrix3D& matrix,
                                  const FrameRenderFunction& function) const;
    void RenderAtRotScaledWithOffset(int i, BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                     const ColorTransform* ct = nullptr, bool smooth = false, double offsetX = 0,
                                     double offsetY = 0) const;
    void RenderAtRotScaled_Graphics(int i, Graphics& surface, double x, double y, double scale = 1) const;
    // False when the index names no frame.
    bool HitTestRotScaled(int i, const BitmapData* target, double x, double y) const;

    // Draws the source clip itself, which only a graphic baked in this run may have. The mirror comes first.
    void RenderAtRotScaled_Vector(int i, BitmapData* target, double x, double y, double scale = 1, double rot = 0,
                                  const ColorTransform* ct = nullptr, bool smooth = false, bool xflip = false) const;

    // Held by pointer so that a frame keeps its address while the list grows. AddClipFrame returns
    // a reference that relies on this.
    std::vector<std::unique_ptr<DisplayObjFrame>> frames;
    // The number that SetFrame stores, counted from 0.
    int frame = 0;
    // Borrowed and not owned. Null in a default-made graphic until something sets it.
    const PreparingModifier* modifier = nullptr;
    // In the order they were added. When two share a name or an index, lookups find the first.
    std::vector<Label> labels;
    // Absent when the graphic was made without a clip; Save then writes "null".
    std::optional<std::string> name;  // the source clip's instance name
    // Null after Load into an empty graphic and after DisposeOf. Baking and vector draws move this
    // clip to another frame, which anyone else who shares it will see.
    std::shared_ptr<Clip> origMC;
    // Save writes it and Load reads it back, and messages about a broken frame use it.
    std::string origName;  // the registry's key

private:
    void CreateBitmapsFromClip(Clip& clip, const FrameCallback& frameCallback, double scale);
    void CreateBitmapsFromClip_Dummy(Clip& clip, const FrameCallback& frameCallback);
    // Moves the clip, runs the callback, notes the label and adds an empty frame, which the caller
    // must then fill.
    DisplayObjFrame& AddClipFrame(Clip& clip, int clipFrameIndex, const FrameCallback& frameCallback);
};

}  // namespace quendral
