// What a won level adds to the player's progress.

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/missions.h"
#include "flow/save/save_data.h"
#include "platform/core/numbers.h"
#include "services/edition/lic.h"

namespace quendral {
namespace {

// When a level is completed, DoEndLevelStuff works out score and rating, stores them through
// RecordWin, opens the next campaign level, submits the new total and saves last, so that the save
// holds all of it. RecordWin replaces the latest score but only ever raises the best score and the
// result: 500 after a best of 800 leaves 800 standing.
void RecordWin(MissionLevelData& record, int score, int rating) {
    record.played = true;
    record.passed = true;
    record.newlyAvailable = false;
    record.score = score;
    record.bestScore = std::max(record.bestScore, score);
    record.result = std::max(record.result, rating);
}

// Always at the first difficulty, whichever was played.
void UnlockCampaignLevel(int index) {
    Mission* campaign = Missions::GetMission(0);
    // Winning the last level asks for an index past the end, which opens nothing.
    if (!campaign || !HasIndex(campaign->missionLevels, index)) return;
    MissionLevelData& record = campaign->missionLevels[index].levelDifficultyData.front();
    // Only the first unlock marks the level as new; winning the one before it again doesn't.
    if (!record.available) record.newlyAvailable = true;
    record.available = true;
}

}  // namespace

void Game::DoEndLevelStuff() {
    if (!levelSuccessFlag) return;
    levelScore = GameVars::levelScore = GameVars::Voskel_GetLevelScore();
    lastRating = GameVars::Voskel_GetRatingFromScore(levelScore);

    MissionLevel* level = Missions::GetCurrentMissionLevel();
    // Without a matching mission record the score and rating above are still set, but nothing is
    // submitted or saved.
    if (!level || !HasIndex(level->levelDifficultyData, GameVars::difficulty)) return;
    RecordWin(level->levelDifficultyData[GameVars::difficulty], levelScore, lastRating);
    UnlockCampaignLevel(Missions::currentMissionLevelIndex + 1);
    SubmitStats();
    SaveData::Save();
}

void Game::CalculateScore() {
    // Loaded scores can be anything, and a double cannot overflow.
    double total = 0;
    for (const Mission& mission : Missions::list) {
        for (const MissionLevel& level : mission.missionLevels) {
            for (const MissionLevelData& record : level.levelDifficultyData) {
                // Each difficulty counts separately: a level passed with 300 on one and 500 on
                // another adds 800.
                if (record.passed) total += record.bestScore;
            }
        }
    }
    GameVars::currentScore = ToInt(total);
}

void Game::SubmitStats() {
    CalculateScore();
    if (GameVars::currentScore != 0) Lic::Pelmora_SubmitStat(GameVars::currentScore, "highscore");
}

}  // namespace quendral
