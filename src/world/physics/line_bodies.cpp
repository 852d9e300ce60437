// Turns level lines into bodies and line objects, by the build kind of their material.
#include <fmt/format.h>

#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/game_objects.h"
#include "platform/physics/contour.h"
#include "world/definitions/poly_materials.h"
#include "world/level/level.h"
#include "world/physics/body_user_data.h"
#include "world/physics/shape_building.h"

namespace quendral {
namespace {

constexpr double stripDepth = 20;

void Report(const EdLine& line, std::string_view fault) {
    Utils::traceerror(fmt::format("ERROR line \"{}\" {}", line.id, fault));
}

GameObj* AddLineObject(bool isStatic, Point position) {
    return isStatic ? GameObjects::AddStaticObj(position.x, position.y, 0)
                    : GameObjects::AddObj(position.x, position.y, 0);
}

// Makes the points relative to their mean, and gives a static body there.
Body CreateCentredBody(std::vector<Point>& points) {
    // Points (0,0), (10,0), (10,20) and (0,20) have the mean (5,10), so the first becomes
    // (-5,-10). The list is changed in place and is local to the body afterwards.
    const Point centre = MeanOf(points);
    for (Point& point : points) point -= centre;
    return PhysicsBase::GetPhysSpace().CreateBody(BodyType::Static, centre);
}

bool CheckPolygon(std::span<const Point> contour) {
    const bool isClockwise = IsClockwise(contour);
    if (isClockwise && IsSimple(contour)) return true;
    Utils::traceerror(isClockwise ? "ERROR poly isn't Simple" : "ERROR poly isn't clockwise");
    const auto text = [](Point point) { return NumberToText(point.x) + " " + NumberToText(point.y); };
    // Reads three points without a check, so the caller must first rule out shorter contours.
    Utils::traceerror(fmt::format("points {}  {}  {}", text(contour[0]), text(contour[1]), text(contour[2])));
    return false;
}

Body BuildPolygon(std::vector<Point>& contour, const ShapeDef& def, bool isFixed) {
    // An empty body tells InitLine that nothing was built.
    if (contour.size() < 3 || !CheckPolygon(contour)) return {};
    const Body body = CreateCentredBody(contour);
    std::vector<PhysShape>& triangles = ReusedShapeLists().pieces;
    AddTriangles(body, contour, def, triangles);
    if (isFixed) AddOutlineIfSolid(body, contour, triangles);
    // The list is shared between builds, so the outline step must be done with it first, and the
    // next polygon must find it empty.
    triangles.clear();
    return body;
}

// Quads under (or, for a negative depth, over) the starts of the segments that run to the right. The last segment
// therefore gets none, which stored levels allow for.
Body BuildStrip(std::span<const Point> points, const ShapeDef& def, double depth) {
    std::vector<Point>& vertices = ReusedShapeLists().strip;
    vertices.clear();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // For x values 0, 10, 20, 30 the starts 0, 10 and 20 are kept, which makes two quads.
        // Segments running left or straight up or down are dropped, and the kept starts on either
        // side of them are joined.
        if (points[i + 1].x > points[i].x) vertices.push_back(points[i]);
    }
    // A line that never runs to the right has no body at all. One kept start still gives a body,
    // but without shapes.
    if (vertices.empty()) return {};

