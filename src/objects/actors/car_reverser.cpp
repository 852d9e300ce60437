// The car reverser: a parked car that backs out along a curve and drives in again, for ever.

#include "frame/defs.h"
#include "frame/maths/ease.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

// The car swaps between stopped and moving. The delayed state occurs once, before the first move.
constexpr int reverserStopped = 0;
constexpr int reverserMoving = 1;
constexpr int reverserDelayed = 2;

constexpr double longestCurve = 100000;  // units; keeps a mistyped distance from exhausting memory

// Level files give seconds; a missing value counts as 2 seconds.
int ParamAsUpdates(std::string_view name) {
    return ToInt(Utils::GetParamNumber(name, 2) * Defs::fps);
}

void StartMove(GameObj& car) {
    car.state = reverserMoving;
    car.timer = 0;
}

// The timer counts down while the car stands, whereas StartMove sets it to 0 to count up.
void Stop(GameObj& car) {
    car.state = reverserStopped;
    car.timer = car.reverser_delay;
}

void Move(GameObj& car) {
    // Tested before the division below, so a move time of 0 arrives at once and never divides by
    // zero.
    const bool arrived = ++car.timer >= car.reverser_movetime;
    const double progress = arrived ? 1 : Ease::Power_InOut(car.timer / car.reverser_movetime, 2);
    const bool backingOut = !car.reverser_dir;
    if (!car.reverser_curve.empty()) {
        // The way back reads the same curve from its end. With 101 poses, a progress of 0.25 gives
        // pose 25 when backing out and pose 75 when returning.
        const double share = backingOut ? progress : 1 - progress;
        const ReverserPose& pose = car.reverser_curve[ToInt(share * (Count(car.reverser_curve) - 1))];
        car.MoveTo(pose.position);
        car.dir = pose.heading;
    }
    car.lightsState = backingOut ? 1 : 0;
    if (!arrived) return;
    Stop(car);
    // Turns the next move round: after backing out the flag is true, after driving in it is false.
    car.reverser_dir = backingOut;
}

}  // namespace

// Makes one pose per unit of distance: straight, then an even turn, then straight. A distance of
// 100 with a weight of 0.5 turns between steps 25 and 75, by a fiftieth of the angle each step. A
// weight of 0 turns all the way. A distance of 0 or less gives an empty curve.
std::vector<ReverserPose> MakeReverserCurve(ReverserPose start, double distance, double turn, double weight) {
    const double turnStart = weight * distance / 2;
    const double turnEnd = distance - turnStart;
    // With a weight of 1 the turn has no length; the 0.01 merely avoids a division by zero, since
    // no step then turns.
    const double turnStep = turn / (turnEnd > turnStart ? turnEnd - turnStart : 0.01);

    std::vector<ReverserPose> curve;
    ReverserPose pose = start;
    for (int step = 0; step < distance && step < longestCurve; ++step) {
        // Stored before the step, so the first pose is exactly the start.
        curve.push_back(pose);
        pose.position += Rotated({0, 1}, pose.heading);
        if (step >= turnStart && step < turnEnd) pose.heading += turnStep;
    }
    return curve;
}

void GameObj::InitCarReverser() {
    collisionType = "damage_car";
    InitVehicleWithShadow();
    dobj2 = GraphicObjects::GetDisplayObjByName("carLights");
    lightsState = 0;
    renderFunction = &GameObj::RenderCarReverser;
    hitPlayerFunction = &GameObj::HitPlayerCarReverser;
    updateFunction = &GameObj::UpdateCarReverser;

    GetInitParams();
    reverser_startmoving = Utils::GetParamBool("reverser_startmoving");
    reverser_dir = Utils::GetParamBool("reverser_dir");
    reverser_delay = ParamAsUpdates("reverser_stoptime");
    reverser_movetime = ParamAsUpdates("reverser_movetime");
    // When the initial delay ends, reverser_startmoving decides whether the car leaves at once or
    // first stands for a normal stop.
    state = reverserDelayed;
    timer = ParamAsUpdates("reverser_initialdelay");

    const double distance = Utils::GetParamNumber("reverser_distance", 100);
    // Must be built before the car is moved below, because the curve begins at the place and
    // heading the level gave it.
    reverser_curve =
        MakeReverserCurve({Position(), dir}, distance, Utils::DegToRad(Utils::GetParamNumber("reverser_anglechange")),
                          Utils::GetParamNumber("reverser_angleweight"));
    // A set reverser_dir means the first move leads back, so the car has to begin at the far end.
    if (!reverser_dir || reverser_curve.empty()) return;
    MoveTo(Position() + Rotated({0, distance}, dir));
    // Set at once: one physics step cannot carry a body that far.
    SetBodyXForm_Immediate(0, xpos, ypos, dir);
}

void GameObj::UpdateCarReverser() {
    if (state == reverserMoving) {
        Move(*this);
    } else {
        lightsState = 0;
        // The timer is counted down here whatever the state, so the branch after it only reads the
        // result.
        if (--timer <= 0 && state == reverserDelayed && !reverser_startmoving) {
            Stop(*this);
        } else if (timer <= 0) {
            StartMove(*this);
        }
    }
    // The curve decides where the car is, and the body is made to follow at every update, standing
    // or moving.
    SetBodyXForm(0, xpos, ypos, dir);
}

void GameObj::RenderCarReverser() {
    RenderWithShadow();
    if (lightsState != 0) RenderAtMarkerPair(rearLightMarkers, Position(), dobj2, 0, dir);
}

void GameObj::HitPlayerCarReverser(GameObj* /*car*/) {
    ShowDamagedFrame();
}

void AddCarReverserBehaviours(BehaviourTable& table) {
    table.Add("InitCarReverser", &GameObj::InitCarReverser);
}

}  // namespace quendral
