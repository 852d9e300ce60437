// The side view's pickups, which are in the physics space only while the vehicle is near, and the bomb that a roll
// throws out.

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/particles/particles.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr int pickupTaken = 10;
constexpr double popupHeight = 10;
constexpr double droppedBoostHeight = 30;
constexpr int bombSmokePuffs = 10;

// Puts the pickup to sleep at the start; KeepAwake_Pickup then wakes it when the vehicle comes
// near. The hit function can do nothing until that happens.
void WaitAsleep(GameObj& pickup, Slot<void(GameObj*)> onHit) {
    pickup.onHitFunction = onHit;
    pickup.keepAwakeFunction = &GameObj::KeepAwake_Pickup;
    pickup.SleepPhysics();
}

double RandomBetweenVars(std::string_view least, std::string_view most) {
    return Utils::RandBetweenFloat(Vars::GetVarAsNumber(least), Vars::GetVarAsNumber(most));
}

}  // namespace

void GameObj::InitBoostPickup() {
    WaitAsleep(*this, &GameObj::OnHitBoostPickup);
    updateFunction = &GameObj::UpdateBoostPickup;
}

// Only a team car takes it, and gains nothing.
void GameObj::OnHitBoostPickup(GameObj* other) {
    if (other != nullptr && other->name == "car") state = pickupTaken;
}

// Taking it only hides it: this code does not remove the object.
void GameObj::UpdateBoostPickup() {
    if (state == pickupTaken) visible = false;
}

void GameObj::InitCashPickup() {
    // Counted when placed, while `numCashPickups` counts those taken.
    ++GameVars::totalCashPickups;
    WaitAsleep(*this, &GameObj::OnHitCashPickup);
    updateFunction = &GameObj::UpdateCashPickup;
}

void GameObj::OnHitCashPickup(GameObj* other) {
    // Several contacts can report the same pickup. Setting the state at once makes the later ones
    // return here, so the cash is paid a single time.
    if (state == pickupTaken || !IsSideViewPlayer(other)) return;
    state = pickupTaken;
    RemoveObject(&GameObj::RemovePhysObj);
    Audio::OneShot("sfx_pickup_nitro");
    // The popup's frame is the cash level before this pickup raises it. The raise comes last,
    // after the payment too, so the new level counts from the next pickup.
    Particles::Add(xpos, ypos - popupHeight)->InitInfoPopup("Popups", GameVars::cashPickupLevel);

    GameVars::AddToCash(GameVars::GetCashFromLevel());
    ++GameVars::numCashPickups;
    GameVars::StartCashPickupTimer();
    GameVars::IncrementCashLevel();
}

void GameObj::UpdateCashPickup() {
    UpdateBoostPickup();
}

void GameObj::InitTutorialPickup() {
    // Seen only in debug mode, but it can be hit either way.
    visible = Game::usedebug;
    WaitAsleep(*this, &GameObj::OnHitTutorialPickup);
}

void GameObj::OnHitTutorialPickup(GameObj* other) {
    if (!IsSideViewPlayer(other)) return;
    GameVars::showingIngameTutorial = true;
    // Clearing the function makes the tutorial trigger once. Objects other than the player return
    // above and leave it armed.
    onHitFunction = nullptr;
}

void GameObj::InitBoostBomb() {
    onHitFunction = &GameObj::OnHitBoostBomb;
    // The bomb keeps the vehicle's own velocity and adds the throw to it: (5, 0) carried and (2,
    // -8) thrown give (7, -8). Without a player it starts from zero. The vertical range is negated
    // because up is negative y.
    const Point carried = GameVars::playerGO != nullptr ? GameVars::playerGO->GetBodyLinearVelocity(0) : Point{};
    const Point thrown{RandomBetweenVars("boostbomb_x0", "boostbomb_x1"),
                       -RandomBetweenVars("boostbomb_y0", "boostbomb_y1")};
    GetBody().SetVelocity(carried + thrown);
}

void GameObj::OnHitBoostBomb(GameObj* other) {
    // It can meet two pieces of the ground in one step.
    if (other == nullptr || killed) return;
    RemoveObject(&GameObj::RemovePhysObj);
    // Puts a boost pickup 30 units above the place where the bomb landed, and passes it
    // fixed=true.
    PhysicsBase::AddPhysObjAt("pickup_boost", xpos, ypos - droppedBoostHeight, 0, 1, "", "fixed=true");
    for (int i = 0; i < bombSmokePuffs; ++i) Particles::Add(xpos, ypos)->InitSmoke("SmokeParticle");
}

void AddRacePickupBehaviours(BehaviourTable& table) {
    table.Add("InitBoostPickup", &GameObj::InitBoostPickup);
    table.Add("InitCashPickup", &GameObj::InitCashPickup);
    table.Add("InitTutorialPickup", &GameObj::InitTutorialPickup);
    table.Add("InitBoostBomb", &GameObj::InitBoostBomb);
}

}  // namespace quendral
