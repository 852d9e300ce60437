// An art asset as it is kept after reading: what each frame puts where. Shared by all clips made from the asset.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/text_field.h"

namespace quendral {

class ArtPiece;
struct Timeline;

// How far a child stands from its place, at one frame of its keyframe.
struct Pose {
    double frame = 1;
    double x = 0;
    double y = 0;
    double scale = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
};

struct TextDefinition {
    std::string text;
    TextFormat format;
    Rect box;
    bool editable = false;
    bool wordWrap = false;
};

struct Placement {
    using Content = std::variant<std::shared_ptr<const ArtPiece>, std::shared_ptr<const Timeline>,
                                 std::shared_ptr<const TextDefinition>>;

    Content content;
    std::string name{};
    Matrix matrix{};
    double alpha = 1;
    bool visible = true;
    int startFrame = 1;
    std::vector<Pose> tween{};
};

struct Keyframe {
    int firstFrame = 1;
    int duration = 1;
    std::string label;
    bool stops = false;
    std::optional<Rect> bounds;
    std::vector<Placement> placements;

    int LastFrame() const { return firstFrame + duration - 1; }
};

struct Timeline {
    std::vector<Keyframe> keyframes;  // at least one
    bool plays = false;
    bool isButton = false;
    bool crops = false;  // to the declared bounds
};

// Gives the asset that another one places by name, or null.
using AssetFinder = std::function<std::shared_ptr<const Timeline>(std::string_view name)>;

// Throws std::runtime_error for a file that breaks the convention.
std::shared_ptr<const Timeline> ReadSvgTimeline(std::string_view svg, const AssetFinder& findAsset);

}  // namespace quendral
