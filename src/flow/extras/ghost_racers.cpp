// Turns the runs that were recorded on the current level into rivals.

#include <numeric>

#include "flow/extras/game_extras.h"
#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/game_objects.h"
#include "sideview/runs/player_recordings.h"
#include "ui/core/ui.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr double defaultFastestSeconds = 10;
constexpr double defaultSlowestSeconds = 20;
// Added to both limits, including the defaults: a level without a LevelInfo object spreads its
// rivals between 15 and 25 seconds.
constexpr double extraSeconds = 5;
constexpr int shuffleSwaps = 500;

// Without a current level no run matches, so no rival is made from local data.
bool IsOfCurrentLevel(const PlayerRecording& run) {
    const Level* level = Levels::GetCurrent();
    return level != nullptr && run.levelID == level->id;
}

double TargetSeconds(std::string_view parameter, double fallback) {
    const Level* level = Levels::GetCurrent();
    const EdObj* info = level != nullptr ? level->GetObjectByType("LevelInfo") : nullptr;
    return (info != nullptr ? info->objParameters->GetValueNumber(parameter) : fallback) + extraSeconds;
}

}  // namespace

std::vector<PlayerRecording> GameExtras::aiGenerateList;

void GameExtras::AddCars() {
    if (Game::useLocalRuns) loadedRunsCB_LocalData();
}

void GameExtras::GetAllRaceDataCB() {
    if (!PlayerRecordings::serverTrackRaceDataList) return;
    std::vector<int> ids;
    for (const PlayerRecording& run : *PlayerRecordings::serverTrackRaceDataList) {
        // Only the ids of this level's runs are requested, which is why loadedRunsCB can take over
        // the loaded runs without filtering them again.
        if (IsOfCurrentLevel(run)) ids.push_back(run.db_id);
    }
    // Each start of a level has a screen of its own, so late runs cannot join another level.
    PlayerRecordings::LoadRaceDataFromServer_IDArray(ids, [asker = std::weak_ptr(UI::currentScreen)] {
        // The screen is held weakly, so a request that is still waiting does not keep a closed
        // screen alive.
        if (asker.lock() == UI::currentScreen) loadedRunsCB();
    });
}

void GameExtras::loadedRunsCB() {
    aiGenerateList = PlayerRecordings::loadedRuns;
    GenerateAIPlayersFromList();
}

void GameExtras::loadedRunsCB_LocalData() {
    aiGenerateList.clear();
    std::ranges::copy_if(PlayerRecordings::loadedRuns, std::back_inserter(aiGenerateList), IsOfCurrentLevel);
    GenerateAIPlayersFromList();
}

// The finishing times are spread evenly between the level's two, and dealt to the runs at random.
void GameExtras::GenerateAIPlayersFromList() {
    const double fastest = TargetSeconds("level_aitime_1", defaultFastestSeconds);
    const double slowest = TargetSeconds("level_aitime_2", defaultSlowestSeconds);
    // Indices are shuffled instead of the runs, which leaves aiGenerateList in its own order.
    std::vector<int> order(aiGenerateList.size());
    std::iota(order.begin(), order.end(), 0);
    Utils::RandomiseArray(order, shuffleSwaps);

    for (int place = 0; place < Count(order); ++place) {
        PlayerRecording& run = aiGenerateList[order[place]];
        // The run is a reference into aiGenerateList, so its time is overwritten there with the
        // number of recorded points, before InitAIPlayer receives it.
        run.time = Count(run.list);
        // Five runs get the shares 0, 0.25, 0.5, 0.75 and 1, which between 15 and 25 seconds means
        // steps of 2.5. The divisor is at least 1, so a single run avoids 0 / 0 and gets the share
        // 0.
        const double share = place / std::max(Count(order) - 1.0, 1.0);
        GameObjects::AddObj(0, 0, 0)->InitAIPlayer(run, Utils::ScaleBetween(fastest, slowest, share));
    }
}

}  // namespace quendral
