#pragma once

#include <string>
#include <vector>

#include "frame/utils.h"

namespace quendral {

// A function of AchievementTestFunctions by name, with its parameter text.
struct AchievementTest {
    std::string functionName;
    std::string functionParams;
    ParamDictionary precalcedParamDictionary;
};

struct Achievement {
    static constexpr int anyLevel = -1;

    // Its place in the file, on the screen and in the save record.
    int index = 0;
    std::string name;
    std::string description;
    std::string toUnlockText;
    bool complete = false;
    // When all of these pass, the reward runs once.
    std::vector<AchievementTest> testList;
    std::string completeFunction;
    std::string completeFunctionParams;
    // The index of the only level in which it can be earned.
    int specificLevel = anyLevel;
    std::string specificLevelName;
    std::string specificsString;
    std::vector<std::string> specificsList;
};

}  // namespace quendral
