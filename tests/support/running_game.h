#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "playtest/runner.h"

namespace quendral {

// The real game, started inside a test as the playtest runner starts it and waiting at its first menu. Every test
// begins with the game's static state as a new process has it (support/game_state.h), so a test may start one.
class RunningGame {
public:
    // The runner's options, such as {"--data", "tests/fixtures/flat"}. Nothing is drawn unless `draw` is set.
    explicit RunningGame(std::vector<std::string> options = {}, bool draw = false);

    // Runs script lines: ASSERT_TRUE(game.Play("level 1\nrun 60")).
    [[nodiscard]] testing::AssertionResult Play(std::string_view script);

    void Run(int frames);

    Runner& GetRunner() { return runner; }

private:
    Runner runner;
};

}  // namespace quendral
