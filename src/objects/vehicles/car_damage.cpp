// Harm to a team car costs time on the level's clock. The radar that helps to avoid it turns here too.

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/sound/audio.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "objects/vehicles/surface_parameters.h"

namespace quendral {
namespace {

constexpr int secondsLostPerWeightClass = 5;
constexpr int crashSoundGap = 60;  // updates
constexpr int waterSecondsLost = 2;
constexpr int waterPenaltyGap = 30;  // updates
constexpr double radarStep = 0.01;   // turns per update

constexpr std::string_view armouredShapes[] = {"spike", "spike_front", "spike_back", "pusher_front", "pusher_back"};

}  // namespace

void GameObj::CarHitSomethingWhichCausesDamage(GameObj* hitter) {
    if (std::ranges::find(armouredShapes, hitShapeName) != std::end(armouredShapes)) return;
    if (invulnerableTimer > 0) return;
    hitter->hitPlayerFunction(*hitter, this);
    if (soundTimer == 0) {
        if (hitter->name == "pedestrian") {
            PlayOneOfSounds("sfx_hit_pedestrian_", 3, 1);
        } else {
            PlayOneOfSounds("sfx_crash", 5, 0.5);
        }
        soundTimer = crashSoundGap;
    }
    CarLoseSeconds((GameVars::numTeamSlots - type) * secondsLostPerWeightClass);
}

void GameObj::CarLoseSeconds(int seconds) {
    // The result screen shows the clock, which must stay at the time that was scored.
    if (Game::levelState != Game::levelState_Complete) GameVars::raceTimer += ToInt(seconds * Defs::fps);
    GameObjects::AddObj(xpos, ypos, zpos - 10)->InitTimeLossPopup(seconds);
    Game::StartShake(1);
}

void GameObj::UpdateCarInWater() {
    if (!currentSurfaceParameter->isWater) {
        carInWaterTimer = 0;
        return;
    }
    if (--carInWaterTimer > 0) return;
    carInWaterTimer = waterPenaltyGap;
    CarLoseSeconds(waterSecondsLost);
    Audio::OneShot("sfx_splash");
}

void GameObj::UpdateRadar() {
    if (type != carTypeRadar) return;
    if (radarVisibleTimer > 0) --radarVisibleTimer;
    radarOldAngle = radarAngle;
    radarAngle += radarStep;
    if (radarAngle >= 1) radarAngle = 0;
}

}  // namespace quendral
