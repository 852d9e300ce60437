// Explosions, and the hazards of the side view.
#pragma once

#include <array>

#include "platform/core/geometry.h"

namespace quendral {

struct ExplosionFields {
    struct LateCloud {
        Point offset;
        double scale = 0;
        double dir = 0;
        double alpha = 1;
    };

    double alpha1 = 1;  // opacity of the cloud layer
    std::array<LateCloud, 3> lateClouds;
};

struct SideHazardFields {
    Point hydrantOffset;  // of the spout
    Point hydrantForce;   // the impulse that each drop gets
    double heliEndXPos = 0;
};

}  // namespace quendral
