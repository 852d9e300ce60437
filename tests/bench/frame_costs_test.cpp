// What the frame bench measures that needs no clock: along every level's winning route, the frames of play that take
// memory from the heap on the game's thread; and from every level's start, the shapes that each step of the physics
// has to pair up.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "counting_new.h"
#include "flow/game.h"
#include "platform/physics/body.h"
#include "platform/physics/space.h"
#include "platform/storage/files.h"
#include "playtest/runner.h"
#include "world/level/levels.h"

namespace {

// Shapes in the space when its shapes were last paired up, by a step or ahead of one.
size_t shapesPaired = 0;
// Set until a level's first step, which pairs up all that the level starts with.
bool levelStarts = true;
// What each later step found unpaired, and so had to pair up itself.
std::vector<size_t> shapesPairedBySteps;

size_t ShapesIn(const quendral::Space& space) {
    size_t shapes = 0;
    for (const quendral::Body& body : space.Bodies()) shapes += body.Shapes().size();
    return shapes;
}

}  // namespace

// The link wraps the space's step and its pairing ahead (see tests/CMakeLists.txt).
extern "C" void __real__ZNK8quendral5Space4StepEdii(const quendral::Space* space, double seconds, int velocity,
                                                    int position);
extern "C" void __wrap__ZNK8quendral5Space4StepEdii(const quendral::Space* space, double seconds, int velocity,
                                                    int position) {
    const size_t shapes = ShapesIn(*space);
    if (!levelStarts) shapesPairedBySteps.push_back(shapes - std::min(shapes, shapesPaired));
    levelStarts = false;
    __real__ZNK8quendral5Space4StepEdii(space, seconds, velocity, position);
    shapesPaired = ShapesIn(*space);
}

extern "C" void __real__ZNK8quendral5Space13PairNewShapesEv(const quendral::Space* space);
extern "C" void __wrap__ZNK8quendral5Space13PairNewShapesEv(const quendral::Space* space) {
    __real__ZNK8quendral5Space13PairNewShapesEv(space);
    shapesPaired = ShapesIn(*space);
}

namespace quendral {
namespace {

constexpr int levels = 18;
constexpr size_t maxTicks = 1 << 16;  // longer than any route

struct Route {
    std::vector<long> allocations;  // in each tick of play that neither began the level nor ended it
    std::vector<size_t> shapesPairedBySteps;
    // Where the script left the game: a route that was not this level's, or that lost it, measures nothing of it.
    int level = 0;
    bool won = false;
    bool playing = false;
};

// Plays the script of a level, which starts the level afresh.
Route Play(Runner& game, const std::string& script, const std::string& name) {
    // Room for every tick's record, so that keeping them takes nothing from the heap during a tick.
    Route route;
    route.allocations.reserve(maxTicks);
    long allocationsBefore = 0;
    int stateBefore = -1;
    game.tickStarting.Add(&route, [&] {
        allocationsBefore = AllocationsSoFar();
        stateBefore = Game::levelState;
    });
    game.tickEnded.Add(&route, [&] {
        if (stateBefore == Game::levelState_Play && Game::levelState == Game::levelState_Play)
            route.allocations.push_back(AllocationsSoFar() - allocationsBefore);
    });
    levelStarts = true;
    shapesPairedBySteps.clear();
    shapesPairedBySteps.reserve(maxTicks);
    // The listeners hold this frame's variables, so they go even when the script fails.
    const auto stopListening = [&] {
        game.tickStarting.Remove(&route);
        game.tickEnded.Remove(&route);
    };
    try {
        game.Play(script, name);
    } catch (...) {
        stopListening();
        throw;
    }
    stopListening();
    route.shapesPairedBySteps = shapesPairedBySteps;
    route.level = Levels::currentIndex + 1;
    route.won = Game::levelSuccessFlag;
    route.playing = Game::levelState == Game::levelState_Play;
    return route;
}

Route PlayRoute(Runner& game, int level) {
    return Play(game, ReadFile(fmt::format("tests/play/levels/{:02}.play", level)).value(),
                fmt::format("route {}", level));
}

Runner StartGame() {
    CountAllocationsOnThisThread();
    return Runner(*RunnerOptions::Parse({"--no-draw"}));
}

// Once a level plays, a frame takes memory only to draw a texture page for the first time, and no level has more
// than eight of those.
TEST(FramesOfPlay, AllocateOnlyInAFewOnEveryLevel) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers keep operator new to themselves, so nothing is counted";
#endif
    Runner game = StartGame();
    for (int level = 1; level <= levels; ++level) {
        const Route route = PlayRoute(game, level);
        ASSERT_EQ(route.level, level);
        ASSERT_TRUE(route.won) << "level " << level;
        const std::vector<long>& allocations = route.allocations;
        ASSERT_GT(allocations.size(), 60U) << "level " << level;
        EXPECT_LE(std::ranges::count_if(allocations, [](long made) { return made > 0; }), 8) << "level " << level;
    }
}

// The scenery that a level's first frame makes, a hundred shapes or more, is paired up in that frame, so that the next
// step, the first in which the player drives, need not do it. Later a frame makes an object or two.
TEST(FramesOfPlay, LeaveTheSecondStepNoSceneryToPairUp) {
    Runner game = StartGame();
    for (int level = 1; level <= levels; ++level) {
        // Only the start matters, and it is the same whatever is driven after it.
        const Route route = Play(game, fmt::format("level {}\nrun 10\n", level), fmt::format("start {}", level));
        ASSERT_EQ(route.level, level);
        ASSERT_TRUE(route.playing) << "level " << level;
        const std::vector<size_t>& paired = route.shapesPairedBySteps;
        ASSERT_GE(paired.size(), 5U) << "level " << level;
        EXPECT_LE(paired.front(), 10U) << "level " << level;
    }
}

// A route whose script fails on the way leaves no listener behind, as each holds the frame of the Play that added it:
// one left would write into a dead frame at the next tick.
TEST(FramesOfPlay, TakeTheirListenersAwayWhenARouteFails) {
    Runner game = StartGame();
    EXPECT_THROW(Play(game, "level 1\nrun 5\nno-such-command\n", "failing route"), ScriptError);
    EXPECT_TRUE(game.tickStarting.IsEmpty());
    EXPECT_TRUE(game.tickEnded.IsEmpty());
}

}  // namespace
}  // namespace quendral
