// Mines: they go off once, on any contact, and cost a team car time. Only the radar truck shows the invisible ones.

#include <algorithm>
#include <cmath>

#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"

namespace quendral {
namespace {

constexpr int mineArmed = 0;
constexpr int mineExploded = 1;

constexpr double faintestEcho = 0.1;
constexpr double echoFade = 0.006;  // per update
constexpr int radarAfterglow = 60;  // updates for which the sweep stays drawn

// The bearing is in turns, like the sweep.
bool SweepPassed(const GameObj& radar, double bearing) {
    const bool wasBefore = radar.radarOldAngle < bearing;
    const bool isPast = radar.radarAngle >= bearing;
    const bool wrapped = radar.radarAngle < radar.radarOldAngle;
    return wrapped ? wasBefore || isPast : wasBefore && isPast;
}

}  // namespace

void GameObj::InitMine() {
    state = mineArmed;
    onHitFunction = &GameObj::OnHitMine;
    updateFunction = &GameObj::UpdateMine;
}

void GameObj::UpdateMine() {
    frame = 0;
}

void GameObj::OnHitMine(GameObj* other) {
    // The body stays in the world until the sweep, so a second contact can arrive in the same step.
    if (other == nullptr || state != mineArmed) return;
    state = mineExploded;
    RemoveObject(&GameObj::RemovePhysObj);
    AddMineExplosion();
    Audio::OneShot("sfx_mine_explosion");
    if (other->IsTeamCar()) other->CarHitSomethingWhichCausesDamage(this);
}

void GameObj::InitInvisibleMine() {
    state = mineArmed;
    visible = false;
    mineDetectionDistance2 = std::pow(Vars::GetVarAsNumber("invisible_mine_detection_distance"), 2);
    onHitFunction = &GameObj::OnHitInvisibleMine;
    updateFunction = &GameObj::UpdateInvisibleMine;
}

void GameObj::OnHitInvisibleMine(GameObj* other) {
    OnHitMine(other);
}

void GameObj::UpdateInvisibleMine() {
    frame = 0;
    GameObj* radar = GameVars::GetVoskelCarByType(carTypeRadar);
    if (radar == nullptr) return;
    alpha = std::max(alpha - echoFade, faintestEcho);
    visible = Utils::Dist2BetweenPoints(xpos, ypos, radar->xpos, radar->ypos) < mineDetectionDistance2;
    if (!visible) return;

    radar->radarVisibleTimer = radarAfterglow;
    if (SweepPassed(*radar, Utils::ScaleTo(0, 1, -pi, pi, radar->AngleTo(Position())))) {
        alpha = 1;
        SFX_OneShot("sfx_radar_beep", true, 0.5);
    }
}

void AddMineBehaviours(BehaviourTable& table) {
    table.Add("InitMine", &GameObj::InitMine);
    table.Add("InitInvisibleMine", &GameObj::InitInvisibleMine);
}

}  // namespace quendral
