// The flame thrower, the electric fence and the broken hydrant.

#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr int throwerResting = 0;
constexpr int throwerFiring = 1;
constexpr double throwerPhaseUpdates = 120;
constexpr double updatesPerFlame = 5;

constexpr int fenceTouched = 1;

constexpr Point spoutOffset{0, -27};

}  // namespace

// timer1 needs no value here, because UpdateFlameThrower sets it on the switch to firing, before
// anything counts it down.
void GameObj::InitFlameThrower() {
    state = throwerResting;
    timer = throwerPhaseUpdates;
    updateFunction = &GameObj::UpdateFlameThrower;
}

// A firing phase lasts 120 updates and timer1 starts it at 5, so flames come on its updates 5, 10
// and so on up to 120, which makes 24. The flame check stands before the phase check, or the last
// of them would be lost to the switch.
void GameObj::UpdateFlameThrower() {
    if (state == throwerFiring && --timer1 <= 0) {
        PhysicsBase::AddPhysObjAt("Flame", xpos, ypos, 0, 1);
        timer1 = updatesPerFlame;
    }
    if (--timer > 0) return;
    state = state == throwerResting ? throwerFiring : throwerResting;
    timer = throwerPhaseUpdates;
    timer1 = updatesPerFlame;
}

void GameObj::InitElectricFence() {
    updateFunction = &GameObj::UpdateElectricFence;
    onHitFunction = &GameObj::OnHitElectricFence;
}

void GameObj::UpdateElectricFence() {
    frame = RandomFrame(dobj);
}

void GameObj::OnHitElectricFence(GameObj* other) {
    // IsSideViewPlayer answers false for null, so other needs no check of its own.
    if (IsSideViewPlayer(other)) state = fenceTouched;
}

void GameObj::InitBrokenHydrant() {
    // Zero makes the first update release a drop at once. After that timer restarts from timerMax
    // and must fall below zero, so a delay of 10 gives a drop every 11 updates.
    timer = 0;
    timerMax = Vars::GetVarAsNumber("hydrant_delay");
    dobj1 = GraphicObjects::GetDisplayObjByName("hydrant_waterspray");
    frame1 = 0;
    // The turn is taken once, from the dir at this moment. If dir changed later, the spray graphic
    // would turn with it, but the spout and the force would not.
    const Matrix turn = Matrix().Rotate(dir);
    hydrantOffset = turn.TransformPoint(spoutOffset);
    hydrantForce = turn.TransformPoint({0, -Vars::GetVarAsNumber("hydrant_force")});
    updateFunction = &GameObj::UpdateBrokenHydrant;
    renderFunction = &GameObj::RenderBrokenHydrant;
}

void GameObj::UpdateBrokenHydrant() {
    if (--timer < 0) {
        const Point spout = Point{xpos, ypos} + hydrantOffset;
        if (GameObj* drop = PhysicsBase::AddPhysObjAt("broken_hydrant_physics_water", spout.x, spout.y, 0, 1)) {
            drop->StartBrokenHydrantPhysicsWater(hydrantForce.x, hydrantForce.y);
        }
        timer = timerMax;
    }
    frame1 = RandomFrame(dobj1);
}

void GameObj::RenderBrokenHydrant() {
    RenderDispObjNormally();
    RenderDispObjAt(xpos + hydrantOffset.x, ypos + hydrantOffset.y, dobj1, frame1, nullptr, dir);
}

// The drops are never seen: they are what pushes things out of the spray.
void GameObj::InitBrokenHydrantPhysicsWater() {
    visible = false;
    timer = Vars::GetVarAsNumber("hydrant_time");
    updateFunction = &GameObj::UpdateBrokenHydrantPhysicsWater;
}

// A drop gets its push here and not in its Init, because only the hydrant knows which way it
// points.
void GameObj::StartBrokenHydrantPhysicsWater(double impulseX, double impulseY) {
    ApplyImpulse(impulseX, impulseY);
}

void GameObj::UpdateBrokenHydrantPhysicsWater() {
    // The test is for less than zero, so a hydrant_time of 30 removes the drop on its 31st update.
    if (--timer < 0) RemoveObject(&GameObj::RemovePhysObj);
}

void AddFireAndWaterBehaviours(BehaviourTable& table) {
    table.Add("InitFlameThrower", &GameObj::InitFlameThrower);
    table.Add("InitElectricFence", &GameObj::InitElectricFence);
    table.Add("InitBrokenHydrant", &GameObj::InitBrokenHydrant);
    table.Add("InitBrokenHydrantPhysicsWater", &GameObj::InitBrokenHydrantPhysicsWater);
}

}  // namespace quendral
