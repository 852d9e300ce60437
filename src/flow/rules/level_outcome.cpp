// The clock, the advance through the objectives, and the score: what decides how a level ends.

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/hud_controller.h"
#include "flow/missions.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"

namespace quendral {
namespace {

constexpr int fullScore = 1000;
constexpr int scoreForRating2 = 500;
constexpr int scoreForRating3 = 900;

constexpr int maxBombBonusSeconds = 3;
constexpr Point bombBonusScreenPosition{700, 200};
constexpr double bombBonusDepth = -100;

// Counts the thresholds at or below the percentage, in whatever order they are listed: 75 against
// 50, 60, 70, 80 and 90 gives 3.
int CountReached(double percent, std::initializer_list<double> thresholds) {
    return static_cast<int>(std::ranges::count_if(thresholds, [&](double threshold) { return percent >= threshold; }));
}

}  // namespace

// Counts updates, not seconds. The level fails on the call that finds the limit already reached,
// so a limit of 100 fails on the 101st call.
void GameVars::UpdateRaceTimer() {
    if (raceTimer < raceTimerMax) {
        ++raceTimer;
        return;
    }
    raceTimer = raceTimerMax;
    SetLevelFailed(0, "Time out");
}

void GameVars::StartLevelIntro(double seconds) {
    doingLevelIntro = true;
    levelIntroTimer = 0;
    levelIntroTimerMax = ToInt(seconds * Defs::fps);
}

void GameVars::UpdateLevelIntro() {
    if (doingLevelIntro && ++levelIntroTimer >= levelIntroTimerMax) doingLevelIntro = false;
}

void GameVars::AddToBombTimer(int seconds) {
    // The capped value is used for both the timer and the floating text, so an offer of 5 adds 3
    // seconds and shows 3.
    seconds = std::min(seconds, maxBombBonusSeconds);
    bombTimer += ToInt(seconds * Defs::fps);
    GameObjects::AddObj(bombBonusScreenPosition.x, bombBonusScreenPosition.y, bombBonusDepth)->InitPlusSeconds(seconds);
}

// Finishes at most one objective per call. After the last one the cursor stays past the end of the
// list, so later calls return at the null test and do not report success twice.
void GameVars::UpdateMissions() {
    MissionObjective* objective = Missions::GetCurrentMissionLevelObjective();
    if (!objective) return;
    const bool skipped = Game::usedebug && KeyReader::Pressed(KeyReader::KEY_M);
    if (!objective->TestPass() && !skipped) return;

    objective->isComplete = true;
    Game::hudController.MissionObjectiveComplete(Missions::currentMissionObjective);
    Game::RemoveMissionObjectsAfterMission(Missions::currentMissionObjective);
    // Moves on only now, because the HUD and the removal above need the index of the finished
    // objective.
    ++Missions::currentMissionObjective;
    if (!Missions::GetCurrentMissionLevelObjective()) {
        SetLevelSuccess();
        return;
    }
    Missions::AddCurrentMissionObjects();
    Game::hudController.InitMissionObjective();
    Game::hudController.NewMissionObjective(Missions::currentMissionObjective);
}

void GameVars::SetLevelSuccess() {
    // Success and failure enter the same level state, so the flag must be set before the state
    // begins.
    Game::levelSuccessFlag = true;
    Game::InitLevelState(Game::levelState_Complete);
}

void GameVars::SetLevelFailed(int reason, std::string_view text) {
    Game::levelSuccessFlag = false;
    Game::levelFailReason = reason;
    Game::levelFailReasonText = text;
    Game::InitLevelState(Game::levelState_Complete);
}

// Full marks below goldTime, then a straight fall to 0 at raceTimerMax. With goldTime 600 and a
// limit of 1800, a timer of 1200 is halfway and scores about 500.
int GameVars::Voskel_GetLevelScore() {
    if (raceTimer < goldTime) return fullScore;
    // Saved scores rest on this rounding: the mapping takes the reciprocal first, which can cost a point.
    return ToInt(Utils::ScaleToPreLimit(fullScore, 0, goldTime, raceTimerMax, raceTimer));
}

// Only a score of exactly 0 rates 0: 499 gives 1, 500 gives 2, and 900 gives 3.
int GameVars::Voskel_GetRatingFromScore(int score) {
    if (score == 0) return 0;
    if (score < scoreForRating2) return 1;
    return score < scoreForRating3 ? 2 : 3;
}

int GameVars::GetTimeRating() {
    if (raceTimerMax <= 0) return 0;
    // Rates the share of time left. With 350 of 1000 updates used, 65 percent remains and reaches
    // two thresholds. The cast keeps the division from dropping the fraction.
    return CountReached(100 * (static_cast<double>(raceTimerMax) - raceTimer) / raceTimerMax, {50, 60, 70, 80, 90});
}

int GameVars::GetHealthRating() {
    if (!playerGO || !(playerGO->maxHealth > 0)) return 0;
    const double percent = 100.0 * playerGO->health / playerGO->maxHealth;
    // The fifth point needs exactly full health; 99 percent gives 4.
    return percent == 100 ? 5 : CountReached(percent, {20, 40, 60, 80});
}

}  // namespace quendral
