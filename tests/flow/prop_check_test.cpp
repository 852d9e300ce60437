// The runner's prop check, on a copy of a level with one prop moved into a car's band.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/running_game.h"

namespace quendral {
namespace {

using testing::HasSubstr;

// The ammunition boxes of the copy stand 67.9 from the desert cliff, in the heavy's width band (61 to 69), and 2.8
// units from where they stand out of it. A gap in a length band alone is listed, and left to the gap check's drives.
TEST(PropCheck, NamesAPropInACarsWidthBandTheBodyBesideItAndTheGap) {
    RunningGame game({"--data", "tests/fixtures/prop_in_band"});
    testing::internal::CaptureStdout();
    const testing::AssertionResult result = game.Play("props 1");
    const std::string report = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(result) << report;
    EXPECT_THAT(result.message(), HasSubstr("1 gaps of props of level 1 lie in the width band of a car that reaches"));
    EXPECT_THAT(report, HasSubstr("level 1: 67.9 from -194.0 -189.0 to -244.0 -235.0 (the heavy's width) between "
                                  "scenery_ammo_boxes at -175 -170 and poly_cliff_desert line at 449 -174; 60 or "
                                  "less, or 70 or more, lies in no band\n"));
    EXPECT_THAT(report, HasSubstr("(the heavy's length) between scenery_rock_desert_large at -786 -697 and "
                                  "scenery_container_orange at -568 -640; 112 or less, or 135 or more, lies in no "
                                  "band: left to the drives\n"));
}

}  // namespace
}  // namespace quendral
