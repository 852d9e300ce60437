// What taxi and rescue passengers have in common.

#include <fmt/format.h>

#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

// Gives taxi and rescue passengers their shared start, movement, waving and farewell, while each
// kind's own update function decides when these are called. A passenger whose order is 0 starts
// out waiting; any other stays hidden until PassengerAwaitTurn finds its number in
// GameVars::nextPassengerID. PassengerArrive must come before PassengerCheer, because it loads the
// timer that the cheering counts down to removal.
constexpr int passengerLooks = 4;
constexpr double frameStep = 0.3;

}  // namespace

void GameObj::SetUpPassenger(int number, std::string_view markerArt) {
    GetInitParams();
    order_in_mission = Utils::GetParamInt("order_in_mission", 1);
    // Looks repeat after four numbers: 1 gives passenger2, 3 gives passenger4 and 4 gives
    // passenger1.
    dobj = GraphicObjects::GetDisplayObjByName(fmt::format("passenger{}", number % passengerLooks + 1));
    dobj1 = GraphicObjects::GetDisplayObjByName(markerArt);
    startx = xpos;
    starty = ypos;
    timer = dir1 = 0;
    visible = order_in_mission == 0;
    state = visible ? PASSENGERSTATE_WAITING : PASSENGERSTATE_INACTIVE;
}

bool GameObj::PassengerIsWaiting() const {
    return state == PASSENGERSTATE_WAITING || state == PASSENGERSTATE_WAITING_WALKING ||
           state == PASSENGERSTATE_WAITING_WAVING;
}

bool GameObj::CarIsStopped() const {
    return carVel == 0;
}

void GameObj::PassengerAwaitTurn() {
    visible = GameVars::nextPassengerID == order_in_mission;
    if (visible) state = PASSENGERSTATE_WAITING;
}

void GameObj::PassengerStride(double direction) {
    dir = direction - halfPi;
    CycleFrames(0, 6, frameStep);
}

double GameObj::PassengerWalkTo(Point target, double speed) {
    movementVec.Set(AngleTo(target), speed);
    MoveTo(Position() + Point{movementVec.X(), movementVec.Y()});
    PassengerStride(movementVec.rot);
    // Measured after the step, which is not shortened near the target, so callers need an arrival
    // distance that a full step cannot jump over.
    return (target - Position()).Length();
}

void GameObj::PassengerWave(const GameObj& car) {
    dir = AngleTo(car.Position()) + halfPi;
    CycleFrames(7, 13, frameStep);
}

void GameObj::PassengerArrive() {
    state = PASSENGERSTATE_REACHEDGOAL;
    startx = xpos;
    starty = ypos;
    timer = Defs::fps;
}

void GameObj::PassengerCheer(const GameObj& car) {
    PassengerWave(car);
    if (--timer <= 0) RemoveObject(&GameObj::RemovePhysObj);
}

}  // namespace quendral
