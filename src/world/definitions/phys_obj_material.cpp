/*
 * Reads a named material's numbers from an element and builds the physics Material from them,
 * replacing unusable numbers only at that second step.
 */
#include "world/definitions/phys_obj_material.h"

#include <fmt/format.h>

#include "frame/utils.h"
#include "frame/xml_helper.h"
#include "platform/core/log.h"

namespace quendral {

void PhysObj_Material::FromXML(const XmlNode& element) {
    name = XmlHelper::GetAttrString(element.Attribute("name"));
    density = XmlHelper::GetAttrNumber(element.Attribute("density"), 1);
    friction_static = XmlHelper::GetAttrNumber(element.Attribute("friction_static"), 1);
    // Each friction falls back on the one read just before, so the order matters: with only
    // friction_static="0.5", all three become 0.5.
    friction_dynamic = XmlHelper::GetAttrNumber(element.Attribute("friction_dynamic"), friction_static);
    friction_rolling = XmlHelper::GetAttrNumber(element.Attribute("friction_rolling"), friction_dynamic);
    elasticity = XmlHelper::GetAttrNumber(element.Attribute("elasticity"), 1);
    Utils::print(fmt::format(" Phys Material {}  d:{}  f:{}  el:{}", name, NumberToText(density),
                             NumberToText(friction_static), NumberToText(elasticity)));
}

Material PhysObj_Material::MakePhysMaterial() const {
    const auto checked = [this](double value, double fallback, std::string_view attribute) {
        // Infinities are refused as well as NaN.
        if (std::isfinite(value)) return value;
        Log::ErrorOnce(fmt::format("ERROR, {} is no number in physics material: {}", attribute, name));
        return fallback;
    };
    Material material;
    material.density = checked(density, 1, "density");
    material.staticFriction = checked(friction_static, 1, "friction_static");
    // The fallback is the already checked static value, not the raw field. If both are NaN, static
    // becomes 1 and dynamic follows with 1, so no bad number gets through.
    material.dynamicFriction = checked(friction_dynamic, material.staticFriction, "friction_dynamic");
    material.rollingFriction = checked(friction_rolling, material.dynamicFriction, "friction_rolling");
    material.elasticity = checked(elasticity, 1, "elasticity");
    return material;
}

}  // namespace quendral
