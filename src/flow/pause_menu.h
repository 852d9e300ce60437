#pragma once

#include <memory>
#include <string_view>

namespace quendral {

class UIX_PageInstance;

// The page that offers to continue, restart or quit. While it is open the level is neither updated nor drawn; the page
// runs and draws itself, and the sound plays on.
class PauseMenu {
public:
    static constexpr std::string_view uix_pageName = "page_pause";

    static inline bool active = false;
    static inline std::shared_ptr<UIX_PageInstance> pageInst;

    static void InitOnce();
    static bool IsPaused() { return active; }
    // Each does nothing when the page is already open, or closed.
    static void Pause();
    static void Unpause();

    // Read the page's option buttons into EngineDebug's test switches. No button calls either, and the options are
    // hidden. The first also passes three of the switches on to the renderer and the sound.
    static void DebugClicked();
    static void UIX_DebugClicked();
};

}  // namespace quendral
