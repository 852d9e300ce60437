#pragma once

#include <string_view>
#include <vector>

#include "flow/achievements/achievement.h"
#include "flow/achievements/achievement_display_queue.h"
#include "flow/achievements/achievement_test_functions.h"

namespace quendral {

class ByteReader;
class ByteWriter;
class XmlNode;

// The goals of data/Achievements.xml. They are listed and saved, but the game's update runs neither TestAll nor
// UpdateDisplayQueue, so play does not award them.
class Achievements {
public:
    static inline std::vector<Achievement> list;
    // Those that the last test pass completed.
    static inline std::vector<Achievement*> unlockedList;
    static inline AchievementTestFunctions testFunctions;
    static inline AchievementDisplayQueue displayQueue;
    // The one whose reward ran last.
    static inline Achievement* currentAch = nullptr;
    static inline int cycleIndex = 0;

    static void InitOnce();
    static void InitFromXml(const XmlNode& root);
    static void ClearAll();
    // Empties the popup queue and forgets the facts of the last level.
    static void ResetForLevel();
    // Starts the cycle of tests over.
    static void InitForLevel() { cycleIndex = 0; }

    // Tests the next achievement in turn, or without `cycle` all of them, and queues a popup for each one earned.
    static void TestAll(bool cycle = true);
    static void TestInner(Achievement& achievement);
    static void TestNone() { unlockedList.clear(); }
    static bool UpdateDisplayQueue() { return displayQueue.Update(); }

    static int GetNumAchievements();
    static int CountAchievementsComplete();
    static bool AllComplete();
    // These two give null when there is none.
    static Achievement* GetAchievementByIndex(int index);
    static Achievement* GetAchievementByName(std::string_view name);
    static bool HasAchievement(std::string_view name);
    // 0 for one that is not in the list.
    static int GetAchievementIndex(const Achievement* achievement);

    static void ToByteArray(ByteWriter& stream);
    static void FromByteArray(ByteReader& stream);
};

}  // namespace quendral
