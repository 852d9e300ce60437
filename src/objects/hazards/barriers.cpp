// Barriers, and the pads that work them. A pad's type is the lightest type of team car that can press it.

#include "flow/game.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"

namespace quendral {
namespace {

constexpr int barrierBedFrame = 1;
constexpr double barrierHeight = -10;  // perspective depth

constexpr int padUp = 0;
constexpr int padJustPressed = 1;
constexpr int padDown = 2;
constexpr int padReleaseDelay = 4;  // updates

// In the art of both, the frame after the definition's own shows the thing open or pressed.
void ShowSwitched(GameObj& object, bool switched) {
    object.switchFlag = switched;
    object.frame = object.frame1 + (switched ? 1 : 0);
}

// An open barrier keeps its object and graphic and only has its physics switched off, so it can be
// closed again.
void SetBarrierOpen(GameObj& barrier, bool open) {
    ShowSwitched(barrier, open);
    if (open) {
        barrier.PhysicsSetInactive();
    } else {
        barrier.PhysicsSetActive();
    }
}

void SetUpPad(GameObj& pad) {
    pad.type = TextToInt(pad.initFunctionVarString);
    pad.state = padUp;
    // Keeps the released frame before anything is pressed, since ShowSwitched counts from it.
    pad.frame1 = pad.frame;
    pad.switchFlag = false;
}

bool CanPress(const GameObj* other, const GameObj& pad) {
    // A pad of type 1 takes cars of type 1 and 2 but not of type 0.
    return other != nullptr && other->IsTeamCar() && other->type >= pad.type;
}

void MovePad(GameObj& pad, bool down) {
    // DoSwitch runs while the pad still has its old switchFlag and state.
    Game::DoSwitch(&pad);
    ShowSwitched(pad, down);
    pad.state = down ? padDown : padUp;
}

}  // namespace

void GameObj::InitOpenableBarrier() {
    name = "openablebarrier";
    // Must come before SetBarrierOpen, which works out the shown frame from frame1.
    frame1 = frame;
    GetInitParams();
    SetBarrierOpen(*this, Utils::GetParamBool("barrier_startopen"));
    switchFunction = &GameObj::SwitchedOpenableBarrier;
    renderFunction = &GameObj::RenderOpenableBarrier;
}

void GameObj::SwitchedOpenableBarrier() {
    SetBarrierOpen(*this, !switchFlag);
    // switchFlag has been turned over by now, so true means that the barrier has just opened.
    SFX_OneShot(switchFlag ? "sfx_gate_opening" : "sfx_gate_closing");
}

void GameObj::RenderOpenableBarrier() {
    // The bed is drawn first and at ground depth, so that the raised barrier lies over it. camZ is
    // left at the barrier's height afterwards.
    camZ = 0;
    RenderDispObjAt(xpos, ypos, dobj, barrierBedFrame, nullptr, dir, scale);
    camZ = barrierHeight;
    RenderDispObjNormally();
}

void GameObj::InitArmySwitch_Once() {
    // Goes first, so that the handlers set below are the ones that stay.
    InitSwitch_Once();
    SetUpPad(*this);
    onHitFunction = &GameObj::ArmySwitchOnceHit;
    updateFunction = &GameObj::UpdateArmySwitchOnce;
}

// The hit only notes the press, and the next update does the switching. No step leads back to
// padUp, so the pad works once.
void GameObj::ArmySwitchOnceHit(GameObj* other) {
    if (state != padUp || !CanPress(other, *this)) return;
    Audio::OneShot("sfx_pad_once");
    state = padJustPressed;
}

void GameObj::UpdateArmySwitchOnce() {
    if (state == padJustPressed) MovePad(*this, true);
}

void GameObj::InitArmySwitch_Weight() {
    SetUpPad(*this);
    switchType = "2way";
    onHitFunction = &GameObj::SwitchArmyWeightHit;
    onHitPersistFunction = &GameObj::SwitchArmyWeightHitPersist;
    updateFunction = &GameObj::UpdateArmySwitchWeight;
}

void GameObj::SwitchArmyWeightHit(GameObj* other) {
    if (state == padUp && CanPress(other, *this)) state = padJustPressed;
}

// While a car stays on the pad, each contact refills the timer. Once the contacts stop, the fourth
// update in a row without one lets the pad up, so a contact missed for an update or two does not
// make it flicker.
void GameObj::SwitchArmyWeightHitPersist(GameObj* other) {
    if (state == padDown && CanPress(other, *this)) timer = padReleaseDelay;
}

void GameObj::UpdateArmySwitchWeight() {
    if (state == padJustPressed) {
        Audio::OneShot("sfx_pad_on");
        MovePad(*this, true);
        // Starts the delay here, because contacts refill the timer only in padDown, which the pad
        // has just entered.
        timer = padReleaseDelay;
    } else if (state == padDown && --timer <= 0) {
        Audio::OneShot("sfx_pad_off");
        MovePad(*this, false);
    }
}

void AddBarrierBehaviours(BehaviourTable& table) {
    table.Add("InitOpenableBarrier", &GameObj::InitOpenableBarrier);
    table.Add("InitArmySwitch_Once", &GameObj::InitArmySwitch_Once);
    table.Add("InitArmySwitch_Weight", &GameObj::InitArmySwitch_Weight);
}

}  // namespace quendral
