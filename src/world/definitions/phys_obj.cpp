/*
 * Implements the in-memory side of a definition: lookups by name, the parameter list with its
 * defaults, and the exchange with the editor's panel. SetObjParameters copies fields into entries,
 * and SetFromObjParameters copies the edited entries back. Both deal with the first shape of the
 * first body and the first graphic, and leave the others alone.
 */
#include "world/definitions/phys_obj.h"

#include <fmt/format.h>

#include "platform/core/text.h"
#include "world/level/ed_joint.h"
#include "world/lookups.h"
#include "world/parameters/object_parameters.h"

namespace quendral {
namespace {

// The shape that the editor's panel shows.
PhysObj_Shape* FirstShape(PhysObj& definition) {
    const bool hasShape = !definition.bodies.empty() && !definition.bodies[0].shapes.empty();
    return hasShape ? &definition.bodies[0].shapes[0] : nullptr;
}

// "1,15" gives category 1 and mask 15. Text without exactly two pieces, such as "5", sets both to
// 0.
void ParseFilter(std::string_view text, int& category, int& mask) {
    const std::vector<std::string> pieces = Split(text, ',');
    category = pieces.size() == 2 ? TextToInt(pieces[0]) : 0;
    mask = pieces.size() == 2 ? TextToInt(pieces[1]) : 0;
}

}  // namespace

// The angle is kept after the turn, so a second call would turn the points again: 0.5 radians
// would become 1.
void PhysObj_Shape::Caclulate() {
    for (Point& point : poly_points) point = Rotated(point, poly_rot);
}

std::string PhysObj::GetInstanceParamDefault(std::string_view paramName) const {
    // For an unknown name the search ends at the list's size, say 3 for three parameters. That
    // lies outside the equally long list of defaults, so the result is empty.
    const int index = static_cast<int>(std::ranges::find(instanceParams, paramName) - instanceParams.begin());
    return HasIndex(instanceParamsDefaults, index) ? instanceParamsDefaults[index] : "";
}

std::string PhysObj::GetInstanceParamsAsString() const {
    std::string text;
    // Names and defaults are paired by index with no range check, so the two lists must stay
    // equally long.
    for (size_t i = 0; i < instanceParams.size(); ++i) AppendParam(text, instanceParams[i], instanceParamsDefaults[i]);
    return text;
}

void PhysObj::AddParamIfNotExist(std::string_view paramName, std::string_view defaultValue) {
    // The first value given for a name stays. FromXml relies on this to add fallbacks after the
    // file's own parameters.
    if (std::ranges::find(instanceParams, paramName) != instanceParams.end()) return;
    instanceParams.emplace_back(paramName);
    instanceParamsDefaults.emplace_back(defaultValue);
}

int PhysObj::BodyIndexFromName(std::string_view bodyName) const {
    return IndexBy(bodies, &PhysObj_Body::name, bodyName);
}

PhysObj_Body* PhysObj::BodyFromName(std::string_view bodyName) {
    return FindBy(bodies, &PhysObj_Body::name, bodyName);
}

int PhysObj::JointIndexFromName(std::string_view jointName) const {
    return IndexBy(joints, &EdJoint::name, jointName);
}

bool PhysObj::HasEditorRenderFunction() const {
    return editorRenderFunctionName && !editorRenderFunctionName->empty() && *editorRenderFunctionName != "null";
}

void PhysObj::SetObjParameters() {
    objParameters = std::make_shared<ObjParameters>();
    ObjParameters& params = *objParameters;
    params.Add("po_name", name);
    params.Add("po_libclass", libraryClass);
    params.AddBool("po_hasphysics", hasPhysics);
    params.AddBool("po_staticobj", staticGameObj);
    params.Add("po_initfunction", initFunctionName);
    params.Add("po_initfunctionparams", initFunctionParameters);
    params.AddBool("po_snaptofloor", snapToFloor);
    params.AddBool("po_takesurfaceang", takeSurfaceAngle);

    // A definition without shapes still gets these entries, filled from a default shape, so both
    // filters read "0,0".
    const PhysObj_Shape none;
    const PhysObj_Shape& shape = FirstShape(*this) != nullptr ? *FirstShape(*this) : none;
    params.Add("po_material", shape.materialName);
    params.Add("po_col", fmt::format("{},{}", shape.collisionCategory, shape.collisionMask));
    params.Add("po_sensor", fmt::format("{},{}", shape.sensorCategory, shape.sensorMask));

    if (graphics.empty()) return;
    params.Add("po_graphic", graphics[0].graphicName);
    // The panel counts frames from 1: stored frame 0 shows as "1", and SetFromObjParameters
    // subtracts the 1 again.
    params.Add("po_graphicframe", NumberToText(graphics[0].frame + 1.0));
}

// Reads whatever set objParameters holds, so SetObjParameters must have filled it before.
// Otherwise the fields would be overwritten from missing entries.
void PhysObj::SetFromObjParameters() {
    const ObjParameters& params = *objParameters;
    name = params.GetParam("po_name");
    libraryClass = params.GetParam("po_libclass");
    initFunctionName = params.GetParam("po_initfunction");
    initFunctionParameters = params.GetParam("po_initfunctionparams");
    hasPhysics = params.GetValueBoolean("po_hasphysics");
    staticGameObj = params.GetValueBoolean("po_staticobj");
    snapToFloor = params.GetValueBoolean("po_snaptofloor");
    takeSurfaceAngle = params.GetValueBoolean("po_takesurfaceang");

    if (PhysObj_Shape* shape = FirstShape(*this)) {
        shape->materialName = params.GetParam("po_material");
        ParseFilter(params.GetParam("po_col"), shape->collisionCategory, shape->collisionMask);
        ParseFilter(params.GetParam("po_sensor"), shape->sensorCategory, shape->sensorMask);
    }

    if (graphics.empty()) return;
    graphics[0].graphicName = params.GetParam("po_graphic");
    graphics[0].frame = ToInt(params.GetValueInt("po_graphicframe") - 1.0);
}

}  // namespace quendral
