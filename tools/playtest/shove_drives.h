// Shove drives of the gap check: one car is driven slowly at a gap and left where it stops, at the gap's mouth or in
// a corner, and another car then rams it from behind along the same line, as a player shoves one car with another.
// See docs/level_design.md.
#pragma once

#include <map>
#include <vector>

#include "platform/core/geometry.h"
#include "playtest/gap_measure.h"
#include "playtest/way_finder.h"

namespace quendral {

// A car's way from its start to the point where it lines up, and its dash from the start of its run-up through the
// target.
struct Run {
    int slot = 0;
    std::vector<Point> way;
    Point start;
    Point target;
    bool backwards = false;  // it lines up and dashes tail first
    int again = 0;           // for a ram: the times that it then backs to the start of its run-up and rams once more
};

// The car that is shoved, driven in slowly, and the car that rams it.
struct Shove {
    Run shoved;
    Run ram;
};

// On a level with two or more cars: for each car whose width band, length band or shove band holds the gap and that
// reaches it, from either side where the heaviest other car reaches a run-up behind it, the car parked slowly at the
// gap's middle, nose first and tail first, straight and, at a gap of its length band, nearly along the gap; each
// rammed straight along the line through the middle by that other car, nose first and tail first, and, at a gap below
// the car's width band, also rammed again and again (RamsAgain). The heavy is not shoved into a gap beside a parked
// car, which it crushes.
std::vector<Shove> PlanShoves(const Measure& measure, const Gap& gap, const Fit& fit,
                              const std::map<int, Reach>& reaches);

}  // namespace quendral
