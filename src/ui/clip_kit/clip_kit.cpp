// The kit's buttons. Its widgets are in clip_widgets.cpp.

#include "ui/clip_kit/clip_kit.h"

#include "flow/game_settings.h"
#include "frame/utils.h"
#include "platform/core/numbers.h"
#include "platform/display/clip.h"
#include "render/text/text_strings.h"
#include "ui/core/ui.h"

namespace quendral {
namespace {

using Type = DisplayEvent::Type;

void ShowCycleCaption(const Clip& clip, const ClipButton& button) {
    // An empty list or an index outside it leaves the caption as it is.
    if (HasIndex(button.cycleTextList, button.cycleIndex))
        SetChildText(clip, "buttonName", button.cycleTextList[button.cycleIndex]);
}

// The tick and the cycle move on before the callback runs, so a callback that asks for the tick
// state or the cycle index gets the new value. While canClick is false, both stay where they are.
void AnimatedPress(DisplayEvent& event) {
    Clip& clip = ClipButton::ClipOf(event);
    ClipButton& button = ClipButton::Of(clip);
    PlayButtonAnimation(clip, "clicked");
    PlayClickSound();
    button.ToggleTick(clip);
    if (button.useCycle && button.canClick) {
        // Three captions go 0, 1, 2 and back to 0. With an empty list the index returns to 0 at
        // each press, and ShowCycleCaption then shows nothing.
        if (++button.cycleIndex >= Count(button.cycleTextList)) button.cycleIndex = 0;
        ShowCycleCaption(clip, button);
    }
    RunCallback(button.clickCallback, event);
}

void BarebonesClick(DisplayEvent& event) {
    PlayClickSound();
    RunCallback(ClipButton::Of(ClipButton::ClipOf(event)).clickCallback, event);
}

// Serves both roll events, and picks the highlight and the callback by the event's type. The
// highlight is set first, so a callback can still change it.
void BarebonesHover(DisplayEvent& event) {
    Clip& clip = ClipButton::ClipOf(event);
    const bool over = event.type == Type::RollOver;
    SetChildVisible(clip, "highlight", over);
    RunCallback(over ? ClipButton::Of(clip).hoverCallback : ClipButton::Of(clip).outCallback, event);
}

// Adding and removing go through the same table, so a listener added to it is also taken off
// again.
constexpr ClipHandler animatedHandlers[] = {{Type::MouseDown, AnimatedPress}};
constexpr ClipHandler barebonesHandlers[] = {
    {Type::Click, BarebonesClick}, {Type::RollOver, BarebonesHover}, {Type::RollOut, BarebonesHover}};

void SetEnabled(const ClipPtr& clip, bool enabled) {
    if (!clip) return;
    // The weights of the grey filter add up to 1, so white stays white, while pure red of 255
    // becomes about 79 in each channel. An empty optional takes the filter off.
    clip->colorMatrix = enabled ? std::nullopt : std::optional(ClipKit::greyFilter);
    clip->bevelDistance = 0;
    // Both flags are needed, because the clip's children could otherwise still receive the
    // pointer.
    clip->mouseEnabled = clip->mouseChildren = enabled;
}

}  // namespace

void ClipKit::AddAnimatedMCButton(const ClipPtr& clip, ClipCallback onClick, ButtonText text, bool,
                                  ClipCallback onHover) {
    if (!IsPresent(clip)) return;
    // The braces fill ClipButton by position: click, hover, out and help text. A change in the
    // order of its fields has to be followed here and in the other Add methods.
    PrepareAnimatedButton(*clip, {std::move(onClick), std::move(onHover), {}, std::move(text)});
    AddHandlers(*clip, animatedHandlers);
    // Comes after the preparation, so the clip already has its state and caption.
    if (GameSettings::use_localisation) TextStrings::SetAnimatedButtonText(clip.get());
    // The function that undoes this kind of button is stored with the clip, so the list needn't
    // know which kind it holds.
    UI::AddToButtonList(clip, RemoveAnimatedMCButton);
}

void ClipKit::RemoveAnimatedMCButton(const ClipPtr& clip) {
    // The state stays in userData, so the tick and the cycle index can still be read after the
    // listeners are gone.
    RemoveHandlers(clip, animatedHandlers);
}

void ClipKit::AddAnimatedMCTickButton(const ClipPtr& clip, ClipCallback onClick, ButtonText text, bool reorderWhenOver,
                                      ClipCallback onHover, bool initialState) {
    AddAnimatedMCButton(clip, std::move(onClick), std::move(text), reorderWhenOver, std::move(onHover));
    if (!clip) return;
    // Set after AddAnimatedMCButton, which replaces the whole state. That call has also logged a
    // missing clip, so the check above is silent.
    ClipButton::Of(*clip).useTick = true;
    ClipButton::Of(*clip).tickState = initialState;
    SetChildVisible(*clip, "tick", initialState);
}

bool ClipKit::GetAnimatedMCTickState(const ClipPtr& clip) {
    // A clip that was no button gets a fresh state from Of, and the answer is then false.
    return clip && ClipButton::Of(*clip).tickState;
}

void ClipKit::AnimatedMCTickButtonSetCanPress(const ClipPtr& clip, bool canPress) {
    if (clip) ClipButton::Of(*clip).canClick = canPress;
}

void ClipKit::AddAnimatedMCCycleButton(const ClipPtr& clip, ClipCallback onClick, ButtonText text, bool reorderWhenOver,
                                       ClipCallback onHover, std::vector<std::string> captions, int initialIndex) {
    AddAnimatedMCButton(clip, std::move(onClick), std::move(text), reorderWhenOver, std::move(onHover));
    if (!clip) return;
    ClipButton& button = ClipButton::Of(*clip);
    button.useCycle = true;
    button.cycleIndex = initialIndex;
    button.cycleTextList = std::move(captions);
    SetChildVisible(*clip, "tick", false);
    // The caption from the list takes the place of the text given above. If initialIndex lies
    // outside the list, that text stays until a press: index 5 of three captions becomes 6, which
    // wraps to 0.
    ShowCycleCaption(*clip, button);
}

int ClipKit::GetAnimatedMCCycleIndex(const ClipPtr& clip) {
    return clip ? ClipButton::Of(*clip).cycleIndex : 0;
}

void ClipKit::AddBarebonesMCButton(const ClipPtr& clip, ClipCallback onClick, ClipCallback onOver, ClipCallback onOut) {
    if (!IsPresent(clip)) return;
    clip->userData = ClipButton{std::move(onClick), std::move(onOver), std::move(onOut)};
    clip->useHandCursor = true;
    SetChildVisible(*clip, "highlight", false);
    AddHandlers(*clip, barebonesHandlers);
    UI::AddToButtonList(clip, RemoveBarebonesMCButton);
}

void ClipKit::RemoveBarebonesMCButton(const ClipPtr& clip) {
    RemoveHandlers(clip, barebonesHandlers);
}

void ClipKit::AddMCButton(const ClipPtr& clip, ClipCallback onClick, ButtonText helpText, ClipCallback onOver,
                          ClipCallback onOut) {
    if (!IsPresent(clip)) return;
    // BindThreeFrameButton stores the state before it adds the listeners, so they find the
    // callbacks in place from the first event.
    BindThreeFrameButton(*clip, {std::move(onClick), std::move(onOver), std::move(onOut), std::move(helpText)});
    UI::AddToButtonList(clip, RemoveMCButton);
}

void ClipKit::RemoveMCButton(const ClipPtr& clip) {
    UnbindThreeFrameButton(clip);
}

// Leaves userData alone and needs no frames or named children, so it also works on objects that
// are not clips. It isn't put on the UI's button list. A missing callback is logged like a missing
// button, and no listener is added.
void ClipKit::AddButton(const std::shared_ptr<DisplayObject>& button, ClipCallback onClick) {
    if (!button) return Utils::traceerror("add button button = null");
    if (!onClick) return Utils::traceerror("add button clickCallback = null");
    button->AddListener(Type::Click, button.get(), std::move(onClick));
}

void ClipKit::EnableMCButton(const ClipPtr& clip) {
    SetEnabled(clip, true);
}

void ClipKit::DisableMCButton(const ClipPtr& clip) {
    SetEnabled(clip, false);
}

// Stopping an event at once also cuts off the listeners of that type that were added to this
// object later, so add those that must run before this call. Clicks are not in the list and pass
// on as usual.
void ClipKit::SetNonPropagateMouse(const std::shared_ptr<DisplayObject>& object) {
    if (!object) return;
    for (const Type type : {Type::MouseDown, Type::MouseUp, Type::MouseMove})
        object->AddListener(type, StopPropagation);
}

}  // namespace quendral
