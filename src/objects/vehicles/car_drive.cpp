// The drive model: each update it turns the player's input into changes of a team car's velocity.

#include <algorithm>

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/input/key_reader.h"
#include "frame/input/multi_touch_handler.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "objects/particles/particles.h"
#include "objects/vehicles/surface_parameters.h"
#include "objects/vehicles/top_down_car_defs.h"
#include "platform/core/log.h"
#include "world/definitions/poly_materials.h"
#include "world/physics/body_user_data.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// Each update finds the ground under the car, reads the input and turns it into a pedal and a
// steering wheel position, and from these makes impulses on the physics body. The speed is then
// capped and damped by figures from the handling record and the surface. The steps pass their
// results on through fields of the car, such as carAcceleratorPos and steerImpulse, so their order
// in UpdateCar matters. Cars that nobody drives run through the same steps with no input, and so
// coast to rest.
constexpr double rollingLossPerFriction = 10;  // units per second, each update
constexpr double steeringAtTopSpeed = 0.9;     // share of the steering at a standstill
constexpr int blinkPeriod = 8;                 // updates
constexpr int exhaustChance = 30;              // of 0 to 100

bool IsHeld(int arrowKey, int letterKey, const Rect& touchArea) {
    return KeyReader::Down(arrowKey) || KeyReader::Down(letterKey) || MultiTouchHandler::TestAreaDown(touchArea);
}

void ReadDriveInput(GameObj& car) {
    // For every other car all four flags become false, which also clears those left from when it
    // was driven.
    const bool driven = car.carIndex == GameVars::currentCarIndex;
    car.accelDown = driven && IsHeld(KeyReader::KEY_UP, KeyReader::KEY_W, GameVars::touchRect_Accel);
    car.decelDown = driven && IsHeld(KeyReader::KEY_DOWN, KeyReader::KEY_S, GameVars::touchRect_Decel);
    car.leftDown = driven && IsHeld(KeyReader::KEY_LEFT, KeyReader::KEY_A, GameVars::touchRect_Left);
    car.rightDown = driven && IsHeld(KeyReader::KEY_RIGHT, KeyReader::KEY_D, GameVars::touchRect_Right);
}

void MovePedal(GameObj& car) {
    car.carAcceleratorPos = 0;
    car.lightsState = GameObj::lightsCoasting;
    // Reverse wins when both pedals are held.
    if (car.decelDown) {
        car.carAcceleratorPos = -1;
        car.lightsState = GameObj::lightsReversing;
    } else if (car.accelDown) {
        car.carAcceleratorPos = 1;
        car.lightsState = GameObj::lightsDriving;
    }
}

void MoveSteeringWheel(GameObj& car, const TopDownCarDef& handling) {
    // The wheel stays within -1 and 1, and left wins over right. On its way back the limit is 0,
    // so it cannot overshoot and tremble: 0.05 with a return step of 0.1 ends at 0, not at -0.05.
    double& wheel = car.carSteeringWheelPos;
    if (car.leftDown) {
        wheel = std::max(wheel - handling.keyboard_steeringwheel_vel, -1.0);
    } else if (car.rightDown) {
        wheel = std::min(wheel + handling.keyboard_steeringwheel_vel, 1.0);
    } else if (wheel > 0) {
        wheel = std::max(wheel - handling.keyboard_steeringwheel_return_vel, 0.0);
    } else {
        wheel = std::min(wheel + handling.keyboard_steeringwheel_return_vel, 0.0);
    }
    car.wheelDir = wheel;
}

void LoseSpeedToRolling(const Body& body, double loss) {
    const Point velocity = body.Velocity();
    const double speed = velocity.Length();
    // Scaling keeps the direction: (30, 40) has speed 50, and a loss of 10 leaves (24, 32). A loss
    // above the speed gives a standstill, not reverse, and the test avoids dividing by zero.
    if (speed != 0) body.SetVelocity(velocity * (std::max(speed - loss, 0.0) / speed));
}

// A car turns only under throttle, and the other way in reverse.
void ApplyPedalAndWheel(GameObj& car, const Body& body, const TopDownCarDef& handling, double topSpeed) {
    const double pedal = car.carAcceleratorPos;
    // The push goes from accel1 at a standstill to accel2 at top speed. The factor of mass cancels
    // out in the impulse, so a heavy car gains speed as the record says.
    const double push = Utils::ScaleTo(handling.accel1, handling.accel2, 0, topSpeed, car.BodySpeed()) * body.Mass() *
                        car.currentSurfaceParameter->accelModifier;
    if (pedal != 0) LoseSpeedToRolling(body, rollingLossPerFriction * handling.friction);

    // At half the top speed the steering keeps 0.95 of its strength.
    const double steering = Utils::ScaleToPreLimit(1, steeringAtTopSpeed, 0, topSpeed, car.BodySpeed());
    // Stored even without throttle, because Damp takes a value of 0 to mean that the player is not
    // steering.
    car.steerImpulse = handling.steerimpulse * body.Mass() * steering * car.carSteeringWheelPos;
    if (pedal == 0) return;
    car.SetAngularVel(car.steerImpulse * pedal);
    // At rotation 0 the car's front points up the screen, a quarter turn back from the x axis. A
    // pedal of -1 turns the push round.
    body.ApplyImpulse(Polar(body.Rotation() - halfPi, push * pedal));
}

