// The fields that guns and mines add to GameObj.
#pragma once

#include <string>
#include <vector>

namespace quendral {

// Angles are radians from +x.
struct HazardFields {
    std::string gunemplacement_mode;
    double gunemplacement_angle = 0;
    double gunemplacement_rotspeed = 0;  // per update
    double gunemplacement_limit0 = 0;
    double gunemplacement_limit1 = 0;
    double gunemplacement_wave_direction = 1;
    std::vector<std::string> gunemplacement_pattern_list;  // seconds between shots
    int gunemplacement_pattern_current = 0;
    int gunemplacement_initialdelay = 0;  // updates
    int gunemplacement_bullet = 0;        // 0 small, 1 medium, 2 large

    double mineDetectionDistance2 = 0;  // squared
};

}  // namespace quendral
