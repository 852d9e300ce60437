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
    keysTapped = {};
    keysHeldForTap = {};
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
    keysHeldForTap = std::exchange(keysTapped, {});
    for (int& downs : keysDown) {
        if (downs != 0) downs = 2;
    }
}

bool KeyReader::IsRead(int code) {
    return active && HasIndex(keysDown, code);
}

bool KeyReader::Down(int code) {
    return IsRead(code) && !keysCleared[code] && (keysDown[code] != 0 || keysHeldForTap[code]);
}

bool KeyReader::Pressed(int code) {
    return IsRead(code) && keysPressed[code];
}

void KeyReader::ClearKey(int code) {
    if (!HasIndex(keysDown, code)) return;
    keysPressed[code] = false;
    keysWentDown[code] = false;
    keysTapped[code] = false;
    keysHeldForTap[code] = false;
    keysDown[code] = 0;
    keysCleared[code] = true;
}

void KeyReader::OnKeyDown(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    // The keyboard repeats the key-down of a held key; only the first one is a press.
    if (keysDown[event.keyCode]++ == 0) keysWentDown[event.keyCode] = true;
}

void KeyReader::OnKeyUp(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    // A tap that no update has seen yet, as when a frame takes long, counts as held during the next update too, so
    // that a modifier tapped with its key still goes with it.
    if (keysWentDown[event.keyCode]) keysTapped[event.keyCode] = true;
    keysDown[event.keyCode] = 0;
    keysCleared[event.keyCode] = false;
}

}  // namespace quendral
