#pragma once

#include <memory>

#include "platform/core/geometry.h"
#include "platform/core/numbers.h"
#include "platform/physics/body.h"

namespace quendral {

struct ConstraintRecord;

enum class ConstraintKind {
    None,      // of an empty handle
    Pivot,     // the anchors stay together
    Motor,     // ratio x body2's angular velocity - body1's = rate
    Angle,     // min <= ratio x body2's rotation - body1's <= max
    Weld,      // the anchors stay together, and body2's rotation - body1's = phase
    Distance,  // min <= the distance between the anchors <= max
    Line,      // anchor2 stays on the line through anchor1, between min and max along it, and body2 turns freely
};

struct ConstraintDef {
    ConstraintKind kind = ConstraintKind::None;
    Body body1;
    Body body2;
    Point anchor1;  // each in its body's frame
    Point anchor2;
    bool collideJoined = false;

    // A soft pivot or distance is a spring, and a soft weld gives in its angle. A line is always stiff.
    bool soft = false;
    double frequency = 10;  // Hz
    double damping = 1;     // 1 is critical

    double min = 0;
    double max = 0;
    Point direction{0, 1};  // in body1's frame
    double phase = 0;
    double rate = 0;
    double ratio = 1;
    double maxForce = infinity;  // of a motor
};

// A handle to a joint, made by Space::AddConstraint. An empty handle, or one whose space has gone, does nothing.
class Constraint {
public:
    Constraint() = default;
    explicit Constraint(std::shared_ptr<ConstraintRecord> record) : record(std::move(record)) {}

    explicit operator bool() const;
    friend bool operator==(const Constraint&, const Constraint&) = default;

    bool IsInSpace() const;

    const ConstraintDef& Def() const;
    ConstraintKind Kind() const { return Def().kind; }
    const Body& Body1() const { return Def().body1; }
    const Body& Body2() const { return Def().body2; }
    Point WorldAnchor1() const { return Body1().LocalToWorld(Def().anchor1); }
    Point WorldAnchor2() const { return Body2().LocalToWorld(Def().anchor2); }

    // Changes min and max of an angle, distance or line constraint.
    void SetRange(double min, double max) const;

private:
    friend struct RecordAccess;

    std::shared_ptr<ConstraintRecord> record;
};

}  // namespace quendral
