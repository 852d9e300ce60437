#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/core/geometry.h"
#include "platform/physics/body.h"
#include "platform/physics/constraint.h"
#include "platform/physics/contact.h"
#include "platform/physics/phys_shape.h"

namespace quendral {

struct SpaceRecord;

struct RayHit {
    PhysShape shape;
    double distance = 0;
    Point position;
    Point normal;
};

// A handle to a physics world, which lives until its last handle goes. An empty handle does nothing and finds nothing.
// The same calls in the same order give the same results, bit for bit. Nothing sleeps, and there is no drag.
class Space {
public:
    Space() = default;
    static Space Create(Point gravity);

    explicit operator bool() const { return record != nullptr; }
    friend bool operator==(const Space&, const Space&) = default;

    Point Gravity() const;
    void SetGravity(Point gravity) const;
    double WorldLinearDrag() const { return 0; }

    // Static, without shapes, at the origin, and not among Bodies().
    Body WorldBody() const;

    // The new body takes part once it is added.
    Body CreateBody(BodyType type, Point position, double rotation = 0) const;

    // Makes room, on this thread and in this space's list, for so many bodies, shapes and shape corners and more
    // besides for what play adds, so that building and adding them takes nothing from the heap. Room left from before
    // counts.
    void ReserveRecords(size_t bodies, size_t shapes, size_t corners) const;

    // Adding or removing twice is harmless, and so is passing what belongs to another space.
    void Add(const Body& body) const;
    void Remove(const Body& body) const;
    void Add(const Constraint& constraint) const;
    void Remove(const Constraint& constraint) const;

    // Makes and adds. Logs and gives an empty handle for bad numbers, or unless there are two bodies of this space.
    Constraint AddConstraint(const ConstraintDef& def) const;
    Constraint AddPivot(const Body& body1, const Body& body2, Point worldPoint, bool collideJoined) const;

    // In the order of their adding.
    std::span<const Body> Bodies() const;
    std::span<const Constraint> Constraints() const;
    int AwakeBodyCount() const;  // all but the static ones

    void Step(double seconds, int velocityIterations, int positionIterations) const;
    // Pairs up the shapes added since the last step, as the next step would, so that a level's start rather than its
    // first step bears the cost of finding what may touch. The next step's results stay the same, bit for bit, as long
    // as nothing is added or moved between.
    void PairNewShapes() const;

    // What touched in the last step; good until the next. Bodies may be changed, added and removed while it is walked.
    std::span<const Contact> Contacts() const;

    // Whatever their filters, sensors included, oldest first; good until the next call.
    std::span<const PhysShape> ShapesUnderPoint(Point point) const;

    // The nearest shape that would collide with the filter. Shapes that contain the origin are not hit.
    std::optional<RayHit> RayCast(Point origin, Point direction, double maxDistance,
                                  const InteractionFilter& filter) const;

private:
    std::shared_ptr<SpaceRecord> record;
};

}  // namespace quendral
