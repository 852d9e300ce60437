// Taxi passengers ride one at a time to the drop-off point that a logic link gives them, and pay for a close stop.

#include "flow/game_vars.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// Units, and units per update.
constexpr double walkingSpeed = 1;
// Serves both ends of the ride, and is also the distance at which the fare reaches its lowest.
constexpr double boardingRange = 100;
constexpr double wavingRange = 150;
constexpr double doorDistance = 30;
constexpr double arrivalDistance = 3;
constexpr int wanderRange = 30;

constexpr double bestFare = 50;
constexpr double worstFare = 10;
constexpr double markerSpin = 0.01;  // radians per update

// Stays true until the passenger has walked all the way to the destination, so nobody else can
// board while one is still getting out.
bool TaxiIsTaken() {
    return GameVars::numPassengersInTaxi > 0;
}

// Picks at random among the points that links lead to from this passenger. A link whose target
// does not exist is skipped, and with no target left the result is null, which keeps the passenger
// from boarding.
GameObj* ChooseDestination(const GameObj& passenger) {
    std::vector<GameObj*> choices;
    for (const LogicLinkDef& link : PhysicsBase::logicLinkList) {
        if (link.id0 != passenger.id) continue;
        if (GameObj* point = GameObjects::GetGameObjById(link.id1)) choices.push_back(point);
    }
    return choices.empty() ? nullptr : choices[Utils::RandBetweenInt(0, Count(choices) - 1)];
}

// A point that two passengers share goes with the first to arrive, and its pool slot to something else.
void RemoveDestination(GameObj& point) {
    point.RemoveObject(&GameObj::RemovePhysObj);
    // Otherwise another passenger would go on pointing at an object that is gone. With null it
    // still waits and waves, but WatchForTaxi does not let it board.
    for (const auto& object : GameObjects::objs) {
        if (object->logicLink1 == &point) object->logicLink1 = nullptr;
    }
}

// The fare falls evenly from 50 at distance 0 to 10 at distance 100, so a stop 25 units away pays
// 40. It is paid on getting in and again on arrival, each time for the distance noted when the car
// was found stopped.
void PayFare(GameObj& passenger) {
    passenger.AddCash(
        ToInt(Utils::ScaleToPreLimit(bestFare, worstFare, 0, boardingRange, passenger.passengerDistanceToCentre)));
}

void WatchForTaxi(GameObj& passenger, const GameObj& car) {
    if (TaxiIsTaken()) return;
    const double distance = passenger.DistanceTo(&car);
    if (car.CarIsStopped()) {
        if (distance >= boardingRange || passenger.logicLink1 == nullptr) return;
        // Noted now, because the passenger walks up to the car before it pays and the fare is for
        // the stop.
        passenger.passengerDistanceToCentre = distance;
        passenger.state = GameObj::PASSENGERSTATE_GETTINGINTAXI;
    } else if (distance < wavingRange) {
        passenger.state = GameObj::PASSENGERSTATE_WAITING_WAVING;
    } else if (distance > wavingRange && passenger.state == GameObj::PASSENGERSTATE_WAITING_WAVING) {
        passenger.state = GameObj::PASSENGERSTATE_WAITING;
    }
}

void Wait(GameObj& passenger, const GameObj& car) {
    if (passenger.state == GameObj::PASSENGERSTATE_WAITING_WAVING) {
        passenger.PassengerWave(car);
    } else if (passenger.state == GameObj::PASSENGERSTATE_WAITING) {
        passenger.frame = 0;
        // SetUpPassenger leaves the timer at 0, so the first walk begins without a pause.
        if (--passenger.timer <= 0) {
            passenger.state = GameObj::PASSENGERSTATE_WAITING_WALKING;
            // Measured from the start position and not from the current one, so that one walk
            // after another does not carry the passenger away.
            passenger.toPosX = passenger.startx + Utils::RandBetweenInt(-wanderRange, wanderRange);
            passenger.toPosY = passenger.starty + Utils::RandBetweenInt(-wanderRange, wanderRange);
        }
    } else if (passenger.PassengerWalkTo({passenger.toPosX, passenger.toPosY}, walkingSpeed) < arrivalDistance) {
        passenger.state = GameObj::PASSENGERSTATE_WAITING;
        passenger.timer = Utils::RandBetweenInt(50, 100);
    }
    // Comes last, so that a nearby car overrides the state chosen above.
    WatchForTaxi(passenger, car);
}

