// The codes that key events carry.
#pragma once

namespace quendral {

// Gives names to the integer codes that InputEvent::keyCode holds, as compile-time constants.
// TranslateInput maps SDL's symbols to them; for letters, digits and function keys it adds an
// offset to the first code of a run, so those runs must stay without gaps. The left and right
// Shift share a code, as do the two Ctrl keys, and KeyPlace tells them apart.
struct KeyCodes {
    // C is 65 + 2 = 67, the ASCII value of the capital, whether or not Shift is down.
    static constexpr int KEY_A = 65, KEY_B = 66, KEY_C = 67, KEY_D = 68, KEY_E = 69, KEY_F = 70, KEY_G = 71, KEY_H = 72,
                         KEY_I = 73, KEY_J = 74, KEY_K = 75, KEY_L = 76, KEY_M = 77, KEY_N = 78, KEY_O = 79, KEY_P = 80,
                         KEY_Q = 81, KEY_R = 82, KEY_S = 83, KEY_T = 84, KEY_U = 85, KEY_V = 86, KEY_W = 87, KEY_X = 88,
                         KEY_Y = 89, KEY_Z = 90;
    static constexpr int KEY_0 = 48, KEY_1 = 49, KEY_2 = 50, KEY_3 = 51, KEY_4 = 52, KEY_5 = 53, KEY_6 = 54, KEY_7 = 55,
                         KEY_8 = 56, KEY_9 = 57;
    // The keypad's digits have codes apart from the main row's: 5 is 101 here and 53 above.
    static constexpr int KEY_NUM_0 = 96, KEY_NUM_1 = 97, KEY_NUM_2 = 98, KEY_NUM_3 = 99, KEY_NUM_4 = 100,
                         KEY_NUM_5 = 101, KEY_NUM_6 = 102, KEY_NUM_7 = 103, KEY_NUM_8 = 104, KEY_NUM_9 = 105,
                         KEY_NUM_PLUS = 107, KEY_NUM_MINUS = 109;
    static constexpr int KEY_F1 = 112, KEY_F2 = 113, KEY_F3 = 114, KEY_F4 = 115, KEY_F5 = 116, KEY_F6 = 117,
                         KEY_F7 = 118, KEY_F8 = 119, KEY_F9 = 120, KEY_F10 = 121;
    static constexpr int KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40;
    static constexpr int KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_SHIFT = 16, KEY_CONTROL = 17,
                         KEY_ESCAPE = 27, KEY_SPACE = 32;
    static constexpr int KEY_PAGEUP = 33, KEY_PAGEDOWN = 34, KEY_END = 35, KEY_HOME = 36, KEY_INSERT = 45,
                         KEY_DELETE = 46;
    // KEY_DOT and KEY_PERIOD are the same 190, so one switch cannot have a case for both.
    static constexpr int KEY_SEMICOLON = 186, KEY_EQUALS = 187, KEY_COMMA = 188, KEY_MINUS = 189, KEY_DOT = 190,
                         KEY_PERIOD = 190, KEY_FORWARDSLASH = 191, KEY_SQUIGGLE = 192;
    static constexpr int KEY_LEFTSQUAREBRACKET = 219, KEY_BACKSLASH = 220, KEY_RIGHTSQUAREBRACKET = 221, KEY_HASH = 222,
                         KEY_TOPLEFT = 223;

    // The device's back key. Its code lies outside the table of KeyReader.
    static constexpr int KEY_DEVICE_BACK = 0x1000;
};

}  // namespace quendral
