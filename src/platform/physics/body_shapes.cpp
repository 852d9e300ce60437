// A body's shapes, and the mass that they give it.
#include "platform/physics/body.h"
#include "platform/physics/contour.h"
#include "platform/physics/records.h"

namespace quendral {
namespace {

// Box2D aborts on corners closer than about 0.15 units, and cannot collide polygons thinner than that.
constexpr double minFeatureSize = 0.2;

// Mass, centre and the inertia about that centre. EffectiveMass gives it out only for a dynamic
// body.
constexpr MassData massOfWeightlessBody{0.1, {}, 10};
constexpr double minMass = 1e-9;

// Box2D takes the inertia about the origin and subtracts the centre's share in floats; what is left must stay above 0.
constexpr double minInertiaShare = 1e-5;

// Clockwise, without the corners that all but repeat the one before. Empty when less than a triangle is left.
Corners CleanContour(std::span<const Point> contour) {
    Corners corners;
    corners.reserve(contour.size());
    for (Point corner : contour) {
        // One refused corner empties the whole contour, and the callers then add nothing.
        if (!Accept(corner, maxShapeExtent, "corner")) return {};
        // The gap is measured from the last corner kept, not the last one read: of x = 0, 0.1 and
        // 0.25 the second is dropped and the third stays.
        if (corners.empty() || (corner - corners.back()).Length() >= minFeatureSize) corners.push_back(corner);
    }
    while (corners.size() > 1 && (corners.back() - corners.front()).Length() < minFeatureSize) corners.pop_back();
    if (corners.size() < 3) return {};
    // Cross products inside the contour are positive from here on. The depth test, the normals in
    // EnginePolygon and the outline's loop depend on this winding.
    if (!IsClockwise(corners)) std::ranges::reverse(corners);
    return corners;
}

// Every corner must lie behind every edge, and some corner well behind it.
bool IsConvexAndThick(std::span<const Point> corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point edge = corners[(i + 1) % corners.size()] - corners[i];
        double thickness = 0;
        for (Point corner : corners) {
            const double depth = Cross(edge, corner - corners[i]);
            if (depth < 0) return false;
            // The cross product over the edge's length is the distance from the edge. Corners (0,
            // 0), (10, 0) and (5, 0.1) give 1 / 10 = 0.1 for the first edge, so that triangle is
            // refused. CleanContour has already ruled out edges of length 0.
            thickness = std::max(thickness, depth / edge.Length());
        }
        if (thickness < minFeatureSize) return false;
    }
    return !corners.empty();
}

// BuildFixture reads the definition and the body, so both are set before it. MassChanged comes
// last, because ShapeMass must find the new shape in the list.
PhysShape AddShape(BodyRecord& body, ShapeGeometry geometry, const ShapeDef& def) {
    auto shape = std::allocate_shared<ShapeRecord>(RecyclingAllocator<ShapeRecord>(), std::move(geometry));
    shape->def = def;
    shape->body = &body;
    shape->serial = body.space->nextSerial++;
    shape->BuildFixture();
    body.shapes.emplace_back(shape);
    body.MassChanged();
    return body.shapes.back();
}

// Each inertia is about its own centre of mass, so the distance between them adds a share. Two
// masses of 1 that lie 10 apart give a centre midway and 1 x 1 / 2 x 100 = 50 of extra inertia.
// The early return keeps two empty masses from dividing by 0.
MassData Combined(const MassData& a, const MassData& b) {
    if (a.mass == 0) return b;
    const double mass = a.mass + b.mass;
    const Point apart = b.centre - a.centre;
    return {mass, a.centre + apart * (b.mass / mass),
            a.inertia + b.inertia + a.mass * b.mass / mass * Dot(apart, apart)};
}

}  // namespace

// Worked out on demand and kept until MassChanged drops it, so the reference is good only until
// then. Sensors weigh only when the body has no other shapes.
const MassData& BodyRecord::ShapeMass() {
    if (!shapeMass) {
        const bool onlySensors = std::ranges::all_of(shapes, &PhysShape::IsSensor);
        MassData total;
        for (const PhysShape& shape : shapes) {
            if (onlySensors || !shape.IsSensor()) total = Combined(total, Live(shape)->ComputeMass());
        }
        shapeMass = total.mass >= minMass ? total : MassData();
    }
    return *shapeMass;
}

