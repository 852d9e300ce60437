#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "flow/mission_objective.h"

namespace quendral {

class ByteReader;
class ByteWriter;

enum class MissionResult { PASS, FAIL, NONE };

// The player's progress in one mission level at one difficulty.
struct MissionLevelData {
    // A win sets both.
    bool passed = false;
    bool played = false;
    bool available = false;
    // Opened, and not won since.
    bool newlyAvailable = false;
    // The best rating, 0 to 3.
    int result = 0;
    // A time allowance in updates, which is not saved.
    int time = 0;
    // Of the last win.
    int score = 0;
    int bestScore = 0;
};

struct MissionLevel {
    std::string name;
    // The number of the level that it plays, counted from 1.
    std::string levelName;
    std::array<MissionLevelData, 3> levelDifficultyData;
    std::vector<MissionObjective> objectives;

    void AddObjective(std::string_view title, std::string_view type, double value);
    // Null outside the list.
    MissionObjective* GetObjective(int index);
    MissionResult Update() const;
};

struct Mission {
    int index = 0;
    std::string id;
    std::string name;
    std::string description;
    std::vector<MissionLevel> missionLevels;
    bool available = false;
    bool newlyAvailable = false;

    // The reference lasts until the next level is added.
    MissionLevel& AddLevel(std::string_view title, std::string_view levelName = "");
};

// The table of missions with the player's progress, and a cursor on what is being played. A reset builds the table
// anew, so keep no pointer into it. The getters give null where the index or the cursor is outside the table.
class Missions {
public:
    static inline std::vector<Mission> list;
    static inline int currentMissionIndex = 0;
    static inline int currentMissionLevelIndex = 0;
    static inline int currentMissionObjective = 0;

    static void InitOnce();
    static void ClearAll();

    static Mission* GetMission(int index);
    static MissionLevel* GetCurrentMissionLevel();
    static MissionObjective* GetCurrentMissionLevelObjective();

    // Makes the first objective current, creates its objects and shows its title.
    static void InitForLevel();
    static void AddCurrentMissionObjects();
    // Fails the level if an objective has failed.
    static void Update();

    // The section holds no counts, so the table's shape is part of the save format.
    static void ToByteArray(ByteWriter& stream);
    static void FromByteArray(ByteReader& stream);
};

}  // namespace quendral