void GetIn(GameObj& passenger, const GameObj& car) {
    // Since this passenger set off, another may have got in or used up the destination they share.
    if (TaxiIsTaken() || passenger.logicLink1 == nullptr) {
        passenger.state = GameObj::PASSENGERSTATE_WAITING;
        return;
    }
    if (!car.CarIsStopped()) passenger.state = GameObj::PASSENGERSTATE_WAITING;
    if (passenger.PassengerWalkTo(car.Position(), walkingSpeed) >= doorDistance) return;
    passenger.state = GameObj::PASSENGERSTATE_INTAXI;
    ++GameVars::numPassengersInTaxi;
    passenger.logicLink1->visible = true;
    PayFare(passenger);
}

void Ride(GameObj& passenger, const GameObj& car) {
    passenger.visible = false;
    passenger.MoveTo(car.Position());
    const double distance = car.DistanceTo(passenger.logicLink1);
    if (!car.CarIsStopped() || distance >= boardingRange) return;
    passenger.passengerDistanceToCentre = distance;
    passenger.state = GameObj::PASSENGERSTATE_GETTINGOUTOFTAXI;
}

void GetOut(GameObj& passenger) {
    passenger.visible = true;
    // RemoveDestination sets logicLink1 to null, so the point is held by reference until then and
    // must not be used afterwards.
    GameObj& destination = *passenger.logicLink1;
    if (passenger.PassengerWalkTo(destination.Position(), walkingSpeed) >= arrivalDistance) return;
    passenger.PassengerArrive();
    RemoveDestination(destination);
    --GameVars::numPassengersInTaxi;
    ++GameVars::numPassengersDelivered;
    // Lets the hidden passenger whose order_in_mission equals the new number appear.
    ++GameVars::nextPassengerID;
    PayFare(passenger);
}

}  // namespace

void GameObj::InitTaxiPassenger() {
    name = "taxipassenger";
    SetUpPassenger(++GameVars::totalPassengers, "PassengerPickupMarker");
    // One that is placed from the start finds no links yet, and gets its destination when they are made.
    logicLink1 = ChooseDestination(*this);
    updateFunction = &GameObj::UpdateTaxiPassenger;
    renderFunction = &GameObj::RenderTaxiPassenger;
}

void GameObj::UpdateTaxiPassenger() {
    if (GameVars::playerGO == nullptr) return;
    const GameObj& car = *GameVars::playerGO;
    switch (state) {
        case PASSENGERSTATE_INACTIVE:
            PassengerAwaitTurn();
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
            // Standing, walking and waving passengers all come here.
            Wait(*this, car);
    }
}

void GameObj::RenderTaxiPassenger() {
    // The marker is drawn first, so that the passenger appears on top of it.
    if (PassengerIsWaiting() && !TaxiIsTaken()) {
        dir1 += markerSpin;
        RenderDispObjAt(xpos, ypos, dobj1, 0, nullptr, dir1);
    }
    RenderDispObjNormally();
}

void GameObj::InitTaxiDropoffPoint() {
    name = "taxidropoffpoint";
    // Stays hidden until GetIn shows it for the passenger that has just boarded.
    visible = false;
    dir = 0;
    GameVars::SetTaxiDropoffPoint(this);
    updateFunction = &GameObj::UpdateTaxiDropoffPoint;
}

void GameObj::UpdateTaxiDropoffPoint() {
    dir += markerSpin;
}

void AddTaxiBehaviours(BehaviourTable& table) {
    table.Add("InitTaxiPassenger", &GameObj::InitTaxiPassenger);
    table.Add("InitTaxiDropoffPoint", &GameObj::InitTaxiDropoffPoint);
}

}  // namespace quendral
