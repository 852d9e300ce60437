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

    static bool Down(int code);

    // True during the one update that follows a key's first key-down, even when the key went up again before it.
    static bool Pressed(int code);

    // The key counts as up until it is released.
    static void ClearKey(int code);

    static inline bool active = false;

private:
    static constexpr int keyCount = 256;

    static bool IsRead(int code);
    static void OnKeyDown(const InputEvent& event);
    static void OnKeyUp(const InputEvent& event);

    // Below 0, a key that went up before an update saw it go down: it is down during that one update alone.
    static constexpr int releasedUnseen = -1;
    static constexpr int releasedAfterItsUpdate = -2;

    static inline std::array<int, keyCount> keysDown{};  // key-downs since the last key-up
    static inline std::array<bool, keyCount> keysPressed{};
    static inline std::array<bool, keyCount> keysCleared{};
};

}  // namespace quendral
