/*
 * Loads the achievements, tests them, pays their rewards and keeps their completion flags for the
 * save record. TestAll hands candidates to TestInner, which collects what was just earned, and the
 * queue then announces it. Tests and rewards share one parameter table in Utils, so it is loaded
 * anew before each of them runs.
 */
#include "flow/achievements/achievements.h"

#include <algorithm>

#include "flow/save/save_fields.h"
#include "frame/xml_helper.h"
#include "platform/core/text.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

AchievementTest ReadTest(const XmlNode& element) {
    AchievementTest test{XmlHelper::GetAttrString(element.Attribute("func")),
                         XmlHelper::GetAttrString(element.Attribute("params"))};
    // Parses into the shared table. The copy then stays with the test, so its text needs no
    // parsing when the test runs.
    Utils::GetParams(test.functionParams);
    test.precalcedParamDictionary = Utils::CloneParamDictionary();
    return test;
}

Achievement ReadAchievement(const XmlNode& element, int index) {
    const auto text = [&](const char* name, std::string_view fallback) {
        return XmlHelper::GetAttrString(element.Attribute(name), fallback);
    };
    Achievement achievement;
    achievement.index = index;
    achievement.name = text("name", "undefined");
    achievement.description = text("desc", "undefined");
    achievement.toUnlockText = text("tounlock", "undefined");
    // The file counts levels from 1, and has 0 for any.
    achievement.specificLevel = ToInt(TextToInt(text("specificlevel", "0")) - 1.0);
    achievement.specificsString = text("specifics", "");
    achievement.specificsList = Split(achievement.specificsString, ',');
    // The name is taken only from exactly three parts: "a,b,c" gives "a", and "a,b" leaves it
    // empty.
    if (achievement.specificsList.size() == 3) achievement.specificLevelName = achievement.specificsList.front();

    const XmlNode reward = element.Child("pass");
    achievement.completeFunction = XmlHelper::GetAttrString(reward.Attribute("func"));
    achievement.completeFunctionParams = XmlHelper::GetAttrString(reward.Attribute("params"));
    for (const XmlNode& test : element.Children("test")) achievement.testList.push_back(ReadTest(test));
    return achievement;
}

bool Passes(const AchievementTest& test) {
    Utils::paramDictionary = test.precalcedParamDictionary;
    return Achievements::testFunctions.RunTest(test.functionName);
}

}  // namespace

void Achievements::InitOnce() {
    InitFromXml(XmlDocument::FromPackage("data/Achievements.xml").Root());
}

void Achievements::InitFromXml(const XmlNode& root) {
    testFunctions = {};
    // The queue and the unlocked list hold pointers into the list, so they are emptied before it
    // is.
    displayQueue = {};
    unlockedList.clear();
    currentAch = nullptr;
    cycleIndex = 0;
    list.clear();
    for (const XmlNode& element : root.Children("achievement")) list.push_back(ReadAchievement(element, Count(list)));
}

void Achievements::ClearAll() {
    for (Achievement& achievement : list) achievement.complete = false;
}

void Achievements::ResetForLevel() {
    displayQueue.popups.clear();
    testFunctions.ResetForLevel();
}

void Achievements::TestAll(bool cycle) {
    // Holds only what this call unlocks, or earlier ones would be announced again.
    unlockedList.clear();
    if (!cycle) {
        for (Achievement& achievement : list) TestInner(achievement);
    } else if (HasIndex(list, cycleIndex)) {
        // Tests one achievement a call and wraps at the end: with 3 in the list, 0, 1, 2, 0. The
        // index check also keeps an empty list from a remainder by zero.
        TestInner(list[cycleIndex]);
        cycleIndex = (cycleIndex + 1) % Count(list);
    }
    displayQueue.AddUnlockedList(unlockedList);
}

void Achievements::TestInner(Achievement& achievement) {
    if (achievement.complete) return;
    if (achievement.specificLevel != Achievement::anyLevel && achievement.specificLevel != Levels::currentIndex) return;
    // Stops at the first test that fails. With no tests at all the condition holds, so the
    // achievement is earned at once.
    if (!std::ranges::all_of(achievement.testList, Passes)) return;

    currentAch = &achievement;
    Utils::GetParams(achievement.completeFunctionParams);
    AchievementTestFunctions::RunReward(achievement.completeFunction);
    // From here on the first check turns it away, so the reward doesn't run again unless ClearAll
    // or a load clears the flag.
    achievement.complete = true;
    unlockedList.push_back(&achievement);
}

int Achievements::GetNumAchievements() {
    return Count(list);
}

int Achievements::CountAchievementsComplete() {
    return static_cast<int>(std::ranges::count_if(list, &Achievement::complete));
}

bool Achievements::AllComplete() {
    return std::ranges::all_of(list, &Achievement::complete);
}

Achievement* Achievements::GetAchievementByIndex(int index) {
    return HasIndex(list, index) ? &list[index] : nullptr;
}

Achievement* Achievements::GetAchievementByName(std::string_view name) {
    const auto achievement = std::ranges::find(list, name, &Achievement::name);
    return achievement == list.end() ? nullptr : &*achievement;
}

bool Achievements::HasAchievement(std::string_view name) {
    const Achievement* achievement = GetAchievementByName(name);
    return achievement && achievement->complete;
}

int Achievements::GetAchievementIndex(const Achievement* achievement) {
    // Null, or an achievement that isn't the one in the list at its index, gives 0, which is also
    // the index of the first.
    return achievement && GetAchievementByIndex(achievement->index) == achievement ? achievement->index : 0;
}

void Achievements::ToByteArray(ByteWriter& stream) {
    // Writes the flags alone, in list order, so FromByteArray needs the same achievements in the
    // same order.
    for (const Achievement& achievement : list) FieldWriter{stream}(achievement.complete);
}

void Achievements::FromByteArray(ByteReader& stream) {
    // Restores the flag without running the reward or queueing a popup.
    for (Achievement& achievement : list) FieldReader{stream}(achievement.complete);
}

}  // namespace quendral
