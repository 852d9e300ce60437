#include <gtest/gtest.h>

#include <cctype>

#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"
#include "frame/input/multi_touch_handler.h"
#include "frame/start/screen_size.h"
#include "platform/display/stage.h"

namespace quendral {
namespace {

using Type = InputEvent::Type;

class Input : public testing::Test {
protected:
    Input() {
        Stage::Reset(1600, 1200);
        ScreenSize::Calculate(1600, 1200);
    }

    static void Send(const InputEvent& event) { Stage::Get().HandleInput(event); }
};

TEST_F(Input, AKeyIsPressedForOneUpdateAfterItsFirstKeyDown) {
    constexpr int key = KeyReader::KEY_X;
    // d and u are key events, c clears the key, and a full stop is an update. A tap between two updates, as a slow
    // frame sees it, is still a press, and the key counts as down during that update alone. The keyboard's repeated
    // key-downs of a held key are no further press.
    const struct {
        std::string_view steps;
        bool down, pressed;
    } cases[] = {
        {"d", true, false},     {"d.", true, true},     {"d..", true, false},  {"d.u.", false, false},
        {"du.", true, true},    {"du..", false, false}, {"du.d.", true, true}, {"dud.", true, true},
        {"dd.", true, true},    {"d.d.", true, false},  {"d.c", false, false}, {"d.cd.", false, true},
        {"d.cud.", true, true}, {"du.c", false, false},
    };
    for (const auto& test : cases) {
        KeyReader::InitOnce();
        for (const char step : test.steps) {
            if (step == 'd' || step == 'u') Send({.type = step == 'd' ? Type::KeyDown : Type::KeyUp, .keyCode = key});
            if (step == 'c') KeyReader::ClearKey(key);
            if (step == '.') KeyReader::UpdateOncePerFrame();
        }
        EXPECT_EQ(KeyReader::Down(key), test.down) << test.steps;
        EXPECT_EQ(KeyReader::Pressed(key), test.pressed) << test.steps;
    }
}

TEST_F(Input, AChordIsTheSameChordHoweverTheUpdatesFall) {
    // C and c are Ctrl's key-down and key-up, S and s Shift's, T and t Tab's, and a full stop is an update. After the
    // steps, Tab is pressed with Ctrl down (with Shift down) or not. A slow frame may see Tab go down and up and Ctrl
    // go up before its update: Ctrl was down when Tab went down, so that is still Ctrl+Tab. Ctrl that goes down after
    // Tab is no part of its chord, however soon; a Tab after that Ctrl is, an update later.
    const struct {
        std::string_view steps;
        bool withControl, withShift;
    } cases[] = {
        {"C.T.", true, false},    {"C.Ttc.", true, false},  {"CTtc.", true, false},    {"C.Tct.", true, false},
        {"CS.Ttsc.", true, true}, {"C.cTt.", false, false}, {"C.c.Tt.", false, false}, {"TC.", false, false},
        {"TtC.", false, false},   {"TSC.", false, false},   {"TtCT..", true, false},   {"TCc.", false, false},
    };
    const auto keyOf = [](char step) {
        switch (std::tolower(step)) {
            case 'c':
                return KeyReader::KEY_CONTROL;
            case 's':
                return KeyReader::KEY_SHIFT;
            default:
                return KeyReader::KEY_TAB;
        }
    };
    for (const auto& test : cases) {
        KeyReader::InitOnce();
        for (const char step : test.steps) {
            if (step == '.') {
                KeyReader::UpdateOncePerFrame();
            } else {
                Send({.type = std::isupper(step) ? Type::KeyDown : Type::KeyUp, .keyCode = keyOf(step)});
            }
        }
        const bool tab = KeyReader::Pressed(KeyReader::KEY_TAB);
        EXPECT_EQ(tab && KeyReader::Down(KeyReader::KEY_CONTROL), test.withControl) << test.steps;
        EXPECT_EQ(tab && KeyReader::Down(KeyReader::KEY_SHIFT), test.withShift) << test.steps;
    }
}

TEST_F(Input, CodesOutsideTheTableAndKeysWhileDisabledAreLost) {
    KeyReader::InitOnce();
    for (const int code : {-1, 256}) {
        Send({.type = Type::KeyDown, .keyCode = code});
        KeyReader::ClearKey(code);
        EXPECT_FALSE(KeyReader::Down(code));
    }
    KeyReader::Disable();
    Send({.type = Type::KeyDown, .keyCode = KeyReader::KEY_A});
    KeyReader::Enable();
    EXPECT_FALSE(KeyReader::Down(KeyReader::KEY_A));
}

TEST_F(Input, TheMouseButtonCountsOnlyWhileActive) {
    MouseControl::InitOnce(Stage::Get());
    Send({.type = Type::MouseMove, .x = 10, .y = 20});
    Send({.type = Type::MouseMove, .x = 15, .y = 18});
    EXPECT_EQ(MouseControl::dx, 5);
    Send({.type = Type::MouseDown});
    EXPECT_FALSE(MouseControl::buttonPressed);
    MouseControl::active = true;
    Send({.type = Type::MouseUp});
    EXPECT_TRUE(MouseControl::buttonReleased);
}

TEST_F(Input, FingersAreTestedInDesignUnits) {
    constexpr Rect area{100, 100, 100, 100};
    constexpr double bar = 88;
    MultiTouchHandler::Init();
    Send({.type = Type::TouchBegin, .x = 400, .y = 300 + bar, .touchId = 7});
    EXPECT_FALSE(MultiTouchHandler::TestAreaDown(area)) << "the right edge is outside";
    Send({.type = Type::TouchBegin, .x = 350, .y = 300 + bar, .touchId = 8});
    EXPECT_TRUE(MultiTouchHandler::TestAreaDown(area));
    EXPECT_NEAR(MultiTouchHandler::lastTouchPointNormalisedX, 0.5, 1e-9);
    EXPECT_TRUE(MultiTouchHandler::TestAreaPressed(area));
    EXPECT_FALSE(MultiTouchHandler::TestAreaPressed({0, 0, 800, 512})) << "both fingers have been looked at";

    Send({.type = Type::TouchEnd, .touchId = 8});
    EXPECT_FALSE(MultiTouchHandler::TestAreaDown(area));
    EXPECT_TRUE(MultiTouchHandler::singleDown);
    for (int id = 10; id < 20; ++id)
        Send({.type = Type::TouchBegin, .x = id == 19 ? 300.0 : 0, .y = 300 + bar, .touchId = id});
    EXPECT_FALSE(MultiTouchHandler::TestAreaDown(area)) << "an eleventh finger has no slot";
}

}  // namespace
}  // namespace quendral
