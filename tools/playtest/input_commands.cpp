// Commands that give input: keys, the mouse, fingers, and all of them at random.
#include <map>
#include <random>

#include "frame/defs.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/input/key_codes.h"
#include "playtest/commands.h"
#include "playtest/screen_probe.h"

namespace quendral {
namespace {

using Type = InputEvent::Type;
using K = KeyCodes;

constexpr int dragSteps = 4;
constexpr int longestTap = 300;  // frames

// The fingers now down, by id, each at its last place. The touch command and the monkey share this
// map, and as a static it outlives a Runner, so ForgetFingers has to empty it for the next one.
std::map<int, Point>& Fingers() {
    static std::map<int, Point> fingers;
    return fingers;
}

// insert_or_assign tells whether the id was new: the first call for finger 1 posts TouchBegin, and
// later ones post TouchMove until it is lifted.
void PlaceFinger(Runner& runner, int id, Point position) {
    const bool isNew = Fingers().insert_or_assign(id, position).second;
    runner.PostPointer(isNew ? Type::TouchBegin : Type::TouchMove, position, id);
}

// The end of a touch is posted where the finger last stood. An id that is not down gives an empty
// node, and nothing is posted.
void LiftFinger(Runner& runner, int id) {
    if (const auto finger = Fingers().extract(id)) runner.PostPointer(Type::TouchEnd, finger.mapped(), id);
}

// The keys named become the whole held set: any other key is released, and without arguments
// nothing stays held.
void Hold(Runner& runner, const Arguments& arguments) {
    std::set<int> keys;
    for (int i = 0; i < arguments.Size(); ++i) keys.insert(arguments.Key(i));
    runner.Hold(keys);
}

void Press(Runner& runner, const Arguments& arguments) {
    runner.Press(arguments.Key(0));
}

void Click(Runner& runner, const Arguments& arguments) {
    const bool right = arguments.Size() == 3;
    if (right && arguments.Word(2) != "right") throw ScriptError("only \"right\" may follow the position");
    runner.Click(arguments.Position(0), right);
}

void Move(Runner& runner, const Arguments& arguments) {
    runner.PostPointer(Type::MouseMove, arguments.Position(0));
    runner.Run();
}

void Drag(Runner& runner, const Arguments& arguments) {
    const Point from = arguments.Position(0);
    const Point to = arguments.Position(2);
    const auto step = [&runner](Type type, Point position) {
        runner.PostPointer(type, position);
        runner.Run();
    };
    step(Type::MouseMove, from);
    step(Type::MouseDown, from);
    // From (0, 0) to (100, 0) the moves go to 25, 50, 75 and 100, so the pointer has reached the
    // end before the button goes up.
    for (int i = 1; i <= dragSteps; ++i) step(Type::MouseMove, from + (to - from) * (1.0 * i / dragSteps));
    step(Type::MouseUp, to);
}

void Button(Runner& runner, const Arguments& arguments) {
    const std::string& state = arguments.Word(0);
    if (state != "down" && state != "up") throw ScriptError("the button goes \"down\" or \"up\"");
    runner.PostPointer(state == "down" ? Type::MouseDown : Type::MouseUp, runner.Pointer());
    runner.Run();
}

void Wheel(Runner& runner, const Arguments& arguments) {
    const int notches = arguments.Int(0);
    // An argument of -3 gives three events of -1, each with its own Run; 0 gives none.
    for (int i = 0; i < std::abs(notches); ++i) {
        runner.PostPointer(Type::MouseWheel, runner.Pointer(), notches < 0 ? -1 : 1);
        runner.Run();
    }
}

// Letters, digits and the space come with their key events, as they do from a keyboard.
void TypeText(Runner& runner, const Arguments& arguments) {
    for (const char32_t character : DecodeUtf8(arguments.Rest(0))) {
        const std::string text = EncodeUtf8({&character, 1});
        // The range is tested first, since std::isalnum must not be given a negative char, which a
        // byte of a longer UTF-8 sequence can be. Characters past ASCII come as text alone.
        const bool hasKey = character < 0x80 && (std::isalnum(text[0]) || character == ' ');
        // A letter's key code is its capital: "a" gives 65. Digits and the space stay as they are.
        const int key = ToUpper(text)[0];
        if (hasKey) runner.Post({.type = Type::KeyDown, .keyCode = key});
        runner.Post({.type = Type::Text, .text = text});
        runner.Run();
        if (hasKey) runner.Post({.type = Type::KeyUp, .keyCode = key});
        runner.Run();
    }
}

void Touch(Runner& runner, const Arguments& arguments) {
    if (arguments.Size() == 2 && arguments.Word(1) == "up") return LiftFinger(runner, arguments.Int(0));
    PlaceFinger(runner, arguments.Int(0), arguments.Position(1));
}

void Tap(Runner& runner, const Arguments& arguments) {
    const auto settle = [&runner] {
        // A page still busy after 300 Runs is given up as an error.
        for (int frame = 0; IsPageBusy(); ++frame) {
            if (frame == longestTap) throw ScriptError("the page does not come to rest");
            runner.Run();
        }
    };
    settle();
    // A node has its place only once it has been drawn, and may still be on its way in.
    for (int frame = 0; frame < longestTap; ++frame) {
        // The place is read before the Run and handed to the check after it, so that a node still
        // moving can be told from one at rest.
        const Point place = NodePosition(arguments.Word(0));
        runner.Run();
        if (IsNodeReady(arguments.Word(0), place)) break;
    }
    runner.Click(NodePosition(arguments.Word(0)));
    // A page that turns busy is the sign that the click was taken, so this has to be asked before
    // settling again.
    if (!IsPageBusy()) throw ScriptError("the node did not take the click");
    settle();
}

// The monkey has chance of its own, so that the game's is the same with it and without.
class Monkey {
public:
    // With the tick count in the seed, a monkey started later in a script acts differently, while
    // a replay of the same script repeats both.
    explicit Monkey(Runner& runner) : runner(runner), chance(runner.Seed() + App::TickCount()) {}

