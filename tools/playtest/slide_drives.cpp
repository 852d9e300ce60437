#include "playtest/slide_drives.h"

#include <cmath>

#include "playtest/team.h"

namespace quendral {
namespace {

// Where the car stands before it slides in, in units from the gap's middle: across the mouth from it, and before the
// gap. It comes there across the mouth, outward, from nearer the middle, so that it stands turned across the gap.
constexpr double standAside = 100;
constexpr double standBefore = 40;
constexpr double comeFrom = 50;  // units across the mouth, nearer the middle, where it lines up to stand there
// Where its run away from the gap ends, and its dash begins: nearly straight before the gap, and far enough out that
// the scout has come to its top speed in reverse, about 400.
constexpr double runAside = 36;
constexpr double runBefore = 333;
// Where the dash crosses the gap, as shares of the gap's width from its middle towards the side that the car stood
// on, and how far beyond the gap it aims. Of random slides at two tents a little narrower than the scout, most that
// held it crossed the gap a quarter to a third of its width towards that side.
constexpr double crossings[] = {0.35, 0.25, 0.15, 0};
constexpr double beyond = 240;
constexpr double startRoom = 20;  // units: a place that the car reaches lies this near

}  // namespace

std::vector<Run> PlanSlides(int slot, const Reach& reach, const Gap& gap) {
    std::vector<Run> slides;
    const Point across = (gap.to - gap.from) * (1 / gap.Width());
    const Point normal{-across.y, across.x};
    for (const double side : {1.0, -1.0}) {
        const Point in = normal * side;  // from the side that the car comes from, into the gap
        for (const double aside : {1.0, -1.0}) {
            const Point out = across * aside;
            const Point stand = Rounded(gap.Middle() + out * standAside - in * standBefore);
            const Point start = Rounded(gap.Middle() + out * runAside - in * runBefore);
            if (!reach.Near(stand, startRoom) || !reach.Near(start, startRoom)) continue;
            std::vector<Point> way = reach.WayTo(Rounded(stand - out * comeFrom), startRoom);
            if (way.empty()) continue;
            way.push_back(stand);
            for (const double share : crossings) {
                const Point crossing = gap.Middle() + out * (share * gap.Width());
                const Point dash = crossing - start;
                const Point target = Rounded(crossing + dash * (beyond / dash.Length()));
                for (const bool backwards : {false, true}) {
                    slides.push_back(Run{.slot = slot,
                                         .way = way,
                                         .start = start,
                                         .target = target,
                                         .backwards = backwards,
                                         .away = true});
                }
            }
        }
    }
    return slides;
}

}  // namespace quendral
