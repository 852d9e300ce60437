/*
 * Answers which level a win opens, from the first mission's list, and which help pages belong to a
 * level, from its record.
 */
#include "flow/extras/level_tables.h"

#include <fmt/format.h>

#include "flow/missions.h"
#include "frame/utils.h"
#include "world/level/levels.h"

namespace quendral {

std::vector<int> LevelTables::GetUnlockedLevels(int level) {
    const Mission* campaign = Missions::GetMission(0);
    if (!campaign || !HasIndex(campaign->missionLevels, level)) {
        Utils::print(fmt::format("GetUnlockedLevels error can't find level {}", level));
        return {};
    }
    // In a campaign of ten levels, 8 opens 9, and 9 opens nothing.
    return HasIndex(campaign->missionLevels, level + 1) ? std::vector{level + 1} : std::vector<int>{};
}

std::vector<int> LevelTables::GetHelpScreenPages(int level) {
    const Level* record = Levels::GetLevel(level);
    return record ? record->helpscreenFrames : std::vector<int>{};
}

}  // namespace quendral
