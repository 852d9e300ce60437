// A constraint leaves the space with either of its objects, so the controllers pass over those that are out of it.

#include "objects/switches/joints.h"

#include <algorithm>

#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// Each controller is handed the constraints of its joint, keeps a copy of the list and installs
// the functions that act on it. A switch only flips the sign of a speed or sets it to zero; the
// update then applies that speed step by step to a rope's length, an arm's spin or a wheel's
// angle. So a switch can arrive at any moment, and the motion goes on from wherever it is.
constexpr double ropeSpeed = 2;  // units per update
constexpr double defaultRopeLength = 200;
constexpr double armSpeed = 5;       // radians per second
constexpr double wheelSpeed = 0.02;  // radians per update

bool IsLive(const Constraint& constraint, ConstraintKind kind) {
    return constraint.IsInSpace() && constraint.Kind() == kind;
}

}  // namespace

void GameObj::CopyJointDataToGO(const ConstraintList& constraints) {
    jointController_joints = constraints;
}

// One removed constraint is enough to remove the whole object, even when others in its list
// remain.
void GameObj::JointObject_JointRemoved(const Constraint& constraint) {
    if (std::ranges::find(jointController_joints, constraint) != jointController_joints.end()) RemoveObject();
}

void GameObj::InitJointRenderer() {
    visible = false;
}

// The constraints stay in force but are not kept, so JointObject_JointRemoved finds no match and
// the object outlives them.
void GameObj::InitGameObjJoint_Null(const ConstraintList& /*constraints*/) {
    jointController_joints.clear();
    visible = false;
}

void GameObj::InitJoint_Render(const ConstraintList& constraints) {
    CopyJointDataToGO(constraints);
    renderFunction = &GameObj::RenderJointRenderer;
    clipFunction = &GameObj::ClipFunction_NoClip;  // the object stays at the origin, wherever its rope is
}

void GameObj::RenderJointRenderer() {
    const DisplayObj* white = GraphicObjects::GetDisplayObjByName("whiteRect");
    if (white == nullptr || white->GetTexture(0) == nullptr) return;
    const DisplayObjFrame& region = *white->GetFrame(0);
    // Only its middle: the frame's clear border would fray a stretched line.
    const double u = (region.u0 + region.u1) / 2;
    const double v = (region.v0 + region.v1) / 2;
    const Point camera{Game::camera.x, Game::camera.y};
    for (const Constraint& constraint : jointController_joints) {
        if (!IsLive(constraint, ConstraintKind::Distance)) continue;
        const Point from = constraint.WorldAnchor1() - camera;
        const Point to = constraint.WorldAnchor2() - camera;
        s3d::RenderLineA(white->GetTexture(0), from.x, from.y, to.x, to.y, u, v, u, v);
    }
}

// A rope that winds in on a switch, and out again on the next.

void GameObj::InitGameObjJoint_SwitchedDistance(const ConstraintList& constraints) {
    InitJoint_Render(constraints);
    // The positive speed pays out, and the rope starts at its longest, so nothing moves until the
    // first switch turns the speed negative.
    yvel = ropeSpeed;
    switchName = Game::GetSwitchJointName(id);
    switchFunction = &GameObj::SwitchGameObjJoint_SwitchedDistance;
    updateFunction = &GameObj::UpdateGameObjJoint_SwitchedDistance;
    jointMaxDist = defaultRopeLength;
    for (const Constraint& constraint : constraints) {
        if (constraint.Kind() != ConstraintKind::Distance) continue;
        // The distance between the anchors at the start becomes the longest length. The default
        // stands only when the list holds no distance constraint.
        jointMaxDist = (constraint.WorldAnchor2() - constraint.WorldAnchor1()).Length();
        Utils::print(NumberToText(jointMaxDist));
    }
    // A rope of 200 winds in to 50, which takes 75 updates at 2 units each.
    jointMinDist = jointMaxDist / 4;
}

void GameObj::InitGameObjJoint_SwitchedDistance1(const ConstraintList& constraints) {
    InitGameObjJoint_SwitchedDistance(constraints);
    // This must follow the shared setup, which measures jointMaxDist and sets a quarter as the
    // minimum. A rope of 200 now stops at 100.
    jointMinDist = jointMaxDist / 2;
}

void GameObj::SwitchGameObjJoint_SwitchedDistance() {
    yvel = -yvel;
}

void GameObj::UpdateGameObjJoint_SwitchedDistance() {
    if (jointController_joints.empty()) return;
    const Constraint& rope = jointController_joints.front();
    if (!IsLive(rope, ConstraintKind::Distance)) return;
    // The step starts from the constraint's own maximum, so no separate length is kept: 200
    // becomes 198, then 196. At either end the limit holds the length until a switch turns yvel
    // round.
    const double length = Utils::LimitNumber(jointMinDist, jointMaxDist, rope.Def().max + yvel);
    // Equal ends make the rope behave as a rod: the anchors can come neither closer nor further
    // apart.
    rope.SetRange(length, length);
}

