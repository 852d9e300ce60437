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
    if (!tables.waiting.empty()) {
        tables.reported = tables.waiting.front();
        tables.waiting.erase(tables.waiting.begin());
    }
    tables.hidden = {};
    for (const Presses& later : tables.waiting) tables.hidden |= later.keys;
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
    for (Presses& presses : tables.waiting) {
        presses.keys[code] = false;
        presses.downAtThem[code] = false;
    }
    tables.reported.keys[code] = false;
    tables.reported.downAtThem[code] = false;
}

KeyReader::Keys& KeyReader::HeldAt(const InputEvent& event) {
    return tables.held[static_cast<size_t>(event.keyPlace)];
}

KeyReader::Keys KeyReader::Modifiers(const Keys& keys) {
    Keys modifiers;
    for (const int code : {KEY_CONTROL, KEY_SHIFT}) modifiers[code] = keys[code];
    return modifiers;
}

// The presses that a press of the key, made with these keys down, joins: the last that wait, when they were made with
// the same modifiers down and hold no press of the key yet, or else new ones after them.
KeyReader::Presses& KeyReader::PressesOf(int code, const Keys& downNow) {
    auto& waiting = tables.waiting;
    const bool joins =
        !waiting.empty() && !waiting.back().keys[code] && Modifiers(waiting.back().downAtThem) == Modifiers(downNow);
    if (!joins) waiting.emplace_back();
    return waiting.back();
}

void KeyReader::OnKeyDown(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    // The keyboard repeats the key-down of a held key; only the first one is a press. Nor is a key that gives a code
    // already down, such as the second Ctrl.
    Keys& held = HeldAt(event);
    if (held[event.keyCode]) return;
    held[event.keyCode] = true;
    if (tables.down[event.keyCode]) return;
    tables.down[event.keyCode] = true;
    const Keys downNow = tables.down & ~tables.cleared;
    Presses& presses = PressesOf(event.keyCode, downNow);
    presses.keys[event.keyCode] = true;
    presses.downAtThem |= downNow;
}

void KeyReader::OnKeyUp(const InputEvent& event) {
    if (!IsRead(event.keyCode)) return;
    HeldAt(event)[event.keyCode] = false;
    if (std::ranges::any_of(tables.held, [&event](const Keys& held) { return held[event.keyCode]; })) return;
    tables.down[event.keyCode] = false;
    tables.cleared[event.keyCode] = false;
}

}  // namespace quendral
