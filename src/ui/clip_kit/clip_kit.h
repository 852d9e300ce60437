#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"
#include "ui/clip_kit/clip_button.h"

namespace quendral {

class TextField;

// Turns art clips into buttons and small widgets; called as UI::AddMCButton and so on. A missing clip is logged and
// skipped. Callbacks live in the clip, so they must not own it.
class ClipKit {
public:
    static constexpr ColorMatrix greyFilter{0.3086, 0.6094, 0.082, 0, 0,  //
                                            0.3086, 0.6094, 0.082, 0, 0,  //
                                            0.3086, 0.6094, 0.082, 0, 0,  //
                                            0,      0,      0,     1, 0};
    static constexpr ColorMatrix blackFilter{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};

    // Animated buttons fire on the press, and play their child `buttonAnimation` from the label "clicked".
    static void AddAnimatedMCButton(const ClipPtr& clip, ClipCallback onClick, ButtonText text = {},
                                    bool reorderWhenOver = false, ClipCallback onHover = {});
    static void RemoveAnimatedMCButton(const ClipPtr& clip);
    static void AddAnimatedMCTickButton(const ClipPtr& clip, ClipCallback onClick, ButtonText text = {},
                                        bool reorderWhenOver = false, ClipCallback onHover = {},
                                        bool initialState = false);
    static bool GetAnimatedMCTickState(const ClipPtr& clip);
    static void AnimatedMCTickButtonSetCanPress(const ClipPtr& clip, bool canPress);
    static void AddAnimatedMCCycleButton(const ClipPtr& clip, ClipCallback onClick, ButtonText text,
                                         bool reorderWhenOver, ClipCallback onHover, std::vector<std::string> captions,
                                         int initialIndex = 0);
    static int GetAnimatedMCCycleIndex(const ClipPtr& clip);

    // Fires on a click, and shows its child `highlight` under the pointer.
    static void AddBarebonesMCButton(const ClipPtr& clip, ClipCallback onClick, ClipCallback onOver = {},
                                     ClipCallback onOut = {});
    static void RemoveBarebonesMCButton(const ClipPtr& clip);

    // Three frames: up, over and down. Fires on any release over it.
    static void AddMCButton(const ClipPtr& clip, ClipCallback onClick, ButtonText helpText = {},
                            ClipCallback onOver = {}, ClipCallback onOut = {});
    static void RemoveMCButton(const ClipPtr& clip);

    // A plain click listener, for art that draws its own states.
    static void AddButton(const std::shared_ptr<DisplayObject>& button, ClipCallback onClick);

    static void EnableMCButton(const ClipPtr& clip);
    static void DisableMCButton(const ClipPtr& clip);
    // Presses, releases and moves go no further than this object.
    static void SetNonPropagateMouse(const std::shared_ptr<DisplayObject>& object);
    static void StopPropagation(DisplayEvent& event) { event.StopImmediatePropagation(); }

    // Mute buttons show their child `toggleIcon` while their sound is muted.
    static void AddAnimatedSFXMuteButton(const ClipPtr& clip, ButtonText helpText = {});
    static void AddAnimatedMusicMuteButton(const ClipPtr& clip, ButtonText helpText = {});
    static void RemoveAnimatedSFXMuteButton(const ClipPtr& clip);
    static void RemoveAnimatedMusicMuteButton(const ClipPtr& clip);
    static void InitSFXMuteButton(const ClipPtr& clip);
    static void InitMusicMuteButton(const ClipPtr& clip);
    static void KeypressSFXMuteButton(const ClipPtr& clip);
    static void KeypressMusicMuteButton(const ClipPtr& clip);

    static void AddInfoButton(const ClipPtr& clip, std::string_view key);

    // A movie repeats until StopMovie, or until a click if it may be skipped.
    static void PlayMovie(const ClipPtr& clip, std::function<void()> onDone, bool skipOnClick = false);
    static void PlayMovie(std::string_view artName, std::function<void()> onDone, bool skipOnClick = false);
    static void StopMovie();

    static void AddAreYouSureDialog(const ClipPtr& parent, std::string_view question,
                                    std::function<void(bool)> onAnswer);
    static void RemoveAreYouSureDialog();

    static void AddHelpButton(const ClipPtr& parent, const ClipPtr& button);
    static void InitHelp(const ClipPtr& parent);

    // A list in one text field, with lines of alternating greys.
    static void StartColorLines();
    static void AddLine(std::string_view text, bool newline = true);
    static void SetColorLines(TextField& field);

private:
    struct ColorLine {
        std::string text;
        bool newline;
    };

    static inline std::weak_ptr<Clip> movie;
    static inline std::function<void()> onMovieDone;
    static inline std::weak_ptr<Clip> areYouSureDialog;
    static inline std::vector<ColorLine> colorLines;
};

}  // namespace quendral
