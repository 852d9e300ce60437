// The explorer of the playtest runner, on levels built to be lost or to look lost.

#include <gtest/gtest.h>

#include <string>

#include "support/running_game.h"

namespace quendral {
namespace {

testing::AssertionResult Explore(const std::string& script, const std::string& seed = "1") {
    RunningGame game({"--data", "tests/fixtures/dead_end", "--seed", seed});
    return game.Play(script);
}

void ExpectFailure(const testing::AssertionResult& result, const std::string& reason) {
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find(reason), std::string::npos) << result.message();
}

TEST(Explorer, FindsABombSetOffFarFromItsRocks) {
    ExpectFailure(Explore("need rocks gone or bomb exists\nexplore 1 5", "3"), "runs reached a dead end");
}

TEST(Explorer, RefusesNeedsThatCannotFail) {
    ExpectFailure(Explore("need rocks gone or rocks exists\nexplore 1 1"), "can never fail");
    // A misspelt id would be gone for ever.
    ExpectFailure(Explore("need rock gone or bomb exists\nexplore 1 1"), "has nothing with the id rock");
}

TEST(Explorer, ForgetsItsNeedsAfterAFailedRun) {
    RunningGame game({"--data", "tests/fixtures/dead_end"});
    ExpectFailure(game.Play("need rocks gone\nexplore 1 1 0"), "runs reached a dead end");
    EXPECT_TRUE(game.Play("explore 1 1 0"));
}

TEST(Explorer, FindsACarThatNothingFrees) {
    // The radar truck outside the walls tries every way of freeing the scout.
    ExpectFailure(Explore("explore 2 1 0"), "runs reached a dead end");
}

TEST(Explorer, FreesACarAsAPlayerWould) {
    // With no legs, the scout stands where the level puts it: in a pocket that it rocks itself out of at the second
    // try (on level 7 nothing else would free it), or that only another car opens, one of them from a pad that it
    // reaches only by driving round a wall.
    RunningGame game({"--data", "tests/fixtures/dead_end"});
    for (const char* level : {"3", "4", "5", "6", "7"}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(game.Play(std::string("explore ") + level + " 1 0"));
    }
}

}  // namespace
}  // namespace quendral
