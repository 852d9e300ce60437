// Turns object definitions into game objects with bodies.
#include <fmt/format.h>

#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/game_objects.h"
#include "platform/core/log.h"
#include "render/graphic_objects.h"
#include "world/definitions/game_layers.h"
#include "world/definitions/phys_objs.h"
#include "world/physics/body_user_data.h"
#include "world/physics/shape_building.h"

namespace quendral {
namespace {

// Names the definition, not the placed instance, so the text is the same for every object made
// from one definition.
void Report(const PhysObj& definition, std::string_view fault) {
    Log::ErrorOnce(fmt::format("ERROR object \"{}\" {}", definition.name, fault));
}

// NaN and infinity become 0 instead of stopping the build. Let through, one would spread through
// the pose into every point computed from it.
double SoundNumber(const PhysObj& definition, double value) {
    if (std::isfinite(value)) return value;
    Report(definition, "is placed with a position or rotation that is no number");
    return 0;
}

// A scale of 0 would flatten every shape to a point, so 1 replaces it. A negative scale is let
// through, which is why AddShape takes the absolute value for a radius.
double SoundScale(const PhysObj& definition, double scale) {
    if (std::isfinite(scale) && scale != 0) return scale;
    Report(definition, "is placed with a scale that is 0 or no number");
    return 1;
}

// Null is the only result that stops a caller. A definition with several bodies is logged but
// still returned.
PhysObj* FindDefinition(std::string_view name, std::string_view caller) {
    PhysObj* definition = Game::objectDefs.FindByName(name);
    if (definition == nullptr) {
        Utils::traceerror(fmt::format("error in {}() - can't find object {}", caller, name));
    } else if (definition->bodies.size() > 1) {
        // Such an object is built, but does not follow its bodies.
        Utils::traceerror(
            fmt::format("EEEEEEEEERRRRRRRROOOOOOOOOORRRRR physobj.bodies.length= {}", definition->bodies.size()));
    }
    return definition;
}

// The name is set here because MakeShapeDef also serves line materials. PhysContacts::Dispatch
// later hands it to the object as the name of the shape that was hit.
ShapeDef ShapeDefOf(const PhysObj_Shape& shape) {
    ShapeDef def = MakeShapeDef(shape, Game::GetPhysMaterialByName(shape.materialName));
    def.shapeName = shape.name;
    return def;
}

// Polygons with fewer than three points enclose no area. Both callers pass over them without a log
// entry.
bool IsPolygon(const PhysObj_Shape& shape) {
    return shape.type == PhysObj_Shape::Type_Poly && shape.poly_points.size() >= 3;
}

// Replaces what the list held but keeps its capacity, so a reused list need not grow again.
void Contour(const PhysObj_Shape& shape, const Matrix& transform, std::vector<Point>& contour) {
    contour.clear();
    for (Point point : shape.poly_points) contour.push_back(transform.TransformPoint(point));
}

// Sizing scales and mirrors but does not rotate, since the body itself carries the rotation.
void AddShape(const Body& body, const PhysObj_Shape& shape, const Matrix& sizing, const PhysObj& definition) {
    if (shape.type == PhysObj_Shape::Type_Circle) {
        // Mirroring flips only the horizontal scale, so d holds the plain scale, and its sign is
        // dropped: a radius of 5 at scale -2 gives 10.
        const double radius = shape.circle_radius * std::abs(sizing.d);
        if (!body.AddCircle(sizing.TransformPoint(shape.circle_pos), radius, ShapeDefOf(shape))) {
            Report(definition, "has a circle of no usable size");
        }
    } else if (IsPolygon(shape)) {
        // Both lists are borrowed from the thread. AddTriangles appends to the second and works in
        // a third list of its own, so the contour stays intact for the outline.
        std::vector<Point>& contour = ReusedShapeLists().contour;
        std::vector<PhysShape>& triangles = ReusedShapeLists().pieces;
        Contour(shape, sizing, contour);
        AddTriangles(body, contour, ShapeDefOf(shape), triangles);
        if (triangles.empty()) Report(definition, "has a polygon that gives no shape");
        // Comes after the triangles because it reads the first one to tell whether the polygon is
        // solid.
        AddOutlineIfSolid(body, contour, triangles);
        // Pieces left here would join the next polygon's, hiding its empty result and ending up in
        // its outline.
        triangles.clear();
    }
}

// Builds one body at the object's pose. A mirrored object turns the other way.
void AddBody(GameObj& object, const PhysObj_Body& source, BodyType type) {
    const PhysObj& definition = *object.physobj;
    const double rotation = object.xflip ? -object.dir : object.dir;
    const Matrix sizing = Matrix().Scale(object.xflip ? -object.scale : object.scale, object.scale);
    // The body's place in the definition is scaled and mirrored first, then turned with the
    // object. With xflip, scale 2 and no rotation, a body at (10, 0) lands 20 to the left of the
    // object.
    const Point offset = Rotated(sizing.TransformPoint(source.pos), rotation);
    const Space& space = PhysicsBase::GetPhysSpace();
    const Body body = space.CreateBody(type, Point{object.xpos, object.ypos} + offset, rotation);
    // Without a body the object stays in play, but phys_bodies gets no entry for it.
    if (!body) return;

    // Static and independent objects carry index -1, so they can be reached from the body only
    // through the pointers.
    const bool hasSlot = !object.isStaticObject && !object.isIndependant;
    body.SetUserData(PhysObj_BodyUserData{.gameObjectIndex = hasSlot ? object.listIndex : -1,
                                          .gameObject = &object,
                                          .independantGO = object.isIndependant ? &object : nullptr});
    body.SetBullet(PhysicsBase::useBullet);
    for (const PhysObj_Shape& shape : source.shapes) AddShape(body, shape, sizing, definition);
    // Mass comes from the shapes, so this can be checked only after all of them are added.
    if (body.IsDynamic() && !body.HasMass()) Report(definition, "has a dynamic body without mass");

    // Read before Align, so the offset is that of the shapes as the definition places them. With
    // several bodies, the last one's offset remains.
    object.phys_bodyOffset = body.LocalCentreOfMass();
    // Only the last shape's flag decides for the whole body.
    if (!source.shapes.empty() && source.shapes.back().shiftCOM) body.Align();
    // The body joins the space last, with its user data and shapes complete.
    space.Add(body);
    object.phys_bodies.push_back(body);
}

// Keeps a pointer to the definition, which must therefore outlive the object. AddBody reads that
// pointer, so this has to run first. A definition without graphics leaves dobj and frame
// untouched; otherwise only the first graphic counts.
void TakeDefinition(GameObj& object, PhysObj& definition) {
    object.physobj = &definition;
    object.InitKeepAwakeFunction();
    object.initFunctionVarString = definition.initFunctionParameters;
    object.colFlag_isPhysObj = object.isPhysObj = true;
    object.physObjOffsetX = object.physObjOffsetY = 0;
    if (definition.graphics.empty()) return;
    object.dobj = GraphicObjects::GetDisplayObjByName(definition.graphics[0].graphicName);
    object.frame = definition.graphics[0].frame;
}

std::shared_ptr<GameObj> MakeIndependentObject(Point position) {
    auto object = std::make_shared<GameObj>();
    object->isIndependant = true;
    object->xpos = position.x;
    object->ypos = position.y;
    return object;
}

}  // namespace

// The pools or independentObjects own the result, so a caller must not delete it.
GameObj* PhysicsBase::AddPhysObjAt(std::string_view definitionName, double x, double y, double rotDegrees, double scale,
                                   std::string_view /*instanceName*/, std::string_view params, std::string_view id,
                                   bool independent, bool xflip, const ParsedParamList& parsed) {
    PhysObj* definition = FindDefinition(definitionName, "AddPhysObjAt");
    if (definition == nullptr) return nullptr;

    // Taken first: a removal function may pass texts of the very record that is about to be reused.
    GameObjects::InitTexts texts(params, id, parsed);
    const Point position{SoundNumber(*definition, x), SoundNumber(*definition, y)};
    const auto addToPool = definition->staticGameObj ? GameObjects::AddStaticObj : GameObjects::AddObj;
    // Only the chosen branch runs, so an independent object takes no pool slot, and staticGameObj
    // has no effect on it.
    GameObj& object = independent ? *independentObjects.emplace_back(MakeIndependentObject(position))
                                  : *addToPool(position.x, position.y, 0);
    texts.GiveTo(object);
    object.xflip = xflip;
    object.dir = Utils::DegToRad(SoundNumber(*definition, rotDegrees));
    object.scale = SoundScale(*definition, scale);
    TakeDefinition(object, *definition);

    // The two parameter reads below name no object. They depend on this object's parameters being
    // current.
    texts.MakeCurrent(object);
    object.zpos = GameLayers::GetZPosByName(Utils::GetParamView("game_layer"));
    const BodyType type = Utils::GetParamBool("fixed") ? BodyType::Static : BodyType::Dynamic;
    for (const PhysObj_Body& body : definition->bodies) AddBody(object, body, type);
    GameObjects::UpdateSingleGOsFromPhysics(&object);

    // Runs last, so that the function finds the object with its pose, layer and bodies in place.
    if (!definition->initFunctionName.empty()) object.CallInitFunction(definition->initFunctionName);
    return &object;
}

// Gathers the polygons of all the definition's bodies on one body, ignoring where each source body
// sits. Circles are left out and no outline is made. The returned triangles let the caller find
// what was added.
std::vector<PhysShape> PhysicsBase::AddPhysobjShapeToGameObj(GameObj* object, std::string_view definitionName,
                                                             double xoff, double yoff, double /*rotDegrees*/,
                                                             double scale) {
    std::vector<PhysShape> added;
    const PhysObj* definition = FindDefinition(definitionName, "AddPhysobjBodyToGameObj");
    if (definition == nullptr || object == nullptr) return added;

    // A point at x 5 with xoff 10 and scale 2 ends up at 30, not 20.
    const Matrix placing = Matrix().Translate(xoff, yoff).Scale(scale, scale);
    std::vector<Point> contour;
    for (const PhysObj_Body& body : definition->bodies) {
        for (const PhysObj_Shape& shape : body.shapes) {
            if (!IsPolygon(shape)) continue;
            Contour(shape, placing, contour);
            AddTriangles(object->GetBody(0), contour, ShapeDefOf(shape), added);
        }
    }
    return added;
}

}  // namespace quendral
