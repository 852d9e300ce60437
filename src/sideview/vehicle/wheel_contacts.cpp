// What the player's wheels touch: it gives the vehicle its grip, and makes dust, thuds and splashes.

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "objects/particles/particles.h"
#include "objects/vehicles/surface_parameters.h"
#include "sideview/vehicle/stunts.h"
#include "world/definitions/poly_materials.h"

namespace quendral {
namespace {

// Speeds, in units per second.
constexpr double softLanding = 100;
constexpr double loudLanding = 300;
constexpr double shakingLanding = 500;
constexpr double hardestLanding = 1000;
constexpr double dustiestDrive = 500;

constexpr double leastDriveAmount = 0.2;
constexpr double leastSprayAmount = 0.1;
constexpr int splashPercent = 20;
constexpr int sandPercent = 30;

constexpr std::string_view landingSounds[] = {"sfx_land1", "sfx_land2", "sfx_land3"};

// Null for anything that gives no dust.
const SurfaceParameter* DustOf(const GameObj* ground) {
    if (ground == nullptr || ground->polyMaterial == nullptr) return nullptr;
    const SurfaceParameter* surface = SurfaceParameters::GetByPolyTypeName(ground->polyMaterial->name);
    return surface->particleName.empty() ? nullptr : surface;
}

void MaybeThrowDust(const GameObj* ground, double SurfaceParameter::*chance, Point at, double amount) {
    const SurfaceParameter* dust = DustOf(ground);
    if (dust != nullptr && Utils::RandBetweenFloat(0, 1) < dust->*chance) {
        Particles::Add(at.x, at.y)->InitSurfaceFX(amount, dust->particleName);
    }
}

void Land(const GameObj* ground, Point at, double fallSpeed) {
    if (fallSpeed <= softLanding) return;
    const double amount = Utils::ScaleToPreLimit(0, 1, softLanding, loudLanding, fallSpeed);
    GameObj::WheelOnSurface_DoLandParticle(ground, at.x, at.y, amount);
    Audio::OneShot(landingSounds[Utils::RandBetweenInt(0, Count(landingSounds) - 1)], 0, 0.5 * amount);
    if (fallSpeed >= shakingLanding && Game::shakeTimer == 0) {
        Game::StartShake(Utils::ScaleToPreLimit(0.1, 0.5, shakingLanding, hardestLanding, fallSpeed));
    }
}

void ReportGrip(const GameObj& wheel, bool firstTime) {
    if (wheel.hitIsSensor) return;
    GameObj& vehicle = *wheel.parentObj;
    vehicle.wheelHitFloorTimer = GameVars::wheelHitFloorTimerMax;
    if (wheel.wheelIndex == GameObj::rearWheel) {
        vehicle.stunts->RearWheelDown(firstTime);
    } else {
        vehicle.stunts->FrontWheelDown(firstTime);
    }
}

}  // namespace

void GameObj::OnHitPlayerWheel(GameObj* other) {
    if (hitContactPoint_Phys) Land(other, *hitContactPoint_Phys, parentObj->GetBodyLinearVelocity(0).y);
    ReportGrip(*this, true);
}

void GameObj::OnHitPlayerWheelPersist(GameObj* other) {
    if (parentObj->state >= playerExploding) return;
    if (hitContactPoint_Phys) {
        const double speed = parentObj->GetBodyLinearVelocity(0).Length();
        const auto makeDust = parentObj->decelDown ? WheelOnSurface_DoSkidParticle : WheelOnSurface_DoDriveParticle;
        makeDust(other, hitContactPoint_Phys->x, hitContactPoint_Phys->y,
                 Utils::ScaleToPreLimit(0, 1, 0, dustiestDrive, speed));
    }
    if (other != nullptr && other->collisionType == "water") return WheelInWater(other);
    ReportGrip(*this, false);
}

void GameObj::WheelOnSurface_DoDriveParticle(const GameObj* other, double x, double y, double amount) {
    if (amount >= leastDriveAmount) MaybeThrowDust(other, &SurfaceParameter::particleFrequency, {x, y}, amount);
}

void GameObj::WheelOnSurface_DoSkidParticle(const GameObj* other, double x, double y, double amount) {
    if (amount >= leastSprayAmount) MaybeThrowDust(other, &SurfaceParameter::skidFrequency, {x, y}, amount);
}

void GameObj::WheelOnSurface_DoLandParticle(const GameObj* other, double x, double y, double amount) {
    const SurfaceParameter* dust = DustOf(other);
    if (dust == nullptr) return;
    const int particles = ToInt(Utils::ScaleBetween(dust->landAmtOfParticles0, dust->landAmtOfParticles1, amount));
    for (int i = 0; i < particles; ++i) Particles::Add(x, y)->InitSurfaceFX(amount, dust->particleName);
}

void GameObj::WheelInWater(const GameObj* other) const {
    if (Utils::RandBetweenInt(0, 100) < splashPercent)
        Particles::Add(xpos, other->waterHighestPoint)->InitWaterSplash();
    if (GameObj* vehicle = SideViewVehicle()) vehicle->PlayerInWater();
}

void GameObj::WheelInSand(double x, double y, double amount) {
    if (amount >= leastSprayAmount && Utils::RandBetweenInt(0, 100) < sandPercent) {
        Particles::Add(x, y)->InitSandSplash(amount);
    }
}

void GameObj::WheelInMud(double x, double y, double amount) {
    if (amount >= leastSprayAmount) Particles::Add(x, y)->InitMudSplash(amount);
}

}  // namespace quendral
