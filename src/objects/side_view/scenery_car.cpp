// Parked cars that the side-view vehicle wrecks by slamming onto them, for cash and a burst of nitro.

#include <fmt/format.h>

#include "flow/game_vars.h"
#include "flow/stats.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/particles/particles.h"
#include "sideview/runs/player_recording.h"

namespace quendral {
namespace {

constexpr int carIntact = 0;
constexpr int carShaking = 1;
constexpr int carWrecked = 2;
constexpr int wreckedFrame = 1;

constexpr int shakeUpdates = 10;
constexpr double shakeAngle = 0.1;
constexpr double drawnShakeAngle = 0.05;

constexpr int smashCash = 50;
constexpr int numCrashSounds = 5;
constexpr int numStrengthFrames = 10;
constexpr Point strengthPopupOffset{100, -66};  // from the foot of the wheels

constexpr int debrisPieces = 25;
constexpr int debrisFramesPerType = 3;
constexpr double debrisHeight = 36;

// The shaking dies down with the timer: with 5 of 10 updates left and a full amplitude of 0.1, the
// angle is within 0.05 of the resting one. `timerMax` must not be 0.
double ShakenAngle(const GameObj& car, double fullAmplitude) {
    const double amplitude = fullAmplitude * car.timer / car.timerMax;
    return car.origAng + Utils::RandBetweenFloat(-amplitude, amplitude);
}

void ShowSlamStrength(const GameObj& car, double drop) {
    const double strength = Utils::ScaleToPreLimit(0, 1, Vars::GetVarAsNumber("ostrevane_slam_minheight"),
                                                   Vars::GetVarAsNumber("ostrevane_slam_maxheight"), drop);
    // The limit keeps the frame from 0 to 9: a strength of 1 gives 9, 0.5 gives 4, and 0 would
    // give -1 but becomes 0.
    const int frame = ToInt(Utils::LimitNumber(0, numStrengthFrames - 1, numStrengthFrames * strength - 1));
    const Point at = car.Position() + strengthPopupOffset;
    Particles::Add(at.x, at.y)->InitInfoPopup("BoostStrengthPopup", frame);
}

// The part that hits by the player and by AI share. Leaving the intact state is what keeps a car
// from being wrecked twice, since both callers test for it.
void Wreck(GameObj& car) {
    car.state = carShaking;
    car.frame = wreckedFrame;
    car.timer = car.timerMax = shakeUpdates;
    car.onHitFunction = nullptr;
    car.SceneryCarGenParticles();
}

}  // namespace

void GameObj::InitSceneryCar() {
    name = "scenerycar";
    type = TextToInt(initFunctionVarString);
    state = carIntact;
    frame = 0;
    // The resting angle, around which the shaking is measured and to which the drawing returns.
    origAng = dir;
    timer = 0;
    timerMax = shakeUpdates;
    isSlamTarget = false;
    // Both hit slots get the same function. Wreck clears only `onHitFunction`, so calls through
    // the other are turned away by the state test in OnHitSceneryCar.
    onHitFunction = onHitPersistFunction = &GameObj::OnHitSceneryCar;
    updateFunction = &GameObj::UpdateSceneryCar;
    renderFunction = &GameObj::RenderSceneryCar;
    keepAwakeFunction = &GameObj::KeepAwake_Pickup;
    SleepPhysics();
}

void GameObj::OnHitSceneryCar(GameObj* other) {
    GameObj* vehicle = SideViewVehicle();
    // An ordinary touch does nothing and leaves the car intact, so a later slam still counts.
    if (state != carIntact || !IsSideViewPlayer(other) || vehicle == nullptr || !vehicle->isSlamming) return;

    vehicle->AddRecordAction(PlayerRecordAction::ACTION_HITCAR, ToInt(xpos), ToInt(ypos), listIndex);
    // The drop is how far the vehicle has come down since the slam began, positive because y grows
    // downward.
    ShowSlamStrength(*this, vehicle->ypos - vehicle->slamStartYpos);
    GameVars::AddToCash(smashCash);
    GameVars::AddToBoost();
    vehicle->boostPressed = true;
    SFX_OneShot(fmt::format("sfx_crash{}", Utils::RandBetweenInt(1, numCrashSounds)));
    Stats::Add("Total Vehicles Smashed", 1);
    Wreck(*this);
}

// Wrecks the car without the cash, boost, popup, sound or statistics that the player's slam
// brings.
void GameObj::SceneryCarHitByAI() {
    if (state == carIntact) Wreck(*this);
}

void GameObj::UpdateSceneryCar() {
    if (state == carShaking && timer > 0) {
        dir = ShakenAngle(*this, shakeAngle);
        // Wreck sets the timer to 10, so the car shakes for 10 updates and then counts as wrecked.
        if (--timer == 0) state = carWrecked;
    }
    UpdateSlamTarget();
}

void GameObj::RenderSceneryCar() {
    // Picks a new random angle for each drawing, with half the amplitude used in the update, and
    // replaces the angle set there. A car that is not shaking is put back to its resting angle.
    dir = state == carShaking ? ShakenAngle(*this, drawnShakeAngle) : origAng;
    RenderDispObjNormally();
    RenderSlamTarget();
}

void GameObj::SceneryCarGenParticles() {
    ThrowCarDebris(type);
}

void GameObj::ThrowCarDebris(int carType) const {
    for (int i = 0; i < debrisPieces; ++i) {
        // Each car type has three debris frames in a row, so type 2 starts at frame 6. The amount
        // of 1 gives the pieces speeds of 4 to 6.
        Particles::Add(xpos, ypos - debrisHeight)->InitCarDebris(1, "car_debris", carType * debrisFramesPerType);
    }
}

void AddSceneryCarBehaviours(BehaviourTable& table) {
    table.Add("InitSceneryCar", &GameObj::InitSceneryCar);
}

}  // namespace quendral
