// Box2D has one revolute joint where we have a pivot, a motor and an angle limit. A motor or limit is therefore handed
// to a stiff pivot between its bodies. Where that cannot express it, it acts by one impulse before each step, which
// holds less firmly under load.
#include "platform/physics/constraint.h"

#include <utility>

#include "platform/physics/records.h"

namespace quendral {
namespace {

// Takes the place of an infinite maxForce, the default, so that Box2D gets a finite torque.
constexpr double maxTorque = 1e15;

b2Body* EngineBody(const Body& body) {
    return Live(body)->engine;
}

// The anchors are already in the bodies' frames, so the joint does not depend on where the bodies
// are when it is made.
template <typename JointDef>
JointDef BasicJoint(const ConstraintDef& def) {
    JointDef joint;
    joint.bodyA = EngineBody(def.body1);
    joint.bodyB = EngineBody(def.body2);
    joint.localAnchorA = ToMetres(def.anchor1);
    joint.localAnchorB = ToMetres(def.anchor2);
    joint.collideConnected = def.collideJoined;
    return joint;
}

// Without limits, since Box2D ignores the spring when they are equal. A soft pivot is a spring of length 0.
b2DistanceJointDef DistanceJoint(const ConstraintDef& def) {
    auto joint = BasicJoint<b2DistanceJointDef>(def);
    // A distance constraint gets its real length later, from ApplyRange when stiff and from
    // BeforeStep when soft.
    joint.length = 0;
    if (def.soft) {
        // The stiffness is worked out from the masses that the bodies have now. A later change of
        // mass leaves it as it is, and so shifts the frequency.
        b2LinearStiffness(joint.stiffness, joint.damping, static_cast<float>(def.frequency),
                          static_cast<float>(def.damping), joint.bodyA, joint.bodyB);
    }
    return joint;
}

b2WeldJointDef WeldJoint(const ConstraintDef& def) {
    auto joint = BasicJoint<b2WeldJointDef>(def);
    joint.referenceAngle = static_cast<float>(def.phase);
    if (def.soft) {
        b2AngularStiffness(joint.stiffness, joint.damping, static_cast<float>(def.frequency),
                           static_cast<float>(def.damping), joint.bodyA, joint.bodyB);
    }
    return joint;
}

// A prismatic joint would stop the second body turning.
b2WheelJointDef LineJoint(const ConstraintDef& def) {
    auto joint = BasicJoint<b2WheelJointDef>(def);
    // Box2D wants a unit axis, or the limits along it would be scaled. The direction must not be
    // zero.
    const Point axis = def.direction * (1 / def.direction.Length());
    joint.localAxisA.Set(static_cast<float>(axis.x), static_cast<float>(axis.y));
    joint.enableLimit = true;
    return joint;
}

// Motors and angle limits get no joint. SharePivot knows them by that null.
b2Joint* CreateJoint(b2World& world, const ConstraintDef& def) {
    const auto create = [&world](const b2JointDef& joint) { return world.CreateJoint(&joint); };
    switch (def.kind) {
        case ConstraintKind::Pivot:
            return def.soft ? create(DistanceJoint(def)) : create(BasicJoint<b2RevoluteJointDef>(def));
        case ConstraintKind::Weld:
            return create(WeldJoint(def));
        case ConstraintKind::Distance:
            return create(DistanceJoint(def));
        case ConstraintKind::Line:
            return create(LineJoint(def));
        default:
            return nullptr;
    }
}

// Hands the motors and limits between two bodies to their first stiff pivot, afresh.
void SharePivot(SpaceRecord& space, const ConstraintDef& pair) {
    std::vector<ConstraintRecord*> riders;
    b2RevoluteJoint* pivot = nullptr;
    for (const Constraint& constraint : space.constraints) {
        // The order of the bodies counts, because swapping them would reverse the sign of the
        // angle and speed.
        if (constraint.Body1() != pair.body1 || constraint.Body2() != pair.body2) continue;
        ConstraintRecord* record = Live(constraint);
        // Cleared before looking for a pivot, so that without one the motor or limit goes back to
        // acting in BeforeStep.
        record->ridesOnPivot = false;
        if (record->joint == nullptr) {
            riders.push_back(record);
        } else if (pivot == nullptr && record->joint->GetType() == e_revoluteJoint) {
            pivot = static_cast<b2RevoluteJoint*>(record->joint);
        }
    }
    if (pivot == nullptr) return;

    // Switching both off stops a motor or limit that has left, and marks both places as free for
    // the loop below.
    pivot->EnableMotor(false);
    pivot->EnableLimit(false);
    for (ConstraintRecord* rider : riders) {
        const ConstraintDef& def = rider->def;
        // The world never turns, so its ratio makes no difference.
        if (def.ratio != 1 && def.body2 != space.worldBody) continue;
        // The pivot has room for one motor and one limit. Further ones don't ride and keep acting
        // by impulses.
        if (def.kind == ConstraintKind::Motor && !pivot->IsMotorEnabled()) {
            pivot->EnableMotor(true);
            pivot->SetMotorSpeed(static_cast<float>(def.rate));
            pivot->SetMaxMotorTorque(ToSquareMetres(std::min(def.maxForce, maxTorque)));
            rider->ridesOnPivot = true;
        } else if (def.kind == ConstraintKind::Angle && !pivot->IsLimitEnabled()) {
            pivot->EnableLimit(true);
            // The joint's reference angle is left at 0, so its angle is body2's rotation less
            // body1's, as the limit defines it.
            pivot->SetLimits(static_cast<float>(def.min), static_cast<float>(def.max));
            rider->ridesOnPivot = true;
        }
    }
}

double RelativeSpin(const ConstraintDef& def) {
    return def.ratio * def.body2.AngularVelocity() - def.body1.AngularVelocity();
}

// An impulse J changes the relative spin by J x totalGive. With ratio 2 and inertias 10 and 40 the
// give is 0.1 + 4 x 0.025 = 0.2, so a change of 1 takes J = 5: body1 loses 0.5 and body2 gains
// 0.25, which counts twice.
void DriveRelativeSpin(const ConstraintDef& def, double wanted, double maxImpulse) {
    const auto give = [](const Body& body) { return body.IsDynamic() ? 1 / body.Inertia() : 0; };
    const double totalGive = give(def.body1) + def.ratio * def.ratio * give(def.body2);
    // Neither body can be turned by an impulse, and the division below would fail.
    if (totalGive == 0) return;
    const double impulse = std::clamp((wanted - RelativeSpin(def)) / totalGive, -maxImpulse, maxImpulse);
    def.body1.ApplyAngularImpulse(-impulse);
    def.body2.ApplyAngularImpulse(impulse * def.ratio);
}

}  // namespace

// ApplyRange needs the joint, and SharePivot needs the constraint in the list. A new pivot thus
// takes over motors and limits that were there before it.
void ConstraintRecord::Enter(SpaceRecord& space, const Constraint& handle) {
    inSpace = true;
    joint = CreateJoint(space.world, def);
    space.constraints.push_back(handle);
    ApplyRange();
    SharePivot(space, def);
}

void ConstraintRecord::Leave(SpaceRecord& space, const Constraint& handle) {
    inSpace = false;
    if (joint != nullptr) space.world.DestroyJoint(std::exchange(joint, nullptr));
    // Erased before sharing, so that a leaving pivot is not chosen again and its riders move to
    // another pivot or to BeforeStep.
    std::erase(space.constraints, handle);
    SharePivot(space, def);
}

void ConstraintRecord::ApplyRange() {
    if (def.kind == ConstraintKind::Line) {
        static_cast<b2WheelJoint*>(joint)->SetLimits(ToMetres(def.min), ToMetres(def.max));
    } else if (def.kind == ConstraintKind::Distance && !def.soft) {
        // The setters clamp one another, so the order matters.
        auto& distance = *static_cast<b2DistanceJoint*>(joint);
        // With the range going from 50..60 to 10..20, setting the maximum first would leave it at
        // 50, held up by the old minimum.
        distance.SetMinLength(0);
        distance.SetMaxLength(ToMetres(def.max));
        distance.SetMinLength(ToMetres(def.min));
        distance.SetLength(ToMetres(def.max));
    }
}

void ConstraintRecord::BeforeStep(double seconds) {
    // One that rides on a pivot is already driven by Box2D and would otherwise act twice.
    if (ridesOnPivot || !def.body1.IsInSpace() || !def.body2.IsInSpace()) return;
    if (def.kind == ConstraintKind::Motor) {
        DriveRelativeSpin(def, def.rate, def.maxForce * seconds);
    } else if (def.kind == ConstraintKind::Angle) {
        const double angle = def.ratio * def.body2.Rotation() - def.body1.Rotation();
        // The spin that keeps the angle in range to the end of the step. With max 1 and a step of
        // 0.1, an angle of 0.9 allows a spin of at most 1, and an angle of 1.2 demands -2 or less,
        // which turns it back. A spin within the bounds gives an impulse of 0.
        const double allowed = std::clamp(RelativeSpin(def), (def.min - angle) / seconds, (def.max - angle) / seconds);
        DriveRelativeSpin(def, allowed, infinity);
    } else if (def.kind == ConstraintKind::Distance && def.soft) {
        // The spring pulls only from outside the range.
        auto& spring = *static_cast<b2DistanceJoint*>(joint);
        // Inside the range the spring's length is the current one, so it has nothing to pull. With
        // a range of 50..100 and the anchors 130 apart, it pulls towards 100.
        spring.SetLength(std::clamp(spring.GetCurrentLength(), ToMetres(def.min), ToMetres(def.max)));
    }
}

Constraint::operator bool() const {
    return record != nullptr && record->def.body1;
}

bool Constraint::IsInSpace() const {
    return *this && record->inSpace;
}

// An empty handle answers with a shared empty definition, so Kind, Body1 and the others need no
// check of their own.
const ConstraintDef& Constraint::Def() const {
    static const ConstraintDef none;
    return *this ? record->def : none;
}

void Constraint::SetRange(double min, double max) const {
    if (!*this || !Accept({min, max}, maxPosition, "joint range")) return;
    // The ends may come in either order: 5 and 2 are stored as 2..5. Box2D's limits and std::clamp
    // both need them sorted.
    record->def.min = std::min(min, max);
    record->def.max = std::max(min, max);
    // Outside a space there is no joint to change. Enter applies the stored range later.
    if (!record->inSpace) return;
    record->ApplyRange();
    // An angle limit has no joint of its own, so the copy held by the pivot has to be renewed.
    if (Kind() == ConstraintKind::Angle) SharePivot(*Live(Body1())->space, record->def);
}

}  // namespace quendral
