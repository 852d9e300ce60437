#include "playtest/shove_drives.h"

#include <algorithm>
#include <optional>

#include "playtest/team.h"

namespace quendral {
namespace {

constexpr double shovedRunUp = 120;  // units before the gap's middle: the shoved car comes in slowly and stops there
// Units before the gap's middle, behind the shoved car, where the ram's run starts: the farthest that the ram reaches.
constexpr double ramRunUps[] = {320, 200};
// Units before the start of a run-up where a car lines up: the farthest that it reaches.
constexpr double lineUpRuns[] = {160, 80, 40};
constexpr double beyond = 160;    // units beyond the gap's middle that a run aims at
constexpr double startRoom = 20;  // units: a run-up starts at a reachable place this near

// The run straight at the gap's middle along the heading from that far before it, when the car reaches its start and
// the point behind it to line up at.
std::optional<Run> RunAt(int slot, const Reach& reach, Point middle, Point heading, double runUp) {
    const Point start = Rounded(middle - heading * runUp);
    if (!reach.Near(start, startRoom)) return std::nullopt;
    for (const double lineUpRun : lineUpRuns) {
        std::vector<Point> way = reach.WayTo(Rounded(middle - heading * (runUp + lineUpRun)), startRoom);
        if (!way.empty())
            return Run{
                .slot = slot, .way = std::move(way), .start = start, .target = Rounded(middle + heading * beyond)};
    }
    return std::nullopt;
}

// The other cars, heaviest first: the heavy shoves hardest, and the radar truck is the one that can shove the heavy.
std::vector<int> RammersOf(int slot) {
    std::vector<int> rammers;
    for (const int other : {heavySlot, 1, 0}) {
        if (other != slot) rammers.push_back(other);
    }
    return rammers;
}

bool BesideParkedCar(const Measure& measure, const Gap& gap) {
    return std::ranges::any_of(std::initializer_list<int>{gap.first, gap.second}, [&](int index) {
        const std::optional<Opening>& opening = measure.Solids()[index].opening;
        return opening && opening->crushed;
    });
}

}  // namespace

std::vector<Shove> PlanShoves(const Measure& measure, const Gap& gap, const Fit& fit,
                              const std::map<int, Reach>& reaches) {
    std::vector<Shove> shoves;
    if (measure.Vehicles().size() < 2) return shoves;
    const Point across = (gap.to - gap.from) * (1 / gap.Width());
    const Point normal{-across.y, across.x};
    for (const Fit::Car& car : fit.cars) {
        if (car.slot == heavySlot && BesideParkedCar(measure, gap)) continue;
        for (const double side : {1.0, -1.0}) {
            const Point heading = normal * side;
            const std::optional<Run> shoved = RunAt(car.slot, reaches.at(car.slot), gap.Middle(), heading, shovedRunUp);
            if (!shoved) continue;
            // The heaviest of the other cars that reaches a run-up behind it rams it.
            for (const int other : RammersOf(car.slot)) {
                if (!reaches.contains(other)) continue;
                const auto ram = std::ranges::find_if(ramRunUps, [&](double runUp) {
                    return RunAt(other, reaches.at(other), gap.Middle(), heading, runUp).has_value();
                });
                if (ram == std::end(ramRunUps)) continue;
                shoves.push_back({*shoved, *RunAt(other, reaches.at(other), gap.Middle(), heading, *ram)});
                break;
            }
        }
    }
    return shoves;
}

}  // namespace quendral
