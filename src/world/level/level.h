// The record of one level: its identity, its content and the player's progress on it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/level/ed_joint.h"
#include "world/level/ed_line.h"
#include "world/level/ed_obj.h"

namespace quendral {

class BitmapData;

// What the save record keeps of a level.
struct LevelProgress {
    bool locked = false;
    bool available = false;
    bool complete = false;
    bool newlyAvailable = false;
    bool beenPlayed = false;
    int bestScore = 0;
    int rating = 0;
    int bestTime = 99999999;
    int bestPlace = 99999;
    int bestShots = 99999;
    int completionLevel = 0;
    bool gotBonus = false;
};

// The items of a level or of a layout template.
struct LevelItems {
    std::vector<std::shared_ptr<EdObj>> instances;
    std::vector<std::shared_ptr<EdLine>> lines;
    std::vector<std::shared_ptr<EdJoint>> joints;

    // Each gives the first match, or nullptr.
    EdLine* GetLineByName(std::string_view lineId) const;
    EdLine* GetLineByIndex(int index) const;
    EdObj* GetObjectByType(std::string_view typeName) const;
};

// A group of items that the editor stamps into a level.
struct LayoutTemplate : LevelItems {
    std::string id;
};

struct LevelBase : LevelItems, LevelProgress {
    std::string id;
    std::string name;
    std::string displayName;
    std::string description;
    int category = 0;
    int bgFrame = 0;
    std::string creator;
    std::string backgroundLevelID;  // a level whose objects and scenery are set up before this one's; "" for none
    std::vector<int> helpscreenFrames;

    // The editor's grid, row by row. The bounds are in cells and inclusive.
    std::vector<int> map;
    int mapMinX = 0;
    int mapMaxX = 0;
    int mapMinY = 0;
    int mapMaxY = 0;
    int mapCellW = 16;
    int mapCellH = 16;

    // What play leaves out of a level over the budget (Levels::SetAsideBeyondBudget): the items that follow those
    // above in the file, all of them, in their order. The editor takes them back, and its files write them.
    std::vector<std::shared_ptr<EdObj>> instancesBeyondBudget;
    std::vector<std::shared_ptr<EdLine>> linesBeyondBudget;
    // Whether the last of the instances is the LevelInfo from among those set aside, which play cannot do without.
    bool playsSetAsideInfo = false;

    bool fullyLoaded = false;
    std::shared_ptr<BitmapData> levelManagerBD;  // the editor's thumbnail

    // 0 outside the bounds, and for a cell that the map lacks.
    int GetMapCell(int cellX, int cellY) const;
};

// No reader fills these, so they stay 0.
struct Level : LevelBase {
    int goldKicks = 0;
    int failKicks = 0;
    int totalCoins = 0;
    bool hasTrophy = false;
    int trophyIndex = 0;
};

}  // namespace quendral
