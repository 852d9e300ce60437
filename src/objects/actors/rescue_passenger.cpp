// Rescue passengers fill the driven car's seats and are let out, one after another, at the rescue drop-off point.

#include <cmath>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "world/definitions/phys_obj.h"

namespace quendral {
namespace {

// Units, and units per update.
constexpr double boardingRange = 140;
constexpr double doorDistance = 30;
constexpr double runningSpeed = 2;
constexpr double arrivalDistance = 3;
constexpr double zombieReach = 20;
constexpr double dropoffRange = 100;

constexpr int pointsPerPlace = 100;

constexpr int carAway = 0;
constexpr int carPresent = 1;
constexpr int firstReleaseDelay = 30;  // updates
constexpr int releaseGap = 50;

// Seats are the car's passenger markers, so a car without markers takes nobody.
bool HasFreeSeat(const GameObj& car) {
    return GameVars::numRescuePassengersInVehicle < Count(car.passengerMarkers);
}

// A passenger has a body in the world only while it makes for the car.
void LeavePhysics(GameObj& passenger, int state) {
    // Body and handler change together: an inactive body goes with UpdatePhysicsNull, and GetIn
    // sets the handler back to nullptr when it switches the body on.
    passenger.PhysicsSetInactive();
    passenger.updateFromPhysicsFunction = &GameObj::UpdatePhysicsNull;
    passenger.state = state;
}

// Stands facing the car until it has stopped within 140 units with a seat left. The zombie test
// runs last, so a passenger caught in the same update is killed instead of starting to board.
void Wait(GameObj& passenger, const GameObj& car) {
    passenger.frame = 0;
    passenger.dir = passenger.AngleTo(car.Position()) - halfPi;
    if (HasFreeSeat(car) && car.CarIsStopped() && passenger.DistanceTo(&car) < boardingRange) {
        passenger.state = GameObj::PASSENGERSTATE_GETTINGINTAXI;
    }
    passenger.RescuePassengerTestZombieCollision();
}

void PushTowards(GameObj& passenger, const GameObj& car) {
    const double direction = passenger.AngleTo(car.Position());
    passenger.PassengerStride(direction);
    const Body& body = passenger.GetBody();
    body.SetVelocity(body.Velocity() + Polar(direction, Vars::GetVarAsNumber("rescuepassenger_accel")));
    body.SetRotation(direction + halfPi);
    // The setting is in units per update, and the factor turns it into the units per second of the
    // body's velocity.
    passenger.LimitVelocity_Phys(Vars::GetVarAsNumber("rescuepassenger_maxspeed") * Defs::fps);
}

void GetIn(GameObj& passenger, const GameObj& car) {
    passenger.PhysicsSetActive();
    passenger.updateFromPhysicsFunction = nullptr;
    if (!car.CarIsStopped()) LeavePhysics(passenger, GameObj::PASSENGERSTATE_WAITING);
    PushTowards(passenger, car);

    // Asked again on every update, as others may be running for the same seats: with one seat left
    // and two runners, the second goes back to waiting once the first is in.
    if (!HasFreeSeat(car)) {
        LeavePhysics(passenger, GameObj::PASSENGERSTATE_WAITING);
    } else if (passenger.DistanceTo(&car) < doorDistance) {
        LeavePhysics(passenger, GameObj::PASSENGERSTATE_INTAXI);
        // Read before this passenger is added, so in an empty car it is 0, the first marker.
        passenger.inTaxiPositionIndex = GameVars::numRescuePassengersInVehicle;
        GameVars::AddRescuePassengerToVehicle(&passenger);
        passenger.SFX_OneShot("sfx_pickup_nitro");
    }
}

// Keeps the hidden passenger at its seat, so that it later steps out from where the car is.
// Nothing here ends the ride; the drop-off point does that through
// RescuePassengerSetGetOutOfVehicle.
void Ride(GameObj& passenger, const GameObj& car) {
    passenger.visible = false;
    // After a swap the driven car may have fewer seats.
    const int seat = passenger.inTaxiPositionIndex;
    passenger.MoveTo(HasIndex(car.passengerMarkers, seat) ? car.GetMarkerPosInGpoint(*car.passengerMarkers[seat])
                                                          : car.Position());
}

void GetOut(GameObj& passenger) {
    passenger.visible = true;
    if (passenger.PassengerWalkTo({passenger.toPosX, passenger.toPosY}, runningSpeed) >= arrivalDistance) return;
    passenger.PassengerArrive();
    ++GameVars::numRescuePassengersRescued;
    // Places count from 0, so three passengers let out on one visit bring 100, 200 and 300 points.
    passenger.AddPoints(pointsPerPlace * (passenger.rescuedAtOnceIndex + 1));
    passenger.SFX_OneShot("sfx_pickup_nitro");
}

void LetOneOut(GameObj& point) {
    // Index 0 serves for each release, because RescuePassengerSetGetOutOfVehicle takes the
    // passenger out of the car's list.
    GameObj* passenger = GameVars::GetPassengerInVehicle(0);
    if (passenger == nullptr) return;
    const int place = point.rescuedAtOnceIndex++;
    Point spot = point.Position();
    // The entries are offsets from the point and are used in turn: with two of them, the third
    // passenger, at place 2, gets the first one again.
    if (!point.dropoffPoints.empty()) spot += point.dropoffPoints[place % Count(point.dropoffPoints)];
    passenger->RescuePassengerSetGetOutOfVehicle(place, spot.x, spot.y);
}

}  // namespace

void GameObj::InitRescuePassenger() {
    name = "rescuepassenger";
    type = GameVars::totalRescuePassengers;
    SetUpPassenger(++GameVars::totalRescuePassengers, "PointerArrow");
    // SetUpPassenger has already chosen the state, so it is passed back unchanged and only the
    // body and its handler are switched.
    LeavePhysics(*this, state);
    showArrow = true;
    updateFunction = &GameObj::UpdateRescuePassenger;
    renderFunction = &GameObj::RenderRescuePassenger;
}

void GameObj::UpdateRescuePassenger() {
    if (GameVars::playerGO == nullptr) return;
    const GameObj& car = *GameVars::playerGO;
    showArrow = state == PASSENGERSTATE_INACTIVE || state == PASSENGERSTATE_WAITING;
    switch (state) {
        case PASSENGERSTATE_INACTIVE:
            PassengerAwaitTurn();
            break;
        case PASSENGERSTATE_WAITING:
            Wait(*this, car);
            break;
        case PASSENGERSTATE_GETTINGINTAXI:
            GetIn(*this, car);
            break;
        case PASSENGERSTATE_INTAXI:
            Ride(*this, car);
            break;
        case PASSENGERSTATE_GETTINGOUTOFTAXI:
            GetOut(*this);
            break;
        case PASSENGERSTATE_REACHEDGOAL:
            PassengerCheer(car);
            break;
        default:
            // A passenger killed by a zombie ends up here, and no case of this switch leads out of
            // that state.
            frame = 0;
    }
}

void GameObj::RenderRescuePassenger() {
    RenderDispObjNormally();
    // The marker bobs between 27 and 33 units above the passenger.
    if (PassengerIsWaiting()) RenderDispObjAt(xpos, ypos - 30 + 3 * std::cos(Game::levelTimer * 0.1), dobj1, 0);
}

void GameObj::RescuePassengerSetGetOutOfVehicle(int order, double x, double y) {
    rescuedAtOnceIndex = order;
    state = PASSENGERSTATE_GETTINGOUTOFTAXI;
    toPosX = x;
    toPosY = y;
    GameVars::RemoveRescuePassengerFromVehicle(this);
}

void GameObj::RescuePassengerSetKilledByZombie() {
    state = PASSENGERSTATE_KILLEDBYZOMBIE;
}

void GameObj::RescuePassengerTestZombieCollision() {
    for (const GameObj* zombie : GameVars::zomebieGOs) {
        if (IsLivingZombie(zombie) && DistanceTo(zombie) < zombieReach) RescuePassengerSetKilledByZombie();
    }
}

void GameObj::InitRescueDropoffPoint() {
    name = "rescuedropoffpoint";
    state = carAway;
    dir = 0;
    rescuedAtOnceIndex = 0;
    dropoffPoints.clear();
    // Reading stops at the first index without a marker.
    for (int i = 0; const EdObjMarker* marker = GetMarker(i); ++i)
        dropoffPoints.push_back({marker->xpos, marker->ypos});
    GameVars::SetRescueDropoffPoint(this);
    updateFunction = &GameObj::UpdateRescueDropoffPoint;
}

// Lets passengers out while the car is within 100 units, the first after 30 updates and then one
// every 50. At exactly 100 the point keeps the state it has, so the edge causes no flicker.
// Driving off sets the count back to 0, and the next visit starts again at 100 points.
void GameObj::UpdateRescueDropoffPoint() {
    const double distance = DistanceTo(GameVars::playerGO);
    if (state == carAway) {
        rescuedAtOnceIndex = 0;
        if (distance >= dropoffRange) return;
        state = carPresent;
        timer = firstReleaseDelay;
    } else if (distance > dropoffRange) {
        state = carAway;
    } else if (--timer <= 0) {
        timer = releaseGap;
        LetOneOut(*this);
    }
}

void AddRescueBehaviours(BehaviourTable& table) {
    table.Add("InitRescuePassenger", &GameObj::InitRescuePassenger);
    table.Add("InitRescueDropoffPoint", &GameObj::InitRescueDropoffPoint);
}

}  // namespace quendral
