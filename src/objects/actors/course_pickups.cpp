// What lies along a course: the start and finish, and time, cash and treasure to collect.
#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"

namespace quendral {
namespace {

// A pickup goes from waiting to collected and Collect does not turn it back.
constexpr int pickupWaiting = 0;
constexpr int pickupCollected = 1;

// Five seconds at 60 updates each.
constexpr int timeBonus = 5 * 60;  // updates
constexpr int cashBonus = 10;

constexpr double floorLineDepth = 75;
constexpr double postDepth = 100;
// The two posts stand on opposite sides of their flags: with both flags at x = 500, the start post
// is at 630 and the finish post at 370.
constexpr Point startPostOffset{130, -4};
constexpr Point finishPostOffset{-130, -4};

void AddPiece(std::string_view definition, Point at, double depth) {
    // The depth is set afterwards because the call that adds the piece takes none. A piece that
    // could not be added is skipped.
    if (GameObj* piece = Game::AddGameObjectAt(definition, at.x, at.y, 0, 1)) piece->zpos = depth;
}

// True only for the first taker: more contacts can arrive before the sweep.
bool Collect(GameObj& pickup, bool byATaker, std::string_view sound) {
    // The state is changed before the object is removed, and that is what refuses a second
    // contact.
    if (!byATaker || pickup.state != pickupWaiting) return false;
    pickup.state = pickupCollected;
    pickup.RemoveObject(&GameObj::RemovePhysObj);
    Audio::OneShot(sound);
    return true;
}

// Goes by the exact name "car". A contact without an object gives false and so collects nothing.
bool IsCar(const GameObj* object) {
    return object != nullptr && object->name == "car";
}

}  // namespace

void GameObj::InitStartFlag() {
    AddPiece("startline_floorline", Position(), floorLineDepth);
    AddPiece("startline_post", Position() + startPostOffset, postDepth);
}

void GameObj::InitEndFlag() {
    // Publishes the finish for the rest of the game. There is one slot, so with two end flags the
    // one initialised last would count.
    GameVars::endFlagGO = this;
    GameVars::endX = GameVars::endpost_xpos = xpos;
    AddPiece("endline_floorline", Position(), floorLineDepth);
    AddPiece("finishline_post", Position() + finishPostOffset, postDepth);
}

void GameObj::InitPickup_Time() {
    onHitFunction = &GameObj::OnHitPickup_Time;
}

void GameObj::OnHitPickup_Time(GameObj* other) {
    // The bonus lowers the time already used: a race timer of 1500 updates becomes 1200.
    if (Collect(*this, IsCar(other), "sfx_time_pickup")) GameVars::raceTimer -= timeBonus;
}

void GameObj::InitPickup_Cash() {
    name = "cash";
    onHitFunction = &GameObj::OnHitPickup_Cash;
}

void GameObj::OnHitPickup_Cash(GameObj* other) {
    // Collect comes first and pays out only when it returns true, so a pickup touched twice in one
    // update still gives its 10 once.
    if (Collect(*this, IsCar(other), "sfx_time_pickup")) AddCash(cashBonus);
}

// Levels may place one, but it has no effect on play.
void GameObj::InitPickup_SpeedBoost() {
    state = pickupWaiting;
}

void GameObj::InitPickupChest() {
    onHitFunction = &GameObj::OnHitPickupChest;
}

void GameObj::OnHitPickupChest(GameObj* other) {
    // Taken by the player of the side view, not by a car. The result is ignored because the chest
    // gives no time or cash here, only its sound and its removal.
    Collect(*this, IsSideViewPlayer(other), "sfx_time_pickup_big");
}

// The hit functions are not listed, since the Init functions set them by pointer.
void AddCoursePickupBehaviours(BehaviourTable& table) {
    table.Add("InitStartFlag", &GameObj::InitStartFlag);
    table.Add("InitEndFlag", &GameObj::InitEndFlag);
    table.Add("InitPickup_Time", &GameObj::InitPickup_Time);
    table.Add("InitPickup_Cash", &GameObj::InitPickup_Cash);
    table.Add("InitPickup_SpeedBoost", &GameObj::InitPickup_SpeedBoost);
    table.Add("InitPickupChest", &GameObj::InitPickupChest);
}

}  // namespace quendral
