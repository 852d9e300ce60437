// Helpers for behaviours that move their own bodies or look for the ground.

#include "objects/core/game_obj.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr double groundRayLength = 1000;
constexpr double groundRayLift = 50;  // a ray that starts inside the ground would not find it
constexpr InteractionFilter groundFilter{.collisionCategory = 1, .collisionMask = 1};

// The direction is one unit straight down, so the hit distance adds directly to start.y. No hit
// within reach gives nullopt.
std::optional<double> GroundBelow(Point start, double reach) {
    const auto hit = PhysicsBase::GetPhysSpace().RayCast(start, {0, 1}, reach, groundFilter);
    if (!hit) return std::nullopt;
    return start.y + hit->distance;
}

}  // namespace

// From here the object leads and the body follows: PhysicsUpdateNull writes xpos and ypos into the
// body.
void GameObj::PhysicsSetStationary() {
    updateFromPhysicsFunction = &GameObj::PhysicsUpdateNull;
}

void GameObj::PhysicsSetMovable() {
    updateFromPhysicsFunction = nullptr;
}

void GameObj::PhysicsSetInactive() {
    PhysicsBase::GetPhysSpace().Remove(GetBody());
}

void GameObj::PhysicsSetActive() {
    PhysicsBase::GetPhysSpace().Add(GetBody());
}

void GameObj::PhysicsUpdateNull(const Body& body) {
    body.SetPosition({xpos, ypos});
}

// Copies neither way, unlike PhysicsUpdateNull, so the behaviour has to place its body itself.
void GameObj::UpdatePhysicsNull(const Body& /*body*/) {}

// With snap, ground down to 950 units below is found. Without it the ray ends at the object's own
// height, so it can only be lifted: at ypos 300, ground at 290 moves it, ground at 320 returns
// false.
bool GameObj::RaycastBelow(bool snap) {
    const auto ground = GroundBelow({xpos, ypos - groundRayLift}, snap ? groundRayLength : groundRayLift);
    if (ground) ypos = *ground;
    return ground.has_value();
}

// Gives NaN when no ground is found, so callers test with isnan before using it.
double GameObj::RaycastGetPosBelow() const {
    return GroundBelow({xpos, ypos}, groundRayLength).value_or(notANumber);
}

void GameObj::RenderPhysObj() {
    RenderDispObjNormally(true, GetBody().LocalCentreOfMass());
}

}  // namespace quendral
