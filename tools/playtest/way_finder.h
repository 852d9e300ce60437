// Finds a way for a vehicle round the fixed bodies of a level, as a player who knows the level would drive it.
#pragma once

#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class GameObj;

// Turning points from where the vehicle stands to the target, the target last, in whole units. Walls, fixed scenery
// and closed barriers stand in the way; whatever moves (vehicles, parked cars, crates) is taken to give way. Empty
// when no way lies within reach, or the vehicle has no body.
std::vector<Point> FindWay(const GameObj& vehicle, Point target);

}  // namespace quendral
