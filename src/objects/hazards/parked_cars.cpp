// Parked cars. The army kind is dented by light vehicles and crushed by the heavy.

#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/particles/particles.h"
#include "world/definitions/phys_obj.h"

namespace quendral {
namespace {

constexpr int parkedWhole = 0;
constexpr int parkedSmoking = 1;
constexpr int parkedBurntOut = 2;

constexpr int smokingTime = 300;  // updates
constexpr int puffGap = 5;        // updates
constexpr int puffsWhenCrushed = 11;

// Leaving parkedWhole makes OnHitArmy_ParkedCar ignore further contacts, so a car is crushed once.
// From here the timer drives the smoke in UpdateArmyParkedCar.
void Crush(GameObj& car) {
    car.health = 0;
    car.state = parkedSmoking;
    car.timer = smokingTime;
    car.RemovePhysObj();
    car.SetGraphic("crushedCar");
    car.renderFunction = &GameObj::RenderArmyParkedCar;
    car.PlayOneOfSounds("sfx_crash", 5, 1);
    for (int puff = 0; puff < puffsWhenCrushed; ++puff) car.InitDestructionSmokeSingle();
}

}  // namespace

void GameObj::InitParkedCar() {
    name = "parkedcar";
    collisionType = "damage_car";
    InitVehicleWithShadow();
    ShowDamagedFrame();
    hitPlayerFunction = &GameObj::HitPlayerParkedCar;
}

void GameObj::HitPlayerParkedCar(GameObj* /*car*/) {
    ShowDamagedFrame();
}

void GameObj::InitArmyParkedCar() {
    name = "parkedcar";
    state = parkedWhole;
    health = 20;
    InitVehicleWithShadow();
    GetInitParams();
    // Comes after InitVehicleWithShadow, so that the damaged look is put on a vehicle that has
    // been set up.
    if (Utils::GetParamBool("parkedcar_startdamaged")) ShowDamagedFrame();
    onHitFunction = &GameObj::OnHitArmy_ParkedCar;
    updateFunction = &GameObj::UpdateArmyParkedCar;
}

// It goes by the type of whatever touches it, so bullets and pushed things dent it too.
void GameObj::OnHitArmy_ParkedCar(GameObj* other) {
    if (other == nullptr || state != parkedWhole) return;
    // A dent leaves the state at parkedWhole, so the heavy can still crush a dented car.
    if (other->type == carTypeScout || other->type == carTypeRadar) ShowDamagedFrame();
    if (other->type == carTypeHeavy) Crush(*this);
}

void GameObj::UpdateArmyParkedCar() {
    if (state != parkedSmoking) return;
    if (--timer <= 0) state = parkedBurntOut;
    // Counting from 300, puffs come at 295, 290 and so on down to 0, 60 in all. The last comes in
    // the very update that ends the smoking, because the state is checked only at the top.
    if (ToInt(timer) % puffGap == 0) InitDestructionSmokeSingle();
}

void GameObj::RenderArmyParkedCar() {
    RenderDispObjAt(xpos, ypos, dobj, frame, nullptr, dir, scale);
}

// Puts one puff at a randomly chosen marker. Without a physobj, or with one that has no markers,
// there is nothing to choose from, so the puff goes to the car's own position.
void GameObj::InitDestructionSmokeSingle() {
    const int markerCount = physobj == nullptr ? 0 : physobj->markers.Count();
    const Point at =
        markerCount == 0 ? Position() : GetMarkerPosInGpoint(*GetMarker(Utils::RandBetweenInt(0, markerCount - 1)));
    Particles::Add(at.x, at.y)->InitCarBreakSmoke();
}

void AddParkedCarBehaviours(BehaviourTable& table) {
    table.Add("InitParkedCar", &GameObj::InitParkedCar);
    table.Add("InitArmyParkedCar", &GameObj::InitArmyParkedCar);
}

}  // namespace quendral
