// Watches the render grid for scenery that comes into play where the player can already see it.
#pragma once

namespace quendral {

class Runner;

// From now on, the runner's frames are watched.
void WatchScenery(Runner& runner);

// The static objects and lines that have popped into sight since the current level started: drawn in a frame, not drawn
// in the frame before, though the view of that frame already took in some of their picture. The level's first pass,
// which comes before anything of the level is drawn, is left out.
int SceneryMadeInView();

}  // namespace quendral
