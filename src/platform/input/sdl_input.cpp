/*
 * Turns SDL events into InputEvents, one at a time and with no state of its own. TranslateInput
 * picks a helper by event type; keys go through KeyCode and KeyPlace, and key, pointer, wheel and
 * touch events are built by MakeEvent, which adds the state of Shift and Ctrl. Positions leave
 * here as fractions of the window, so mouse coordinates are divided by its size, while SDL's
 * finger coordinates are fractions already. An event or key without a counterpart gives nothing.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include "platform/input/key_codes.h"

namespace quendral {
namespace {

using Type = InputEvent::Type;
using K = KeyCodes;

// Runs in which SDL's symbols and the codes both rise by one. The keypad's 0 comes after its 9 in
// SDL, so it stands among the single keys.
constexpr struct {
    SDL_Keycode first;
    SDL_Keycode last;
    int firstCode;
} keyRanges[] = {
    {SDLK_a, SDLK_z, K::KEY_A},
    {SDLK_0, SDLK_9, K::KEY_0},
    {SDLK_F1, SDLK_F12, K::KEY_F1},
    {SDLK_KP_1, SDLK_KP_9, K::KEY_NUM_1},
};

// Two symbols may give one code, as both Shifts do; KeyPlace then keeps them apart.
constexpr std::pair<SDL_Keycode, int> singleKeys[] = {
    {SDLK_KP_0, K::KEY_NUM_0},
    {SDLK_KP_PLUS, K::KEY_NUM_PLUS},
    {SDLK_KP_MINUS, K::KEY_NUM_MINUS},
    {SDLK_LEFT, K::KEY_LEFT},
    {SDLK_UP, K::KEY_UP},
    {SDLK_RIGHT, K::KEY_RIGHT},
    {SDLK_DOWN, K::KEY_DOWN},
    {SDLK_BACKSPACE, K::KEY_BACKSPACE},
    {SDLK_TAB, K::KEY_TAB},
    {SDLK_RETURN, K::KEY_ENTER},
    {SDLK_KP_ENTER, K::KEY_ENTER},
    {SDLK_LSHIFT, K::KEY_SHIFT},
    {SDLK_RSHIFT, K::KEY_SHIFT},
    {SDLK_LCTRL, K::KEY_CONTROL},
    {SDLK_RCTRL, K::KEY_CONTROL},
    {SDLK_ESCAPE, K::KEY_ESCAPE},
    {SDLK_SPACE, K::KEY_SPACE},
    {SDLK_PAGEUP, K::KEY_PAGEUP},
    {SDLK_PAGEDOWN, K::KEY_PAGEDOWN},
    {SDLK_END, K::KEY_END},
    {SDLK_HOME, K::KEY_HOME},
    {SDLK_INSERT, K::KEY_INSERT},
    {SDLK_DELETE, K::KEY_DELETE},
    {SDLK_SEMICOLON, K::KEY_SEMICOLON},
    {SDLK_EQUALS, K::KEY_EQUALS},
    {SDLK_COMMA, K::KEY_COMMA},
    {SDLK_MINUS, K::KEY_MINUS},
    {SDLK_PERIOD, K::KEY_PERIOD},
    {SDLK_SLASH, K::KEY_FORWARDSLASH},
    {SDLK_QUOTE, K::KEY_SQUIGGLE},
    {SDLK_LEFTBRACKET, K::KEY_LEFTSQUAREBRACKET},
    {SDLK_BACKSLASH, K::KEY_BACKSLASH},
    {SDLK_RIGHTBRACKET, K::KEY_RIGHTSQUAREBRACKET},
    {SDLK_HASH, K::KEY_HASH},
    {SDLK_BACKQUOTE, K::KEY_TOPLEFT},
    {SDLK_AC_BACK, K::KEY_DEVICE_BACK},
};

// Tries the key's symbol before its place, so a Latin layout that moves letters goes by the letter
// it types. F5 lies 4 past F1 and gives 112 + 4 = 116.
std::optional<int> KeyCode(const SDL_Keysym& key) {
    for (const auto& range : keyRanges) {
        if (key.sym >= range.first && key.sym <= range.last) return range.firstCode + (key.sym - range.first);
    }
    for (const auto& [symbol, code] : singleKeys) {
        if (key.sym == symbol) return code;
    }
    // On a layout without Latin letters, the letter keys go by their place.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return K::KEY_A + (key.scancode - SDL_SCANCODE_A);
    }
    return std::nullopt;
}

// The default argument asks SDL for the modifiers anew at each call that leaves it out.
InputEvent MakeEvent(Type type, double x = 0, double y = 0, int modifiers = SDL_GetModState()) {
    return {.type = type,
            .x = x,
            .y = y,
            .shiftKey = (modifiers & KMOD_SHIFT) != 0,
            .ctrlKey = (modifiers & KMOD_CTRL) != 0};
}

// Keys that share a code each keep their own place, so that letting one go leaves the code down while the other is.
InputEvent::KeyPlace KeyPlace(SDL_Keycode symbol) {
    using Place = InputEvent::KeyPlace;
    switch (symbol) {
        case SDLK_LSHIFT:
        case SDLK_LCTRL:
            return Place::Left;
        case SDLK_RSHIFT:
        case SDLK_RCTRL:
            return Place::Right;
        case SDLK_KP_ENTER:
            return Place::Keypad;
        default:
            return Place::Main;
    }
}

std::optional<InputEvent> Key(Type type, const SDL_Keysym& key) {
    const auto code = KeyCode(key);
    if (!code) return std::nullopt;
    // key.mod is the state stored with the key event itself; the current state may already differ
    // when events have queued up.
    InputEvent input = MakeEvent(type, 0, 0, key.mod);
    input.keyCode = *code;
    input.keyPlace = KeyPlace(key.sym);
    return input;
}

std::optional<InputEvent> Button(Type left, Type right, const SDL_MouseButtonEvent& event, Point window) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return std::nullopt;
    // At 320 in a window 1280 wide, x is 0.25. Neither side of the window may be zero.
    return MakeEvent(event.button == SDL_BUTTON_LEFT ? left : right, event.x / window.x, event.y / window.y);
}

InputEvent Touch(Type type, const SDL_TouchFingerEvent& event) {
    InputEvent input = MakeEvent(type, event.x, event.y);
    // SDL's finger id has 64 bits; the low 31 make an int that is never negative and stays the
    // same from TouchBegin to TouchEnd.
    input.touchId = static_cast<int>(event.fingerId & 0x7fffffff);
    return input;
}

InputEvent Wheel(const SDL_MouseWheelEvent& event, Point window) {
    // A wheel event's x and y count notches, so the pointer's place comes from mouseX and mouseY.
    InputEvent input = MakeEvent(Type::MouseWheel, event.mouseX / window.x, event.mouseY / window.y);
    input.wheelDelta = event.y;
    return input;
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Point windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
            return Key(Type::KeyDown, event.key.keysym);
        case SDL_KEYUP:
            return Key(Type::KeyUp, event.key.keysym);
        case SDL_TEXTINPUT:
            // The text is copied out of SDL's event and may outlive it. No modifiers are looked
            // up, so both flags stay false.
            return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_MOUSEMOTION:
            return MakeEvent(Type::MouseMove, event.motion.x / windowSize.x, event.motion.y / windowSize.y);
        case SDL_MOUSEBUTTONDOWN:
            return Button(Type::MouseDown, Type::RightMouseDown, event.button, windowSize);
        case SDL_MOUSEBUTTONUP:
            return Button(Type::MouseUp, Type::RightMouseUp, event.button, windowSize);
        case SDL_MOUSEWHEEL:
            return Wheel(event.wheel, windowSize);
        case SDL_FINGERDOWN:
            return Touch(Type::TouchBegin, event.tfinger);
        case SDL_FINGERMOTION:
            return Touch(Type::TouchMove, event.tfinger);
        case SDL_FINGERUP:
            return Touch(Type::TouchEnd, event.tfinger);
        default:
            return std::nullopt;
    }
}

}  // namespace quendral