    const Body body = CreateCentredBody(vertices);
    const Point across{0, depth};
    for (size_t i = 0; i + 1 < vertices.size(); ++i) {
        const Point quad[] = {vertices[i], vertices[i + 1], vertices[i + 1] + across, vertices[i] + across};
        body.AddPolygon(quad, def);
    }
    return body;
}

// What is wrong with a line from which nothing can be built, or nullptr.
const char* FindFault(const EdLine& line) {
    const auto isFinite = [](Point point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    // Comes first because InitLine dereferences the material once no fault is found.
    if (line.GetCurrentPolyMaterial() == nullptr) return "names no line material";
    if (line.IsSpline() && line.GetNumPoints() < EdLine::minCurvePoints) return "is a spline of fewer than four points";
    // A single NaN would spread through the mean to every point of the body.
    if (!std::ranges::all_of(line.points, isFinite)) return "has a point that is no number";
    return nullptr;
}

// The line's contour, in the reused list, so that a line of straight segments allocates nothing.
std::vector<Point>& ContourOf(const EdLine& line) {
    // The next call overwrites this list, so the result must be used up before then. Builders may
    // change it freely, as the line's own points are only copied.
    std::vector<Point>& contour = ReusedShapeLists().contour;
    if (line.IsSpline()) {
        contour = line.GetContour();
    } else {
        contour.assign(line.points.begin(), line.points.end());
    }
    return contour;
}

Body BuildBody(const EdLine& line, const PolyMaterial& material, const PhysObj_Material& physicsMaterial) {
    const ShapeDef def = MakeShapeDef(material, physicsMaterial);
    std::vector<Point>& contour = ContourOf(line);
    // Before the test for a simple contour, whose time grows with the square of the corners.
    if (material.initType == "poly" && contour.size() > mostCutCorners) {
        Report(line, fmt::format("has {} corners, more than the {} of a polygon", contour.size(), mostCutCorners));
        return {};
    }
    // The sign of the depth decides the side: a surface has its quads 20 towards positive y, a
    // ceiling 20 towards negative y.
    const Body body = material.initType == "poly"
                          ? BuildPolygon(contour, def, material.fixed)
                          : BuildStrip(contour, def, material.initType == "surface" ? stripDepth : -stripDepth);
    // Only reported: the shapeless body is still returned and later added to the space.
    if (body && body.Shapes().empty()) Report(line, "is too small or thin for any shape");
    // Bodies start out static and can change only after their shapes have given them mass, so this
    // has to follow the building. A body without mass stays static whatever the material says.
    if (!material.fixed && body.HasMass()) body.SetType(BodyType::Dynamic);
    return body;
}

}  // namespace

// A null result does not always mean failure: with makeObject false the body is built and added,
// but there is no object to return.
GameObj* PhysicsBase::InitLine(EdLine& line, bool makeObject) {
    if (line.type != 0) return nullptr;
    if (const char* fault = FindFault(line)) {
        Report(line, fault);
        return nullptr;
    }

    const PolyMaterial& material = *line.GetCurrentPolyMaterial();
    // Such a line gets an object at the origin and no body, even when makeObject is false.
    if (material.initType == "nophysics") {
        GameObj* object = AddLineObject(material.isStaticObj, {});
        object->InitPhysicsLineObject(line);
        return object;
    }
    const bool isPolygon = material.initType == "poly";
    if (!isPolygon && material.initType != "surface" && material.initType != "ceiling") return nullptr;

    const PhysObj_Material& physicsMaterial = Game::GetPhysMaterialByName(material.materialName);
    const Body body = BuildBody(line, material, physicsMaterial);
    if (!body) return nullptr;
    // The shapes are relative to the body's position, so the line keeps that position as its
    // centre.
    line.centrex = body.Position().x;
    line.centrey = body.Position().y;

    GameObj* object = nullptr;
    if (makeObject) {
        // Only polygons can become static objects; strips go through AddObj even if their material
        // is marked static.
        object = AddLineObject(isPolygon && material.isStaticObj, body.Position());
        object->InitPhysicsLineObject_Phys(line, body);
        body.SetUserData(PhysObj_BodyUserData{.gameObjectIndex = object->listIndex, .gameObject = object});
    } else {
        // Without an owner to record, the body carries its own copy of the physics material.
        body.SetUserData(physicsMaterial.Clone());
    }
    // Added last, when shapes, body type and user data are all in place.
    current_space.Add(body);
    return object;
}

void PhysicsBase::InitNonStaticLines(Level* level, bool makeObject) {
    if (level == nullptr) return;
    for (const auto& line : level->lines) {
        const PolyMaterial* material = line->GetCurrentPolyMaterial();
        // A line without a material is passed on as well, so that InitLine can report it.
        if (material == nullptr || !material->isStaticObj) InitLine(*line, makeObject);
    }
}

void PhysicsBase::InitLines(Level* level, bool makeObject) {
    if (level == nullptr) return;
    for (const auto& line : level->lines) InitLine(*line, makeObject);
}

}  // namespace quendral
