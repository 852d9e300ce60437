// Riding: each update turns the player's input into pushes, jumps, slams, nitro and a torque.

#include "flow/extras/skills.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/hud_controller.h"
#include "flow/stats.h"
#include "frame/input/key_reader.h"
#include "frame/input/multi_touch_handler.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/game_objects.h"
#include "objects/particles/particles.h"
#include "services/mobile_specific.h"
#include "sideview/bike_defs.h"
#include "sideview/bike_editor.h"
#include "sideview/runs/player_recording.h"
#include "sideview/vehicle/stunts.h"

namespace quendral {
namespace {

// Jump sets its timer to this, and each later update takes 1 off before it moves the vehicle, so
// the next jump comes ten updates later at the earliest.
constexpr int jumpLockUpdates = 10;
// Counted from zero, the 31st update aloft arms the slam, and a press can start it from the 32nd.
constexpr int updatesAloftBeforeSlam = 30;
constexpr double explosionScatter = 50;
constexpr double wakingNudge = 0.000001;
constexpr double stuckDegrees = 40;  // either side of straight down

// Tilt below the first does nothing, and from the second on it counts in full.
constexpr double tiltDeadZone = 0.1;
constexpr double fullTilt = 0.5;
// After a release from full tilt the values run 0.5, 0.25, 0.125, 0.0625, so the fourth update
// falls inside the dead zone.
constexpr double tiltDecay = 0.5;

// A value that grows from one tuning variable to another with a level. Levels beyond the top carry on growing.
struct Tuned {
    std::string_view atZero;
    std::string_view atTop;
    double topLevel;

