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

// The render grid makes scenery only as the driven car comes near: this makes all of the current level's at once, for
// checks that measure its bodies.
void MakeAllScenery();

}  // namespace quendral
