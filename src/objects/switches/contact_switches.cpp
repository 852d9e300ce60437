// Switches that note a contact during the physics step and broadcast in their update, and a block for them to open.

#include <algorithm>

#include "flow/game.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"

namespace quendral {
namespace {

// The Init functions install a hit handler and an update that share state: the handler only
// records the contact, and the next update broadcasts it and picks the state that follows. A
// handler acts only in the state that it expects, so several contacts between two updates count as
// one. The block at the end is the receiving side: its switchFunction takes the place of the hit
// handler, and its update changes the collision mask and the direction of the animation.
constexpr int resting = 0;
constexpr int touched = 1;  // broadcasts in its next update
constexpr int held = 2;

// For the toggle switch and the block, which act in their next update and then rest again.
constexpr int turningOn = 1;
constexpr int turningOff = 2;

constexpr int toggleDebounceUpdates = 3;
constexpr int padReleaseUpdates = 4;
constexpr int collideWithAll = 15;

void Reset(GameObj& object, std::string_view kind) {
    object.switchType = kind;
    object.switchFlag = false;
    object.state = resting;
}

// DoSwitch runs before the fields change, so whatever it calls still finds the old frame,
// switchFlag and state of the switch.
void Broadcast(GameObj& object, bool on, int nextState) {
    Game::DoSwitch(&object);
    object.frame = on ? 1 : 0;
    object.switchFlag = on;
    object.state = nextState;
}

// Line objects have no definition, so the floor under a pad does not press it.
bool CanPressPad(const GameObj* other) {
    return other != nullptr && other->physobj != nullptr;
}

}  // namespace

void GameObj::InitSwitch_Once() {
    Reset(*this, "once");
    onHitFunction = &GameObj::SwitchOnceHit;
    updateFunction = &GameObj::UpdateSwitchOnce;
}

// Nothing leads back from held, so this switch fires once. The frame changes at the contact
// itself, before the broadcast.
void GameObj::SwitchOnceHit(GameObj* /*other*/) {
    if (state != resting) return;
    state = touched;
    frame = 1;
}

void GameObj::UpdateSwitchOnce() {
    if (state == touched) Broadcast(*this, true, held);
}

void GameObj::InitSwitch_2Way() {
    Reset(*this, "once");
    // Hits are refused while the timer is above zero, so a value left here would block the first
    // ones.
    timer = 0;
    onHitFunction = &GameObj::Switch2WayHit;
    updateFunction = &GameObj::UpdateSwitch2Way;
}

void GameObj::Switch2WayHit(GameObj* other) {
    if (!CollidesAsBall(other) || state != resting || timer > 0) return;
    // The timer goes 2, 1, 0 over the next three updates. The first of them already returns state
    // to resting, so from then on the timer alone keeps a bouncing contact from toggling again.
    timer = toggleDebounceUpdates;
    state = switchFlag ? turningOff : turningOn;
}

void GameObj::UpdateSwitch2Way() {
    if (state != resting) Broadcast(*this, state == turningOn, resting);
    timer = std::max(timer - 1, 0.0);
}

void GameObj::InitSwitch_Weight() {
    Reset(*this, "2way");
    onHitFunction = &GameObj::SwitchWeightHit;
    onHitPersistFunction = &GameObj::SwitchWeightHitPersist;
    updateFunction = &GameObj::UpdateSwitchWeight;
}

void GameObj::SwitchWeightHit(GameObj* other) {
    if (CanPressPad(other) && state == resting && !switchFlag) state = touched;
}

// A lasting contact refills the timer that the update drains. The pad is released only on the
// fourth update in a row without contact (3, 2, 1, 0), so a brief gap does not let go.
void GameObj::SwitchWeightHitPersist(GameObj* other) {
    if (CanPressPad(other) && state == held) timer = padReleaseUpdates;
}

void GameObj::UpdateSwitchWeight() {
    if (state == touched) {
        Broadcast(*this, true, held);
        timer = padReleaseUpdates;
    } else if (state == held && --timer <= 0) {
        Broadcast(*this, false, resting);
    }
}

void GameObj::InitSwitch_Timer() {
    Reset(*this, "timer");
    Utils::GetParams(initParams);
    switch_timer = ToInt(Utils::GetParamNumber("switch_time") * Defs::fps);
    onHitFunction = &GameObj::SwitchTimerHit;
    updateFunction = &GameObj::UpdateSwitchTimer;
}

void GameObj::SwitchTimerHit(GameObj* other) {
    if (!CollidesAsBall(other) || state != resting) return;
    state = touched;
    timer = switch_timer;
}

void GameObj::UpdateSwitchTimer() {
    if (state == touched) {
        Broadcast(*this, true, held);
    } else if (state == held) {
        // The dial runs from the last frame down to frame 1.
        const int lastFrame = FrameCount(dobj) - 1;
        // With 10 frames lastFrame is 9: a full timer shows frame 9, a half-run one 1 + 8 / 2 = 5.
        // A run of zero length skips the division and ends in this same update, and the closing
        // broadcast sets frame 0.
        if (switch_timer > 0) frame = ToInt(1 + (lastFrame - 1) * timer / switch_timer);
        if (--timer <= 0) Broadcast(*this, false, resting);
    }
}

void GameObj::InitSwitchable_Disappear() {
    Utils::GetParams(initParams);
    switchName = Utils::GetParamString("switch_name");
    switchFlag = false;
    state = resting;
    frameVel = -1;
    switchFunction = &GameObj::Switchable_Disappear_Switched;
    updateFunction = &GameObj::UpdateSwitchable_Disappear;
}

// Here switchFlag still tells the present condition, so true asks for the way back. A second call
// before the update is ignored.
void GameObj::Switchable_Disappear_Switched() {
    if (state == resting) state = switchFlag ? turningOff : turningOn;
}

void GameObj::UpdateSwitchable_Disappear() {
    if (state == resting) {
        PlayAnimation();
        return;
    }
    switchFlag = state == turningOn;
    // Switched on, the block collides with nothing and its animation runs forwards; switched off,
    // both are reversed. The animation itself plays only in the resting updates.
    SetBodyCollisionMask(0, switchFlag ? 0 : collideWithAll);
    frameVel = switchFlag ? 1 : -1;
    state = resting;
}

void AddContactSwitchBehaviours(BehaviourTable& table) {
    table.Add("InitSwitch_Once", &GameObj::InitSwitch_Once);
    table.Add("InitSwitch_2Way", &GameObj::InitSwitch_2Way);
    table.Add("InitSwitch_Weight", &GameObj::InitSwitch_Weight);
    table.Add("InitSwitch_Timer", &GameObj::InitSwitch_Timer);
    table.Add("InitSwitchable_Disappear", &GameObj::InitSwitchable_Disappear);
}

}  // namespace quendral
