#pragma once

#include <functional>

namespace quendral {

class Stage;
struct InputEvent;

// The pointer as the last events left it. Positions are screen pixels, not design units.
class MouseControl {
public:
    static void InitOnce(Stage& stage);
    static void SetWheelHandler(std::function<void(int)> handler);
    static void Reset();
    static void ResetDxDy();

    static void MouseHandler(const InputEvent& event);
    static void MouseClickHandler(const InputEvent& event);
    static void MouseUpHandler(const InputEvent& event);
    static void MouseWheelHandler(const InputEvent& event);

    static inline double x = 0, y = 0;
    static inline double ox = 0, oy = 0;
    static inline double dx = 0, dy = 0;
    static inline double mouseVelX = 0, mouseVelY = 0;

    // Latched: whoever acts on one clears it. They follow the button only while `active` is set.
    static inline bool buttonPressed = false;
    static inline bool buttonReleased = false;
    static inline bool active = false;

    static inline int delta = 0;
    static inline std::function<void(int)> wheelFunction;
};

}  // namespace quendral
