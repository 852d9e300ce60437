// The explorer of the playtest runner, on a level built to be lost.

#include <gtest/gtest.h>

#include <string>

#include "support/running_game.h"

namespace quendral {
namespace {

TEST(Explorer, FindsABombSetOffFarFromItsRocks) {
    RunningGame game({"--data", "tests/fixtures/dead_end", "--seed", "3"});
    const testing::AssertionResult result = game.Play("need rocks gone or bomb exists\nexplore 1 5");
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("runs reached a dead end"), std::string::npos) << result.message();
}

TEST(Explorer, WantsANeedForEveryBombAndRockPile) {
    RunningGame game({"--data", "tests/fixtures/dead_end"});
    const testing::AssertionResult result = game.Play("need rocks gone or rocks exists\nexplore 1 1");
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("no need names the object_bomb_pushable"), std::string::npos)
        << result.message();
}

TEST(Explorer, FindsACarThatCannotMove) {
    RunningGame game({"--data", "tests/fixtures/dead_end"});
    const testing::AssertionResult result = game.Play("explore 2 1 1");
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("runs reached a dead end"), std::string::npos) << result.message();
}

}  // namespace
}  // namespace quendral
