// What the playtest runner's commands keep from line to line of a script, which a later runner in the same process
// must not inherit: benches and tests start several.

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/input/multi_touch_handler.h"
#include "support/game_state.h"
#include "support/running_game.h"

namespace quendral {
namespace {

TEST(RunnerScript, ANewRunnerKeepsNoNeedOrFingerOfTheLastOnesScript) {
    const std::vector<std::string> options{"--data", "tests/fixtures/dead_end"};
    {
        RunningGame first(options);
        ASSERT_TRUE(first.Play("need rocks gone\nlevel 1\nrun 2\ntouch 1 300 300\nrun 1"));
    }
    ResetGameState();
    RunningGame second(options);
    // The finger is new to this game: it goes down, rather than moving as one already down would.
    ASSERT_TRUE(second.Play("level 1\nrun 2\ntouch 1 300 300\nrun 1"));
    EXPECT_TRUE(std::ranges::any_of(MultiTouchHandler::items,
                                    [](const MultiTouchItem& item) { return item.touchID == 1 && item.justPressed; }));
    // The first script's need, that the rocks go, would fail this exploration, which leaves them standing.
    EXPECT_TRUE(second.Play("explore 1 1 0"));
}

}  // namespace
}  // namespace quendral
