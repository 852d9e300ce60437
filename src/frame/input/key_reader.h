#pragma once

#include <array>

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
    // that update or after it, and a tap that fell between two updates is down during the next one. A modifier that
    // goes down after another key's press, before the update that reports that press, is no part of its chord: Tab
    // and then Ctrl is no Ctrl+Tab however soon they fall. Such a modifier, and every key that goes down after it
    // before that update, is reported an update later, with the keys that were down at its moment.
    static bool Down(int code);

    // True during the one update that follows a key's first key-down, also when the key was released again before
    // that update: a tap shorter than a frame still counts.
    static bool Pressed(int code);

    // The key counts as up until it is released.
    static void ClearKey(int code);

    static inline bool active = false;

private:
    static constexpr int keyCount = 256;

    static bool IsRead(int code);
    static bool IsModifier(int code);
    static void OnKeyDown(const InputEvent& event);
    static void OnKeyUp(const InputEvent& event);

    static inline std::array<int, keyCount> keysDown{};  // key-downs since the last key-up
    static inline std::array<bool, keyCount> keysPressed{};
    static inline std::array<bool, keyCount> keysWentDown{};      // a first key-down since the last update
    static inline std::array<bool, keyCount> keysDownAtAPress{};  // down when a key went down since that update
    static inline std::array<bool, keyCount> keysHeldForPress{};  // so down during this update, for that press
    static inline std::array<bool, keyCount> keysCleared{};
    static inline std::array<bool, keyCount> keysWentDownLate{};      // after a modifier that followed a press
    static inline std::array<bool, keyCount> keysDownAtALatePress{};  // down when such a key went down
    static inline std::array<bool, keyCount> keysHidden{};  // up during this update, whose press the next reports
};

}  // namespace quendral
