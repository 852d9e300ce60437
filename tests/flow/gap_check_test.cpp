// The runner's gap check, on a copy of a level with gaps that hold the scout.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/fixtures.h"
#include "support/running_game.h"

namespace quendral {
namespace {

using testing::HasSubstr;

// Each test drives the cars of a whole level hundreds of times, which the sanitizers slow to more than ten minutes.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "a whole level's drives take too long under the sanitizers"
#else
#define SKIP_UNDER_SANITIZERS() static_cast<void>(0)
#endif

TEST(GapCheck, ReportsAGapThatHoldsACarAndAScriptThatReplaysIt) {
    SKIP_UNDER_SANITIZERS();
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

    // A car that dashes at one gap and is caught by its neighbour is blamed on the two bodies that hold it, and the
    // gap aimed at is named after them: the scout aimed between the bunker and the pine stops against the searchlight.
    EXPECT_THAT(report, HasSubstr("by the gap of 39.0 at 2991 -72 between scenery_bunker at 3010 10 and "
                                  "scenery_searchlight at 2990 -110; the drive aimed at the gap of 83.2 at 3090 -73 "
                                  "between scenery_bunker at 3010 10 and scenery_pine at 3146 -107\n"));
}

TEST(GapCheck, DrivesThroughTheBarriersThatAPlayerOpens) {
    SKIP_UNDER_SANITIZERS();
    // The same level with the scout's start penned in by four shut barriers: a player opens them, so the check
    // reaches the tank trap pocket all the same, and its script opens the barrier that it passes.
    std::ifstream in("tests/fixtures/tank_trap_pocket/Levels.xml");
    std::stringstream level;
    level << in.rdbuf();
    std::string text = level.str();
    const std::string start = R"(<obj type="playercar1" x="20" y="135" rot="160" />)";
    const size_t at = text.find(start);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + start.size(), R"(
			<obj id="pen_north" type="object_barrier_any" x="20" y="25" />
			<obj id="pen_south" type="object_barrier_any" x="20" y="245" />
			<obj id="pen_west" type="object_barrier_any" x="-90" y="135" rot="90" />
			<obj id="pen_east" type="object_barrier_any" x="130" y="135" rot="90" />)");
    const TempDir data;
    std::ofstream(data.Path() / "Levels.xml") << text;

    RunningGame game({"--data", data.Path().string()});
    testing::internal::CaptureStdout();
    const testing::AssertionResult result = game.Play("gaps 1");
    const std::string report = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(result) << report;
    const std::string held = "between scenery_tank_trap at 650 -250 and scenery_rock_large at 707 -334\n";
    const size_t found = report.find(held);
    ASSERT_NE(found, std::string::npos) << report;
    const size_t end = report.find("\nlevel 1:", found);
    ASSERT_NE(end, std::string::npos) << report;
    const std::string script = report.substr(found + held.size(), end + 1 - found - held.size());
    EXPECT_THAT(script, testing::ContainsRegex("\nopen pen_[a-z]+\n"));
    testing::internal::CaptureStdout();
    const testing::AssertionResult replayed = game.Play(script + "rock");
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(replayed) << script;
    EXPECT_THAT(said, testing::EndsWith("cannot move\n"));
}

}  // namespace
}  // namespace quendral
