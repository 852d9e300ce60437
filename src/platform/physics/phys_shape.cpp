/*
 * Turns shape records into Box2D fixtures, works out what they weigh and carries out the calls on
 * shape handles. The record holds the geometry in design units, and the fixture is a copy in
 * metres that BuildFixture makes from it. A setter changes the record first and then refilters or
 * rebuilds the fixture. After a rebuild it calls MassChanged, through which the body gathers
 * ComputeMass from its shapes again. An empty handle changes nothing and reads as default values.
 */
#include "platform/physics/phys_shape.h"

#include "platform/physics/contour.h"
#include "platform/physics/records.h"

namespace quendral {
namespace {

// With mass = density x area alone, the impulses that the game uses would move nothing.
constexpr double areaPerUnitMass = 1000;

// Slower impacts don't bounce, or things that are being pushed would chatter.
constexpr double minBounceSpeed = 100;

constexpr double maxDensity = 1e6;
constexpr double maxFriction = 1e4;
constexpr double maxElasticity = 10;

// The comparison is false for NaN as well as for negative numbers, so both become 0, and infinity
// becomes the maximum.
double Limited(double value, double max) {
    return value > 0 ? std::min(value, max) : 0;
}

// Filled by hand, since b2PolygonShape::Set aborts on corners that it finds too close.
b2PolygonShape EnginePolygon(std::span<const Point> corners, Point centroid) {
    b2PolygonShape polygon;
    // Box2D's corner arrays have a fixed size, and AddPolygon has checked that the corners fit.
    polygon.m_count = Count(corners);
    polygon.m_centroid = ToMetres(centroid);
    for (int i = 0; i < polygon.m_count; ++i) {
        const Point edge = corners[(i + 1) % polygon.m_count] - corners[i];
        polygon.m_vertices[i] = ToMetres(corners[i]);
        // Points outwards for a clockwise contour: the top edge (10, 0) gives (0, -1), which is up
        // on the screen.
        polygon.m_normals[i].Set(static_cast<float>(edge.y / edge.Length()),
                                 static_cast<float>(-edge.x / edge.Length()));
    }
    return polygon;
}

// For a mass of 1 a unit of area. Summed about the first corner, which keeps far-off polygons exact.
MassData PolygonMass(std::span<const Point> corners) {
    // Adds up a fan of triangles around the first corner. A 10 x 10 square has two of area 50,
    // with a centroid at (5, 5) and a second moment of 6666.7 about that corner.
    double area = 0;
    double secondMoment = 0;
    Point firstMoment;
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Point a = corners[i] - corners[0];
        const Point b = corners[i + 1] - corners[0];
        const double triangleArea = Cross(a, b) / 2;
        area += triangleArea;
        firstMoment += (a + b) * (triangleArea / 3);
        secondMoment += triangleArea / 6 * (Dot(a, a) + Dot(a, b) + Dot(b, b));
    }
    const Point centroid = firstMoment * (1 / area);
    // Moves the second moment from the first corner to the centroid. For the 10 x 10 square that
    // is 6666.7 - 100 x 50 = 1666.7.
    return {area, corners[0] + centroid, secondMoment - area * Dot(centroid, centroid)};
}

}  // namespace

// Box2D forbids making or destroying fixtures during its step, so this must not be reached from a
// contact callback. Destroying one makes Box2D reset the body's mass from the fixtures' densities,
// which are left at 0 here, so the caller must follow with MassChanged.
void ShapeRecord::BuildFixture() {
    if (fixture != nullptr) body->engine->DestroyFixture(fixture);

    const auto create = [this](const b2Shape& geometry) {
        b2FixtureDef fixtureDef;
        fixtureDef.shape = &geometry;
        // Leads from the fixture back to this record, which must therefore stay at its address for
        // as long as the fixture exists.
        fixtureDef.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixtureDef.friction = static_cast<float>(Limited(def.material.dynamicFriction, maxFriction));
        fixtureDef.restitution = static_cast<float>(Limited(def.material.elasticity, maxElasticity));
        fixtureDef.restitutionThreshold = ToMetres(minBounceSpeed);
        fixtureDef.isSensor = def.isSensor;
        // Box2D clones the geometry, so the local shapes and the reused corner list may go or
        // change afterwards.
        fixture = body->engine->CreateFixture(&fixtureDef);
    };

    if (kind == ShapeKind::Polygon) {
        create(EnginePolygon(vertices, PolygonMass(vertices).centre));
    } else if (kind == ShapeKind::Circle) {
        b2CircleShape circle;
        circle.m_p = ToMetres(centre);
        circle.m_radius = ToMetres(radius);
        create(circle);
    } else {
        // Kept from outline to outline, so that building one allocates nothing once it has grown.
        thread_local std::vector<b2Vec2> corners;
        corners.clear();
        for (Point vertex : vertices) corners.push_back(ToMetres(vertex));
        b2ChainShape loop;
        // CreateLoop joins the last corner to the first by itself. Its edges collide from one side
        // only, which the clockwise winding makes the outer one.
        loop.CreateLoop(corners.data(), Count(corners));
        create(loop);
    }
}

