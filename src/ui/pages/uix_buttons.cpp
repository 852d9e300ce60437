// Nodes as buttons: making them pressable, and the animation between a release and its click function.
#include "flow/game.h"
#include "frame/main.h"
#include "frame/sound/audio.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

// At the deepest point of a press a button is drawn at 1 - 0.1 = 90% of its size.
constexpr double pressShrink = 0.1;
constexpr int deepestPressUpdate = 3;
constexpr double clickVolume = 0.2;

// Takes a copy, because the function may replace itself.
void Call(UIX_Callback function, UIX_Instance* node) {
    if (function) function(node);
}

// Climbs from 0 to 1 over the first three updates and then falls back to 0 at timerMax. With a
// timerMax of 9, timer 3 gives 1, timer 6 gives 0.5 and timer 9 gives 0. When timerMax is 3 or
// less the timer never gets past the first branch, so the division by their difference is not
// reached.
double PressDepth(double timer, double timerMax) {
    if (timer <= deepestPressUpdate) return timer / deepestPressUpdate;
    return 1 - (timer - deepestPressUpdate) / (timerMax - deepestPressUpdate);
}

// Swings between 1.3 and 1.7, one pulse taking about 63 counts of the main counter. Without a
// running Game::main it stays at 1.5.
double HoverBrightness() {
    return 1.5 + 0.2 * std::sin(0.1 * (Game::main != nullptr ? Game::main->mainCounter : 0));
}

void AddMuteButton(UIX_Instance* node, std::string_view text, bool (*isMuted)(), void (*toggle)()) {
    if (node == nullptr) return;
    SetNodeVisible(node->Child("toggleIcon"), isMuted());
    const auto onClick = [isMuted, toggle](UIX_Instance* button) {
        toggle();
        // Asks the audio state again instead of flipping the icon, so the icon cannot drift from
        // what the toggle really did.
        SetNodeVisible(button->Child("toggleIcon"), isMuted());
    };
    UIX::AddAnimatedButton(node, onClick, text);
}

// Each mute flips on its own, so two that differ stay different.
void ToggleEffectsAndLinkedMusic() {
    Audio::ToggleMuteSFX();
    if (UIX::linkMuteSFXAndMusic) Audio::ToggleMuteMusic();
}

void ShowInfo(UIX_Instance* node, bool shown) {
    for (const char* name : {"popup", "text1", "text2", "text3"}) SetNodeVisible(node->Child(name), shown);
}

}  // namespace

void UIX_Instance::MouseClick() {
    // The tick flips at once, while the click function waits for the animation, so that function
    // already reads the new state through GetTickButtonState. A second click during the animation
    // flips the tick back and restarts the timer, and the function runs once for both.
    if (button_useTick) UIX::SetTickButtonState(this, !button_tickState);
    button_isClicking = true;
    button_clickTimer = 0;
}

void UIX_Instance::MouseOver() {
    button_isHovered = true;
    Call(button_user_hoverCallback, this);
}

void UIX_Instance::MouseOut() {
    button_isHovered = false;
    Call(button_user_outCallback, this);
}

void UIX_Instance::UpdateButton() {
    if (!button_isHovered && !button_isClicking) return;
    // The press and hover looks are written into the node's own fields for drawing only.
    // UpdateButtonPostRender has to put these values back before the next call here, otherwise the
    // shrunken scale would be taken for the resting one and shrink further each time.
    restingLook = {scaleX, scaleY, colorMultiply};
    // Replaces the node's colour multiplier rather than adding to it; the stored look brings the
    // old one back.
    if (button_isHovered) colorMultiply = Vector3D(HoverBrightness());
    if (button_isClicking) {
        const double factor = 1 - pressShrink * PressDepth(button_clickTimer, button_clickTimerMax);
        scaleX *= factor;
        scaleY *= factor;
    }
    ClearMatrixCache();
}

void UIX_Instance::UpdateButtonPostRender() {
    // Without a stored look there is nothing to restore, and the click timer stands still too, so
    // the animation advances only after a call of UpdateButton that changed the look.
    if (!restingLook) return;
    scaleX = restingLook->scaleX;
    scaleY = restingLook->scaleY;
    colorMultiply = restingLook->colorMultiply;
    restingLook.reset();
    ClearMatrixCache();

    // The timer is raised before the comparison: with a button_clickTimerMax of 9, nine calls
    // return here and the tenth goes on to the click.
    if (!button_isClicking || ++button_clickTimer <= button_clickTimerMax) return;
    Audio::OneShot("sfx_click", 0, clickVolume);
    button_clickTimer = 0;
    // Cleared before the callback, so that a callback which presses the button again starts a
    // fresh animation. The resting look is back by then as well, so a scale or colour that the
    // callback sets is kept.
    button_isClicking = false;
    Call(button_user_clickCallback, this);
}

void UIX::AddAnimatedButton(UIX_Instance* node, UIX_Callback onClick, std::string_view text, UIX_Callback onHover,
                            UIX_Callback onOut) {
    if (node == nullptr) return;
    if (!text.empty()) node->SetText(text);
    // All three callbacks are replaced, by empty ones where none is given, whereas an empty text
    // leaves the node's text as it was.
    node->button_user_clickCallback = std::move(onClick);
    node->button_user_hoverCallback = std::move(onHover);
    node->button_user_outCallback = std::move(onOut);
    node->mouseEnabled = true;
    node->button_canPress = true;
    node->button_useTick = false;
}

void UIX::SetButtonCanPress(UIX_Instance* node, bool canPress) {
    if (node != nullptr) node->button_canPress = canPress;
}

void UIX::AddTickButton(UIX_Instance* node, UIX_Callback onClick, std::string_view text, UIX_Callback onHover,
                        UIX_Callback onOut, bool ticked) {
    if (node == nullptr) return;
    AddAnimatedButton(node, std::move(onClick), text, std::move(onHover), std::move(onOut));
    // Must follow AddAnimatedButton, which turns the tick behaviour off.
    node->button_useTick = true;
    SetTickButtonState(node, ticked);
}

void UIX::SetTickButtonState(UIX_Instance* node, bool ticked) {
    if (node == nullptr) return;
    node->button_tickState = ticked;
    SetNodeVisible(node->Child("tick"), ticked);
}

bool UIX::GetTickButtonState(const UIX_Instance* node) {
    return node != nullptr && node->button_tickState;
}

void UIX::AddAnimatedSFXMuteButton(UIX_Instance* node, std::string_view text) {
    AddMuteButton(node, text, Audio::IsMuteSFX, ToggleEffectsAndLinkedMusic);
}

void UIX::AddAnimatedMusicMuteButton(UIX_Instance* node, std::string_view text) {
    AddMuteButton(node, text, Audio::IsMuteMusic, Audio::ToggleMuteMusic);
}

void UIX::AddInfoButton(UIX_Instance* node, std::string_view text1, std::string_view text2, std::string_view text3) {
    if (node == nullptr) return;
    ShowInfo(node, false);
    SetNodeText(node->Child("text1"), text1);
    SetNodeText(node->Child("text2"), text2);
    SetNodeText(node->Child("text3"), text3);
    // The texts follow the hover callbacks. The click function is empty, yet the node still counts
    // as a button, so a click plays its animation and sound and then does nothing.
    AddAnimatedButton(
        node, {}, {}, [](UIX_Instance* button) { ShowInfo(button, true); },
        [](UIX_Instance* button) { ShowInfo(button, false); });
}

}  // namespace quendral
