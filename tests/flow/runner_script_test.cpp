// What the playtest runner's commands keep from line to line of a script, which a later runner in the same process
// must not inherit: benches and tests start several.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "flow/game_vars.h"
#include "frame/input/multi_touch_handler.h"
#include "objects/core/game_obj.h"
#include "playtest/scenery_probe.h"
#include "render/gpu/s3d.h"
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

// A long drive's frames, played unseen, play the same game as drawn frames and count the same scenery popping into
// sight; the frames after them are drawn again.
TEST(RunnerScript, UnseenFramesPlayTheGameThatDrawnFramesPlay) {
    struct Outcome {
        double x, y, dir;
        int madeInView;
    };
    const auto drive = [](bool unseen) {
        RunningGame game({"--data", "tests/fixtures/crowded"});
        EXPECT_TRUE(game.Play("level 1\nrun 2"));
        {
            std::optional<UnseenFrames> frames;
            if (unseen) frames.emplace(game.GetRunner());
            EXPECT_TRUE(game.Play("drive 0 -7200"));
            EXPECT_EQ(s3d::CanDraw(), !unseen);
        }
        EXPECT_TRUE(s3d::CanDraw());
        const GameObj& car = *GameVars::playerGO;
        return Outcome{car.xpos, car.ypos, car.dir, SceneryMadeInView()};
    };
    const Outcome drawn = drive(false);
    ResetGameState();
    const Outcome unseen = drive(true);
    EXPECT_GT(drawn.madeInView, 50);
    EXPECT_EQ(unseen.madeInView, drawn.madeInView);
    EXPECT_EQ(unseen.x, drawn.x);
    EXPECT_EQ(unseen.y, drawn.y);
    EXPECT_EQ(unseen.dir, drawn.dir);
}

}  // namespace
}  // namespace quendral
