/*
 * Runs a physics world on top of Box2D for the callers that hold handles to it. Callers work in
 * units and the engine in metres, so numbers are checked against limits and converted on the way
 * in, and results are converted back. A step readies the constraints, takes over kinematic bodies
 * that move too far for the engine, advances the world, copies what touches into a list of its
 * own, and then places those bodies where they were due. Point and ray queries go to the engine,
 * which calls back with fixtures that become shape handles. Serials rather than addresses settle
 * order, so that runs can be repeated.
 */
#include "platform/physics/space.h"

#include <functional>

#include "platform/core/log.h"
#include "platform/physics/records.h"

namespace quendral {
namespace {

constexpr double maxGravity = 1e6;
constexpr double maxJointSetting = 1e4;  // of a frequency, damping, rate or ratio

// Enough that a step in a busy level need not allocate.
constexpr size_t reservedContacts = 256;
constexpr size_t reservedShapes = 32;

// What a shared record takes beside the record itself, and the user data that a body may carry.
constexpr size_t sharedRecordOverhead = 32;
constexpr size_t userDataBytes = 64;
constexpr size_t spareBodies = 64;

bool Owns(const SpaceRecord* space, const Body& body) {
    return body && Live(body)->space == space;
}

// The reciprocal of the direction's length turns a zero or tiny direction into a huge number,
// which the limit then refuses: a length of 1e-8 gives 1e8, beyond 1e7. The force has no ceiling
// but infinity. Spring settings are looked at only for a soft joint.
bool HasSoundNumbers(const ConstraintDef& def) {
    return Accept(def.anchor1, maxPosition, "joint anchor") && Accept(def.anchor2, maxPosition, "joint anchor") &&
           Accept({def.min, def.max}, maxPosition, "joint range") && Accept(def.phase, maxPosition, "weld angle") &&
           Accept({def.rate, def.ratio}, maxJointSetting, "motor rate or ratio") &&
           Accept(def.maxForce, infinity, "motor force") &&
           Accept(1 / def.direction.Length(), maxPosition, "joint direction") &&
           Accept(def.direction, maxPosition, "joint direction") &&
           (!def.soft || Accept({def.frequency, def.damping}, maxJointSetting, "spring setting"));
}

// An outline stands in for its pieces against polygons. Circles keep to the pieces, as a loop is hollow and small ones
// would slip inside. Two loops cannot collide, so a dynamic body does without its own.
bool OutlineAllows(const ShapeRecord& shape, const ShapeRecord& other) {
    // This one condition both lets the outline in and keeps the pieces behind it out, so a pair is
    // not handled twice. A static loop meets a solid box with its outline alone, and a circle or a
    // sensor with its pieces alone.
    const bool usesOutline = other.kind == ShapeKind::Polygon && !shape.def.isSensor && !other.def.isSensor &&
                             shape.body->engine->GetType() != b2_dynamicBody;
    if (shape.kind == ShapeKind::Outline) return usesOutline;
    return !(shape.isBehindOutline && usesOutline);
}

// The fixture holds a bare pointer to its record. The handle made here shares ownership, so the
// record outlasts the fixture for as long as somebody keeps the handle.
PhysShape HandleOf(b2Fixture* fixture) {
    return PhysShape(ShapeRecord::Of(*fixture).shared_from_this());
}

// Copies the touch out of the engine, which may destroy its own contact as soon as a body is
// changed or removed.
Contact CopyOf(b2Contact& touch) {
    Contact contact;
    contact.shape1 = HandleOf(touch.GetFixtureA());
    contact.shape2 = HandleOf(touch.GetFixtureB());
    contact.body1 = contact.shape1.GetBody();
    contact.body2 = contact.shape2.GetBody();
    contact.isSensor = contact.shape1.IsSensor() || contact.shape2.IsSensor();
    // Box2D works out no manifold for sensors, so position, normal and impulse keep their
    // defaults.
    if (contact.isSensor) return contact;

    b2WorldManifold manifold;
    touch.GetWorldManifold(&manifold);
    contact.position = ToUnits(manifold.points[0]);
    contact.normal = {manifold.normal.x, manifold.normal.y};
    // Masses are the same on both sides and only lengths scale, so an impulse of 2 in the engine
    // counts as 60 here. The points' impulses are summed, while the position above is that of the
    // first point.
    for (int i = 0; i < touch.GetManifold()->pointCount; ++i) {
        contact.impulse += touch.GetManifold()->points[i].normalImpulse * unitsPerMetre;
    }
    return contact;
}

struct PointQuery : b2QueryCallback {
    PointQuery(b2Vec2 point, std::vector<PhysShape>& found) : point(point), found(found) {}

