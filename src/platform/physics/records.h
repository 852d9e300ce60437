// What the physics handles point to. Private to this folder: it is the only header that shows Box2D.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/recycling_allocator.h"
#include "platform/physics/space.h"

namespace quendral {

// Box2D is tuned for metres. Masses and angles need no conversion.
inline constexpr double unitsPerMetre = 30;

// Debian builds Box2D with assertions that abort, so no number beyond these may reach it.
inline constexpr double maxShapeExtent = 1e5;  // farther out, floats would merge neighbouring corners
inline constexpr double maxPosition = 1e7;
inline constexpr double maxSpeed = 1e9;
inline constexpr double minRadius = 0.1;

inline float ToMetres(double units) {
    return static_cast<float>(units / unitsPerMetre);
}
inline b2Vec2 ToMetres(Point units) {
    return {ToMetres(units.x), ToMetres(units.y)};
}
inline Point ToUnits(b2Vec2 metres) {
    return {metres.x * unitsPerMetre, metres.y * unitsPerMetre};
}

// For inertias and torques, which go by the square of the length.
inline float ToSquareMetres(double squareUnits) {
    return static_cast<float>(squareUnits / (unitsPerMetre * unitsPerMetre));
}

// Whether the value lies within the limit either way. If not, the log says once that such a `what` was refused.
bool Accept(double value, double limit, std::string_view what);
bool Accept(Point value, double limit, std::string_view what);

struct MassData {
    double mass = 0;
    Point centre;
    double inertia = 0;  // about the centre
};

// A shape's corners, from the blocks that the physics records come from.
using Corners = std::vector<Point, RecyclingAllocator<Point>>;

struct ShapeGeometry {
    ShapeKind kind = ShapeKind::Polygon;
    Corners vertices;
    Point centre;
    double radius = 0;
};

struct ShapeRecord : ShapeGeometry, std::enable_shared_from_this<ShapeRecord> {
    explicit ShapeRecord(ShapeGeometry geometry) : ShapeGeometry(std::move(geometry)) {}

    BodyRecord* body = nullptr;  // null once the body has gone
    b2Fixture* fixture = nullptr;
    std::uint64_t serial = 0;
    ShapeDef def;
    bool isBehindOutline = false;

    static ShapeRecord& Of(b2Fixture& fixture) {
        return *reinterpret_cast<ShapeRecord*>(fixture.GetUserData().pointer);
    }

    // Replaces the engine's fixture. That clears the body's mass, so BodyRecord::MassChanged must follow.
    void BuildFixture();
    MassData ComputeMass() const;
};

struct BodyRecord : std::enable_shared_from_this<BodyRecord> {
    BodyRecord(SpaceRecord& space, BodyType type);
    ~BodyRecord();
    BodyRecord(const BodyRecord&) = delete;
    BodyRecord& operator=(const BodyRecord&) = delete;

    static BodyRecord& Of(b2Body& body) { return *reinterpret_cast<BodyRecord*>(body.GetUserData().pointer); }

    // Makes every handle to the body and its shapes inert.
    void Detach();

    // Mass is worked out here and not by Box2D, which has none for static bodies and aborts on some small shapes.
    const MassData& ShapeMass();
    MassData EffectiveMass();
    void MassChanged();

    SpaceRecord* space;  // null once the space has gone
    b2Body* engine;
    std::uint64_t serial;
    std::vector<PhysShape, RecyclingAllocator<PhysShape>> shapes;
    std::optional<MassData> shapeMass;
    bool isBullet = false;
    std::shared_ptr<const void> userData;
    const void* userDataKind = nullptr;  // tells the type of the user data

    // The values last set. They are given back in place of the engine's floats for as long as those are unchanged, so
    // that a body placed at 100 is not found at 99.999998.
    Point setPosition;
    Point setVelocity;
    double setRotation = 0;
    double setAngularVelocity = 0;
};

struct ConstraintRecord {
    // Both make or destroy the engine's joint, and keep the space's list.
    void Enter(SpaceRecord& space, const Constraint& handle);
    void Leave(SpaceRecord& space, const Constraint& handle);

    void ApplyRange();
    void BeforeStep(double seconds);

    ConstraintDef def;
    b2Joint* joint = nullptr;  // motors and angle limits have none of their own
    bool inSpace = false;
    bool ridesOnPivot = false;  // a motor or angle limit that the pivot between its bodies carries out
};

struct SpaceRecord : private b2ContactFilter {
    // Two bodies by serial, the older first, and whether they overlap as sensors or collide.
    using TouchKey = std::tuple<std::uint64_t, std::uint64_t, bool>;

    // Where a kinematic body is due after the step, when that is farther than the engine will move it.
    struct Leap {
        Body body;
        Point position;
        double rotation;
        Point velocity;
        double angularVelocity;
    };

    SpaceRecord();
    ~SpaceRecord() override;

    void NoteLeaps(double seconds);
    void FinishLeaps();
    void CollectContacts();

    b2World world{b2Vec2(0, 0)};
    Point gravity;
    std::uint64_t nextSerial = 0;  // nothing may be ordered by address
    Body worldBody;
    std::vector<Body> bodies;
    std::vector<Constraint> constraints;
    std::vector<Contact> contacts;
    std::vector<TouchKey> touching;  // sorted
    std::vector<TouchKey> touchingBefore;
    std::vector<Leap> leaps;
    std::vector<PhysShape> shapesFound;

private:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};

struct RecordAccess {
    template <typename Handle>
    static auto* Of(const Handle& handle) {
        return handle.record.get();
    }
};

// The handle's record, or nullptr when the handle is inert.
template <typename Handle>
auto* Live(const Handle& handle) {
    return handle ? RecordAccess::Of(handle) : nullptr;
}

}  // namespace quendral
