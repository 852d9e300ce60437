/*
 * Implements Body, a handle to a BodyRecord that wraps a Box2D body, and converts between the
 * program's units and metres. On a handle without a record or a space, getters give zero or a like
 * default and setters do nothing. The setters of position, rotation and velocities check the
 * value, remember it in full precision and pass it to Box2D; their getters give the remembered
 * value back as long as Box2D still holds its converted form. Impulses go through the velocity
 * setters, while ImpulseFrom and CrushFactor read the contacts of the space.
 */
#include "platform/physics/body.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/physics/contour.h"
#include "platform/physics/records.h"

namespace quendral {
namespace {

// Turns the impulse of one step into a force.
constexpr double stepsPerSecond = 60;

constexpr double maxGravityScale = 1000;

b2BodyType EngineType(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

// Box2D keeps floats in metres, so a value set as a double would come back slightly changed. Where
// the engine still holds what the set value converts to, that axis has not changed and the exact
// value is returned.
Point Exact(b2Vec2 engineValue, Point lastSet) {
    return {engineValue.x == ToMetres(lastSet.x) ? lastSet.x : ToUnits(engineValue).x,
            engineValue.y == ToMetres(lastSet.y) ? lastSet.y : ToUnits(engineValue).y};
}

double Exact(float engineValue, double lastSet) {
    return engineValue == static_cast<float>(lastSet) ? lastSet : engineValue;
}

// Nothing for a contact between two other bodies.
Point ImpulseOn(const Body& body, const Contact& contact) {
    if (contact.body1 == body) return contact.normal * -contact.impulse;
    return contact.body2 == body ? contact.normal * contact.impulse : Point();
}

}  // namespace

bool Accept(double value, double limit, std::string_view what) {
    // A NaN fails this comparison as well, so it is refused without a test of its own.
    if (std::abs(value) <= limit) return true;
    Log::ErrorOnce(fmt::format("physics: refused a {} that is no number or far too large", what));
    return false;
}

bool Accept(Point value, double limit, std::string_view what) {
    return Accept(value.x, limit, what) && Accept(value.y, limit, what);
}

BodyRecord::BodyRecord(SpaceRecord& space, BodyType type) : space(&space), serial(space.nextSerial++) {
    b2BodyDef def;
    def.type = EngineType(type);
    // The body starts disabled and takes no part in the simulation; IsInSpace reports this flag.
    def.enabled = false;
    // Box2D carries the record's address from here on, so the record must not move.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    engine = space.world.CreateBody(&def);
    MassChanged();
}

BodyRecord::~BodyRecord() {
    if (space != nullptr) space->world.DestroyBody(engine);
    Detach();
}

void BodyRecord::Detach() {
    // The shapes lose their pointer back to this record, which would dangle once it is destroyed.
    // With the space cleared, handles that still hold the record test false.
    for (const PhysShape& shape : shapes) RecordAccess::Of(shape)->body = nullptr;
    shapes.clear();
    space = nullptr;
    engine = nullptr;
}

Body::operator bool() const {
    return record != nullptr && record->space != nullptr;
}

bool Body::IsInSpace() const {
    return *this && record->engine->IsEnabled();
}

BodyType Body::Type() const {
    if (!*this || record->engine->GetType() == b2_staticBody) return BodyType::Static;
    return record->engine->GetType() == b2_dynamicBody ? BodyType::Dynamic : BodyType::Kinematic;
}

void Body::SetType(BodyType type) const {
    if (!*this || type == Type() || *this == record->space->worldBody) return;
    record->engine->SetType(EngineType(type));
    // Box2D recomputes the mass when the type changes, so this comes after the call.
    record->MassChanged();
}

Point Body::Position() const {
    return *this ? Exact(record->engine->GetPosition(), record->setPosition) : Point();
}

void Body::SetPosition(Point position) const {
    if (!*this || !Accept(position, maxPosition, "position")) return;
    record->setPosition = position;
    record->engine->SetTransform(ToMetres(position), record->engine->GetAngle());
}

double Body::Rotation() const {
    return *this ? Exact(record->engine->GetAngle(), record->setRotation) : 0;
}

void Body::SetRotation(double radians) const {
    if (!*this || !Accept(radians, maxPosition, "rotation")) return;
    record->setRotation = radians;
    record->engine->SetTransform(b2Vec2(record->engine->GetPosition()), static_cast<float>(radians));
}

Point Body::Velocity() const {
    return *this ? Exact(record->engine->GetLinearVelocity(), record->setVelocity) : Point();
}

void Body::SetVelocity(Point velocity) const {
    if (!*this || !Accept(velocity, maxSpeed, "velocity")) return;
    record->setVelocity = velocity;
    // Box2D ignores this for a static body, and Velocity then goes on giving zero despite the
    // remembered value.
    record->engine->SetLinearVelocity(ToMetres(velocity));
}

double Body::AngularVelocity() const {
    return *this ? Exact(record->engine->GetAngularVelocity(), record->setAngularVelocity) : 0;
}

void Body::SetAngularVelocity(double radiansPerSecond) const {
    if (!*this || !Accept(radiansPerSecond, maxSpeed, "spin")) return;
    record->setAngularVelocity = radiansPerSecond;
    record->engine->SetAngularVelocity(static_cast<float>(radiansPerSecond));
}

void Body::ApplyImpulse(Point impulse) const {
    // An impulse of 10 on a mass of 2 adds 5 to the velocity. If the sum exceeds maxSpeed on an
    // axis, SetVelocity refuses it and the old velocity stays.
    if (IsDynamic()) SetVelocity(Velocity() + impulse * (1 / Mass()));
}

void Body::ApplyImpulse(Point impulse, Point worldPoint) const {
    ApplyImpulse(impulse);
    // The arm runs from the centre of mass, so an impulse aimed through it adds no spin.
    ApplyAngularImpulse(Cross(worldPoint - LocalToWorld(LocalCentreOfMass()), impulse));
}

void Body::ApplyAngularImpulse(double impulse) const {
    if (IsDynamic()) SetAngularVelocity(AngularVelocity() + impulse / Inertia());
}

void Body::SetGravityScale(double scale) const {
    if (*this && Accept(scale, maxGravityScale, "gravity scale"))
        record->engine->SetGravityScale(static_cast<float>(scale));
}

bool Body::IsBullet() const {
    return *this && record->isBullet;
}

void Body::SetBullet(bool isBullet) const {
    if (*this) record->isBullet = isBullet;
}

Point Body::LocalToWorld(Point localPoint) const {
    return Rotated(localPoint, Rotation()) + Position();
}

Point Body::WorldToLocal(Point worldPoint) const {
    // Undoes LocalToWorld in reverse order: first the shift, then the turn.
    return Rotated(worldPoint - Position(), -Rotation());
}

Point Body::ImpulseFrom(const Body& other) const {
    Point total;
    if (!*this) return total;
    for (const Contact& contact : record->space->contacts) {
        if (contact.body1 == other || contact.body2 == other) total += ImpulseOn(*this, contact);
    }
    return total;
}

double Body::CrushFactor() const {
    if (!IsDynamic()) return 0;
    double sumOfSizes = 0;
    Point sum;
    for (const Contact& contact : record->space->contacts) {
        const Point impulse = ImpulseOn(*this, contact);
        sumOfSizes += impulse.Length();
        sum += impulse;
    }
    // Pushes that cancel out are what counts. Two opposite impulses of 3 on a mass of 2 give (6 -
    // 0) / 2 * 60 = 180, and a single push gives 0.
    return (sumOfSizes - sum.Length()) / Mass() * stepsPerSecond;
}

const void* Body::UserData(const void* kind) const {
    // The kind is a tag compared by address, and a mismatch gives null, so data is not taken for
    // another type. The record keeps its share of the ownership, so the plain pointer may dangle
    // once the data is replaced.
    return *this && record->userDataKind == kind ? record->userData.get() : nullptr;
}

void Body::SetUserData(std::shared_ptr<const void> data, const void* kind) const {
    if (!*this) return;
    record->userData = std::move(data);
    record->userDataKind = kind;
}

}  // namespace quendral
