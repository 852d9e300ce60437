// Bridges: level polygons that wear away under team cars and then leave the ground below them bare.

#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "world/definitions/poly_materials.h"

namespace quendral {
namespace {

constexpr int bridgeStanding = 0;
constexpr int bridgeBroken = 1;
constexpr int healthBarTime = 180;  // updates

// Tuning variables, by the kind of bridge and by the type of car.
constexpr std::string_view healthNames[] = {"bridge_health_0", "bridge_health_1"};
constexpr std::string_view wearNames[] = {"bridge_health_decline_car_0", "bridge_health_decline_car_1",
                                          "bridge_health_decline_car_2"};

}  // namespace

void GameObj::InitBreakableBridge() {
    InitGameObjLine_Standard();
    name = "breakablebridge";
    state = bridgeStanding;
    type = TextToInt(polyMaterial->initFunctionParameters);
    health = maxHealth = HasIndex(healthNames, type) ? Vars::GetVarAsNumber(healthNames[type]) : 1;
    onHitPersistFunction = &GameObj::OnHitBreakableBridge;
    updateFunction = &GameObj::UpdateBreakableBridge;
    renderFunction1 = renderFunction;
    renderFunction = &GameObj::RenderBreakableBridge;
}

// Runs for every pair of touching triangles, so several times in one step.
void GameObj::OnHitBreakableBridge(GameObj* other) {
    if (state != bridgeStanding || other == nullptr || !other->IsTeamCar() || !HasIndex(wearNames, other->type)) return;
    healthBarTimer = healthBarTime;
    health -= Vars::GetVarAsNumber(wearNames[other->type]);
    if (health > 0) return;
    state = bridgeBroken;
    RemoveObject(&GameObj::RemovePhysObj);
}

void GameObj::UpdateBreakableBridge() {
    if (healthBarTimer > 0) --healthBarTimer;
}

void GameObj::RenderBreakableBridge() {
    renderFunction1(*this);
}

void AddBridgeBehaviours(BehaviourTable& table) {
    table.AddLineKind("InitBreakableBridge", &GameObj::InitBreakableBridge);
}

}  // namespace quendral
