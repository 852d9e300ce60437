#pragma once

#include <memory>

#include "ui/clip_kit/clip_button.h"

namespace quendral {

// The sponsor layer's clip buttons. They make no sound and join no list, so they work before the game has started.
class LicUI {
public:
    // Reacts to a full click, and animates as the pointer comes and goes.
    static void AddAnimatedMCButton(const ClipPtr& clip, ClipCallback click, ButtonText text = {},
                                    bool reorderWhenOver = false, ClipCallback hover = {}, ClipCallback out = {});
    static void RemoveAnimatedMCButton(const ClipPtr& clip);

    static void AddMCButton(const ClipPtr& clip, ClipCallback click, ButtonText text = {}, ClipCallback hover = {},
                            ClipCallback out = {});
    static void RemoveMCButton(const ClipPtr& clip);

    static void StopPropagation(DisplayEvent& event);
    static void SetNonPropagateMouse(const ClipPtr& clip);
};

}  // namespace quendral
