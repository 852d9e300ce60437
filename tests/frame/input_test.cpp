#include <gtest/gtest.h>

#include <cctype>
#include <string>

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
    // d and u are key events, c clears the key, D and U are another key's events, and a full stop is an update. A tap
    // between two updates, as a slow frame sees it, is still a press, and the key counts as down during that update
    // alone. The keyboard's repeated key-downs of a held key are no further press, nor do they bring a cleared key
    // back. A cleared key counts as up however the other keys' presses fall, until its next press. A second press
    // before the update that reports the first is reported by the update after.
    const struct {
        std::string_view steps;
        bool down, pressed;
    } cases[] = {
        {"d", true, false},        {"d.", true, true},        {"d..", true, false},    {"d.u.", false, false},
        {"du.", true, true},       {"du..", false, false},    {"du.d.", true, true},   {"dud.", true, true},
        {"dd.", true, true},       {"d.d.", true, false},     {"d.c", false, false},   {"d.cd.", false, false},
        {"d.cdd..", false, false}, {"dc.", false, false},     {"dcu.", false, false},  {"d.cu", false, false},
        {"d.cDu.", false, false},  {"d.cdDu.", false, false}, {"dcDu.", false, false}, {"d.cud.", true, true},
        {"du.c", false, false},    {"du.cd.", true, true},    {"dud..", true, true},   {"dudu..", true, true},
        {"dudu...", false, false},
    };
    const auto send = [](Type type, int code) { Send({.type = type, .keyCode = code}); };
    for (const auto& test : cases) {
        KeyReader::InitOnce();
        for (const char step : test.steps) {
            const int code = std::isupper(step) ? KeyReader::KEY_Y : key;
            if (std::tolower(step) == 'd') send(Type::KeyDown, code);
            if (std::tolower(step) == 'u') send(Type::KeyUp, code);
            if (step == 'c') KeyReader::ClearKey(key);
            if (step == '.') KeyReader::UpdateOncePerFrame();
        }
        EXPECT_EQ(KeyReader::Down(key), test.down) << test.steps;
        EXPECT_EQ(KeyReader::Pressed(key), test.pressed) << test.steps;
    }
}

