// Crates to smash or shove, and moles to run over. Wooden crates and moles can be made to appear in turn.

#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

// A crate is smashed once; its splinters then stay for a fixed time and are removed.
constexpr int crateWhole = 0;
constexpr int crateSmashed = 1;
constexpr int splintersStay = 600;  // updates

// A mole can be hit only in the middle state, moleUp.
constexpr int moleRising = 0;
constexpr int moleUp = 1;
constexpr int moleKnockedOut = 2;
// The pictures lie in a row: 0 to 7 rise, 8 is knocked out, 9 to 12 are idle poses. Changing the
// artwork means changing these together.
constexpr int lastRisingFrame = 7;
constexpr int knockedOutFrame = 8;
constexpr int firstIdleFrame = 9;
constexpr int lastIdleFrame = 12;

void GiveCrateShadow(GameObj& crate, int shadowFrame) {
    crate.dobj1 = GraphicObjects::GetDisplayObjByName("CrateShadow");
    crate.shadowFrame = shadowFrame;
    crate.renderFunction = &GameObj::RenderWithShadow;
}

// Common end of a smashed crate and a hit mole. The body goes first, so the remains no longer get
// in the way, and the order is told so that it can carry on. Callers have already changed the
// state and the count.
void KnockOut(GameObj& target) {
    target.RemovePhysObj();
    target.dir = Utils::RandCircle();
    GameVars::ObjectOrder_ObjectHit(&target);
}

}  // namespace

// Picture and physics change together, so a hidden object cannot be bumped into.
void GameObj::GenericMissionOrderCB(bool appear) {
    visible = appear;
    if (appear) {
        PhysicsSetActive();
    } else {
        PhysicsSetInactive();
    }
}

void GameObj::InitWoodenCrate() {
    name = "crate";
    state = crateWhole;
    ++GameVars::totalCrates;
    GiveCrateShadow(*this, 0);
    onHitFunction = &GameObj::OnHitWoodenCrate;
    updateFunction = &GameObj::UpdateWoodenCrate;
    // Set before the crate joins the order, which may call it from then on.
    missionOrderAppearFunction = &GameObj::GenericMissionOrderCB;
    GameVars::ObjectOrder_AddObject(this);
}

void GameObj::OnHitWoodenCrate(GameObj* other) {
    // Further contacts with the splinters, and hits by anything but a team car, change nothing.
    if (state != crateWhole || other == nullptr || !other->IsTeamCar()) return;
    state = crateSmashed;
    timer = splintersStay;
    // Splinters cast no shadow.
    dobj1 = nullptr;
    ++GameVars::numCratesSmashed;
    Audio::OneShot("sfx_cratesmash");
    KnockOut(*this);
}

void GameObj::UpdateWoodenCrate() {
    if (state == crateWhole) {
        // A whole wooden crate slides like a metal one and shares its slowdown variable.
        UpdateMetalCrate();
        return;
    }
    frameVel = 0.4;
    PlayAnimation();
    if (--timer <= 0) RemoveObject();
}

void GameObj::InitMetalCrate() {
    name = "metalcrate";
    collisionType = "damage_car";
    // The shadow frame follows the crate's own picture, so crates of different shapes get matching
    // shadows.
    GiveCrateShadow(*this, ToInt(frame));
    updateFunction = &GameObj::UpdateMetalCrate;
}

void GameObj::InitMetalCrateSpiky() {
    InitMetalCrate();
    // Has to follow InitMetalCrate, which has just set the shadow from the frame.
    shadowFrame = 0;
}

void GameObj::UpdateMetalCrate() {
    SlowBody(Vars::GetVarAsNumber("metalcrate_slowdown"));
}

void GameObj::InitMole() {
    name = "mole";
    state = moleRising;
    ++GameVars::totalMoles;
    onHitFunction = &GameObj::OnHitMole;
    updateFunction = &GameObj::UpdateMole;
    missionOrderAppearFunction = &GameObj::MoleMissionOrderCB;
    GameVars::ObjectOrder_AddObject(this);
}

void GameObj::MoleMissionOrderCB(bool appear) {
    GenericMissionOrderCB(appear);
    // Hiding leaves the mole as it is. Showing it starts the rise from the first frame, even if it
    // had been knocked out before.
    if (!appear) return;
    frame = 0;
    state = moleRising;
}

void GameObj::UpdateMole() {
    // The arrow points out a mole only while it can still be won.
    showArrow = visible && state != moleKnockedOut;
    if (state == moleRising) {
        SetFrameRange(0, lastRisingFrame, 0.4);
        // OnHitMole asks for moleUp, so the mole cannot be hit until the animation has played to
        // its end.
        if (PlayAnimationEx()) state = moleUp;
    } else if (state == moleUp && --timer <= 0) {
        timer = Utils::RandBetweenInt(30, 100);
        frame = Utils::RandBetweenInt(firstIdleFrame, lastIdleFrame);
        xflip = Utils::RandBool();
    }
}

void GameObj::OnHitMole(GameObj* other) {
    if (state != moleUp || other == nullptr || !other->IsTeamCar()) return;
    state = moleKnockedOut;
    // UpdateMole does nothing to a knocked-out mole's picture, so this frame stays.
    frame = knockedOutFrame;
    ++GameVars::numMolesHit;
    PlayOneOfSounds("sfx_hit_mole_", 2, 1);
    KnockOut(*this);
}

void AddCrateAndMoleBehaviours(BehaviourTable& table) {
    table.Add("InitWoodenCrate", &GameObj::InitWoodenCrate);
    table.Add("InitMetalCrate", &GameObj::InitMetalCrate);
    table.Add("InitMetalCrateSpiky", &GameObj::InitMetalCrateSpiky);
    table.Add("InitMole", &GameObj::InitMole);
}

}  // namespace quendral
