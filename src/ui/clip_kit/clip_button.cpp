/*
 * Keeps the state of a button in its clip's userData, and gives the button kinds their shared
 * listeners and helpers. A listener gets from the event to its clip through ClipOf, and from there
 * to the state through Of, whose callbacks it then runs. The three-frame button is built here on
 * top of that, with its frame showing whether it is up, under the pointer or pressed.
 */
#include "ui/clip_kit/clip_button.h"

#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"

namespace quendral {
namespace {

constexpr double clickVolume = 0.2;

void ThreeFrameOver(DisplayEvent& event) {
    Clip& clip = ClipButton::ClipOf(event);
    RunCallback(ClipButton::Of(clip).hoverCallback, event);
    // A clip on its down frame keeps it, so that a pressed button goes on looking pressed.
    if (clip.CurrentFrame() != buttonFrameDown) clip.GotoAndStop(buttonFrameOver);
}

void ThreeFrameOut(DisplayEvent& event) {
    Clip& clip = ClipButton::ClipOf(event);
    RunCallback(ClipButton::Of(clip).outCallback, event);
    clip.GotoAndStop(buttonFrameUp);
}

void ThreeFramePress(DisplayEvent& event) {
    ClipButton::ClipOf(event).GotoAndStop(buttonFrameDown);
}

void ThreeFrameRelease(DisplayEvent& event) {
    Clip& clip = ClipButton::ClipOf(event);
    if (!ClipButton::Of(clip).silent) PlayClickSound();
    clip.GotoAndStop(buttonFrameUp);
    // Last, because the callback may replace the button's state or take the clip off the screen.
    // Nothing here uses the clip after it.
    RunCallback(ClipButton::Of(clip).clickCallback, event);
}

constexpr ClipHandler threeFrameHandlers[] = {{DisplayEvent::Type::RollOver, ThreeFrameOver},
                                              {DisplayEvent::Type::RollOut, ThreeFrameOut},
                                              {DisplayEvent::Type::MouseDown, ThreeFramePress},
                                              {DisplayEvent::Type::MouseUp, ThreeFrameRelease}};

}  // namespace

ClipButton& ClipButton::Of(Clip& clip) {
    // The cast gives null if userData is empty or holds another type, and emplace then overwrites
    // what was there. A button's clip can't use userData for anything else.
    auto* state = std::any_cast<ClipButton>(&clip.userData);
    return state != nullptr ? *state : clip.userData.emplace<ClipButton>();
}

Clip& ClipButton::ClipOf(const DisplayEvent& event) {
    // The cast is unchecked, so these listeners may be added to clips alone. currentTarget is the
    // object that listens, while the pointer may be over one of its children.
    return static_cast<Clip&>(*event.currentTarget);
}

void ClipButton::ToggleTick(Clip& clip) {
    if (!useTick || !canClick) return;
    tickState = !tickState;
    SetChildVisible(clip, "tick", tickState);
}

void AddHandlers(Clip& clip, std::span<const ClipHandler> handlers) {
    for (const auto& [type, listener] : handlers) clip.AddListener(type, listener);
}

void RemoveHandlers(const ClipPtr& clip, std::span<const ClipHandler> handlers) {
    if (!clip) return;
    // Listeners are taken off by type and function, so this needs the same table that AddHandlers
    // was given.
    for (const auto& [type, listener] : handlers) clip->RemoveListener(type, listener);
}

bool IsPresent(const ClipPtr& clip) {
    if (!clip) Utils::traceerror("add MCbutton button = null");
    return clip != nullptr;
}

void RunCallback(ClipCallback callback, DisplayEvent& event) {
    if (callback) callback(event);
}

void PlayClickSound() {
    Audio::OneShot("sfx_click", 0, clickVolume);
}

void SetChildVisible(const Clip& clip, std::string_view child, bool visible) {
    if (const auto object = clip.GetChildByName(child)) object->visible = visible;
}

void SetChildText(const Clip& clip, std::string_view child, std::string_view text) {
    if (const auto field = clip.ChildText(child)) field->SetText(text);
}

void PlayButtonAnimation(const Clip& clip, std::string_view label) {
    if (const auto animation = clip.ChildClip("buttonAnimation")) animation->GotoAndPlay(label);
}

void PrepareAnimatedButton(Clip& clip, ClipButton state) {
    // Without a help text the caption from the art stays, whereas an empty string would clear it.
    if (state.helpText) SetChildText(clip, "buttonName", *state.helpText);
    // Keeps the text field from taking the pointer away from the button beneath it.
    if (const auto caption = clip.ChildText("buttonName")) caption->mouseEnabled = false;
    if (const auto animation = clip.ChildClip("buttonAnimation")) animation->GotoAndStop(1);
    // Replaces the whole state, including the tick and cycle fields, so those have to be set after
    // this call.
    clip.userData = std::move(state);
}

void BindThreeFrameButton(Clip& clip, ClipButton state) {
    clip.userData = std::move(state);
    clip.useHandCursor = true;
    clip.GotoAndStop(buttonFrameUp);
    AddHandlers(clip, threeFrameHandlers);
}

void UnbindThreeFrameButton(const ClipPtr& clip) {
    RemoveHandlers(clip, threeFrameHandlers);
}

}  // namespace quendral
