/*
 * Runs the simulated app tick by tick for a script. The constructor seeds chance, clears state
 * shared between runners, launches the app and normally clicks through to the first menu; Play
 * then executes the script's lines in order. Commands post input and call Run for the ticks in
 * which the game can answer it. The held keys and the pointer are remembered here, because later
 * events depend on them.
 */
#include "playtest/runner.h"

#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/start/screen_size.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/display/stage.h"
#include "platform/input/key_codes.h"
#include "platform/net/http.h"
#include "playtest/commands.h"
#include "playtest/scenery_probe.h"
#include "playtest/screen_probe.h"
#include "render/gpu/s3d.h"

namespace quendral {
namespace {

using Type = InputEvent::Type;

// Long enough for a loading screen whose advert never comes, and an intro after it.
constexpr int longestStartUp = 90 * 60;  // frames

std::filesystem::path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quendral-playtest-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw FatalError("cannot make a temporary folder", FatalError::failure);
    return name;
}

// The editor widens the view and takes the pointer in its own units.
Point ToStage(Point position) {
    const Stage& stage = Stage::Get();
    if (stage.ViewSize() != Point{1.0 * stage.StageWidth(), 1.0 * stage.StageHeight()}) return position;
    return position * ScreenSize::fullScreenScale +
           Point{ScreenSize::fullScreenScaleXOffset, ScreenSize::fullScreenScaleYOffset};
}

bool IsPlaying() {
    return Game::gameState != Game::gameState_UI && Game::levelState == Game::levelState_Play;
}

// The race timer runs ahead of the updates played by the seconds that penalties cost.
double LostSoFar() {
    return (GameVars::raceTimer - Game::levelTimer) / Defs::fps;
}

}  // namespace

std::optional<RunnerOptions> RunnerOptions::Parse(const std::vector<std::string>& arguments) {
    RunnerOptions options;
    bool noDraw = false;
    const ExtraOption extras[] = {
        {"--seed", "The seed of all chance", &options.seed},
        {"--no-draw", "Leave out the GL calls", &noDraw},
        {"--from-start", "Begin the script at the first frame, not at the first menu", &options.fromStart},
        {"SCRIPT", "The script, or - for standard input", &options.script},
    };
    const auto launch = Launch::Parse("playtest", arguments, extras);
    if (!launch) return std::nullopt;
    options.launch = *launch;
    AppOptions& app = options.launch.app;
    // The right side is built before it replaces app, so a size from the command line survives.
    // Fields not named here fall back to their defaults, whatever was parsed.
    app = {.width = app.width > 0 ? app.width : Defs::displayarea_w,
           .height = app.height > 0 ? app.height : Defs::displayarea_h,
           .simulated = true,
           .drawing = !noDraw};
    return options;
}

Runner::Runner(RunnerOptions options)
    : seed(options.seed), drawing(options.launch.app.drawing), temporaryFolder(MakeTemporaryFolder()) {
    LaunchOptions& launch = options.launch;
    if (launch.storageFolder.empty()) launch.storageFolder = temporaryFolder / "storage";
    if (launch.exportFolder.empty()) launch.exportFolder = temporaryFolder / "export";
    // Seeded before the launch, so that chance drawn during start-up follows the seed too.
    Random::Seed(seed);
    WatchScenery(*this);
    ForgetNeeds();
    ForgetFingers();
    try {
        Launch::Start(launch);
        if (!options.fromStart) RunToFirstMenu();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the app and the temporary folder
        // are dealt with here.
        Stop();
        throw;
    }
}

Runner::~Runner() {
    Stop();
}

void Runner::Stop() {
    App::Stop();
    // The error_code form does not throw on a failed removal, which matters because the destructor
    // comes through here. The app is stopped first, as its storage may lie in this folder.
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder, ignored);
}

void Runner::RunToFirstMenu() {
    while (!IsPastStartUp() && !App::IsQuitting()) {
        if (App::TickCount() > longestStartUp) throw FatalError("start-up reached no menu", FatalError::failure);
        if (const auto button = FindContinueButton()) Click(*button);
        Run();
    }
}

