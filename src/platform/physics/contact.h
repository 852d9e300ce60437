#pragma once

#include "platform/core/geometry.h"
#include "platform/physics/body.h"
#include "platform/physics/phys_shape.h"

namespace quendral {

// One pair of shapes that touched in a step. It is a copy, so it may be kept.
struct Contact {
    Body body1;
    Body body2;
    PhysShape shape1;  // on body1
    PhysShape shape2;
    bool isSensor = false;
    bool isOngoing = false;  // the two bodies touched in the same way in the step before

    // Of a collision only.
    Point position;      // the first contact point, in the world
    Point normal;        // from body1 to body2
    double impulse = 0;  // along the normal
};

}  // namespace quendral
