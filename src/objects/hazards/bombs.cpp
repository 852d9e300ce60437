// Bombs that any car can push and the radar truck arms, and the rock piles that they clear.

#include "frame/defs.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"

namespace quendral {
namespace {

constexpr int bombIdle = 0;
constexpr int bombArmed = 1;

constexpr double blastRadius = 300;  // units

void Explode(GameObj& bomb) {
    bomb.AddMineExplosion(-100);
    bomb.RemoveObject(&GameObj::RemovePhysObj);
    bomb.timer = 0;
    bomb.SFX_OneShot("sfx_mine_explosion");
    // The blast reaches active objects at less than blastRadius. What happens to each is up to its
    // own handler, which gets the bomb as its argument; a bomb receiver, for one, removes itself.
    GameObjects::ForEachActive([&bomb](GameObj& object) {
        if (bomb.DistanceTo(&object) < blastRadius) object.onHitExplosionFunction(object, &bomb);
    });
}

}  // namespace

void GameObj::InitBombPushable() {
    GetInitParams();
    state = bombIdle;
    // The parameter is in seconds and the timer in updates, so a value of 3 gives three times
    // Defs::fps.
    timer = timerMax = ToInt(Utils::GetParamNumber("bomb_timer") * Defs::fps);
    onHitFunction = &GameObj::OnHitBombPushable;
    updateFunction = &GameObj::UpdateBombPushable;
    renderFunction = &GameObj::RenderBombPushable;
}

void GameObj::OnHitBombPushable(GameObj* other) {
    // Only the state is set, so touching an armed bomb again does not restart its countdown. Other
    // cars can touch it without arming it.
    if (other != nullptr && other->IsTeamCar() && other->type == carTypeRadar) state = bombArmed;
}

void GameObj::UpdateBombPushable() {
    SlowBody(Vars::GetVarAsNumber("metalcrate_slowdown"));
    // The order of the two tests matters: timer is counted down only once the bomb is armed, so an
    // idle bomb keeps its full time.
    if (state == bombArmed && --timer <= 0) Explode(*this);
}

void GameObj::RenderBombPushable() {
    RenderDispObjNormally();
    if (state == bombArmed) RenderCountdown();
}

void GameObj::InitBombReceiver() {
    name = "bombreceiver";
    onHitExplosionFunction = &GameObj::OnHitExplosionBombReceiver;
}

void GameObj::OnHitExplosionBombReceiver(GameObj* /*bomb*/) {
    // No distance check is needed, since Explode calls this only for objects inside the radius.
    RemoveObject(&GameObj::RemovePhysObj);
}

void AddBombBehaviours(BehaviourTable& table) {
    table.Add("InitBombPushable", &GameObj::InitBombPushable);
    table.Add("InitBombReceiver", &GameObj::InitBombReceiver);
}

}  // namespace quendral
