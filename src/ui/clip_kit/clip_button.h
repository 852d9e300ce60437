// What all the buttons that are made from display-list clips have in common.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_event.h"

namespace quendral {

class Clip;

using ClipPtr = std::shared_ptr<Clip>;
using ClipCallback = std::function<void(DisplayEvent&)>;
using ButtonText = std::optional<std::string>;

// The state of a button, which lives in its clip's userData.
struct ClipButton {
    // Made at the first call.
    static ClipButton& Of(Clip& clip);
    // The clip whose listener is running.
    static Clip& ClipOf(const DisplayEvent& event);

    // Flips the tick, if this is a tick button that can be clicked.
    void ToggleTick(Clip& clip);

    ClipCallback clickCallback;
    ClipCallback hoverCallback;
    ClipCallback outCallback;
    ButtonText helpText;
    bool canClick = true;
    bool silent = false;
    bool useTick = false;
    bool tickState = false;
    bool useCycle = false;
    int cycleIndex = 0;
    std::vector<std::string> cycleTextList;
};

struct ClipHandler {
    DisplayEvent::Type type;
    DisplayListener* listener;
};

void AddHandlers(Clip& clip, std::span<const ClipHandler> handlers);
// A missing clip is ignored.
void RemoveHandlers(const ClipPtr& clip, std::span<const ClipHandler> handlers);

// Logs a missing clip.
bool IsPresent(const ClipPtr& clip);

// By value, because a callback may replace itself. An empty one is skipped.
void RunCallback(ClipCallback callback, DisplayEvent& event);
void PlayClickSound();

// These do nothing where the art lacks the child.
void SetChildVisible(const Clip& clip, std::string_view child, bool visible);
void SetChildText(const Clip& clip, std::string_view child, std::string_view text);
void PlayButtonAnimation(const Clip& clip, std::string_view label);

// Stores the callbacks and the caption, and puts `buttonAnimation` at rest.
void PrepareAnimatedButton(Clip& clip, ClipButton state);

inline constexpr int buttonFrameUp = 1;
inline constexpr int buttonFrameOver = 2;
inline constexpr int buttonFrameDown = 3;

// Any release over the clip fires it.
void BindThreeFrameButton(Clip& clip, ClipButton state);
void UnbindThreeFrameButton(const ClipPtr& clip);

}  // namespace quendral
