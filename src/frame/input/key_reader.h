#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/key_codes.h"

namespace quendral {

class Stage;

// The keyboard, for polling. Reading consumes nothing.
class KeyReader : public KeyCodes {
public:
    // Also takes the keyboard focus back and resets the tables. Calling it again adds no second listener.
    static void InitOnce(Stage& stage);
    static void InitOnce();
    static void Reset();
    static void Disable();
    static void Enable() { active = true; }
    static void UpdateOncePerFrame();

    // Down from its key-down to its key-up, and also during the one update that reports a press made while it was
    // down (its own press included), however soon it was released: Ctrl+Tab reads the same whether Ctrl went up before
    // that update or after it, and a tap that fell between two updates is down during the next one. A code that two
    // keys give (the left and right Ctrl, or Shift) is down while either of them is.
    //
    // An update reports presses in the order they came, and only presses made with the same Ctrl and Shift down, so
    // that a press reads the modifiers that were down at its moment and no others. A press made with other modifiers
    // down than those that still wait for their update, or a second press of a key whose press still waits, waits for
    // the next update, and its key counts as up until then. So Tab after a Ctrl tap is a plain Tab, Tab then Ctrl is no
    // Ctrl+Tab, and a key tapped twice is pressed in two updates, however soon they fall and however many presses wait.
    static bool Down(int code);

    // True during the one update that reports a key's first key-down, also when the key was released again before
    // that update: a tap shorter than a frame still counts.
    static bool Pressed(int code);

    // The key counts as up, and its press as not made, until it is released; the keyboard's repeats of it are no
    // press. A key that is up counts again from its next press.
    static void ClearKey(int code);

    static inline bool active = false;

private:
    static constexpr int keyCount = 256;
    static constexpr int placeCount = static_cast<int>(InputEvent::KeyPlace::Keypad) + 1;

    using Keys = std::bitset<keyCount>;
    // Presses that one update reports, made with the same modifiers down.
    struct Presses {
        Keys keys;
        Keys downAtThem;  // every key down when one of them went down, themselves included
    };
    struct Tables {
        std::array<Keys, placeCount> held;  // each key of a code by its place, from its key-down to its key-up
        Keys down;                          // while any key of the code is held
        Keys cleared;                       // down, but counted as up
        Presses reported;
        Keys hidden;  // keys whose press a later update reports
        // One group for each update to come, the first for the next, each begun by a press that it still holds for
        // its update: they grow only with presses that come faster than the updates.
        // A vector keeps its room as groups come and go, so that play, a press or two a frame, allocates nothing.
        std::vector<Presses> waiting;
    };

    static bool IsRead(int code);
    static Keys& HeldAt(const InputEvent& event);
    static Keys Modifiers(const Keys& keys);
    static Presses& PressesOf(int code, const Keys& downNow);
    static void OnKeyDown(const InputEvent& event);
    static void OnKeyUp(const InputEvent& event);

    static Tables tables;
};

}  // namespace quendral
