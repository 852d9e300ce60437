#pragma once

#include <string>

#include "platform/physics/phys_shape.h"

namespace quendral {

class XmlNode;

// A named physics material. Game::physMaterials holds them.
struct PhysObj_Material {
    std::string name;
    double density = 1;
    double friction_dynamic = 1;
    double friction_static = 1;
    double friction_rolling = 1;
    double elasticity = 0;

    void FromXML(const XmlNode& element);
    PhysObj_Material Clone() const { return *this; }

    // A value that is no number is logged and replaced by the file's default for it.
    Material MakePhysMaterial() const;
};

}  // namespace quendral
