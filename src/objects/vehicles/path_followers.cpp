// Traffic, taxis to smash and pedestrians: they steer themselves round a closed path drawn in the level.

#include <cmath>

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"
#include "world/level/ed_line.h"
#include "world/level/level.h"
#include "world/level/levels.h"
#include "world/physics/collision.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// Only a follower near the driven car has its body in the physics space.
constexpr int followerNear = 0;
constexpr int followerFar = 1;
// Both comparisons in KeepBodyNearPlayer leave the state as it is at exactly this distance, so a
// follower standing on the limit does not flip between near and far.
constexpr double nearDistance = 200;

constexpr double startingSpeed = 2;  // units per update
constexpr double speedStep = 0.2;

// A body that has further to go than this is put there, not pushed: the heading wraps by a whole turn.
constexpr double longestPush = 50;
constexpr double widestTurn = 1;

constexpr int trafficStopTime = 60;  // updates

constexpr int taxiWhole = 0;
constexpr int taxiSmashed = 1;
constexpr int taxiReward = 50;
constexpr double taxiPointerRange = 300;
constexpr int taxiPointerBlink = 50;  // updates

constexpr int pedestrianWaving = 1;

// Needs GameVars::playerGO to be set. While a follower is far its body is not moved along, so on
// coming near it is activated and then forced to the follower's place. After that each call only
// steers it there by velocity.
void KeepBodyNearPlayer(GameObj& follower) {
    const double distance = follower.DistanceTo(GameVars::playerGO);
    if (follower.followerState == followerFar) {
        if (distance >= nearDistance) return;
        follower.PhysicsSetActive();
        follower.SetBodyXForm_Car(0, follower.xpos, follower.ypos, follower.dir, true);
        follower.followerState = followerNear;
    } else if (distance > nearDistance) {
        follower.updateFromPhysicsFunction = nullptr;
        follower.PhysicsSetInactive();
        follower.followerState = followerFar;
    } else {
        follower.SetBodyXForm_Car(0, follower.xpos, follower.ypos, follower.dir, false);
    }
}

// Moves the follower by one update. The caller must have checked that carPathPoints is not null.
void FollowPath(GameObj& follower, double speedChange) {
    const std::vector<Point>& path = *follower.carPathPoints;
    const Point target = path[follower.carPathPointIndex];
    Vec& motion = follower.movementVec;
    motion.RotateToRequiredRot(follower.pathcar_turnspeed, follower.xpos, follower.ypos, target.x, target.y);
    // The corner was read before this, so a new one is steered for from the next update on. The
    // path is closed: after the last of 4 points, (3 + 1) % 4 leads back to point 0.
    if (follower.TestCrossedLine()) follower.carPathPointIndex = (follower.carPathPointIndex + 1) % Count(path);
    // A negative change brakes, and the lower limit of 0 keeps a braking follower from rolling
    // backwards.
    motion.speed = Utils::LimitNumber(0, follower.pathcar_speed, motion.speed + speedChange);

    follower.MoveTo(follower.Position() + Point{motion.X(), motion.Y()});
    // The drawn heading is a quarter turn ahead of the direction of travel. JoinPath takes the
    // same quarter turn off again when it sets movementVec.
    follower.dir = motion.rot + halfPi;
    follower.updateFromPhysicsFunction = &GameObj::UpdatePhysicsNull;
    KeepBodyNearPlayer(follower);
}

}  // namespace

// A line in the current level wins over one with the same id in the background level.
const EdLine* GameObj::GetPathByID(std::string_view lineId) {
    const EdLine* line = GetPathByID_Inner(Levels::GetCurrent(), lineId);
    return line != nullptr ? line : GetPathByID_Inner(Levels::GetCurrentBackgroundLevel(), lineId);
}

// The id alone is not enough: the line must also have the material "poly_path". A null level
// simply gives no line, which lets GetPathByID ask without checking.
const EdLine* GameObj::GetPathByID_Inner(const Level* level, std::string_view lineId) {
    if (level == nullptr) return nullptr;
    for (const auto& line : level->lines) {
        if (line->id == lineId && line->objParameters->GetValueString("line_material") == "poly_path")
            return line.get();
    }
    return nullptr;
}

