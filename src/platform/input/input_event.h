// Input as it enters the program, from the window or from the playtest runner.
#pragma once

#include <string>

namespace quendral {

struct InputEvent {
    enum class Type {
        KeyDown,  // auto-repeat arrives as further key-downs
        KeyUp,
        Text,
        MouseMove,
        MouseDown,
        MouseUp,
        RightMouseDown,
        RightMouseUp,
        MouseWheel,
        TouchBegin,
        TouchMove,
        TouchEnd,
    };

    Type type = Type::MouseMove;
    double x = 0;  // pointer events: pixels of the device screen
    double y = 0;
    int keyCode = 0;  // one of key_codes.h
    // Which of the keys that give one code it was: the left or right Ctrl or Shift, the keypad's Enter.
    enum class KeyPlace { Main, Left, Right, Keypad } keyPlace = KeyPlace::Main;
    int wheelDelta = 0;  // notches; positive is away from the user
    int touchId = 0;
    std::string text;  // UTF-8
    bool shiftKey = false;
    bool ctrlKey = false;
};

}  // namespace quendral
