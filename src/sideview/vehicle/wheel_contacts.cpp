// What the player's wheels touch: it gives the vehicle its grip, and makes dust, thuds and splashes.

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "objects/particles/particles.h"
#include "objects/vehicles/surface_parameters.h"
#include "sideview/vehicle/stunts.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

// Speeds, in units per second.
constexpr double softLanding = 100;
// Falls between softLanding and this scale the dust and the sound; a fall at 200 gives an amount
// of 0.5.
constexpr double loudLanding = 300;
constexpr double shakingLanding = 500;
constexpr double hardestLanding = 1000;
constexpr double dustiestDrive = 500;

constexpr double leastDriveAmount = 0.2;
constexpr double leastSprayAmount = 0.1;
constexpr int splashPercent = 20;
constexpr int sandPercent = 30;

// Both the least height of a wheel's centre above a crust and the greatest depth at which the
// vehicle's own centre still counts as on top of it.
constexpr double leastHubHeight = 8;

constexpr std::string_view landingSounds[] = {"sfx_land1", "sfx_land2", "sfx_land3"};

// Null for anything that gives no dust.
const SurfaceParameter* DustOf(const GameObj* ground) {
    // Ground without a material is normal here, and callers take null to mean no dust.
    if (ground == nullptr || ground->polyMaterial == nullptr) return nullptr;
    const SurfaceParameter* surface = SurfaceParameters::GetByPolyTypeName(ground->polyMaterial->name);
    return surface->particleName.empty() ? nullptr : surface;
}

void MaybeThrowDust(const GameObj* ground, double SurfaceParameter::*chance, Point at, double amount) {
    const SurfaceParameter* dust = DustOf(ground);
    // The member pointer chooses between the driving and the skidding chance of the same surface.
    // A chance of 0.15 throws dust at about 15 of 100 reports.
    if (dust != nullptr && Utils::RandBetweenFloat(0, 1) < dust->*chance) {
        Particles::Add(at.x, at.y)->InitSurfaceFX(amount, dust->particleName);
    }
}

void Land(const GameObj* ground, Point at, double fallSpeed) {
    if (fallSpeed <= softLanding) return;
    const double amount = Utils::ScaleToPreLimit(0, 1, softLanding, loudLanding, fallSpeed);
    GameObj::WheelOnSurface_DoLandParticle(ground, at.x, at.y, amount);
    Audio::OneShot(landingSounds[Utils::RandBetweenInt(0, Count(landingSounds) - 1)], 0, 0.5 * amount);
    // A shake that is still running is left alone, so the second wheel of the same landing does
    // not start it again.
    if (fallSpeed >= shakingLanding && Game::shakeTimer == 0) {
        Game::StartShake(Utils::ScaleToPreLimit(0.1, 0.5, shakingLanding, hardestLanding, fallSpeed));
    }
}

// How far a point lies above an open ground line. NaN for any other ground, and beyond the line's ends.
double HeightAbove(const GameObj* ground, Point point) {
    if (ground == nullptr || ground->polyMaterial == nullptr || ground->polyMaterial->initType != "surface")
        return notANumber;
    const std::vector<Point>& line = ground->linkedPhysLine->points;
    // Expects points that run from left to right. The half-open test gives a point on a shared
    // corner to one piece only, and never picks an upright piece, whose zero width would spoil the
    // interpolation.
    const auto left =
        std::ranges::adjacent_find(line, [point](Point a, Point b) { return a.x <= point.x && point.x < b.x; });
    if (left == line.end()) return notANumber;
    // y grows downwards, so the line's y less the point's is positive above the ground. On a line
    // at 150, a point at 140 is 10 above.
    return Utils::ScaleTo(left[0].y, left[1].y, left[0].x, left[1].x, point.x) - point.y;
}

