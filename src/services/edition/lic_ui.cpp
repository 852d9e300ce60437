/*
 * Turns clips into buttons for the sponsor layer, either with a played animation or with three
 * frames. The animated kind is handled here: AddAnimatedMCButton stores the callbacks and text
 * with the clip, and the three handlers fetch them again through ClipButton::Of when an event
 * comes. The remaining methods hand their work to shared clip helpers.
 */
#include "services/edition/lic_ui.h"

#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "ui/clip_kit/clip_kit.h"

namespace quendral {
namespace {

// The tick changes first, so both the animation and the callback meet the new state. The callback
// runs last.
void AnimatedMCButton_Click(DisplayEvent& event) {
    Clip& clip = ClipButton::ClipOf(event);
    ClipButton::Of(clip).ToggleTick(clip);
    PlayButtonAnimation(clip, "clicked");
    RunCallback(ClipButton::Of(clip).clickCallback, event);
}

void AnimatedMCButton_Over(DisplayEvent& event) {
    Clip& clip = ClipButton::ClipOf(event);
    // Here the callback comes before the animation, the reverse of the click and out handlers, so
    // what it changes is in place when "over" starts.
    RunCallback(ClipButton::Of(clip).hoverCallback, event);
    PlayButtonAnimation(clip, "over");
}

void AnimatedMCButton_Out(DisplayEvent& event) {
    Clip& clip = ClipButton::ClipOf(event);
    PlayButtonAnimation(clip, "out");
    RunCallback(ClipButton::Of(clip).outCallback, event);
}

// Adding and removing share this table, so a handler listed here is also taken off again.
constexpr ClipHandler animatedHandlers[] = {{DisplayEvent::Type::RollOver, AnimatedMCButton_Over},
                                            {DisplayEvent::Type::RollOut, AnimatedMCButton_Out},
                                            {DisplayEvent::Type::Click, AnimatedMCButton_Click}};

// A caption inside the animation moves with it.
void MoveCaptionIntoAnimation(const Clip& clip) {
    const auto outer = clip.ChildText("buttonName");
    const auto animation = clip.ChildClip("buttonAnimation");
    const auto holder = animation ? animation->ChildClip("buttonText") : nullptr;
    const auto inner = holder ? holder->ChildText("buttonName") : nullptr;
    // Both captions must exist before anything is changed; otherwise the outer one stays visible
    // as it was.
    if (!outer || !inner) return;
    inner->SetText(outer->Text());
    inner->format = outer->format;
    // The outer caption is hidden so that the text does not show twice, and the inner one and its
    // holder ignore the mouse.
    outer->visible = inner->mouseEnabled = holder->mouseEnabled = false;
    holder->visible = true;
}

}  // namespace

// The unnamed flag, reorderWhenOver in the header, has no effect.
void LicUI::AddAnimatedMCButton(const ClipPtr& clip, ClipCallback click, ButtonText text, bool, ClipCallback hover,
                                ClipCallback out) {
    if (!clip) return;
    SetNonPropagateMouse(clip);
    clip->mouseChildren = false;
    clip->useHandCursor = true;
    PrepareAnimatedButton(*clip, {std::move(click), std::move(hover), std::move(out), std::move(text)});
    // The caption is copied after the text has been handed over, since a later change to the outer
    // field would not reach the inner one. The handlers go on last because they rely on the stored
    // button state.
    MoveCaptionIntoAnimation(*clip);
    AddHandlers(*clip, animatedHandlers);
}

void LicUI::RemoveAnimatedMCButton(const ClipPtr& clip) {
    // Only the handlers go: the hand cursor, the mouse settings and the moved caption stay as they
    // are.
    RemoveHandlers(clip, animatedHandlers);
}

void LicUI::AddMCButton(const ClipPtr& clip, ClipCallback click, ButtonText text, ClipCallback hover,
                        ClipCallback out) {
    if (!clip) return;
    BindThreeFrameButton(*clip, {std::move(click), std::move(hover), std::move(out), std::move(text)});
    ClipButton::Of(*clip).silent = true;
}

void LicUI::RemoveMCButton(const ClipPtr& clip) {
    ClipKit::RemoveMCButton(clip);
}

void LicUI::StopPropagation(DisplayEvent& event) {
    ClipKit::StopPropagation(event);
}

void LicUI::SetNonPropagateMouse(const ClipPtr& clip) {
    ClipKit::SetNonPropagateMouse(clip);
}

}  // namespace quendral