// An arm that each switch sends to the other end of its range.

void GameObj::InitJoint_RotateSwitch(const ConstraintList& constraints) {
    CopyJointDataToGO(constraints);
    visible = false;
    rotVel = armSpeed;
    switchName = Game::GetSwitchJointName(id);
    switchFunction = &GameObj::SwitchJoint_RotateSwitch;
    updateFunction = &GameObj::UpdateJoint_RotateSwitch;
}

void GameObj::SwitchJoint_RotateSwitch() {
    rotVel = -rotVel;
}

void GameObj::UpdateJoint_RotateSwitch() {
    // The limits are collected in a pass of their own, because the angle constraint may come after
    // the pivot in the list. Without one both stay 0, and the arm can only turn back towards 0.
    double lower = 0;
    double upper = 0;
    for (const Constraint& constraint : jointController_joints) {
        if (constraint.Kind() != ConstraintKind::Angle) continue;
        lower = constraint.Def().min;
        upper = constraint.Def().max;
    }
    for (const Constraint& constraint : jointController_joints) {
        if (!IsLive(constraint, ConstraintKind::Pivot)) continue;
        const Body& arm = constraint.Body2();
        // The limits are compared with the arm's own rotation, and only in the direction of
        // travel. With limits 0 and 1.5, an arm at 1.5 stops while rotVel is 5, but may leave as
        // soon as a switch makes it -5.
        const bool hasRoom = rotVel < 0 ? arm.Rotation() > lower : arm.Rotation() < upper;
        // The speed is set anew in each update, so a collision cannot slow the arm for long, and
        // at the end of its range it is actively held still.
        arm.SetAngularVelocity(hasRoom ? rotVel : 0);
    }
}

// A wheel that a switch stops and starts. The controller carries the body round in place of the pivot.

void GameObj::InitJoint_RotateSwitch_StopGo(const ConstraintList& constraints) {
    CopyJointDataToGO(constraints);
    visible = false;
    rotVel = wheelSpeed;
    switchFlag = false;
    switchName = Game::GetSwitchJointName(id);
    switchFunction = &GameObj::SwitchJoint_RotateSwitch_StopGo;
    updateFunction = &GameObj::UpdateJoint_RotateSwitch_StopGo;
    // Cleared first, so that a list without a pivot leaves no earlier body to be turned.
    jointObjBody = {};
    for (const Constraint& constraint : constraints) {
        if (constraint.Kind() != ConstraintKind::Pivot) continue;
        jointObjBody = constraint.Body2();
        if (jointObjBody.IsInSpace()) jointObjBody.SetType(BodyType::Kinematic);
        jointObjBody.SetAngularVelocity(rotVel);
        dir = jointObjBody.Rotation();
        const Point pivot = constraint.WorldAnchor1();
        xpos = pivot.x;
        ypos = pivot.y;
        // The object itself sits on the pivot, and this offset is all that the update needs to
        // place the body once the constraints are gone.
        jointObjBodyOffset = jointObjBody.Position() - pivot;
    }
    // The pivot's data has been read by now. From here on the update places the body, and no
    // constraint pulls against it.
    for (const Constraint& constraint : constraints) PhysicsBase::GetPhysSpace().Remove(constraint);
}

void GameObj::SwitchJoint_RotateSwitch_StopGo() {
    // True means stopped here. The angle is kept in dir, so the wheel resumes where it stood.
    switchFlag = !switchFlag;
    rotVel = switchFlag ? 0 : wheelSpeed;
}

void GameObj::UpdateJoint_RotateSwitch_StopGo() {
    if (!jointObjBody.IsInSpace()) return;
    dir += rotVel;
    // The offset is turned in place, so it must advance by the same step as dir or the body would
    // drift from its angle. From (100, 0) one step gives about (99.98, 2), and a full turn takes
    // about 314 updates. While stopped the step is 0 and the body is held at the same place.
    Utils::RotatePoint(jointObjBodyOffset, rotVel);
    SteerBodyTo(jointObjBody, Point{xpos, ypos} + jointObjBodyOffset, dir);
}

void AddJointBehaviours(BehaviourTable& table) {
    // This one takes no constraint list, unlike the controllers below, which therefore have an Add
    // function of their own.
    table.Add("InitJointRenderer", &GameObj::InitJointRenderer);
    table.AddJointController("InitGameObjJoint_Null", &GameObj::InitGameObjJoint_Null);
    table.AddJointController("InitGameObjJoint_SwitchedDistance", &GameObj::InitGameObjJoint_SwitchedDistance);
    table.AddJointController("InitGameObjJoint_SwitchedDistance1", &GameObj::InitGameObjJoint_SwitchedDistance1);
    table.AddJointController("InitJoint_RotateSwitch", &GameObj::InitJoint_RotateSwitch);
    table.AddJointController("InitJoint_RotateSwitch_StopGo", &GameObj::InitJoint_RotateSwitch_StopGo);
    table.AddJointController("InitJoint_Render", &GameObj::InitJoint_Render);
}

}  // namespace quendral