MassData ShapeRecord::ComputeMass() const {
    // The pieces behind the outline already weigh, and its area would count twice.
    if (kind == ShapeKind::Outline) return {};
    const double circleArea = pi * radius * radius;
    const MassData unit = kind == ShapeKind::Polygon ? PolygonMass(vertices)
                                                     : MassData{circleArea, centre, circleArea * radius * radius / 2};
    const double density = Limited(def.material.density, maxDensity);
    // A circle of radius 10 and density 1 has an area of 314.2, so its mass is 0.314 and its
    // inertia 314.2 x 100 / 2 / 1000 = 15.7.
    return {unit.mass * density / areaPerUnitMass, unit.centre, unit.inertia * density / areaPerUnitMass};
}

PhysShape::operator bool() const {
    return record != nullptr && record->body != nullptr;
}

Body PhysShape::GetBody() const {
    return *this ? Body(record->body->shared_from_this()) : Body();
}

ShapeKind PhysShape::Kind() const {
    return *this ? record->kind : ShapeKind::Polygon;
}

const ShapeDef& PhysShape::Def() const {
    static const ShapeDef none;
    return *this ? record->def : none;
}

void PhysShape::SetFilter(const InteractionFilter& filter) const {
    if (!*this || filter == record->def.filter) return;
    record->def.filter = filter;
    // Makes Box2D ask the filter again about contacts that already exist. The fixture itself is
    // kept.
    record->fixture->Refilter();
}

void PhysShape::SetCollisionMask(int mask) const {
    InteractionFilter filter = Filter();
    filter.collisionMask = mask;
    SetFilter(filter);
}

void PhysShape::SetSensorMask(int mask) const {
    InteractionFilter filter = Filter();
    filter.sensorMask = mask;
    SetFilter(filter);
}

void PhysShape::SetMaterial(const Material& material) const {
    if (!*this || material == record->def.material) return;
    record->def.material = material;
    // Friction and elasticity are copied into the fixture when it is made, and the density counts
    // only through MassChanged.
    record->BuildFixture();
    record->body->MassChanged();
}

double PhysShape::Radius() const {
    return *this ? record->radius : 0;
}

void PhysShape::SetRadius(double radius) const {
    if (!IsCircle() || radius == record->radius || !Accept(radius, maxShapeExtent, "radius")) return;
    // A radius that is too small is raised to the minimum, where AddCircle would refuse it.
    record->radius = std::max(radius, minRadius);
    record->BuildFixture();
    record->body->MassChanged();
}

Point PhysShape::WorldCentre() const {
    return *this ? GetBody().LocalToWorld(record->centre) : Point();
}

std::span<const Point> PhysShape::LocalVertices() const {
    return *this ? record->vertices : std::span<const Point>();
}

// Placed by the body's present position and rotation, so the copy goes stale when the body moves.
// Circles give an empty list.
std::vector<Point> PhysShape::WorldVertices() const {
    const Body body = GetBody();
    std::vector<Point> vertices;
    for (Point vertex : LocalVertices()) vertices.push_back(body.LocalToWorld(vertex));
    return vertices;
}

// An outline contains no point, since a Box2D chain has no inside. Its pieces answer for the area.
bool PhysShape::Contains(Point worldPoint) const {
    return *this && Accept(worldPoint, maxPosition, "point") && record->fixture->TestPoint(ToMetres(worldPoint));
}

}  // namespace quendral
