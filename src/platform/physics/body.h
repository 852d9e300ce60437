#pragma once

#include <memory>
#include <span>

#include "platform/core/geometry.h"
#include "platform/core/recycling_allocator.h"
#include "platform/physics/phys_shape.h"

namespace quendral {

struct BodyRecord;

enum class BodyType { Static, Dynamic, Kinematic };

// A handle to a rigid body, made by Space::CreateBody. Lengths are design units, angles radians (never wrapped) and
// speeds per second. An empty handle, or one whose space has gone, does nothing and answers 0. A number that is not
// finite, or absurdly large, is logged and changes nothing.
class Body {
public:
    Body() = default;
    explicit Body(std::shared_ptr<BodyRecord> record) : record(std::move(record)) {}

    explicit operator bool() const;
    friend bool operator==(const Body&, const Body&) = default;

    bool IsInSpace() const;

    BodyType Type() const;
    void SetType(BodyType type) const;
    bool IsDynamic() const { return Type() == BodyType::Dynamic; }
    bool IsStatic() const { return Type() == BodyType::Static; }

    Point Position() const;
    void SetPosition(Point position) const;
    double Rotation() const;
    void SetRotation(double radians) const;

    // A static body takes no velocity.
    Point Velocity() const;
    void SetVelocity(Point velocity) const;
    double AngularVelocity() const;
    void SetAngularVelocity(double radiansPerSecond) const;

    // These act on dynamic bodies only: the velocity changes by the impulse over the mass, or over the inertia.
    void ApplyImpulse(Point impulse) const;
    void ApplyImpulse(Point impulse, Point worldPoint) const;
    void ApplyAngularImpulse(double impulse) const;

    // A dynamic body whose shapes weigh nothing has a small fixed mass and inertia.
    bool HasMass() const;
    double Mass() const;
    double Inertia() const;
    Point LocalCentreOfMass() const;

    // Moves the origin to the centre of mass, leaving the shapes where they are in the world.
    void Align() const;

    void SetGravityScale(double scale) const;

    // Only kept: continuous collision detection is off for the whole space.
    bool IsBullet() const;
    void SetBullet(bool isBullet) const;

    Point LocalToWorld(Point localPoint) const;
    Point WorldToLocal(Point worldPoint) const;

    // Points are in the body's frame, in either winding. Geometry too small or thin to collide gives an empty handle.
    PhysShape AddCircle(Point centre, double radius, const ShapeDef& def) const;
    PhysShape AddPolygon(std::span<const Point> convexCorners, const ShapeDef& def) const;

    // The border of a simple polygon whose pieces the body already has. While the body is not dynamic, other polygons
    // collide with this border and not with the pieces, so they cannot snag on the seams.
    PhysShape AddOutline(std::span<const Point> contour, std::span<const PhysShape> pieces) const;

    // In the order of their adding.
    std::span<const PhysShape> Shapes() const;
    bool Contains(Point worldPoint) const;

    // The impulse that contacts with the other body gave this one in the last step.
    Point ImpulseFrom(const Body& other) const;

    // How hard the last step's contacts squeezed the body from opposite sides: 0 when pushed freely, far above 1000
    // when pinned.
    double CrushFactor() const;

    // What the owner hangs on the body, asked for by its type: null for another type or none. Its memory is recycled
    // with the body's.
    template <typename T>
    const T* UserData() const {
        return static_cast<const T*>(UserData(&userDataKind<T>));
    }
    template <typename T>
    void SetUserData(T data) const {
        if (*this) SetUserData(std::allocate_shared<T>(RecyclingAllocator<T>(), std::move(data)), &userDataKind<T>);
    }

private:
    friend struct RecordAccess;

    // Only the address counts: one for each type.
    template <typename T>
    static constexpr char userDataKind = 0;

    const void* UserData(const void* kind) const;
    void SetUserData(std::shared_ptr<const void> data, const void* kind) const;

    std::shared_ptr<BodyRecord> record;
};

}  // namespace quendral