// C and c are the left Ctrl's key-down and key-up, R and r the right one's, S and s the left Shift's, T and t the right
// one's, K and k the key's, and a full stop is an update. Each update reads "-" when the key is not pressed, and else
// the chord it is pressed in: "K" alone, "CK" with Ctrl down, "SK" with Shift, "CSK" with both.
std::string ReadsOf(int key, std::string_view steps) {
    using Place = InputEvent::KeyPlace;
    const auto send = [key](char step) {
        InputEvent event{.type = std::isupper(step) ? Type::KeyDown : Type::KeyUp, .keyCode = key};
        const char name = static_cast<char>(std::tolower(step));
        if (name == 'c' || name == 'r') event.keyCode = KeyReader::KEY_CONTROL;
        if (name == 's' || name == 't') event.keyCode = KeyReader::KEY_SHIFT;
        if (name == 'c' || name == 's') event.keyPlace = Place::Left;
        if (name == 'r' || name == 't') event.keyPlace = Place::Right;
        Stage::Get().HandleInput(event);
    };
    KeyReader::InitOnce();
    std::string reads;
    for (const char step : steps) {
        if (step != '.') {
            send(step);
            continue;
        }
        KeyReader::UpdateOncePerFrame();
        if (!reads.empty()) reads += ' ';
        if (!KeyReader::Pressed(key)) {
            reads += '-';
            continue;
        }
        if (KeyReader::Down(KeyReader::KEY_CONTROL)) reads += 'C';
        if (KeyReader::Down(KeyReader::KEY_SHIFT)) reads += 'S';
        reads += 'K';
    }
    return reads;
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

TEST_F(Input, AChordIsTheSameChordHoweverTheUpdatesFall) {
    // The key is Tab for clearing, keypad 8 for a move, 7 for a turn. A press is read with the keys that were down
    // when it went down, and no other. A slow frame may see Tab go down and up and Ctrl go up before its update: Ctrl
    // was down when Tab went down, so that is still Ctrl+Tab. A Ctrl that goes down after Tab, or goes down and up
    // again before it, is no part of its chord, however soon. Ctrl is down while either of its keys is, and so is
    // Shift. A second press of a key before its update is a press of its own, read in the update after.
    const struct {
        int key;
        std::string_view steps, reads;
    } cases[] = {
        {KeyReader::KEY_TAB, "C.K.", "- CK"},        {KeyReader::KEY_TAB, "C.Kkc.", "- CK"},
        {KeyReader::KEY_TAB, "CKkc.", "CK"},         {KeyReader::KEY_TAB, "C.Kck.", "- CK"},
        {KeyReader::KEY_TAB, "CS.Kksc.", "- CSK"},   {KeyReader::KEY_TAB, "C.cKk.", "- K"},
        {KeyReader::KEY_TAB, "C.c.Kk.", "- - K"},    {KeyReader::KEY_TAB, "KC..", "K -"},
        {KeyReader::KEY_TAB, "KkC..", "K -"},        {KeyReader::KEY_TAB, "KSC...", "K - -"},
        {KeyReader::KEY_TAB, "KkCK..", "K CK"},      {KeyReader::KEY_TAB, "KCc..", "K -"},
        {KeyReader::KEY_TAB, "CcK..", "- K"},        {KeyReader::KEY_TAB, "CcKk..", "- K"},
        {KeyReader::KEY_TAB, "S.CcK..", "- - SK"},   {KeyReader::KEY_TAB, "SCcK...", "- - SK"},
        {KeyReader::KEY_TAB, "C.SsK..", "- - CK"},   {KeyReader::KEY_TAB, "KkCcK...", "K - K"},
        {KeyReader::KEY_TAB, "CcCK..", "- CK"},      {KeyReader::KEY_NUM_8, "CcK..", "- K"},
        {KeyReader::KEY_NUM_8, "C.Kkc.", "- CK"},    {KeyReader::KEY_7, "C.cCcK..", "- - K"},
        {KeyReader::KEY_7, "CK.c.", "CK -"},         {KeyReader::KEY_TAB, "CRcK..", "CK -"},
        {KeyReader::KEY_TAB, "CR.c.Kk.", "- - CK"},  {KeyReader::KEY_TAB, "RC.r.Kkc.", "- - CK"},
        {KeyReader::KEY_TAB, "CRcr.K.", "- K"},      {KeyReader::KEY_TAB, "STsCK..", "- CSK"},
        {KeyReader::KEY_TAB, "KkK..", "K K"},        {KeyReader::KEY_TAB, "CKkKkc..", "CK CK"},
        {KeyReader::KEY_TAB, "CKkcCKkc..", "CK CK"}, {KeyReader::KEY_NUM_8, "CKkKkKkc...", "CK CK CK"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ReadsOf(test.key, test.steps), test.reads) << test.steps << " with key " << test.key;
    }
}

TEST_F(Input, AnyNumberOfModifierTapsBeforeAnUpdateLendNoPressTheirModifiers) {
    // Each tap of Ctrl or Shift is read in an update of its own, and the key's press after them in the next.
    const std::string taps = Repeated("CcSs", 20);
    const std::string waits = Repeated("- ", 40);
    const struct {
        std::string steps, reads;
    } cases[] = {
        {taps + "K" + Repeated(".", 42), waits + "K -"},
        {taps + "CKkc" + Repeated(".", 42), waits + "CK -"},
        // The right Shift's taps, made while the left one is held, are no presses.
        {"S" + Repeated("CcTt", 20) + "K" + Repeated(".", 23), Repeated("- ", 21) + "SK -"},
    };
    for (const auto& test : cases) EXPECT_EQ(ReadsOf(KeyReader::KEY_TAB, test.steps), test.reads) << test.steps;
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
