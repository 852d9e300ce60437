// Shove drives of the gap check: one car is driven slowly at a gap and left where it stops, at the gap's mouth or in
// a corner, and another car then rams it from behind along the same line, as a player shoves one car with another.
// See docs/level_design.md.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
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
    // A slide: the car runs from the end of its way to the start of its run-up the other way round, away from the gap
    // and at speed, and dashes in without a stop.
    bool away = false;
    // A ram that passes in reverse: it comes nose first to stand beside the parked car, on this side of it (1 to its
    // left, -1 to its right), and reverses away with its tail swung this many radians towards that side, which swings
    // its nose into the parked car. Where it stands is worked out from where the parked car stopped (PassBeside).
    double passSide = 0;
    double swing = 0;
    bool Passes() const { return passSide != 0; }
};

// The car that is shoved, driven in slowly, and the car that rams it.
struct Shove {
    Run shoved;
    Run ram;
};

// The ram's run straight along the heading through the gap's middle, nose first or tail first, from the farthest
// run-up behind the middle that the car reaches (320, else 200), when it reaches one.
std::optional<Run> RamAt(int slot, const Reach& reach, Point middle, Point heading, bool backwards);

// The other cars that ram the car in from behind the middle along the heading: each that reaches a run-up there, the
// heaviest first. At a gap below the car's width band, the heaviest of them and a lighter one only where its ram was
// measured to move the car in there (the scout the radar truck).
std::vector<int> RammersOf(int slot, const std::map<int, Reach>& reaches, Point middle, Point heading, bool belowWidth);

// The ram's run beside the car parked at the place, with its nose along the heading: the place that it stands at, the
// way to where it lines up 120 before that, and the aim that it reverses at. Nothing where it does not reach them.
std::optional<Run> PassBeside(const Run& ram, const Reach& reach, const CarSize& parked, const CarSize& rammer,
                              Point place, Point heading);

// On a level with two or more cars: for each car whose width band, length band or shove band holds the gap and that
// reaches it, from either side and for each of its rammers there, the car parked slowly at the gap's middle, nose
// first and tail first, straight and, at a gap of its length band, nearly along the gap; each rammed straight along
// the line through the middle by that rammer, nose first and tail first, and, at a gap below the car's width band,
// also rammed again and again (RamsAgain), at the middle and 3 and 6 to either side. At a gap of its length band but
// not of its width, the car is also parked nose on either body just short of the gap, from either side, and each
// other car passes it in reverse (PassBeside). The heavy is not shoved into a gap beside a parked car, which it
// crushes.
std::vector<Shove> PlanShoves(const Measure& measure, const Gap& gap, const Fit& fit,
                              const std::map<int, Reach>& reaches);

// The car that a drive leaves held for good, judged in turn: first the car driven in, and, once it has come out, the
// car that rammed it, whose nose may lie held in the gap behind it or against it. ComesOut frees the car in the slot
// as a player would and says whether it came out; a rammer is not judged while the car that it rammed stays held.
std::optional<int> HeldAfter(int slot, const std::optional<Run>& ram, const std::function<bool(int)>& comesOut);

// How the report's line says that the car in the held slot came to lie there, after the drive of the car in the slot,
// rammed or not, or sliding in (away): ", rammed in by the heavy 3 times," or ", having rammed the scout in,", and
// nothing after a plain dash.
std::string HowHeld(int held, int slot, const std::optional<Run>& ram, bool away);

}  // namespace quendral