// Such ground is only a thin crust. A hard landing could punch a wheel through it, and hook the vehicle there for good.
void KeepAboveCrust(const GameObj& wheel, const GameObj* ground) {
    const GameObj& vehicle = *wheel.parentObj;
    const double lift = leastHubHeight - HeightAbove(ground, wheel.GetBody().Position());
    // Written so that NaN fails it: other ground, or a point beyond the line's ends, moves
    // nothing. A vehicle whose own centre is 8 or more below the line is left there, since it is
    // not resting on top.
    if (!(lift > 0 && HeightAbove(ground, vehicle.GetBody().Position()) > -leastHubHeight)) return;

    const auto raise = [lift](const GameObj* part) {
        // A wheel 3 below the line needs a lift of 11. The vehicle, wheels and aerial all move by
        // that same amount, so the joints between them are not stretched.
        part->GetBody().SetPosition(part->GetBody().Position() - Point{0, lift});
    };
    raise(&vehicle);
    std::ranges::for_each(vehicle.bikeWheels, raise);
    std::ranges::for_each(vehicle.aerialPieces, raise);
}

void ReportGrip(const GameObj& wheel, bool firstTime) {
    // Sensors are not solid, so they give neither grip nor a contact for stunts.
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
    // The fall speed is the vehicle's, not the wheel's own, and is positive downwards. Without a
    // contact point there is no place for dust, so the landing effects are left out.
    if (hitContactPoint_Phys) Land(other, *hitContactPoint_Phys, parentObj->GetBodyLinearVelocity(0).y);
    KeepAboveCrust(*this, other);
    ReportGrip(*this, true);
}

void GameObj::OnHitPlayerWheelPersist(GameObj* other) {
    // After the vehicle explodes, lasting contacts no longer give dust, grip or stunts.
    if (parentObj->state >= playerExploding) return;
    KeepAboveCrust(*this, other);
    if (hitContactPoint_Phys) {
        const double speed = parentObj->GetBodyLinearVelocity(0).Length();
        // Braking chooses the skid effect, with its own chance and its own least amount.
        const auto makeDust = parentObj->decelDown ? WheelOnSurface_DoSkidParticle : WheelOnSurface_DoDriveParticle;
        makeDust(other, hitContactPoint_Phys->x, hitContactPoint_Phys->y,
                 Utils::ScaleToPreLimit(0, 1, 0, dustiestDrive, speed));
    }
    // Returns before ReportGrip, so a wheel that stays in water does not renew the vehicle's grip.
    if (other != nullptr && other->collisionType == "water") return WheelInWater(other);
    ReportGrip(*this, false);
}

void GameObj::WheelOnSurface_DoDriveParticle(const GameObj* other, double x, double y, double amount) {
    // The amount reaches 1 at a speed of 500, so dust from driving starts at 100, and from
    // skidding at 50.
    if (amount >= leastDriveAmount) MaybeThrowDust(other, &SurfaceParameter::particleFrequency, {x, y}, amount);
}

void GameObj::WheelOnSurface_DoSkidParticle(const GameObj* other, double x, double y, double amount) {
    if (amount >= leastSprayAmount) MaybeThrowDust(other, &SurfaceParameter::skidFrequency, {x, y}, amount);
}

void GameObj::WheelOnSurface_DoLandParticle(const GameObj* other, double x, double y, double amount) {
    const SurfaceParameter* dust = DustOf(other);
    if (dust == nullptr) return;
    // A landing does not draw against a chance: its strength sets the number of particles, between
    // the surface's two amounts.
    const int particles = ToInt(Utils::ScaleBetween(dust->landAmtOfParticles0, dust->landAmtOfParticles1, amount));
    for (int i = 0; i < particles; ++i) Particles::Add(x, y)->InitSurfaceFX(amount, dust->particleName);
}

void GameObj::WheelInWater(const GameObj* other) const {
    // About one report in five makes a splash, at the wheel's x but on the water's surface. The
    // vehicle is told at every report, splash or not. The water object must not be null.
    if (Utils::RandBetweenInt(0, 100) < splashPercent)
        Particles::Add(xpos, other->waterHighestPoint)->InitWaterSplash();
    if (GameObj* vehicle = SideViewVehicle()) vehicle->PlayerInWater();
}

void GameObj::WheelInSand(double x, double y, double amount) {
    // Sand has a random draw on top of the least amount, while mud splashes at each call that is
    // strong enough.
    if (amount >= leastSprayAmount && Utils::RandBetweenInt(0, 100) < sandPercent) {
        Particles::Add(x, y)->InitSandSplash(amount);
    }
}

void GameObj::WheelInMud(double x, double y, double amount) {
    if (amount >= leastSprayAmount) Particles::Add(x, y)->InitMudSplash(amount);
}

}  // namespace quendral
