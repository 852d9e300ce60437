// Flame jets: any team car puts one out for a while, but only the heavy does so unharmed.

#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/sound/audio.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"

namespace quendral {
namespace {

constexpr int flameBurning = 0;
constexpr int flameOut = 1;
constexpr int flameReturning = 2;

constexpr double activeRange = 600;  // units from the driven car

}  // namespace

void GameObj::InitFlame() {
    state = flameBurning;
    updateFunction = &GameObj::UpdateFlame;
    onHitPersistFunction = &GameObj::OnHitFlame;
}

void GameObj::UpdateFlame() {
    // Only the driven car counts, so a parked one can stand unharmed in a flame that is far from it.
    if (DistanceTo(GameVars::playerGO) >= activeRange) {
        PhysicsSetInactive();
        return;
    }
    PhysicsSetActive();

    if (state == flameBurning) {
        frame = 0;
    } else if (state == flameOut) {
        frameVel = 1;
        PlayAnimation();
        if (--timer > 0) return;
        Audio::OneShot("sfx_spike_reappear");
        state = flameReturning;
    } else {
        frameVel = -0.1;
        PlayAnimation();
        if (frame > 0) return;
        scale = 1;
        state = flameBurning;
    }
}

void GameObj::OnHitFlame(GameObj* other) {
    if (other == nullptr || !other->IsTeamCar() || state != flameBurning) return;
    state = flameOut;
    timer = ToInt(Vars::GetVarAsNumber("flame_off_time") * Defs::fps);
    Audio::OneShot("sfx_spike_crush");
    if (other->type != carTypeHeavy) other->CarHitSomethingWhichCausesDamage(this);
}

void AddFlameBehaviours(BehaviourTable& table) {
    table.Add("InitFlame", &GameObj::InitFlame);
}

}  // namespace quendral
