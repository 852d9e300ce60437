// How the side view's hazards find the vehicle, which always travels toward larger x, and what they do to it.

#include "objects/destruction/side_view_targets.h"

#include "flow/game_vars.h"
#include "frame/vars.h"
#include "objects/core/game_obj.h"

namespace quendral {
namespace {

constexpr double leftBehindDistance = 300;

// The variable is the share of speed that is kept, and hits multiply: at 0.8, one hit leaves 80%
// and a second leaves 64%.
void Slow(const Body& body, std::string_view resistanceName) {
    body.SetVelocity(body.Velocity() * Vars::GetVarAsNumber(resistanceName));
}

}  // namespace

bool GameObj::IsSideViewPlayer(const GameObj* object) {
    return object != nullptr && (object->name == "player" || object->name == "player_wheel");
}

bool GameObj::CollidesAsBall(const GameObj* object) {
    return object != nullptr && (object->collisionType == "football" || object->collisionType == "beachball");
}

// The test is one-sided. With xpos 1000 and a range of 300 it holds once the player passes 700,
// and still holds when the player is far beyond the object.
bool GameObj::PlayerIsWithin(double range) const {
    return GameVars::playerGO != nullptr && GameVars::playerGO->xpos > xpos - range;
}

// Only objects more than 300 units behind the player go. With no player, nothing is removed.
void GameObj::RemoveWhenLeftBehind() {
    const GameObj* player = GameVars::playerGO;
    if (player != nullptr && xpos < player->xpos - leftBehindDistance) RemoveObject(&GameObj::RemovePhysObj);
}

void GameObj::PlayerHitByBullet() {
    Slow(GetBody(), "bullet_resistance");
}

void GameObj::PlayerHitByRock() {
    Slow(GetBody(), "rock_resistance");
}

void GameObj::PlayerInWater() {
    inwater = true;
}

}  // namespace quendral
