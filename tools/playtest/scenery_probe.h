// Watches the render grid for scenery that comes into play where the player can already see it.
#pragma once

#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class GameObj;
class Runner;

// From now on, the runner's frames are watched.
void WatchScenery(Runner& runner);

// The static objects and lines that have popped into sight since the current level started: drawn in a frame, not drawn
// in the frame before, though the view of that frame already took in some of their picture. The level's first pass,
// which comes before anything of the level is drawn, is left out.
int SceneryMadeInView();

// The render grid makes scenery only as the driven car comes near: this makes all of the current level's at once, for
// checks that measure its bodies.
void MakeAllScenery();

// The four corners in the world of the object's picture as it is drawn, its frame's quad scaled and turned, in turn
// round it; none when it has no picture.
std::vector<Point> PictureCorners(const GameObj& object);

}  // namespace quendral
