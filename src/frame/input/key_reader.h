#pragma once

#include <array>
#include <bitset>
#include <span>

#include "platform/input/key_codes.h"

namespace quendral {

class Stage;
struct InputEvent;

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
    // that update or after it, and a tap that fell between two updates is down during the next one. An update reports
    // presses in the order they came, and only presses made with the same Ctrl and Shift down, so that a press reads
    // the modifiers that were down at its moment and no others: a press made with other modifiers down than one that
    // still waits for its update waits for the next update, and its key counts as up until then. So Tab after a Ctrl
    // tap is a plain Tab, and Tab then Ctrl is no Ctrl+Tab, however soon they fall.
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
    // Groups of presses that wait for their updates at once. Only a game frozen through many taps of Ctrl or Shift
    // between other keys fills them; a later press then joins the last group.
    static constexpr int mostWaiting = 16;

    using Keys = std::bitset<keyCount>;
    // Presses that one update reports, made with the same modifiers down.
    struct Presses {
        Keys keys;
        Keys downAtThem;  // every key down when one of them went down, themselves included
    };
    struct Tables {
        Keys down;     // from a first key-down to its key-up
        Keys cleared;  // down, but counted as up
        Presses reported;
        Keys hidden;  // keys whose press a later update reports
        std::array<Presses, mostWaiting> waiting;
        int waitingCount = 0;
    };

    static std::span<Presses> Waiting();
    static bool IsRead(int code);
    static Keys Modifiers(const Keys& keys);
    static Presses& PressesMadeWith(const Keys& downNow);
    static void OnKeyDown(const InputEvent& event);
    static void OnKeyUp(const InputEvent& event);

    static Tables tables;
};

}  // namespace quendral
