#pragma once

#include "platform/core/geometry.h"

namespace quendral {

// Constants that the whole program shares. Lengths are design units.
struct Defs {
    static constexpr int displayarea_w = 800;
    static constexpr int displayarea_h = 512;
    static constexpr int displayarea_w2 = displayarea_w / 2;
    static constexpr int displayarea_h2 = displayarea_h / 2;

    static constexpr int maxParticles = 200;
    static constexpr int maxGameObjects = 150;
    static constexpr int maxStaticGameObjects = 2000;

    static constexpr int editor_area_w = 1300;
    static constexpr int editor_x = 800;  // where the editor's side panels begin

    static constexpr double fps = 60;         // updates per second
    static constexpr double update_fps = 60;  // display frames per second in a level
    static constexpr double ui_fps = 60;      // and in the menus

    static constexpr Rect screenRect{0, 0, displayarea_w, displayarea_h};
    static constexpr Point pointZero{};
};

}  // namespace quendral