    bool ReportFixture(b2Fixture* fixture) override {
        // The engine offers fixtures whose bounding boxes, which it pads, reach the point, so the
        // exact test is still needed. Returning true keeps the search going.
        if (fixture->TestPoint(point)) found.push_back(HandleOf(fixture));
        return true;
    }

    b2Vec2 point;
    std::vector<PhysShape>& found;
};

struct RayQuery : b2RayCastCallback {
    // Box2D takes -1 as an order to pass over this fixture and leave the ray's length as it is.
    static constexpr float ignoreShape = -1;

    RayQuery(const InteractionFilter& filter, double length) : filter(filter), length(length) {}

    // Answering with the fraction shortens the ray, so the last hit reported is the nearest.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        const ShapeRecord& shape = ShapeRecord::Of(*fixture);
        if (shape.kind == ShapeKind::Outline || !filter.ShouldCollide(shape.def.filter)) return ignoreShape;
        // The fraction refers to the whole ray even after earlier hits have shortened it, so 0.25
        // of a ray of 400 is a distance of 100.
        nearest = {HandleOf(fixture), fraction * length, ToUnits(point), {normal.x, normal.y}};
        return fraction;
    }

    InteractionFilter filter;
    double length;
    std::optional<RayHit> nearest;
};

}  // namespace

// With continuous physics off, Box2D makes no time-of-impact pass after a step. The world body is
// enabled here by hand, because it does not go through Space::Add and so stays out of the list of
// bodies.
SpaceRecord::SpaceRecord() {
    world.SetContinuousPhysics(false);
    world.SetAllowSleeping(false);
    world.SetContactFilter(this);
    worldBody = Body(std::allocate_shared<BodyRecord>(RecyclingAllocator<BodyRecord>(), *this, BodyType::Static));
    Live(worldBody)->engine->SetEnabled(true);
    contacts.reserve(reservedContacts);
    touching.reserve(reservedContacts);
    touchingBefore.reserve(reservedContacts);
    shapesFound.reserve(reservedShapes);
}

// Walks the engine's list rather than `bodies`, so that bodies which were created but not added
// are detached too. This has to happen while the world still exists, and the loop relies on Detach
// leaving the engine's body in place, as it reads the next one from it afterwards.
SpaceRecord::~SpaceRecord() {
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) BodyRecord::Of(*body).Detach();
}

// Box2D asks this when it pairs two fixtures and again after a refilter, not at each step, so a
// change to a filter takes effect on an existing pair only once the fixture is refiltered. The
// outline rule is not symmetric and is therefore asked both ways round.
bool SpaceRecord::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const ShapeRecord& a = ShapeRecord::Of(*fixtureA);
    const ShapeRecord& b = ShapeRecord::Of(*fixtureB);
    if (!OutlineAllows(a, b) || !OutlineAllows(b, a)) return false;
    return a.def.isSensor || b.def.isSensor ? a.def.filter.ShouldSense(b.def.filter)
                                            : a.def.filter.ShouldCollide(b.def.filter);
}

void SpaceRecord::NoteLeaps(double seconds) {
    for (const Body& body : bodies) {
        if (body.Type() != BodyType::Kinematic) continue;
        const Point move = body.Velocity() * seconds;
        const double turn = body.AngularVelocity() * seconds;
        // Box2D cuts a body's motion short at these limits per step. With its usual 2 metres,
        // which are 60 units, a body at 6000 units a second due to move 100 in a sixtieth of a
        // second becomes a leap.
        if (ToMetres(move.Length()) > b2_maxTranslation || std::abs(turn) > b2_maxRotation) {
            // The velocities must be saved before they are zeroed below, since FinishLeaps gives
            // them back.
            leaps.push_back(
                {body, body.Position() + move, body.Rotation() + turn, body.Velocity(), body.AngularVelocity()});
            // Or whatever it touches would be flung away.
            body.SetVelocity({});
            body.SetAngularVelocity(0);
        }
    }
}

