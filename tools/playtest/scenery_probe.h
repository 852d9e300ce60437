// Watches the render grid for scenery that comes into play where the player can already see it.
#pragma once

namespace quendral {

class Runner;

// From now on, the runner's frames are watched.
void WatchScenery(Runner& runner);

// The static objects and lines made inside the view since the current level started, leaving out the level's first
// pass, which comes before anything of the level is drawn.
int SceneryMadeInView();

}  // namespace quendral