void GameObj::JoinPath() {
    GetInitParams();
    const EdLine* line = GetPathByID(Utils::GetParamString("pathcar_line"));
    // Points into the level's own line and owns nothing, so the follower must not outlive that
    // line. An empty line counts as no path, so the code that indexes the path always has at least
    // one point.
    carPathPoints = line != nullptr && !line->points.empty() ? &line->points : nullptr;
    // The level gives the speed per second, and the division makes it per update: 120 at 60
    // updates a second would become 2. The turning speed is also changed from degrees to radians.
    pathcar_speed = Utils::GetParamNumber("pathcar_speed") / Defs::fps;
    pathcar_turnspeed = Utils::DegToRad(Utils::GetParamNumber("pathcar_turnspeed")) / Defs::fps;
    // Starting as near means that the first call of KeepBodyNearPlayer takes the body out if the
    // player is more than 200 units away.
    followerState = followerNear;
    // Reads carPathPoints, so it must come after the path is set; without a path it gives 0.
    carPathPointIndex = GetNearestLineInPath();
    if (carPathPoints != nullptr) {
        dir = AngleTo((*carPathPoints)[carPathPointIndex]) + halfPi;
        GetBody().SetRotation(dir);
    }
    movementVec.Set(dir - halfPi, startingSpeed);
}

// Gives the index of the point at the end of the nearest side, because that is the one to drive
// towards. With 4 points, a follower nearest to the side from 3 to 0 gets 0. Of two equally near
// sides the first is kept.
int GameObj::GetNearestLineInPath() const {
    if (carPathPoints == nullptr) return 0;
    const std::vector<Point>& path = *carPathPoints;
    int nearestEnd = 0;
    double best = infinity;
    for (int start = 0; start < Count(path); ++start) {
        const int end = (start + 1) % Count(path);
        const double distance =
            Collision::DistToLine(path[start].x, path[start].y, path[end].x, path[end].y, xpos, ypos);
        if (distance < best) {
            best = distance;
            nearestEnd = end;
        }
    }
    return nearestEnd;
}

bool GameObj::TestCrossedLine() const {
    if (carPathPoints == nullptr) return false;
    const std::vector<Point>& path = *carPathPoints;
    const Point target = path[carPathPointIndex];
    // Adding the count before the remainder lets index 0 reach the last point: with 4 points, (0 +
    // 4 - 1) % 4 is 3.
    const Point segment = target - path[(carPathPointIndex + Count(path) - 1) % Count(path)];
    const Point beyond = target + Polar(std::atan2(segment.y, segment.x), 100);
    return Collision::SideOfLine(target.x, target.y, beyond.x, beyond.y, xpos, ypos);
}

// Without force, the body gets the velocity that covers the whole gap in one physics step, for
// instance 5 units in a step of 1/60 second at 300 units a second. Position and rotation are
// decided separately, and the position limit applies to each axis. A heading that goes from 3.1 to
// -3.1 differs by 6.2, so it is set at once and not spun back through almost a full turn.
void GameObj::SetBodyXForm_Car(int /*index*/, double x, double y, double angle, bool force) {
    const Body& body = GetBody();
    body.SetType(BodyType::Kinematic);
    const Point way = Point{x, y} - body.Position();
    const double turn = angle - body.Rotation();
    if (force || std::abs(way.x) > longestPush || std::abs(way.y) > longestPush) {
        body.SetPosition({x, y});
    } else {
        body.SetVelocity(way * PhysicsBase::phys_oneOverTimeStep);
    }
    if (force || std::abs(turn) > widestTurn) {
        body.SetRotation(angle);
    } else {
        body.SetAngularVelocity(turn * PhysicsBase::phys_oneOverTimeStep);
    }
}

void GameObj::InitCarPathFollower() {
    name = "carpath";
    collisionType = "damage_car";
    hitPlayerFunction = &GameObj::HitPlayerCarPathFollower;
    InitVehicleWithShadow();
    JoinPath();
    // The drawing function in place must be kept before it is replaced. In the other order
    // RenderCarPathFollower would call itself without end.
    renderFunction1 = renderFunction;
    renderFunction = &GameObj::RenderCarPathFollower;
    updateFunction = &GameObj::UpdateCarPathFollower;
}

