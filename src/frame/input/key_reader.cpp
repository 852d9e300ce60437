#include "frame/input/key_reader.h"

#include <algorithm>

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
    keysCleared = {};
    active = true;
}

void KeyReader::Disable() {
    Reset();
    active = false;
}

void KeyReader::UpdateOncePerFrame() {
    if (!active) return;
    for (int code = 0; code < keyCount; ++code) {
        int& down = keysDown[code];
        if (down == releasedAfterItsUpdate) down = 0;
        keysPressed[code] = down == 1 || down == releasedUnseen;
        if (down == 1) down = 2;
        if (down == releasedUnseen) down = releasedAfterItsUpdate;
    }
}

bool KeyReader::IsRead(int code) {
    return active && HasIndex(keysDown, code);
}

bool KeyReader::Down(int code) {
    return IsRead(code) && !keysCleared[code] && keysDown[code] != 0;
}

bool KeyReader::Pressed(int code) {
    return IsRead(code) && keysPressed[code];
}

void KeyReader::ClearKey(int code) {
    if (!HasIndex(keysDown, code)) return;
    keysPressed[code] = false;
    keysDown[code] = 0;
    keysCleared[code] = true;
}

void KeyReader::OnKeyDown(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    int& down = keysDown[event.keyCode];
    // Held again before an update saw the first press, which is still to come.
    down = down == releasedUnseen ? 1 : std::max(down, 0) + 1;
}

void KeyReader::OnKeyUp(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    int& down = keysDown[event.keyCode];
    // A tap that no update has seen yet, as when a frame takes long, still counts as a press and as held during it.
    down = down == 1 ? releasedUnseen : 0;
    keysCleared[event.keyCode] = false;
}

}  // namespace quendral