    // With variables holding 10 and 25 and a top level of 15, level 5 gives 15 and level 30 gives
    // 40.
    double At(double level) const {
        return Utils::ScaleTo(Vars::GetVarAsNumber(atZero), Vars::GetVarAsNumber(atTop), 0, topLevel, level);
    }
    double ForUpgrade(int slot) const { return At(GameVars::GetUpgrade(slot)); }
};

constexpr Tuned topSpeed{"ostrevane_maxvel_a", "ostrevane_maxvel_b", 15};
constexpr Tuned push{"ostrevane_accel_a", "ostrevane_accel_b", 15};
constexpr Tuned brake{"tavrinTest_brake_a", "tavrinTest_brake_b", 100};
constexpr Tuned jumpSpeed{"ostrevane_jumpvel_a", "ostrevane_jumpvel_b", 8};
constexpr Tuned nitroSpeed{"ostrevane_nitrospeed_a", "ostrevane_nitrospeed_b", 8};

template <typename... Timers>
void CountDown(Timers&... timers) {
    ((timers -= timers > 0 ? 1 : 0), ...);
}

void Accelerate(GameObj& object, Point change) {
    object.ApplyForce(change.x, change.y);
}

// Runs for one update only: it moves the state from exploding to dead, which UpdatePlayer tests
// directly afterwards.
void Explode(GameObj& vehicle) {
    const double x = vehicle.xpos + Utils::RandBetweenFloat(-explosionScatter, explosionScatter);
    const double y = vehicle.ypos + Utils::RandBetweenFloat(-explosionScatter, explosionScatter);
    GameObjects::AddObj(x, y, vehicle.zpos - 1)->InitExplosion();
    Game::StartShake(1);
    vehicle.state = GameObj::playerDead;
    vehicle.RemovePhysObjJoints();
}

// Pins the body upright where it is, without speed, on each update while the overlay is open.
// UpdatePlayer takes the replaced physics function away again once the overlay closes.
void HoldForTuning(GameObj& vehicle) {
    vehicle.updateFromPhysicsFunction = &GameObj::UpdatePlayerFromPhysics_Editor;
    vehicle.SetBodyXForm_Immediate(0, vehicle.xpos, vehicle.ypos, 0);
    vehicle.GetBody().SetVelocity({});
}

void ReadButtons(GameObj& vehicle) {
    const auto held = [](int arrow, int letter) { return KeyReader::Down(arrow) || KeyReader::Down(letter); };
    const bool touchJump = MultiTouchHandler::TestAreaPressed(GameVars::touchRect_Jump);
    const bool touchPush = MultiTouchHandler::TestAreaDown(GameVars::touchRect_Accel);
    // With the developer setting on, the space bar belongs to the editor.
    const bool space = KeyReader::Pressed(KeyReader::KEY_SPACE) && !Game::usedebug;

    vehicle.accelDown = held(KeyReader::KEY_UP, KeyReader::KEY_W) || touchPush;
    vehicle.decelDown = held(KeyReader::KEY_DOWN, KeyReader::KEY_S);
    vehicle.leftDown = held(KeyReader::KEY_LEFT, KeyReader::KEY_A);
    vehicle.rightDown = held(KeyReader::KEY_RIGHT, KeyReader::KEY_D);
    // A jump reacts to the press itself, while pushing, braking and leaning last as long as their
    // key is held.
    vehicle.jumpPressed =
        KeyReader::Pressed(KeyReader::KEY_X) || KeyReader::Pressed(KeyReader::KEY_M) || space || touchJump;
}

void ReadTilt(GameObj& vehicle) {
    const Rect& area = GameVars::touchRect_Tilt;
    if (Game::usingTiltAccelerometer) {
        vehicle.tilt = -MobileSpecific::accelX;
    } else if (MultiTouchHandler::TestAreaDown(area)) {
        vehicle.tilt = Utils::LimitNumber(-1, 1, MultiTouchHandler::lastTouchPointNormalisedX);
        Game::hudController.SetTiltControlMarkerPos(MultiTouchHandler::lastTouchPointScreenX);
    } else {
        vehicle.tilt *= tiltDecay;
        Game::hudController.SetTiltControlMarkerPos(Utils::ScaleTo(area.x, area.Right(), -1, 1, vehicle.tilt));
    }
}

void ReadInput(GameObj& vehicle) {
    ReadButtons(vehicle);
    ReadTilt(vehicle);
    if (vehicle.state != GameObj::playerFinished) return;
    vehicle.accelDown = vehicle.leftDown = vehicle.rightDown = vehicle.boostPressed = false;
    vehicle.decelDown = true;
}

void UpdateNitro(GameObj& vehicle) {
    if (vehicle.boostPressed && vehicle.extraTopSpeedTimer == 0 && GameVars::CanUseBoost()) {
        vehicle.PlayerDoSpeedBoost(GameVars::UseBoost() + 1);
        Audio::OneShot("sfx_turboboost");
        vehicle.boostPressed = false;
    }
    const bool burning = vehicle.extraTopSpeedTimer != 0;
    // Both extras move toward their targets by a fixed step per update, and back to 0 when the
    // nitro is out. With a step of 2, a target of 5 is reached by way of 2, 4, 5.
    vehicle.extraTopSpeed =
        Utils::MoveNumberAtoB(vehicle.extraTopSpeed, burning ? nitroSpeed.ForUpgrade(GameVars::UPGRADE_NITRO_POWER) : 0,
                              Vars::GetVarAsNumber("extratopspeed_tovel"));
    vehicle.extraAccel =
        Utils::MoveNumberAtoB(vehicle.extraAccel, burning ? Vars::GetVarAsNumber("ostrevane_nitroaccel_a") : 0,
                              Vars::GetVarAsNumber("extraaccel_tovel"));
}

void PushAndBrake(GameObj& vehicle) {
    // Move counts this timer down at its end, so it stands at its maximum only when a wheel has
    // touched since the last update. A jump merely needs a value above zero, which leaves a short
    // time to jump after contact.
    const bool wheelTouchedThisStep = vehicle.wheelHitFloorTimer == GameVars::wheelHitFloorTimerMax;
    if (!wheelTouchedThisStep) return;
    if (vehicle.accelDown) {
        const double gain = push.ForUpgrade(GameVars::UPGRADE_CAR) * vehicle.scale + vehicle.extraAccel;
        Accelerate(vehicle, Polar(vehicle.dir, gain));
    }
    if (vehicle.decelDown) {
        const CharDef* rider = BikeDefs::SelectedChar();
        const double loss = brake.At(rider != nullptr ? rider->GetSkillValue(Skills::SKILL_BRAKES) : 0) * vehicle.scale;
        Accelerate(vehicle, Polar(vehicle.dir, -loss));
    }
}

void Jump(GameObj& vehicle) {
    // Up is negative y. The angle is relative to the world and not to the vehicle's own dir.
    const Point leap = Rotated({0, -jumpSpeed.ForUpgrade(GameVars::UPGRADE_JUMP) * vehicle.scale},
                               Utils::DegToRad(Vars::GetVarAsNumber("tavrinTest_jump_angle")));
    Accelerate(vehicle, leap);
    // The wheels are moved separately from the frame, so they get the same change; otherwise the
    // frame would have to drag them along.
    if (vehicle.bikeWheels.size() == 2) {
        for (GameObj* wheel : vehicle.bikeWheels) Accelerate(*wheel, leap);
    }
    vehicle.wheelHitFloorTimer = 0;
    vehicle.jumpPressedTimer = jumpLockUpdates;
    vehicle.slamTimer = 0;

    Stats::Add("Total Jumps", 1);
    vehicle.SFX_OneShot("sfx_jump");
    vehicle.AddRecordAction(PlayerRecordAction::ACTION_JUMP, 0, 0, 0);
}

// The count toward a slam survives a landing.
void Fly(GameObj& vehicle) {
    const Point velocity = vehicle.GetBodyLinearVelocity(0);
    vehicle.SetBodyLinearVelocity(0, velocity.x * Vars::GetVarAsNumber("linear_damping"), velocity.y);

    if (!vehicle.canSlam) {
        vehicle.canSlam = ++vehicle.slamTimer > updatesAloftBeforeSlam;
        if (vehicle.canSlam) vehicle.slamTimer = 0;
    } else if (!vehicle.isSlamming && vehicle.jumpPressed) {
        vehicle.isSlamming = true;
        vehicle.slamStartYpos = vehicle.ypos;
        vehicle.slamTimer = 0;
    }
    if (vehicle.isSlamming) {
        vehicle.ApplyForce(Vars::GetVarAsNumber("ostrevane_slamxacc"), Vars::GetVarAsNumber("ostrevane_slamyacc"));
    }
}

void Move(GameObj& vehicle) {
    PushAndBrake(vehicle);
    if (vehicle.wheelHitFloorTimer > 0 || vehicle.bodyHittingFloorTimer > 0) {
        vehicle.canSlam = vehicle.isSlamming = false;
        if (vehicle.jumpPressed && vehicle.jumpPressedTimer == 0) Jump(vehicle);
    } else {
        Fly(vehicle);
    }
    // The caps come after the pushes, the jump and the slam, so that they bound the result.
    vehicle.LimitXVelocity_Phys(topSpeed.ForUpgrade(GameVars::UPGRADE_CAR) + vehicle.extraTopSpeed);
    if (vehicle.isSlamming) vehicle.LimitYVelocity_Phys(Vars::GetVarAsNumber("ostrevane_slammaxvel"));
    CountDown(vehicle.wheelHitFloorTimer);
}

// From -1 (back) to 1 (forward). With the tilt setting on, the keys do not turn the vehicle.
double Lean(const GameObj& vehicle) {
    // Left wins when both keys are held.
    if (!Game::usingTilt) return vehicle.leftDown ? -1 : vehicle.rightDown ? 1 : 0;
    const double size = std::abs(vehicle.tilt);
    if (size <= tiltDeadZone) return 0;
    // Just past the dead zone the lean is already about 0.5. A tilt of -0.3, halfway between the
    // bounds, gives -0.75.
    return std::copysign(Utils::ScaleToPreLimit(0.5, 1, tiltDeadZone, fullTilt, size), vehicle.tilt);
}

void Turn(GameObj& vehicle, const BikeDef& bike) {
    double& torque = vehicle.currentTorque;
    if (const double lean = Lean(vehicle); lean != 0) {
        // The torque builds up over updates: with an acceleration of 2 and a maximum of 5 it runs
        // 2, 4, 5, and without a lean it falls back by 3, 1, 0.
        torque =
            Utils::LimitNumber(-bike.maxInputTorqueVel, bike.maxInputTorqueVel, torque + bike.inputTorqueAccel * lean);
    } else {
        torque = Utils::MoveNumberAtoB(torque, 0, bike.inputTorqueAccel);
    }

    const Body& body = vehicle.GetBody();
    body.ApplyAngularImpulse(torque);
    const double cap = vehicle.currentMaxAngVel = bike.maxRotVel;
    const double spin = Utils::LimitNumber(-cap, cap, body.AngularVelocity() * Vars::GetVarAsNumber("angvel_slowdown"));
    // The spin from a mine is added after the cap, so it can exceed it, and is cleared so that it
    // counts once.
    body.SetAngularVelocity(spin + std::exchange(vehicle.hitMineRotForce, 0));
}

void TestFinishLine(GameObj& vehicle) {
    // The state test keeps a vehicle that has finished or died from being counted.
    if (vehicle.state != GameObj::playerDriving || vehicle.xpos <= GameVars::endpost_xpos) return;
    vehicle.PlayerCrossedLine();
    ++GameVars::numFlagsCaptured;
}

}  // namespace

// One update runs in a fixed order: timers, start and death checks, input, nitro, movement,
// stunts, then the recording and the finish test. Nitro has to come before Move, which uses
// extraAccel and extraTopSpeed. Death and the tuning overlay end the update early.
void GameObj::UpdatePlayer() {
    if (KeyReader::Pressed(KeyReader::KEY_X)) GameVars::showingIngameTutorial = false;
    // The step after a jump still reports the contacts that it began with.
    if (jumpPressedTimer == jumpLockUpdates) wheelHitFloorTimer = 0;
    // Comes after the test above, which compares with the full 10, and before the canStart test,
    // so these timers run down even while waiting for the start.
    CountDown(bodyHittingFloorTimer, jumpPressedTimer);
    if (!GameVars::canStart) return;

    if (state == playerExploding) Explode(*this);
    // Explode sets this state, so the update of the explosion ends here as well, yet still adds
    // its record.
    if (state == playerDead) return AddPlayerRecord();

    CountDown(extraTopSpeedTimer, hitMineTimer);
    if (BikeEditor::active) return HoldForTuning(*this);
    updateFromPhysicsFunction = nullptr;

    ReadInput(*this);
    UpdateNitro(*this);
    ApplyForce(0, wakingNudge);
    UpdatePlayerInWater();
    Move(*this);
    if (bikeDef != nullptr) Turn(*this, *bikeDef);

    stunts->Update(*this);
    stunts->UpdateWheels(*this);
    stunts->UpdateCombos();

    AddPlayerRecord();
    GenerateTurboParticles();
    TestPlayerUpsideDown();
    TestFinishLine(*this);
}

void GameObj::UpdatePlayerInWater() {
    // The flag is used up by each update, so it must be set again for the slowing to go on.
    if (!std::exchange(inwater, false)) return;
    GetBody().SetVelocity(GetBody().Velocity() * Vars::GetVarAsNumber("water_resistance"));
}

void GameObj::GenerateTurboParticles() {
    if (extraTopSpeedTimer == 0) return;
    Stats::Add("Total Nitro Time", 1);
    const Point nozzle =
        Position() + Rotated(GameVars::GetNitroPos(GameVars::playerBikeDefIndex) - phys_bodyOffset, dir);
    Particles::Add(nozzle.x, nozzle.y)->InitTurboFlame();
}

void GameObj::InitTestPlayerUpsideDown() {
    upsideDownTimer = 0;
}

void GameObj::TestPlayerUpsideDown() {
    // A normalised angle of 150 degrees is 30 off and counts; 140 is exactly 40 off and does not.
    const bool onItsRoof = std::abs(Utils::RadToDeg(Utils::NormalizeRot(dir)) - 180) < stuckDegrees;
    // Counts updates in a row: a single one without floor contact or off the roof sets it back to
    // 0.
    upsideDownTimer = bodyHittingFloorTimer != 0 && onItsRoof ? upsideDownTimer + 1 : 0;
}

}  // namespace quendral