void GameObj::UpdateCarPathFollower() {
    // While stopAICars is set, a follower loses 0.2 a step, so one at speed 2 stands still after
    // about 10 updates. It then picks up speed at the same rate.
    if (carPathPoints != nullptr) FollowPath(*this, GameVars::stopAICars ? -speedStep : speedStep);
}

void GameObj::RenderCarPathFollower() {
    renderFunction1(*this);
}

void GameObj::HitPlayerCarPathFollower(GameObj* /*car*/) {
    ShowDamagedFrame();
}

void GameObj::OnHitCarPathFollower(GameObj* other) {
    if (other != nullptr) GameVars::stopAICarTimer = trafficStopTime;
}

void GameObj::InitCarPathFollower_Taxi() {
    ++GameVars::totalTaxis;
    // Does the common setup first; the lines below then replace its name, collision type, and
    // update and render functions. Called later, it would undo them.
    InitCarPathFollower();
    name = "carpathtaxi";
    collisionType.clear();
    state = taxiWhole;
    dobj1 = GraphicObjects::GetDisplayObjByName("carsShadows");
    dobj2 = GraphicObjects::GetDisplayObjByName("TaxiSmashPointer");
    updateFunction = &GameObj::UpdateCarPathFollower_Taxi;
    onHitFunction = &GameObj::OnHitCarPathFollower_Taxi;
    renderFunction = &GameObj::RenderCarPathFollower_Taxi;
}

void GameObj::UpdateCarPathFollower_Taxi() {
    if (state == taxiWhole) {
        UpdateCarPathFollower();
        return;
    }
    frameVel = 0.3;
    // A smashed taxi no longer follows its path, so it plays the animation where it was hit and
    // then goes.
    if (PlayAnimation()) RemoveObject();
}

void GameObj::OnHitCarPathFollower_Taxi(GameObj* other) {
    // The state test makes a taxi count and pay once only, however many hits follow. The object
    // itself stays on after its body is removed, to play the animation.
    if (other == nullptr || !other->IsTeamCar() || state != taxiWhole) return;
    state = taxiSmashed;
    RemovePhysObj();
    ++GameVars::numTaxisHit;
    AddCash(taxiReward);
}

void GameObj::RenderCarPathFollower_Taxi() {
    RenderDispObjAt(xpos + shadowOffset, ypos + shadowOffset, dobj1, 0, nullptr, dir);
    RenderDispObjAt(xpos, ypos, dobj, frame, nullptr, dir);
    // The pointer shows for the first 25 updates of every 50 and is hidden for the other 25.
    const bool blinkOn = Game::levelTimer % taxiPointerBlink < taxiPointerBlink / 2;
    if (state == taxiWhole && blinkOn && DistanceTo(GameVars::playerGO) < taxiPointerRange)
        RenderDispObjAt(xpos, ypos, dobj2, 0);
}

void GameObj::InitPedestrian() {
    name = "pedestrian";
    collisionType = "damage_car";
    dobj = GraphicObjects::GetDisplayObjByName(fmt::format("passenger{}", Utils::RandBetweenInt(1, 4)));
    JoinPath();
    updateFunction = &GameObj::UpdatePedestrian;
}

void GameObj::UpdatePedestrian() {
    if (carPathPoints == nullptr) return;
    // A waving pedestrian stands still because FollowPath is not reached. A walking one passes a
    // positive speedStep, so stopAICars does not hold it up as it does traffic.
    if (state == pedestrianWaving) {
        CycleFrames(7, 13, 0.3);
        return;
    }
    CycleFrames(0, 7, 0.3);
    FollowPath(*this, speedStep);
}

void AddPathFollowerBehaviours(BehaviourTable& table) {
    table.Add("InitCarPathFollower", &GameObj::InitCarPathFollower);
    table.Add("InitCarPathFollower_Taxi", &GameObj::InitCarPathFollower_Taxi);
    table.Add("InitPedestrian", &GameObj::InitPedestrian);
}

}  // namespace quendral
