#pragma once

namespace quendral {

// What hazards and markers read and write of the side-view vehicle.
struct SideViewTargetFields {
    bool inwater = false;  // for this update
    int upsideDownTimer = 0;
    double extraTopSpeedTimer = 0;  // updates of boost left
    double extraTopSpeedTimerMax = 0;
};

}  // namespace quendral
