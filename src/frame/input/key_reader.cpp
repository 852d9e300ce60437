#include "frame/input/key_reader.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/core/numbers.h"
#include "platform/display/stage.h"

namespace quendral {

void KeyReader::InitOnce(Stage& stage) {
    stage.keyDown.Add(OnKeyDown);
    stage.keyUp.Add(OnKeyUp);
    stage.SetFocus(nullptr);
    Reset();
}

void KeyReader::InitOnce() {
    InitOnce(Stage::Get());
}

void KeyReader::Reset() {
    keysDown = {};
    keysPressed = {};
    keysWentDown = {};
    keysDownAtAPress = {};
    keysHeldForPress = {};
    keysCleared = {};
    keysWentDownLate = {};
    keysDownAtALatePress = {};
    keysHidden = {};
    active = true;
}

void KeyReader::Disable() {
    Reset();
    active = false;
}

void KeyReader::UpdateOncePerFrame() {
    if (!active) return;
    keysHidden = keysWentDownLate;
    keysPressed = std::exchange(keysWentDown, std::exchange(keysWentDownLate, {}));
    keysHeldForPress = std::exchange(keysDownAtAPress, std::exchange(keysDownAtALatePress, {}));
    for (int& downs : keysDown) {
        if (downs != 0) downs = 2;
    }
}

bool KeyReader::IsRead(int code) {
    return active && HasIndex(keysDown, code);
}

bool KeyReader::Down(int code) {
    return IsRead(code) && !keysCleared[code] && !keysHidden[code] && (keysDown[code] != 0 || keysHeldForPress[code]);
}

bool KeyReader::Pressed(int code) {
    return IsRead(code) && keysPressed[code];
}

void KeyReader::ClearKey(int code) {
    if (!HasIndex(keysDown, code)) return;
    keysPressed[code] = false;
    keysWentDown[code] = false;
    keysDownAtAPress[code] = false;
    keysHeldForPress[code] = false;
    keysWentDownLate[code] = false;
    keysDownAtALatePress[code] = false;
    keysHidden[code] = false;
    keysDown[code] = 0;
    keysCleared[code] = true;
}

bool KeyReader::IsModifier(int code) {
    return code == KEY_CONTROL || code == KEY_SHIFT;
}

void KeyReader::OnKeyDown(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    // The keyboard repeats the key-down of a held key; only the first one is a press. A press keeps the keys that
    // were down when it went down, itself included, for the update that reports it, so that a chord is the same
    // chord however the frames fall around its key-ups.
    if (keysDown[event.keyCode]++ != 0) return;
    const bool late = std::ranges::any_of(keysWentDownLate, std::identity{}) ||
                      (IsModifier(event.keyCode) && std::ranges::any_of(keysWentDown, std::identity{}));
    (late ? keysWentDownLate : keysWentDown)[event.keyCode] = true;
    auto& downAtThePress = late ? keysDownAtALatePress : keysDownAtAPress;
    for (int code = 0; code < keyCount; ++code) {
        if (keysDown[code] != 0 && !keysCleared[code]) downAtThePress[code] = true;
    }
}

void KeyReader::OnKeyUp(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    keysDown[event.keyCode] = 0;
    keysCleared[event.keyCode] = false;
}

}  // namespace quendral