void Damp(const GameObj& car, const Body& body, const TopDownCarDef& handling) {
    const SurfaceParameter& surface = *car.currentSurfaceParameter;
    // Less grip lets the spin last longer: a steerFriction of 0.6 keeps 0.4 of it at grip 1.5 and
    // 0.75 at grip 0.8. The limit of 1 stops a very low grip from adding spin.
    double spin = body.AngularVelocity() * Utils::LimitNumber(0, 1, handling.steerFriction / surface.gripModifier);
    if (car.steerImpulse == 0) spin *= surface.slide_noinput;
    body.SetAngularVelocity(spin);
    if (car.carAcceleratorPos == 0) body.SetVelocity(body.Velocity() * surface.slide_noinput);
}

void Jiggle(GameObj& car, double topSpeed) {
    // Cleared first, so that the shaking ends as soon as the car reaches a smooth surface.
    car.carRoughX = car.carRoughY = 0;
    const double atTopSpeed = car.currentSurfaceParameter->jiggleAmt;
    if (atTopSpeed == 0) return;
    const double reach = Utils::ScaleToPreLimit(0, atTopSpeed, 0, topSpeed, car.BodySpeed());
    car.carRoughX = Utils::RandBetweenFloat(-reach, reach);
    car.carRoughY = Utils::RandBetweenFloat(-reach, reach);
}

}  // namespace

void GameObj::UpdateCar() {
    UpdateRadar();
    // The surface must be known first: the water check below and the top speed both depend on it.
    CarGetSurface();
    UpdateCarInWater();
    CarUpdateFlagZone();
    if (soundTimer > 0) --soundTimer;
    // The timer drops before the test, and 0 counts as visible, so the blinking cannot end with
    // the car hidden.
    if (invulnerableTimer > 0) visible = --invulnerableTimer % blinkPeriod < blinkPeriod / 2;
    // Worked out afresh in each update, so a frame set elsewhere on a car does not last.
    frame = baseFrame * framesPerVehicle + (lives < maxLives ? damagedFrameOffset : 0);

    const Body& body = GetBody();
    if (!body) return;
    if (Game::levelState == Game::levelState_Complete) {
        // Repeated in each update, so a finished car cannot be pushed along. The timers and the
        // radar above still run.
        SlowBody(0);
        return;
    }
    const TopDownCarDef* handling = TopDownCarDefs::GetDef(type);
    if (handling == nullptr || !handling->IsDrivable()) {
        Log::ErrorOnce(fmt::format("car type {} has no usable handling record, so it cannot be driven", type));
        SlowBody(currentSurfaceParameter->slide_noinput);
        return;
    }

    const double topSpeed = handling->maxvel * currentSurfaceParameter->topSpeedModifier;
    ReadDriveInput(*this);
    MovePedal(*this);
    MoveSteeringWheel(*this, *handling);
    ApplyPedalAndWheel(*this, body, *handling, topSpeed);
    // The cap comes after the push, which may have gone past it. It includes the surface, so a
    // maxvel of 400 with a modifier of 0.5 holds the car to 200.
    LimitVelocity_Phys(topSpeed);
    Damp(*this, body, *handling);
    UpdateExhaustSmoke();
    Jiggle(*this, topSpeed);
}

// Off every polygon a car keeps the surface that it had.
void GameObj::CarGetSurface() {
    const GameObj* ground = nullptr;
    for (const PhysShape& shape : PhysicsBase::GetPhysSpace().ShapesUnderPoint(Position())) {
        const GameObj* owner = BodyOwner(shape.GetBody());
        if (owner == nullptr || owner->polyMaterial == nullptr) continue;
        // Where polygons overlap, the one with the smallest zpos counts; on a tie the first one
        // found stays.
        if (ground == nullptr || owner->zpos < ground->zpos) ground = owner;
    }
    if (ground != nullptr)
        currentSurfaceParameter = SurfaceParameters::GetByPolyTypeName(ground->polyMaterial->surfaceName);
}

// An impulse, not an assignment: the handling figures rely on its division by the body's inertia.
void GameObj::SetAngularVel(double target) {
    // With an inertia of 2, a spin of 1 and a target of 5, the impulse of 4 adds 2, so the spin
    // becomes 3 rather than 5.
    GetBody().ApplyAngularImpulse(target - GetBody().AngularVelocity());
}

void GameObj::UpdateExhaustSmoke() {
    // About three updates in ten make a puff, at one of two neighbouring markers picked at random.
    if (Utils::RandBetweenInt(0, 100) > exhaustChance) return;
    const EdObjMarker* pipe = GetMarker(rearLightMarkers + (Utils::RandBool() ? 1 : 0));
    if (pipe == nullptr) return;
    const Point at = GetMarkerPosInGpoint(*pipe);
    Particles::Add(at.x, at.y)->InitExhaustSmoke();
}

}  // namespace quendral