void SpaceRecord::FinishLeaps() {
    for (const Leap& leap : leaps) {
        leap.body.SetPosition(leap.position);
        leap.body.SetRotation(leap.rotation);
        leap.body.SetVelocity(leap.velocity);
        leap.body.SetAngularVelocity(leap.angularVelocity);
    }
    leaps.clear();
}

// Swapping keeps the storage of both lists for reuse. What was `touching` is already sorted from
// the step before, as the binary search requires.
void SpaceRecord::CollectContacts() {
    contacts.clear();
    touchingBefore.swap(touching);
    touching.clear();
    for (b2Contact* touch = world.GetContactList(); touch != nullptr; touch = touch->GetNext()) {
        if (!touch->IsTouching()) continue;
        Contact& contact = contacts.emplace_back(CopyOf(*touch));
        // The key names bodies, not shapes: if bodies 7 and 3 collide, it is (3, 7, false)
        // whichever shapes meet. A touch that moves on to another shape of the same body thus
        // still counts as ongoing.
        const auto [older, newer] = std::minmax(Live(contact.body1)->serial, Live(contact.body2)->serial);
        touching.emplace_back(older, newer, contact.isSensor);
        contact.isOngoing = std::ranges::binary_search(touchingBefore, touching.back());
    }
    // Sorting waits until the end because the loop reads the newest key from the back.
    std::ranges::sort(touching);
}

Space Space::Create(Point gravity) {
    Space space;
    space.record = std::make_shared<SpaceRecord>();
    space.SetGravity(gravity);
    return space;
}

Point Space::Gravity() const {
    return record ? record->gravity : Point();
}

void Space::SetGravity(Point gravity) const {
    if (!record || !Accept(gravity, maxGravity, "gravity")) return;
    record->gravity = gravity;
    record->world.SetGravity(ToMetres(gravity));
}

Body Space::WorldBody() const {
    return record ? record->worldBody : Body();
}

// The engine's body exists from here on, but it stays disabled and unlisted until Add.
Body Space::CreateBody(BodyType type, Point position, double rotation) const {
    if (!record) return {};
    Body body(std::allocate_shared<BodyRecord>(RecyclingAllocator<BodyRecord>(), *record, type));
    body.SetPosition(position);
    body.SetRotation(rotation);
    return body;
}

void Space::ReserveRecords(size_t bodies, size_t shapes, size_t corners) const {
    if (record) record->bodies.reserve(bodies + bodies / 2 + spareBodies);
    // A body's list of shapes grows by doubling, and the lists that it outgrows are kept for other bodies.
    const size_t bodyBytes = sizeof(BodyRecord) + sharedRecordOverhead + userDataBytes;
    // The two handles for each shape pay for a body's current list and the smaller ones it has
    // outgrown.
    const size_t shapeBytes = sizeof(ShapeRecord) + sharedRecordOverhead + 2 * sizeof(PhysShape);
    const size_t bytes = bodies * bodyBytes + shapes * shapeBytes + corners * sizeof(Point);
    constexpr size_t spare = 64 << 10;
    // Half as much again and 64 KiB are added on top. The list of bodies has its own margin: 100
    // bodies get room for 100 + 50 + 64 = 214.
    recycling::Reserve(bytes + bytes / 2 + spare);
}

void Space::Add(const Body& body) const {
    if (!Owns(record.get(), body) || body.IsInSpace()) return;
    Live(body)->engine->SetEnabled(true);
    record->bodies.push_back(body);
}

void Space::Remove(const Body& body) const {
    if (!Owns(record.get(), body) || !body.IsInSpace() || body == record->worldBody) return;
    Live(body)->engine->SetEnabled(false);
    // The erase needs a listed body, which the IsInSpace check has to vouch for. The argument may
    // itself be an entry of this list, so it must not be used after this.
    record->bodies.erase(std::ranges::find(record->bodies, body));
}

void Space::Add(const Constraint& constraint) const {
    if (Owns(record.get(), constraint.Body1()) && !constraint.IsInSpace()) Live(constraint)->Enter(*record, constraint);
}

void Space::Remove(const Constraint& constraint) const {
    if (!Owns(record.get(), constraint.Body1()) || !constraint.IsInSpace()) return;
    const Constraint kept = constraint;  // the argument may be an entry of the list that is about to change
    Live(kept)->Leave(*record, kept);
}