MassData BodyRecord::EffectiveMass() {
    return ShapeMass().mass == 0 && engine->GetType() == b2_dynamicBody ? massOfWeightlessBody : ShapeMass();
}

// A mass of 2 centred 1000 units from the origin has a centre's share of 2,000,000, so its own
// inertia is raised to at least 20 before the two are added.
void BodyRecord::MassChanged() {
    shapeMass.reset();
    // The kept mass is dropped for a body of any type, but Box2D takes mass data only for dynamic
    // ones.
    if (engine->GetType() != b2_dynamicBody) return;
    const MassData data = EffectiveMass();
    const double centreShare = data.mass * Dot(data.centre, data.centre);
    const double inertia = std::max(data.inertia, centreShare * minInertiaShare) + centreShare;
    const b2MassData engineData{static_cast<float>(data.mass), ToMetres(data.centre), ToSquareMetres(inertia)};
    engine->SetMassData(&engineData);
}

PhysShape Body::AddCircle(Point centre, double radius, const ShapeDef& def) const {
    if (!*this || !Accept(centre, maxShapeExtent, "circle centre") || !Accept(radius, maxShapeExtent, "radius"))
        return {};
    if (radius < minRadius) return {};
    return AddShape(*record, {.kind = ShapeKind::Circle, .centre = centre, .radius = radius}, def);
}

PhysShape Body::AddPolygon(std::span<const Point> convexCorners, const ShapeDef& def) const {
    Corners corners = CleanContour(convexCorners);
    if (!*this || corners.size() > b2_maxPolygonVertices || !IsConvexAndThick(corners)) return {};
    return AddShape(*record, {.kind = ShapeKind::Polygon, .vertices = std::move(corners)}, def);
}

PhysShape Body::AddOutline(std::span<const Point> contour, std::span<const PhysShape> pieces) const {
    Corners corners = CleanContour(contour);
    const bool ownsPieces = std::ranges::all_of(pieces, [this](const auto& piece) { return piece.GetBody() == *this; });
    if (!*this || corners.empty() || pieces.empty() || !ownsPieces) return {};
    // The pieces stay on the body and go on giving it mass, since ComputeMass gives the outline
    // none. The outline takes its material, filter and sensor flag from the first piece.
    for (const PhysShape& piece : pieces) Live(piece)->isBehindOutline = true;
    return AddShape(*record, {.kind = ShapeKind::Outline, .vertices = std::move(corners)}, pieces[0].Def());
}

// A view of the body's own list, which adding a shape may move.
std::span<const PhysShape> Body::Shapes() const {
    return *this ? record->shapes : std::span<const PhysShape>();
}

bool Body::Contains(Point worldPoint) const {
    return std::ranges::any_of(Shapes(), [worldPoint](const PhysShape& shape) { return shape.Contains(worldPoint); });
}

// Asks for the shapes' own mass, so a weightless dynamic body answers false here while Mass gives
// 0.1.
bool Body::HasMass() const {
    return *this && record->ShapeMass().mass > 0;
}

double Body::Mass() const {
    return *this ? record->EffectiveMass().mass : 0;
}

double Body::Inertia() const {
    return *this ? record->EffectiveMass().inertia : 0;
}

Point Body::LocalCentreOfMass() const {
    return *this ? record->ShapeMass().centre : Point();
}

void Body::Align() const {
    if (!HasMass()) return;
    // A copy, taken before the shapes move. With the body unrotated at (100, 50) and its centre of
    // mass at (10, 0), a corner at (10, 0) becomes (0, 0) and the body goes to (110, 50), so the
    // corner stays put in the world.
    const Point shift = LocalCentreOfMass();
    for (const PhysShape& handle : record->shapes) {
        ShapeRecord& shape = *Live(handle);
        shape.centre -= shift;
        for (Point& vertex : shape.vertices) vertex -= shift;
        shape.BuildFixture();
    }
    record->MassChanged();
    // LocalToWorld still uses the old position here, which is what turns the shift into the new
    // one.
    SetPosition(LocalToWorld(shift));
}

}  // namespace quendral
