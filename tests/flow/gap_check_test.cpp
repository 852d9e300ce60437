// The runner's gap check, on a level with a gap that holds the scout.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/running_game.h"

namespace quendral {
namespace {

using testing::HasSubstr;

TEST(GapCheck, ReportsAGapThatHoldsACarAndAScriptThatReplaysIt) {
    // The scout slides between the tank trap and the large rock, 42.8 apart, and nothing gets it out.
    RunningGame game({"--data", "tests/fixtures/tank_trap_pocket"});
    testing::internal::CaptureStdout();
    const testing::AssertionResult result = game.Play("gaps 1");
    const std::string report = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(result);
    EXPECT_THAT(result.message(), HasSubstr("gaps of level 1 hold a car"));
    const std::string held =
        "the scout is held at 675 -281 by the gap of 42.8 at 672 -283 between scenery_tank_trap at 650 -250 and "
        "scenery_rock_large at 707 -334\n";
    const size_t found = report.find(held);
    ASSERT_NE(found, std::string::npos) << report;

    // The lines after it play the drive again from a fresh start of the level, to the car that cannot move.
    const size_t start = found + held.size();
    const size_t end = report.find("\nlevel 1:", start);
    ASSERT_NE(end, std::string::npos) << report;
    const std::string script = report.substr(start, end + 1 - start);
    EXPECT_THAT(script, HasSubstr("\nleg drive "));
    testing::internal::CaptureStdout();
    const testing::AssertionResult replayed = game.Play(script + "rock\nexpect cars.0.x > 660\nexpect cars.0.x < 690");
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(replayed) << script;
    EXPECT_THAT(said, testing::EndsWith("cannot move\n"));
}

}  // namespace
}  // namespace quendral
