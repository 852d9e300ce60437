/*
 * Resets and advances the level's counters, which are static members and so outlive each level.
 * InitForLevel clears them, InitForLevel_PostObjects then finds the markers by name, and
 * UpdateForFrame runs down the cash streak.
 */
#include "flow/game_vars.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game.h"
#include "frame/defs.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr int cashByStreakLevel[] = {10, 30, 60};
constexpr int cashStreakUpdates = 60;

// In the order of the frames of the score popup's art.
constexpr int popupPoints[] = {0, 5, 10, 15, 20, 25, 100, 200, 300, 400, 500, 600};

int UpdatesUntilNextGroan() {
    return ToInt(Utils::RandBetweenInt(2, 5) * Defs::fps);
}

}  // namespace

void GameVars::InitOnce() {
    ResetEverything();
}

void GameVars::ResetEverything() {
    ResetProgress();
}

void GameVars::InitForLevel() {
    InitUpdateVoskelSounds();
    InitForLevel_Voskel();
    ResetRegisters();
    ResetCounters();
    ResetRace();
    ResetLevelCoins();
    ResetCashPickupTimer();

    // The list holds plain pointers to objects of the level before, so it must not carry over.
    zomebieGOs.clear();
    zombieGroanTimer = UpdatesUntilNextGroan();
    levelUseLights = false;
    showingIngameTutorial = false;
    levelCash = 0;
    levelScore = 0;
    renderDebugMode = 0;
    doingFastForward = false;
    fastforwardoffset = 0;

    // Without a current level both limits become 0 instead of keeping the last level's.
    const auto level = Levels::GetCurrent();
    maxKicks = level ? level->failKicks : 0;
    goldKicks = level ? level->goldKicks : 0;
}

void GameVars::InitForLevel_PostObjects() {
    patrolMarkers = GameObjects::GetGameObjVectorByName("patrol_marker");
    jumpMarkers = GameObjects::GetGameObjVectorByName("jump_marker");
    runMarkers = GameObjects::GetGameObjVectorByName("run_marker");
    footballGO = GameObjects::GetGameObjByName("football");
    CalculateNumLevelCoinsCollected();
}

void GameVars::InitForFrame() {
    numHierarchiesRendered = 0;
    numHierarchiesClipped = 0;
    numWaterTimesAdded = 0;
    numMudTimesAdded = 0;
}

void GameVars::UpdateForFrame() {
    UpdateCashPickupTimer();
    UpdateVoskelSounds();
}

int GameVars::GetCashFromLevel() {
    return HasIndex(cashByStreakLevel, cashPickupLevel) ? cashByStreakLevel[cashPickupLevel] : 0;
}

void GameVars::StartCashPickupTimer() {
    cashPickupTimer = cashStreakUpdates;
}

// Stops at the last entry, so every pickup after the third in a streak still earns 60.
void GameVars::IncrementCashLevel() {
    cashPickupLevel = std::min(cashPickupLevel + 1, Count(cashByStreakLevel) - 1);
}

void GameVars::ResetCashPickupTimer() {
    cashPickupTimer = 0;
    cashPickupLevel = 0;
}

// A timer set to 60 ends the streak on the 60th call. When idle it drops to -1 and is put back to
// 0 at once, so it never drifts.
void GameVars::UpdateCashPickupTimer() {
    if (--cashPickupTimer <= 0) ResetCashPickupTimer();
}

// 25 points give frame 5. Points that are not in the table give frame 0, the same as 0 points.
int GameVars::ZombieGetFrameIndexFromPoints(int points) {
    const int* found = std::ranges::find(popupPoints, points);
    return found == std::end(popupPoints) ? 0 : static_cast<int>(found - popupPoints);
}

void GameVars::UpdateZombieGroans() {
    if (--zombieGroanTimer > 0) return;
    zombieGroanTimer = UpdatesUntilNextGroan();
    const std::string sound = fmt::format("sfx_zombie_0{}", Utils::RandBetweenInt(1, 8));
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open
    // and the two random draws could swap.
    const double pan = Utils::RandBetweenFloat(-1, 1);
    Audio::OneShot(sound, pan, Utils::RandBetweenFloat(0.1, 0.3));
}

// The flag is set before the timer drops, so a timer of 3 stops the cars for exactly three calls.
void GameVars::UpdateAICarStopper() {
    stopAICars = stopAICarTimer > 0;
    if (stopAICars) --stopAICarTimer;
}

}  // namespace quendral
