// Small things to drive over.

#include <algorithm>

#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"

namespace quendral {
namespace {

// Sets up small pickups and what touching them does. Addon and health pickups go through
// TakePickup, which gives them to a team car once and removes them within the hit itself. The
// plain pickup only notes the touch in its state and leaves the removal to its next update.
constexpr int pickupWaiting = 0;
constexpr int pickupTouched = 1;

// False for anything but the first touch of a team car.
bool TakePickup(GameObj& pickup, const GameObj* taker) {
    if (pickup.killed || taker == nullptr || !taker->IsTeamCar()) return false;
    pickup.RemovePhysObj();
    pickup.RemoveObject();
    pickup.SFX_OneShot("sfx_pickup_nitro");
    return true;
}

}  // namespace

void GameObj::InitAddonPickup() {
    // The text counts from 1 and the type from 0, so a text of 3 becomes type 2.
    type = ToInt(TextToInt(initFunctionVarString) - 1.0);
    onHitFunction = &GameObj::OnHitAddonPickup;
}

void GameObj::OnHitAddonPickup(GameObj* other) {
    if (TakePickup(*this, other)) other->CarAddAttachment(type);
}

void GameObj::InitHealthPickup() {
    onHitFunction = &GameObj::OnHitHealthPickup;
}

void GameObj::OnHitHealthPickup(GameObj* other) {
    // At full lives the pickup is still used up, since it is taken before the limit applies.
    if (TakePickup(*this, other)) other->lives = std::min(other->lives + 1, other->maxLives);
}

void GameObj::InitPickup() {
    state = pickupWaiting;
    onHitFunction = &GameObj::OnHitPickup;
    updateFunction = &GameObj::UpdatePickup;
}

void GameObj::OnHitPickup(GameObj* other) {
    // Whatever touches it will do, not just a team car.
    if (other != nullptr) state = pickupTouched;
}

void GameObj::UpdatePickup() {
    if (state == pickupTouched) RemoveObject(&GameObj::RemovePhysObj);
}

// Only a picture: cars take their grip from the level's polygons.
void GameObj::InitOilSlick() {
    collisionType = "surface";
    collisionExtra = "2";
    frame = 0;
}

void AddSmallPickupBehaviours(BehaviourTable& table) {
    table.Add("InitAddonPickup", &GameObj::InitAddonPickup);
    table.Add("InitHealthPickup", &GameObj::InitHealthPickup);
    table.Add("InitPickup", &GameObj::InitPickup);
    table.Add("InitOilSlick", &GameObj::InitOilSlick);
}

}  // namespace quendral
