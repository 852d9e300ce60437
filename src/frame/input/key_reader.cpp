#include "frame/input/key_reader.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace quendral {

KeyReader::Tables KeyReader::tables;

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
    tables = {};
    active = true;
}

void KeyReader::Disable() {
    Reset();
    active = false;
}

void KeyReader::UpdateOncePerFrame() {
    if (!active) return;
    tables.reported = {};
    if (tables.waitingCount > 0) {
        tables.reported = tables.waiting.front();
        std::shift_left(tables.waiting.begin(), tables.waiting.begin() + tables.waitingCount, 1);
        --tables.waitingCount;
    }
    tables.hidden = {};
    for (const Presses& later : Waiting()) tables.hidden |= later.keys;
}

std::span<KeyReader::Presses> KeyReader::Waiting() {
    return {tables.waiting.data(), static_cast<size_t>(tables.waitingCount)};
}

bool KeyReader::IsRead(int code) {
    return active && code >= 0 && code < keyCount;
}

bool KeyReader::Down(int code) {
    if (!IsRead(code) || tables.cleared[code]) return false;
    return tables.reported.downAtThem[code] || (tables.down[code] && !tables.hidden[code]);
}

bool KeyReader::Pressed(int code) {
    return IsRead(code) && tables.reported.keys[code];
}

void KeyReader::ClearKey(int code) {
    if (code < 0 || code >= keyCount) return;
    tables.cleared[code] = tables.down[code];
    tables.hidden[code] = false;
    for (Presses& presses : Waiting()) {
        presses.keys[code] = false;
        presses.downAtThem[code] = false;
    }
    tables.reported.keys[code] = false;
    tables.reported.downAtThem[code] = false;
}

KeyReader::Keys KeyReader::Modifiers(const Keys& keys) {
    Keys modifiers;
    for (const int code : {KEY_CONTROL, KEY_SHIFT}) modifiers[code] = keys[code];
    return modifiers;
}

// The presses that one made with these keys down joins: the last that wait, when they were made with the same
// modifiers down, or else new ones after them.
KeyReader::Presses& KeyReader::PressesMadeWith(const Keys& downNow) {
    const auto waiting = Waiting();
    const bool agrees = !waiting.empty() && Modifiers(waiting.back().downAtThem) == Modifiers(downNow);
    if (!agrees && tables.waitingCount < mostWaiting) tables.waiting[tables.waitingCount++] = {};
    return tables.waiting[tables.waitingCount - 1];
}

void KeyReader::OnKeyDown(const InputEvent& event) {
    // The keyboard repeats the key-down of a held key; only the first one is a press.
    if (!IsRead(event.keyCode) || tables.down[event.keyCode]) return;
    tables.down[event.keyCode] = true;
    const Keys downNow = tables.down & ~tables.cleared;
    Presses& presses = PressesMadeWith(downNow);
    presses.keys[event.keyCode] = true;
    presses.downAtThem |= downNow;
}

void KeyReader::OnKeyUp(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    tables.down[event.keyCode] = false;
    tables.cleared[event.keyCode] = false;
}

}  // namespace quendral