Constraint Space::AddConstraint(const ConstraintDef& def) const {
    if (!record || def.kind == ConstraintKind::None || !HasSoundNumbers(def)) return {};
    if (!Owns(record.get(), def.body1) || !Owns(record.get(), def.body2) || def.body1 == def.body2) {
        Log::ErrorOnce("physics: refused a joint that does not join two bodies of the space");
        return {};
    }
    auto made = std::make_shared<ConstraintRecord>(def);
    // Signs are put right on the record's copy: a frequency of -2 becomes 2, while negative
    // damping or force becomes 0.
    made->def.damping = std::max(def.damping, 0.0);
    made->def.frequency = std::abs(def.frequency);
    made->def.maxForce = std::max(def.maxForce, 0.0);
    Constraint constraint(std::move(made));
    constraint.SetRange(def.min, def.max);
    Add(constraint);
    return constraint;
}

Constraint Space::AddPivot(const Body& body1, const Body& body2, Point worldPoint, bool collideJoined) const {
    // The point is fixed in each body's own frame as the bodies stand now, so place them before
    // joining them.
    return AddConstraint({ConstraintKind::Pivot, body1, body2, body1.WorldToLocal(worldPoint),
                          body2.WorldToLocal(worldPoint), collideJoined});
}

std::span<const Body> Space::Bodies() const {
    return record ? record->bodies : std::span<const Body>();
}

std::span<const Constraint> Space::Constraints() const {
    return record ? record->constraints : std::span<const Constraint>();
}

int Space::AwakeBodyCount() const {
    return static_cast<int>(std::ranges::count_if(Bodies(), std::not_fn(&Body::IsStatic)));
}

void Space::Step(double seconds, int velocityIterations, int positionIterations) const {
    // A step that is refused, being zero, negative or longer than a second, leaves the contacts of
    // the last one in place.
    if (!record || !Accept(seconds, 1, "step") || seconds <= 0) return;
    for (const Constraint& constraint : record->constraints) Live(constraint)->BeforeStep(seconds);
    record->NoteLeaps(seconds);
    record->world.Step(static_cast<float>(seconds), velocityIterations, positionIterations);
    // Contacts are gathered before the leaps are finished, so they describe the poses that the
    // engine worked with.
    record->CollectContacts();
    record->FinishLeaps();
}

void Space::PairNewShapes() const {
    // The world hands out its contact manager read-only; the manager itself is no constant, and this is what a step
    // first does with it.
    if (record) const_cast<b2ContactManager&>(record->world.GetContactManager()).FindNewContacts();
}

std::span<const Contact> Space::Contacts() const {
    return record ? record->contacts : std::span<const Contact>();
}

std::span<const PhysShape> Space::ShapesUnderPoint(Point point) const {
    if (!record || !Accept(point, maxPosition, "point")) return {};
    record->shapesFound.clear();
    PointQuery query(ToMetres(point), record->shapesFound);
    record->world.QueryAABB(&query, {query.point, query.point});
    // The engine reports in the order of its search tree, which says nothing of age.
    std::ranges::sort(record->shapesFound, {}, [](const PhysShape& shape) { return Live(shape)->serial; });
    return record->shapesFound;
}

std::optional<RayHit> Space::RayCast(Point origin, Point direction, double maxDistance,
                                     const InteractionFilter& filter) const {
    if (!record || direction == Point() || maxDistance <= 0) return std::nullopt;
    const double length = std::min(maxDistance, maxShapeExtent);
    // The direction may have any length: (3, 4) with a distance of 100 is scaled by 20 to (60,
    // 80).
    const Point end = origin + direction * (length / direction.Length());
    if (!Accept(origin, maxPosition, "ray") || !Accept(end, maxPosition, "ray")) return std::nullopt;
    // Far from the origin, a short ray can shrink to nothing once its ends are floats, and Box2D
    // asserts that a ray has length.
    if ((ToMetres(end) - ToMetres(origin)).Length() < b2_epsilon) return std::nullopt;
    RayQuery query(filter, length);
    record->world.RayCast(&query, ToMetres(origin), ToMetres(end));
    return query.nearest;
}

}  // namespace quendral
