// An object's bodies and constraints. Empty handles are inert, which covers every missing body and shape here.

#include <fmt/format.h>

#include "flow/game.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_objects.h"
#include "platform/core/log.h"
#include "world/definitions/phys_obj.h"
#include "world/definitions/phys_obj_material.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// No list position is -1, so this value can't be mistaken for a real body.
constexpr int everyBody = -1;

// An index out of range gives an empty shape, so the callers below can set values on the result
// without checking it first.
PhysShape ShapeOf(const Body& body, int index) {
    const auto shapes = body.Shapes();
    return HasIndex(shapes, index) ? shapes[index] : PhysShape();
}

// Takes the setter as a member pointer, so that collision and sensor masks share one loop. With
// three bodies, index 1 changes the shapes of bodies[1] alone, -1 those of all three, and 3
// matches nothing.
void SetMasks(const BodyList& bodies, int index, void (PhysShape::*setMask)(int) const, int mask) {
    for (int i = 0; i < Count(bodies); ++i) {
        if (index != everyBody && index != i) continue;
        for (const PhysShape& shape : bodies[i].Shapes()) (shape.*setMask)(mask);
    }
}

void Place(const Body& body, Point position, double angle) {
    body.SetPosition(position);
    body.SetRotation(angle);
}

void ChangeType(const Body& body, BodyType type) {
    if (body.Type() != type) body.SetType(type);
}

}  // namespace

// Returns a reference into phys_bodies, or to one shared empty body when the index is out of
// range. Don't keep the reference across a call that changes the list, such as RemovePhysObj.
const Body& GameObj_Base::GetBody(int index) const {
    static const Body none;
    return HasIndex(phys_bodies, index) ? phys_bodies[index] : none;
}

double GameObj_Base::GetBodyMass(int index) const {
    return GetBody(index).Mass();
}

Point GameObj_Base::GetBodyLinearVelocity(int index) const {
    return GetBody(index).Velocity();
}

double GameObj_Base::GetBodyAngle(int index) const {
    return GetBody(index).Rotation();
}

void GameObj_Base::SetBodyAngle(int index, double angle) {
    GetBody(index).SetRotation(angle);
}

void GameObj_Base::SetBodyLinearVelocity(int index, double x, double y) {
    GetBody(index).SetVelocity({x, y});
}

void GameObj_Base::SetBodyAngularVelocity(int index, double radiansPerSecond) {
    GetBody(index).SetAngularVelocity(radiansPerSecond);
}

// Each body receives the full impulse, not a share of it.
void GameObj_Base::ApplyImpulse(double x, double y) {
    for (const Body& body : phys_bodies) body.ApplyImpulse({x, y});
}

// Adds straight to the velocity, so neither mass nor the length of a step plays a part: a body
// moving at {3, 0} that is given {1, 2} moves on at {4, 2}.
void GameObj_Base::ApplyForce(double x, double y) {
    for (const Body& body : phys_bodies) body.SetVelocity(body.Velocity() + Point{x, y});
}

void GameObj_Base::SetBodyShapeRadius(int index, int shape, double newRadius) {
    ShapeOf(GetBody(index), shape).SetRadius(newRadius);
}

void GameObj_Base::SetBodyShapeMaterial(int index, int shape, std::string_view materialName) {
    ShapeOf(GetBody(index), shape).SetMaterial(Game::GetPhysMaterialByName(materialName).MakePhysMaterial());
}

// Jumps to the place at once and leaves the velocity alone. A static body becomes kinematic first;
// a dynamic one keeps its type.
void GameObj_Base::SetBodyXForm_Immediate(int index, double x, double y, double angle) {
    const Body& body = GetBody(index);
    if (body.IsStatic()) body.SetType(BodyType::Kinematic);
    Place(body, {x, y}, angle);
}

void GameObj_Base::SetBodyXForm_Immediate_Dynamic(int index, double x, double y, double angle) {
    ChangeType(GetBody(index), BodyType::Dynamic);
    Place(GetBody(index), {x, y}, angle);
}

// Moves by velocity rather than by a jump, so the body arrives through the next physics step. As a
// kinematic body it isn't pushed off course by contacts.
void GameObj_Base::SetBodyXForm(int index, double x, double y, double angle) {
    ChangeType(GetBody(index), BodyType::Kinematic);
    SetBodyXForm_Dynamic(index, x, y, angle);
}

void GameObj_Base::SetBodyXForm_Dynamic(int index, double x, double y, double angle) {
    SteerBodyTo(GetBody(index), {x, y}, angle);
}