void Runner::Play(std::string_view script, std::string_view name) {
    int number = 0;
    for (const std::string& line : Split(script, '\n')) {
        ++number;
        try {
            ExecuteLine(*this, line);
        } catch (const ScriptError& error) {
            // Lines count from 1, so a failure in the third line of "a.txt" begins with
            // "a.txt:3:". Later lines are not run.
            throw ScriptError(fmt::format("{}:{}: {}: {}", name, number, Trim(line), error.what()));
        }
    }
}

void Runner::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Taken before the tick, so that the frame in which play ends still updates the loss.
        const bool wasPlaying = IsPlaying();
        frameStarting.Dispatch();
        // Whatever the server's speed, a reply comes at the tick after its request (see Http::Settle).
        Http::Settle(App::Milliseconds());
        tickStarting.Dispatch();
        App::Tick();
        tickEnded.Dispatch();
        // The clock is cut back to its limit when it runs out, which is no gain.
        const bool timedOut = !IsPlaying() && !Game::levelSuccessFlag;
        // If 4 seconds were lost and the cut clock would now show 1, a frame that ends play
        // without success keeps 4. Outside play the last value stays for SecondsLost.
        if (wasPlaying || IsPlaying()) secondsLost = timedOut ? std::max(secondsLost, LostSoFar()) : LostSoFar();
        frameEnded.Dispatch();
    }
}

// A level that has just started has lost nothing, even before its first frame.
double Runner::SecondsLost() const {
    return IsPlaying() ? LostSoFar() : secondsLost;
}

void Runner::Post(InputEvent event) const {
    // The modifiers come from heldKeys and replace whatever the caller set.
    event.shiftKey = heldKeys.contains(KeyCodes::KEY_SHIFT);
    event.ctrlKey = heldKeys.contains(KeyCodes::KEY_CONTROL);
    App::PostInput(std::move(event));
}

// Posts only the differences: from {A, B} to {B, C} goes a KeyUp for A and a KeyDown for C.
// heldKeys is replaced first, so the KeyDown of Shift already carries shiftKey and its KeyUp does
// not.
void Runner::Hold(const std::set<int>& keys) {
    const std::set<int> before = std::exchange(heldKeys, keys);
    for (const int key : before) {
        if (!keys.contains(key)) Post({.type = Type::KeyUp, .keyCode = key});
    }
    for (const int key : keys) {
        if (!before.contains(key)) Post({.type = Type::KeyDown, .keyCode = key});
    }
}

// For a touch, number is the finger's id; otherwise it is the wheel's turn. The pointer is kept in
// the script's units, so posting it again does not convert it twice, and touches leave it alone.
void Runner::PostPointer(Type type, Point position, int number) {
    const bool isTouch = type == Type::TouchBegin || type == Type::TouchMove || type == Type::TouchEnd;
    if (!isTouch) pointer = position;
    const Point onStage = ToStage(position);
    Post({.type = type,
          .x = onStage.x,
          .y = onStage.y,
          .wheelDelta = isTouch ? 0 : number,
          .touchId = isTouch ? number : 0});
}

// Other held keys stay down. A key that was already held gets no new KeyDown, and ends up
// released.
void Runner::Press(int key) {
    std::set<int> keys = heldKeys;
    keys.insert(key);
    Hold(keys);
    Run();
    keys.erase(key);
    Hold(keys);
    Run();
}

void Runner::Click(Point position, bool right) {
    PostPointer(Type::MouseMove, position);
    Run();
    PostPointer(right ? Type::RightMouseDown : Type::MouseDown, position);
    Run();
    PostPointer(right ? Type::RightMouseUp : Type::MouseUp, position);
    Run();
}

// A runner that draws leaves the flag as it was. The earlier value comes back at the end, so these
// objects can be nested.
UnseenFrames::UnseenFrames(const Runner& runner) : before(s3d::unseen) {
    if (!runner.Drawing()) s3d::unseen = true;
}

UnseenFrames::~UnseenFrames() {
    s3d::unseen = before;
}

}  // namespace quendral
