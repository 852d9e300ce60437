#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "render/display_obj.h"

namespace quendral {

// The graphics that were baked for the current level alone.
class LevelDobjCache {
public:
    static void InitOnce();
    static void InitForLevel();
    static void ExitForLevel() {}

    static DisplayObj* Add(std::string_view mcName, const PreparingModifier& modifier, double scale,
                           const DisplayObj::FrameCallback& frameCallback);

    static inline std::vector<std::unique_ptr<DisplayObj>> list;
};

}  // namespace quendral
