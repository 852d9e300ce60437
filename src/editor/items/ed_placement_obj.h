#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "world/parameters/obj_parameters.h"

namespace quendral {

// The object that the object mode is about to place.
struct EdPlacementObj {
    // Keeps a copy of the parameters.
    explicit EdPlacementObj(std::string_view typeName = "", const ObjParameters* parameters = nullptr)
        : typeName(typeName), objParameters(parameters != nullptr ? parameters->Clone() : nullptr) {}

    std::string typeName;
    double xpos = 0;
    double ypos = 0;
    double xoff = 0;
    double yoff = 0;
    double rot = 0;  // degrees
    double scale = 1;
    bool isXFlipped = false;
    double objChangeValue = 0.5;
    std::shared_ptr<ObjParameters> objParameters;  // null for the definition's defaults
};

}  // namespace quendral
