#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "platform/core/geometry.h"

namespace quendral {

// The wish for each platform's page converter.
struct PreparingCompression {
    static constexpr int COMPRESSION_NORMAL = 0;
    static constexpr int COMPRESSION_NONE = 1;

    int android = COMPRESSION_NORMAL;
    int ios = COMPRESSION_NORMAL;
};

// How an asset is baked.
struct PreparingModifier {
    bool BakesFrame(int clipFrame) const { return frameList.empty() || std::ranges::count(frameList, clipFrame) > 0; }
    bool IsForcedRectangle() const { return forcedRectangle.has_value(); }
    bool IsSeparateTexture() const { return IsSeparateTextureScaledUp() || (type == "page" && value == "separate"); }
    bool IsSeparateTextureScaledUp() const { return type == "page" && value == "separate_scale_up"; }

    // "page", "skip", or "skip_bitmap_create" for frames with labels but no art.
    std::string_view type = "page";
    // The number of a shared page, from 1; "separate" for a page a frame; "separate_scale_up" to fill that page.
    std::string_view value;
    bool addBorder = false;
    // Baked in place of the art's bounds, and the exact size of the frame's page.
    std::optional<Rect> forcedRectangle;
    PreparingCompression compression;
    double scale = 1;
    // The clip frames to bake, from 1. Empty for all.
    std::span<const int> frameList;
};

}  // namespace quendral
