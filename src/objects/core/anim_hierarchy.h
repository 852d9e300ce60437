// A character made of nested clips, sampled into a table of limb poses so that each limb is drawn as a graphic of its
// own and can be swapped, hidden, turned or broken off.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class BitmapData;
class Clip;
class DisplayObj;
class GameObj;

struct AnimHierarchyFramePart {
    double x = 0;  // from the outer clip's origin
    double y = 0;
    double r_degrees = 0;
    double r_degrees_original = 0;
    double scale = 1;
    std::string partName;  // child names joined by "."
    std::string dobjName;
    DisplayObj* dobj = nullptr;
    int frame = 0;
    std::optional<ColorTransform> colorTransform;
    bool visible = true;
    bool interpolate = true;
    double transformedX = 0;  // the offset at which it was last drawn
    double transformedY = 0;
};

struct AnimHierarchyFrame {
    std::vector<AnimHierarchyFramePart> parts;
    int vertexBufferIndex = -1;  // of a prebuilt triangle list that holds this frame
    int vertexBufferStartIndex = 0;
    int vertexBufferLength = 0;
};

// A frame outside the table draws and changes nothing, and a limb without a graphic is not drawn.
class AnimHierarchy {
public:
    // Entry k of `clips` names the graphic of path k of `parts`; the first limb-prefix token in it stands for
    // limb_preface.
    void Init(DisplayObj* graphic, Clip& clip, std::string_view limb_preface, std::span<const std::string> parts,
              std::span<const std::string> clips);
    AnimHierarchy Clone() const;

    // Unless `vector` is set the limbs keep their baked size, and only their places follow the scale.
    void RenderAt(BitmapData* target, double x, double y, double frame, double scale, double rotation,
                  bool xflip = false, bool vector = false);
    void RenderFrameToVertexBuffer(int frame);
    void RenderVertexBufferAt(BitmapData* target, double x, double y, double frame);

    // One game object for each visible limb.
    std::vector<GameObj*> CreateSeparates(double x, double y, double frame, double scale, double rotation);

    // These change the limb in every frame.
    void SetPartRot(std::string_view name, double degrees);
    void SetPartColourTransform(std::string_view name, const std::optional<ColorTransform>& transform);
    void SetPartFrame(std::string_view name, int frame);
    void SetPartsListFrame(std::string_view commaSeparatedNames, int frame);
    void SetPartScale(std::string_view name, double scale);
    void SetPartVisible(std::string_view name, bool visible);
    void SetPartInterpolate(std::string_view name, bool interpolate);
    void SetPartDobjName(std::string_view name, const std::string& graphicName);

    // These change it in one frame and give its rotation before that, or 0 when there is no such limb.
    double Frame_SetPartRot(std::string_view name, int frame, double degrees);
    double Frame_SetPartOriginalRot(std::string_view name, int frame);

    DisplayObj* dobj = nullptr;  // its first frame has the texture of the prebuilt lists
    std::vector<AnimHierarchyFrame> frames;

private:
    using Part = AnimHierarchyFramePart;

    template <typename Value>
    void SetEverywhere(std::string_view name, Value Part::*field, const Value& value);
    std::span<Part> PartsOf(int frame);
    Part* FindPart(std::string_view name, int frame);
};

}  // namespace quendral
