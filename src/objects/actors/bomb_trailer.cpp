// The bomb trailer: it hitches itself to a team car that backs up to it, and lets go in an end zone.

#include <optional>

#include "flow/game_vars.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// The trailer goes from waiting to hitched to released. Only a waiting trailer looks for a car, so
// a released one is not hitched again.
constexpr int trailerWaiting = 0;
constexpr int trailerHitched = 1;
constexpr int trailerReleased = 2;

constexpr double hitchingRange = 20;  // units
constexpr int countdown = 600;        // updates

// Gives the world position of the vehicle's "trailerjoint" marker, or nothing if the vehicle is
// null or lacks a body or that marker. Trailer and car are both asked through it.
std::optional<Point> HitchOf(GameObj* vehicle) {
    if (vehicle == nullptr || !vehicle->GetBody()) return std::nullopt;
    const EdObjMarker* marker = vehicle->GetMarkerByData("trailerjoint");
    if (marker == nullptr) return std::nullopt;
    return vehicle->GetMarkerPosInGpoint(*marker);
}

void HitchToCarInRange(GameObj& trailer) {
    const std::optional<Point> eye = HitchOf(&trailer);
    if (!eye) return;
    trailer.trailerMarker = *eye;
    for (GameObj* car : GameVars::voskelGOs) {
        const std::optional<Point> hook = HitchOf(car);
        // Takes the first car in the list that is near enough, not the nearest. A gap of exactly
        // 20 is still too wide.
        if (!hook || (*hook - *eye).Length() >= hitchingRange) continue;
        // The pivot sits at the trailer's own marker. The joint is kept because OnHitBombTrailer
        // needs it to let go.
        trailer.trailerJoint = PhysicsBase::GetPhysSpace().AddPivot(trailer.GetBody(), car->GetBody(), *eye, false);
        trailer.state = trailerHitched;
        trailer.timer = trailer.timerMax = countdown;
        return;
    }
}

}  // namespace

void GameObj::InitBombTrailer() {
    name = "trailer";
    state = trailerWaiting;
    trailerMarker = {};
    updateFunction = &GameObj::UpdateBombTrailer;
    onHitFunction = &GameObj::OnHitBombTrailer;
    renderFunction = &GameObj::RenderBombTrailer;
}

void GameObj::UpdateBombTrailer() {
    if (state == trailerWaiting) {
        HitchToCarInRange(*this);
    } else if (state == trailerHitched && timer > 0) {
        --timer;
    }
    SlowBody(Vars::GetVarAsNumber("trailer_friction"));
}

void GameObj::OnHitBombTrailer(GameObj* other) {
    // Only a hitched trailer holds a joint, so this test also keeps the joint from being removed
    // twice.
    if (state != trailerHitched || other == nullptr || other->name != "trailerendzone") return;
    PhysicsBase::GetPhysSpace().Remove(trailerJoint);
    state = trailerReleased;
}

void GameObj::RenderBombTrailer() {
    RenderDispObjNormally();
    // Drawn after the trailer, so that the countdown lies on top.
    if (state == trailerHitched) RenderCountdown();
}

void GameObj::InitTrailerEndZone() {
    name = "trailerendzone";
    scale = 0.5;
}

void AddTrailerBehaviours(BehaviourTable& table) {
    table.Add("InitBombTrailer", &GameObj::InitBombTrailer);
    table.Add("InitTrailerEndZone", &GameObj::InitTrailerEndZone);
}

}  // namespace quendral
