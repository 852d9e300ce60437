// Plays scripts against the real game, without a display and on a simulated clock. See docs/playtest.md.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/start/launch.h"
#include "platform/core/geometry.h"
#include "platform/core/listeners.h"

namespace quendral {

// A line that failed or could not be read.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct RunnerOptions {
    // Nothing when --help or --version has been answered. Throws FatalError for a bad option.
    static std::optional<RunnerOptions> Parse(const std::vector<std::string>& arguments);

    LaunchOptions launch;
    int seed = 1;
    bool fromStart = false;
    std::string script;
};

class Runner {
public:
    // Starts the game and, unless told otherwise, runs it to its first menu. A second start in one process needs the
    // game's static state put back first, as the tests do.
    explicit Runner(RunnerOptions options);
    ~Runner();

    // Throws ScriptError, with the name and the line number in front of the reason.
    void Play(std::string_view script, std::string_view name);

    void Run(int frames = 1);

    // Input takes no frame: it arrives with the next one. Positions are design units, or the editor's while it is open.
    void Hold(const std::set<int>& keys);
    const std::set<int>& HeldKeys() const { return heldKeys; }
    void Post(InputEvent event) const;
    void PostPointer(InputEvent::Type type, Point position, int number = 0);  // a touch id, or wheel notches
    Point Pointer() const { return pointer; }

    // These run the frames that the gesture takes.
    void Press(int key);
    void Click(Point position, bool right = false);

    int Seed() const { return seed; }
    // False with --no-draw.
    bool Drawing() const { return drawing; }
    // Of the level in play, or else of the last one played.
    double SecondsLost() const;
    const std::filesystem::path& TemporaryFolder() const { return temporaryFolder; }

    // Called before and after every frame.
    Listeners<> frameStarting;
    Listeners<> frameEnded;
    // Called right before and after the game's tick within each frame, which leaves out the runner's own work.
    Listeners<> tickStarting;
    Listeners<> tickEnded;

private:
    void RunToFirstMenu();
    void Stop();

    int seed;
    bool drawing;
    std::filesystem::path temporaryFolder;
    std::set<int> heldKeys;
    Point pointer;
    double secondsLost = 0;
};

// While one lives, a runner with --no-draw plays its frames without submitting their drawing, for commands that play
// many frames and read nothing that they draw. Each frame still lists what it would draw (see `sceneryMadeInView`),
// and the game plays on exactly as it would; the state's `drawCalls` counts the last frame drawn before them.
class UnseenFrames {
public:
    explicit UnseenFrames(const Runner& runner);
    ~UnseenFrames();
    UnseenFrames(const UnseenFrames&) = delete;
    UnseenFrames& operator=(const UnseenFrames&) = delete;

private:
    bool before;
};

}  // namespace quendral
