// Texts and marks shown over the world.
#pragma once

#include <optional>
#include <string>

#include "platform/core/geometry.h"

namespace quendral {

struct OverlayFields {
    std::string textMessage;
    std::string textMessage1;
    std::optional<ColorTransform> textTint;
    double scaleVel = 0;
    double scaleAcc = 0;
    double scaleMax = 0;
    int invisibleTimer = 0;
    int invisibleTimerMax = 0;
};

}  // namespace quendral
