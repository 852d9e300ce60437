#include "frame/input/key_reader.h"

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
    active = true;
}

void KeyReader::Disable() {
    Reset();
    active = false;
}

void KeyReader::UpdateOncePerFrame() {
    if (!active) return;
    keysPressed = std::exchange(keysWentDown, {});
    keysHeldForPress = std::exchange(keysDownAtAPress, {});
    for (int& downs : keysDown) {
        if (downs != 0) downs = 2;
    }
}

bool KeyReader::IsRead(int code) {
    return active && HasIndex(keysDown, code);
}

bool KeyReader::Down(int code) {
    return IsRead(code) && !keysCleared[code] && (keysDown[code] != 0 || keysHeldForPress[code]);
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
    keysDown[code] = 0;
    keysCleared[code] = true;
}

void KeyReader::OnKeyDown(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    // The keyboard repeats the key-down of a held key; only the first one is a press. A press keeps the keys that
    // were down when it went down, itself included, for the update that reports it, so that a chord is the same
    // chord however the frames fall around its key-ups.
    if (keysDown[event.keyCode]++ != 0) return;
    keysWentDown[event.keyCode] = true;
    for (int code = 0; code < keyCount; ++code) {
        if (keysDown[code] != 0 && !keysCleared[code]) keysDownAtAPress[code] = true;
    }
}

void KeyReader::OnKeyUp(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    keysDown[event.keyCode] = 0;
    keysCleared[event.keyCode] = false;
}

}  // namespace quendral