// Gives the body the velocity that closes the whole gap in one step: at 60 steps a second, a gap
// of 5 units needs 300 units a second. The velocity stays set afterwards, so a caller has to steer
// again on each update.
void GameObj_Base::SteerBodyTo(const Body& body, Point position, double angle) {
    // The most that the engine moves a body in one step. Anything farther has to be a jump.
    constexpr double maxStepDistance = 60;
    // Angles are compared without wrapping: going from 3.1 to -3.1 counts as a turn of 6.2, and so
    // is a jump.
    constexpr double maxStepAngle = halfPi;

    // The jumps must come before the velocities, which read the position and rotation afresh.
    // After a jump of 70 units the remaining gap is zero, and so is the linear velocity.
    if ((position - body.Position()).Length() > maxStepDistance) body.SetPosition(position);
    if (std::abs(angle - body.Rotation()) > maxStepAngle) body.SetRotation(angle);
    body.SetVelocity((position - body.Position()) * PhysicsBase::phys_oneOverTimeStep);
    body.SetAngularVelocity((angle - body.Rotation()) * PhysicsBase::phys_oneOverTimeStep);
}

void GameObj_Base::SetBodyCollisionMask(int index, int mask) {
    SetMasks(phys_bodies, index, &PhysShape::SetCollisionMask, mask);
}

void GameObj_Base::SetBodySensorMask(int index, int mask) {
    SetMasks(phys_bodies, index, &PhysShape::SetSensorMask, mask);
}

void GameObj_Base::SetBodyShapeCollisionMask(int index, int shape, int mask) {
    ShapeOf(GetBody(index), shape).SetCollisionMask(mask);
}

// Reads one shape only, so a mask set on another body or shape doesn't show here.
int GameObj_Base::GetBodyCollisionMask() const {
    return ShapeOf(GetBody(), 0).Filter().collisionMask;
}

int GameObj_Base::GetBodySensorMask() const {
    return ShapeOf(GetBody(), 0).Filter().sensorMask;
}

// Scales both parts alike, which keeps the direction: {30, 40} has the speed 50, so a limit of 25
// halves it to {15, 20}. A body at rest is left out, which keeps the division from meeting zero.
void GameObj_Base::LimitVelocity_Phys(double limit) {
    const Point velocity = GetBody().Velocity();
    const double speed = velocity.Length();
    if (speed > limit && speed > 0) GetBody().SetVelocity(velocity * (limit / speed));
}

// Keeps the sign and leaves y alone: -12 with a limit of 8 becomes -8.
void GameObj_Base::LimitXVelocity_Phys(double limit) {
    const Point velocity = GetBody().Velocity();
    if (std::abs(velocity.x) > limit) GetBody().SetVelocity({std::copysign(limit, velocity.x), velocity.y});
}

void GameObj_Base::LimitYVelocity_Phys(double limit) {
    const Point velocity = GetBody().Velocity();
    if (std::abs(velocity.y) > limit) GetBody().SetVelocity({velocity.x, std::copysign(limit, velocity.y)});
}

void GameObj_Base::InitKeepAwakeFunction() {
    if (physobj == nullptr || physobj->wakeFunctionName.empty()) return;
    const BehaviourTable& table = BehaviourTable::Get();
    // A line kind is passed over, because it would read a line and line material. If the slot was
    // empty, it then ends in the same log entry as an unknown name.
    if (!table.IsLineKind(physobj->wakeFunctionName)) keepAwakeFunction = table.Find(physobj->wakeFunctionName);
    if (!keepAwakeFunction) Log::ErrorOnce(fmt::format("wake function doesn't exist: {}", physobj->wakeFunctionName));
}

void GameObj_Base::KeepAwake_Constant() {
    WakeUpPhysics();
}

// The flag pairs this with SleepPhysics: a repeated call returns early, so the body isn't added to
// the space twice.
void GameObj_Base::WakeUpPhysics() {
    if (isAwake) return;
    isAwake = true;
    PhysicsBase::GetPhysSpace().Add(GetBody());
}

void GameObj_Base::SleepPhysics() {
    if (!isAwake) return;
    isAwake = false;
    PhysicsBase::GetPhysSpace().Remove(GetBody());
}

// Joints go first, while the bodies that they tie together are still in the space.
void GameObj_Base::RemovePhysObj() {
    RemovePhysObjJoints();
    for (const Body& body : phys_bodies) PhysicsBase::GetPhysSpace().Remove(body);
    phys_bodies.clear();
}

// A joint that has already left the space is skipped, so joint objects aren't told of it again.
// The list is cleared only after the loop, and JointObject_JointRemoved must not change it
// meanwhile.
void GameObj_Base::RemovePhysObjJoints() {
    for (const Constraint& constraint : phys_joints) {
        if (!constraint.IsInSpace()) continue;
        PhysicsBase::GetPhysSpace().Remove(constraint);
        GameObjects::ForEachActive([&](GameObj& object) {
            if (object.isJointObj) object.JointObject_JointRemoved(constraint);
        });
    }
    phys_joints.clear();
}

}  // namespace quendral
