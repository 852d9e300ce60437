// The gap check's judgement of a drive's cars once they have settled: which car it leaves held, in what order the cars
// are freed, and how the report says that the held car came to lie there.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "playtest/shove_drives.h"
#include "playtest/team.h"

namespace quendral {
namespace {

constexpr int scout = 0;
constexpr int radar = 1;

const Run heavyRam{.slot = heavySlot};

// A made-up end of a drive: the car driven in, the car that rammed it if any, and the cars that no freeing gets out.
struct Ending {
    const char* name;
    int slot;
    std::optional<Run> ram;
    std::set<int> stuck;
    std::optional<int> held;  // the car judged held
    std::vector<int> freed;   // the cars that the judging tries to free, in order
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class Endings : public testing::TestWithParam<Ending> {};

TEST_P(Endings, LeaveTheCarThatNothingFreesHeld) {
    const Ending& ending = GetParam();
    std::vector<int> freed;
    const std::optional<int> held = HeldAfter(ending.slot, ending.ram, [&](int slot) {
        freed.push_back(slot);
        return !ending.stuck.contains(slot);
    });
    EXPECT_EQ(held, ending.held);
    EXPECT_EQ(freed, ending.freed);
}

INSTANTIATE_TEST_SUITE_P(
    HeldAfter, Endings,
    testing::Values(
        Ending{.name = "ADashThatComesOut", .slot = scout, .freed = {scout}},
        Ending{.name = "ADashThatStays", .slot = scout, .stuck = {scout}, .held = scout, .freed = {scout}},
        // Both come out: the shoved car first, then the heavy behind it.
        Ending{.name = "AShoveThatBothComeOutOf", .slot = scout, .ram = heavyRam, .freed = {scout, heavySlot}},
        // The shoved car stays: it is the one held, and the heavy, which may be all that pins it, is left be.
        Ending{.name = "AShovedCarThatStays",
               .slot = radar,
               .ram = heavyRam,
               .stuck = {radar, heavySlot},
               .held = radar,
               .freed = {radar}},
        // The shoved car comes out, and the heavy that rammed it lies held in the gap behind it.
        Ending{.name = "ARammerThatStays",
               .slot = scout,
               .ram = heavyRam,
               .stuck = {heavySlot},
               .held = heavySlot,
               .freed = {scout, heavySlot}},
        // A car passing in reverse is a rammer too.
        Ending{.name = "APassingCarThatStays",
               .slot = scout,
               .ram = Run{.slot = radar, .passSide = 1, .swing = 1.6},
               .stuck = {radar},
               .held = radar,
               .freed = {scout, radar}}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// Of one shove, a held rammer is named as the car that rammed the other in, and a held shoved car as the car rammed in.
TEST(HowHeld, SaysWhetherTheHeldCarRammedOrWasRammed) {
    const quendral::Run passing{.slot = heavySlot, .passSide = -1, .swing = 0.8};
    EXPECT_EQ(HowHeld(heavySlot, scout, heavyRam, false), ", having rammed the scout in,");
    EXPECT_EQ(HowHeld(heavySlot, radar, passing, false), ", having rammed the radar in,");
    EXPECT_EQ(HowHeld(scout, scout, heavyRam, false), ", rammed in by the heavy,");
}

}  // namespace
}  // namespace quendral
