#include "playtest/shove_drives.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "playtest/team.h"

namespace quendral {
namespace {

// How the shoved car comes at the gap's middle, slowly, and is left where it stops, as a player leaves it: the radians
// from straight through and the units of its run-up. At a gap of its width it comes straight; at one of its length it
// also comes nearly along the gap from a short run-up, as a car is parked in a corner, nose or tail to the back.
struct Park {
    double slant;
    double runUp;
};
constexpr Park acrossParks[] = {{0, 120}};
constexpr Park lengthParks[] = {{1.05, 60}, {-1.05, 60}};
// Units before the gap's middle, behind the shoved car, where the ram's run starts: the farthest that the ram reaches.
constexpr double ramRunUps[] = {320, 200};
// Units before the start of a run-up where a car lines up: the farthest that it reaches.
constexpr double lineUpRuns[] = {160, 80, 40};
constexpr double beyond = 160;    // units beyond the gap's middle that a run aims at
constexpr double startRoom = 20;  // units: a run-up starts at a reachable place this near
// Into a gap narrower than itself a car is held only once it is shoved past the bodies' nearest points, with both
// sides pressed flat on them; one ram leaves it lodged at the mouth, and each further ram from the same run-up drives
// it deeper. Three rams from 200 or 320 hold the radar truck, parked nose or tail first, in a fifth to two fifths of
// the drives into 37 to 39 between two large rocks, and in 6 % of the drives into 38 between two barrel stacks (see
// docs/level_design.md); one ram never does.
constexpr int ramsAgain = 2;
// Units across the gap from its middle at which those shoves are driven, both cars alike: whether the rams press the
// car in turns on a few units, as the table of the guide to levels was measured.
constexpr double againOffsets[] = {0, 3, -3, 6, -6};
// A car parked nose on a body at a gap of its length band is shoved in by another passing it in reverse: the other
// stands beside it, this far beyond their two half widths and a third of the parked car's length behind its middle,
// its nose turned away from the parked car, comes there nose first from 120 behind and reverses with its tail swung
// towards the parked car's side, so that its nose sweeps into the parked car's rear. On level 12's start pad the heavy
// passing the scout so swung its nose into it and pressed it 5 deeper between the campfire and a fill, where it lay
// held; swings of 0.8 to 2.8 moved the scout there alike, straight back or 0.4 off did not touch it.
constexpr double passApart = 38;
// Units before the gap's line, on the body at its end, that the parked car comes at: so it stops nose on the body
// short of the gap, as the scout stopped there. Coming at 10 or 15 before the line it slid on into the gap, where the
// heavy passing missed it; at 20 and 25 it stopped nose on the campfire and the heavy shoved it in.
constexpr double passParkBefore = 20;
constexpr double passTurn = 0.5;  // radians that the passing car's nose is turned away from the parked car's heading
constexpr double passLineUp = 120;
constexpr double passBack = 240;  // units to the aim that it reverses at
constexpr double passSwings[] = {0.8, 1.6, 2.4};
constexpr int scoutSlot = 0;
constexpr int radarSlot = 1;

// The run straight at the gap's middle along the heading from that far before it, when the car reaches its start and
// the point behind it to line up at.
std::optional<Run> RunAt(int slot, const Reach& reach, Point middle, Point heading, double runUp, bool backwards) {
    const Point start = Rounded(middle - heading * runUp);
    if (!reach.Near(start, startRoom)) return std::nullopt;
    for (const double lineUpRun : lineUpRuns) {
        std::vector<Point> way = reach.WayTo(Rounded(middle - heading * (runUp + lineUpRun)), startRoom);
        if (!way.empty())
            return Run{.slot = slot,
                       .way = std::move(way),
                       .start = start,
                       .target = Rounded(middle + heading * beyond),
                       .backwards = backwards};
    }
    return std::nullopt;
}

// Below its width band the shoved car is left with its nose on the gap's two bodies, and a ram moves it in a few units
// at most: parked straight at gaps between barrels and tyres on open sand and rammed from 320, nose first and tail
// first, the heavy moved in 3.5 at most at 52, 55 and 58 (the radar truck's ram; the scout's 1.8), the radar truck 2.4
// at 34, 37 and 40 (the heavy's ram) but 8 at 40 (the scout's), and the scout 0.5 at 28, 31 and 34 (the radar truck's
// ram; the heavy's none). So there the heaviest car that reaches a run-up rams, and a lighter one only where it moved
// the shoved car further than that: the scout the radar truck.
bool RamsBelowWidth(int rammer, int shoved) {
    return rammer == scoutSlot && shoved == radarSlot;
}

bool BesideParkedCar(const Measure& measure, const Gap& gap) {
    return std::ranges::any_of(std::initializer_list<int>{gap.first, gap.second}, [&](int index) {
        const std::optional<Opening>& opening = measure.Solids()[index].opening;
        return opening && opening->crushed;
    });
}

// The same shoves with their ram driven again, nose first and tail first: at a gap below the car's width band, where
// one ram only lodges it at the mouth. PlanShoves drives each of them at the middle and at againOffsets across it.
std::vector<Shove> RamsAgain(const std::vector<Shove>& shoves) {
    std::vector<Shove> again;
    for (const Shove& shove : shoves) {
        again.push_back(shove);
        again.back().ram.again = ramsAgain;
    }
    return again;
}

// The car parked nose on one of the gap's two bodies, coming slowly at the end of the gap's line on it from either
// side at a slant towards it, and each other car that reaches the level passing it in reverse on its side away from
// the gap, at each swing.
std::vector<Shove> PassingShoves(const Gap& gap, int slot, const std::map<int, Reach>& reaches) {
    std::vector<Shove> shoves;
    const Point across = (gap.to - gap.from) * (1 / gap.Width());
    const Point normal{-across.y, across.x};
    for (const double side : {1.0, -1.0}) {
        for (const double end : {-1.0, 1.0}) {
            const Point toEnd = across * end;
            // Of the two slants, the one that turns the car towards that end, and its side that faces away from the
            // gap.
            Point heading = Rotated(normal * side, lengthParks[0].slant);
            if (heading.x * toEnd.x + heading.y * toEnd.y < 0) heading = Rotated(normal * side, lengthParks[1].slant);
            const Point left{-heading.y, heading.x};
            const double passSide = left.x * toEnd.x + left.y * toEnd.y > 0 ? 1 : -1;
            const std::optional<Run> parked =
                RunAt(slot, reaches.at(slot), (end > 0 ? gap.to : gap.from) - normal * side * passParkBefore, heading,
                      lengthParks[0].runUp, false);
            if (!parked) continue;
            for (const int rammer : {heavySlot, radarSlot, scoutSlot}) {
                if (rammer == slot || !reaches.contains(rammer)) continue;
                for (const double swing : passSwings)
                    shoves.push_back({*parked, Run{.slot = rammer, .passSide = passSide, .swing = swing}});
            }
        }
    }
    return shoves;
}

}  // namespace

std::optional<Run> PassBeside(const Run& ram, const Reach& reach, const CarSize& parked, const CarSize& rammer,
                              Point place, Point heading) {
    const Point side = Point{-heading.y, heading.x} * ram.passSide;
    const Point stand =
        Rounded(place + side * ((parked.width + rammer.width) / 2 + passApart) - heading * (parked.length / 3));
    const Point facing = Rotated(heading, ram.passSide * passTurn);
    if (!reach.Near(stand, startRoom)) return std::nullopt;
    std::vector<Point> way = reach.WayTo(Rounded(stand - facing * passLineUp), startRoom);
    if (way.empty()) return std::nullopt;
    Run run = ram;
    run.way = std::move(way);
    run.start = stand;
    run.target = Rounded(stand - Rotated(facing, ram.passSide * ram.swing) * passBack);
    return run;
}

std::optional<Run> RamAt(int slot, const Reach& reach, Point middle, Point heading, bool backwards) {
    for (const double runUp : ramRunUps) {
        if (std::optional<Run> run = RunAt(slot, reach, middle, heading, runUp, backwards)) return run;
    }
    return std::nullopt;
}

std::vector<int> RammersOf(int slot, const std::map<int, Reach>& reaches, Point middle, Point heading,
                           bool belowWidth) {
    std::vector<int> rammers;
    for (const int other : {heavySlot, radarSlot, scoutSlot}) {
        if (other == slot || !reaches.contains(other) || !RamAt(other, reaches.at(other), middle, heading, false))
            continue;
        if (belowWidth && !rammers.empty() && !RamsBelowWidth(other, slot)) continue;
        rammers.push_back(other);
    }
    return rammers;
}

std::vector<Shove> PlanShoves(const Measure& measure, const Gap& gap, const Fit& fit,
                              const std::map<int, Reach>& reaches) {
    std::vector<Shove> shoves;
    if (measure.Vehicles().size() < 2) return shoves;
    const Point across = (gap.to - gap.from) * (1 / gap.Width());
    const Point normal{-across.y, across.x};
    for (const Fit::Car& car : fit.cars) {
        if (car.slot == heavySlot && BesideParkedCar(measure, gap)) continue;
        const size_t before = shoves.size();
        std::vector<Park> parks(std::begin(acrossParks), std::end(acrossParks));
        if (car.lengthwise) parks.insert(parks.end(), std::begin(lengthParks), std::end(lengthParks));
        for (const double side : {1.0, -1.0}) {
            const Point heading = normal * side;
            // Each of the other cars that reaches a run-up behind the gap rams it, the heaviest first.
            const bool belowWidth = !car.across && !car.lengthwise;
            for (const int rammer : RammersOf(car.slot, reaches, gap.Middle(), heading, belowWidth)) {
                for (const Park& park : parks) {
                    for (const bool parkBackwards : {false, true}) {
                        const std::optional<Run> shoved =
                            RunAt(car.slot, reaches.at(car.slot), gap.Middle(), Rotated(heading, park.slant),
                                  park.runUp, parkBackwards);
                        if (!shoved) continue;
                        // The ram comes straight through the middle, nose first and tail first.
                        for (const bool ramBackwards : {false, true}) {
                            std::optional<Run> ram =
                                RamAt(rammer, reaches.at(rammer), gap.Middle(), heading, ramBackwards);
                            if (ram) shoves.push_back({*shoved, std::move(*ram)});
                        }
                    }
                }
            }
        }
        if (car.lengthwise && !car.across) {
            const std::vector<Shove> passing = PassingShoves(gap, car.slot, reaches);
            shoves.insert(shoves.end(), passing.begin(), passing.end());
        }
        if (car.shoved) {
            const std::vector<Shove> again =
                RamsAgain({shoves.begin() + static_cast<std::ptrdiff_t>(before), shoves.end()});
            for (const double off : againOffsets) {
                for (Shove shove : again) {
                    for (Run* run : {&shove.shoved, &shove.ram}) {
                        run->start = run->start + across * off;
                        run->target = run->target + across * off;
                    }
                    shoves.push_back(shove);
                }
            }
        }
    }
    return shoves;
}

std::optional<int> HeldAfter(int slot, const std::optional<Run>& ram, const std::function<bool(int)>& comesOut) {
    if (!comesOut(slot)) return slot;
    if (ram && !comesOut(ram->slot)) return ram->slot;
    return std::nullopt;
}

std::string HowHeld(int held, int slot, const std::optional<Run>& ram, bool away) {
    if (ram && held != slot) return fmt::format(", having rammed the {} in,", carNames[slot]);
    if (ram && ram->Passes()) return fmt::format(", shoved by the {} passing in reverse,", carNames[ram->slot]);
    if (ram) {
        return fmt::format(", rammed in by the {}{},", carNames[ram->slot],
                           ram->again > 0 ? fmt::format(" {} times", ram->again + 1) : std::string());
    }
    return away ? ", sliding in," : "";
}

}  // namespace quendral
