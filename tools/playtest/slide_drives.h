// Slides of the gap check: a car that runs away from a gap at speed and then dashes in without a stop comes in
// sliding, with its nose swinging, and may wedge its corner into a gap narrower than itself that it would meet square
// and stop at when it came straight. See docs/level_design.md.
#pragma once

#include <vector>

#include "playtest/gap_measure.h"
#include "playtest/shove_drives.h"
#include "playtest/way_finder.h"

namespace quendral {

// From either side of the gap and from beside either end of its mouth: the car stands turned across the mouth, runs
// away from the gap at a slant, tail first, until it is at speed, and dashes in nose first through the gap's middle and
// at shares of the gap towards the side that it stood on; and the same the other way round, running away nose first
// and dashing in tail first. Each where the car reaches the place that it stands at and the start of its run-up.
std::vector<Run> PlanSlides(int slot, const Reach& reach, const Gap& gap);

}  // namespace quendral
