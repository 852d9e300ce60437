// The way along which a car reverser backs out.
#pragma once

#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

struct ReverserPose {
    Point position;
    double heading = 0;
};

// One pose for each unit of the distance, going backwards from the start. A weight of 0 spreads the turn (radians) over
// the whole way; towards 1 it gathers in the middle.
std::vector<ReverserPose> MakeReverserCurve(ReverserPose start, double distance, double turn, double weight);

}  // namespace quendral
