// What reading a placed object's parameters takes from the heap, which a level's start does for each of its objects.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "counting_new.h"
#include "frame/utils.h"
#include "world/parameters/obj_parameters.h"

namespace quendral {
namespace {

// Almost every object of a level has one or two parameters, and none of the shipped levels gives one more than five.
// Beside what the text's parsing takes, a list of a few takes its room once (names this short keep their letters in
// place) and makes nothing else to find its names.
TEST(LevelStart, ReadsAShortListOfParametersIntoItsRoomAlone) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers keep operator new to themselves, so nothing is counted";
#endif
    CountAllocationsOnThisThread();
    std::string many;
    for (int i = 0; i < 20; ++i) many += fmt::format("p{}={},", i, i);
    const std::string texts[] = {"obj_rot=90", "level_time=100,gold_time=30", "a=1,b=2,a=3,c", many};
    for (const std::string& text : texts) {
        long before = AllocationsSoFar();
        Utils::ParseParams(text);
        const long parsing = AllocationsSoFar() - before;
        before = AllocationsSoFar();
        ObjParameters list;
        list.CreateAllFromString(text);
        EXPECT_EQ(AllocationsSoFar() - before - parsing, 1) << text;
    }
}

}  // namespace
}  // namespace quendral