    // All draws come from one stream, so adding, dropping or reordering one changes what the same
    // seed does from there on.
    void Act() {
        if (OneIn(5)) ToggleKey();
        if (OneIn(3)) runner.PostPointer(Type::MouseMove, OneIn(4) ? Anywhere() : runner.Pointer() + Nudge());
        if (OneIn(6)) ToggleButton(leftDown, Type::MouseDown, Type::MouseUp);
        if (OneIn(60)) ToggleButton(rightDown, Type::RightMouseDown, Type::RightMouseUp);
        if (OneIn(60)) runner.PostPointer(Type::MouseWheel, runner.Pointer(), OneIn(2) ? 1 : -1);
        if (OneIn(30)) runner.Post({.type = Type::Text, .text = {texts[Below(Count(texts))]}});
        if (OneIn(20)) PlaceFinger(runner, Below(fingerCount), Anywhere());
        if (OneIn(20)) LiftFinger(runner, Below(fingerCount));
        if (OneIn(5000)) App::SetMinimised(true);
        // This is tried in every Act, even the one that minimises, so a minimised spell lasts some
        // ten frames on average.
        if (OneIn(10)) App::SetMinimised(false);
    }

    void LetGo() {
        runner.Hold({});
        if (leftDown) ToggleButton(leftDown, Type::MouseDown, Type::MouseUp);
        for (int id = 0; id < fingerCount; ++id) LiftFinger(runner, id);
        App::SetMinimised(false);
    }

private:
    static constexpr int fingerCount = 3;
    static constexpr size_t mostKeys = 3;
    static constexpr std::string_view texts = "aZ019-.,= &\"<";
    static constexpr int commonKeys[] = {K::KEY_UP,   K::KEY_UP,    K::KEY_LEFT,   K::KEY_RIGHT,
                                         K::KEY_DOWN, K::KEY_SHIFT, K::KEY_CONTROL};

    // The result runs from 0 to limit - 1, and limit must be above 0, as it divides.
    int Below(int limit) { return static_cast<int>(chance() % limit); }
    bool OneIn(int odds) { return Below(odds) == 0; }
    // Below(41) gives 0 to 40, so each offset runs from -20 to 20.
    Point Nudge() { return {Below(41) - 20.0, Below(41) - 20.0}; }
    Point Anywhere() {
        const int width = IsEditorShown() ? Defs::editor_area_w : Defs::displayarea_w;
        return {1.0 * Below(width), 1.0 * Below(Defs::displayarea_h)};
    }

    void ToggleKey() {
        std::set<int> keys = runner.HeldKeys();
        // With three keys held one is always released, and with one or two it is an even chance.
        // The test for an empty set keeps Below from a limit of 0.
        if (keys.size() >= mostKeys || (!keys.empty() && OneIn(2))) {
            keys.erase(std::next(keys.begin(), Below(Count(keys))));
        } else {
            const int key = OneIn(3) ? commonKeys[Below(Count(commonKeys))] : Below(OneIn(4) ? 256 : K::KEY_F10 + 1);
            // In the editor the monkey works on the level and leaves the way out to the script.
            if (!IsEditorShown() || (key != K::KEY_SPACE && key != K::KEY_F9)) keys.insert(key);
        }
        runner.Hold(keys);
    }

    void ToggleButton(bool& down, Type press, Type release) {
        down = !down;
        runner.PostPointer(down ? press : release, runner.Pointer());
    }

    Runner& runner;
    std::mt19937 chance;
    bool leftDown = false;
    bool rightDown = false;
};

void RunMonkey(Runner& runner, const Arguments& arguments) {
    Monkey monkey(runner);
    // A count of 0 or less plays no frame, yet LetGo still releases the held keys.
    for (int frame = arguments.Int(0); frame > 0; --frame) {
        monkey.Act();
        runner.Run();
    }
    monkey.LetGo();
}

// The two numbers are the least and the most words a command takes, and a position counts as two:
// "drag" has two positions and so needs 4. The handlers read their words by index, so a change
// there must be matched here.
constexpr Command commands[] = {
    {"hold", 0, Command::any, Hold},
    {"press", 1, 1, Press},
    {"click", 2, 3, Click},
    {"move", 2, 2, Move},
    {"drag", 4, 4, Drag},
    {"button", 1, 1, Button},
    {"wheel", 1, 1, Wheel},
    {"type", 1, Command::any, TypeText},
    {"touch", 2, 3, Touch},
    {"tap", 1, 1, Tap},
    {"monkey", 1, 1, RunMonkey},
};

}  // namespace

// No TouchEnd is posted: this serves a new Runner, before its app is launched.
void ForgetFingers() {
    Fingers().clear();
}

std::span<const Command> InputCommands() {
    return commands;
}

}  // namespace quendral
