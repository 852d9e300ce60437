// The gap check: it measures the gaps between the fixed bodies of a level, keeps those that a car of the level can
// reach and that are about as wide as one of the cars, as long as one, or as two side by side, and drives each such
// car into each such gap to see whether it gets out again. A gap that a car reaches and that no drive tries fails the
// check too, since a check that tries nothing proves nothing. See docs/level_design.md.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <utility>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "objects/core/render_grid.h"
#include "platform/core/numbers.h"
#include "platform/physics/space.h"
#include "playtest/commands.h"
#include "playtest/gap_measure.h"
#include "playtest/scenery_probe.h"
#include "playtest/shove_drives.h"
#include "playtest/slide_drives.h"
#include "playtest/solids.h"
#include "playtest/team.h"
#include "playtest/way_finder.h"
#include "world/definitions/phys_obj.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_line.h"
#include "world/level/levels.h"
#include "world/physics/body_user_data.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr double placeRoom = 20;  // units: a run-up starts at a reachable place this near
// The drives at a gap: run-ups in units before the gap, slants in radians from straight through it, and aims as shares
// of its width, across it from its middle, each dashed nose first and tail first. Whether a gap of a car's width band
// holds the car turns on a tenth of a radian, a quarter of the gap and the speed, so the car is driven into it nearly
// straight, at its middle and on either side of it, slow and fast: this fan holds the car in every such pocket that
// driving has found. Into a gap as long as the car it is driven slantwise at the middle.
constexpr double acrossRunUps[] = {120, 320, 600};
constexpr double acrossSlants[] = {0, 0.1, -0.1, 0.2, -0.2, 0.3, -0.3, 0.5, -0.5};
constexpr double acrossAims[] = {0, 0.25, -0.25};
constexpr double lengthRunUps[] = {120, 320};  // a slow dash and a fast one
constexpr double lengthSlants[] = {0.5, -0.5, 1.05, -1.05};
// Beside a wall the car's middle comes no nearer the wall than its half width, so there the aims at the gap's middle
// and a quarter of it towards the wall both end with the car's side along the wall. Into a gap with a wall for one
// body the car is also aimed with its middle a quarter of its width further out than that, from where it ends with
// its side on the wall and its nose on the other body; and when the point where it lines up for such a dash lies
// where the car does not reach, it lines up nearer.
constexpr double besideWallAim = 0.75;  // the car's width from the wall to its middle: its half width and a quarter
constexpr double lineUpRuns[] = {160, 80, 40};  // units before the start of the dash where the car lines up
constexpr double through = 160;                 // units beyond the gap's middle that a dash aims at
constexpr double lineUpRadius = 15;             // units
constexpr int wayLeg = 480;                     // frames for each stretch of the way to the run-up
constexpr int lineUpLeg = 240;                  // frames
constexpr int dashLeg = 150;                    // frames
constexpr int settle = 60;                      // frames after the dash, before the rocking
constexpr double restOfADrive = 1000;  // units of way that cost as much as starting the level, the dash and the rocking
constexpr double asideRoom = 10;       // units between a car parked out of the way and the one that dashes
constexpr double asideReach = 250;     // units that a car in the way is moved
constexpr int asideWays = 8;           // directions tried for it
constexpr double openingRoom = 12;  // units beyond a car's half width within which a way meets a barrier or rock pile

// A side of a gap from which no run-up of the fan lies where the car reaches, as in a corner or beside a wall's end, is
// tried again with short run-ups, the car lining up near the gap, and at slants that run along the free side.
constexpr double nearRunUp = 60;
constexpr double nearLineUpRuns[] = {40, 20};
constexpr double nearSlants[] = {0, 0.2, -0.2, 0.5, -0.5, 0.8, -0.8, 1.05, -1.05};
// Into a gap in a corner, where the line that is one of its bodies closes the straight run-up on both sides, a car
// comes only along the corner's faces, at a slant to the gap, and a round corner lets it slide on into the narrows: so
// from each side that the fan drives it also comes from short run-ups at slants that run along the faces.
constexpr double cornerSlants[] = {0.8, -0.8, 1.05, -1.05};
constexpr double shortOfWay = 20;  // units beyond a leg's end within which the car must come to each turn of its way
constexpr double wayInSlack = 2;   // units: a gap is the way in through a mouth whose middle lies this near its own
// Units that a parked car may be moved by the car passing it in reverse on that car's way beside it, before it
// reverses.
constexpr double pushedOff = 10;

// Whether the segment comes within that distance of the box.
bool SegmentNearBox(Point a, Point b, Point least, Point most, double within) {
    least = least - Point{within, within};
    most = most + Point{within, within};
    double enter = 0;
    double leave = 1;
    const double starts[] = {a.x, a.y};
    const double alongs[] = {b.x - a.x, b.y - a.y};
    const double lows[] = {least.x, least.y};
    const double highs[] = {most.x, most.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (alongs[axis] == 0) {
            if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) return false;
            continue;
        }
        double low = (lows[axis] - starts[axis]) / alongs[axis];
        double high = (highs[axis] - starts[axis]) / alongs[axis];
        if (low > high) std::swap(low, high);
        enter = std::max(enter, low);
        leave = std::min(leave, high);
        if (enter > leave) return false;
    }
    return true;
}

// One drive of a car into a gap: with what a player opens on its way opened, along the way from the car's start to the
// line-up point, to the start of the dash, and through the gap.
struct Drive {
    int gap = 0;
    int slot = 0;
    std::vector<Opening> openings;
    std::vector<std::pair<int, Point>> asides;  // the other cars that stand in the drive's way, and where they go first
    std::vector<Point> way;
    Point start;
    Point target;
    bool backwards = false;  // the car lines up and dashes tail first
    bool away = false;       // a slide: it runs away from the gap at speed, the other way round, and dashes in
    std::optional<Run> ram;  // the other car that then rams the car, in a shove drive

    bool HasRam() const { return ram.has_value(); }
};

// The script's lines that open the barriers and rock piles and crush the parked cars, none when there is nothing.
std::string OpeningLines(const std::vector<Opening>& openings) {
    std::string open;
    std::string crush;
    for (const Opening& opening : openings) {
        if (opening.crushed) {
            crush += fmt::format(" {:.0f} {:.0f}", opening.place.x, opening.place.y);
        } else {
            open += " " + opening.id;
        }
    }
    return (open.empty() ? "" : "open" + open + "\n") + (crush.empty() ? "" : "crush" + crush + "\n");
}

struct Outcome {
    int drives = 0;
    int held = 0;      // gaps that hold a car
    int untried = 0;   // gaps that a car reaches and that no drive of that car tries
    int undriven = 0;  // gaps whose every drive fell short of its way
};

// The drives into the gaps, each from a fresh start of the level, so that none depends on another. A player opens
// barriers with pads, clears rock piles with bombs and crushes parked cars with the heavy, so the cars reach the places
// behind them: each drive opens those that its way meets as it starts, and keeps those that form the gap it aims at.
class GapCheck {
public:
    // The part, counting from 1, of the parts into which the level's drives are shared out, or the gaps near a place.
    GapCheck(Runner& runner, int level, int part, int parts, std::optional<Point> near)
        : runner(runner), team(runner), level(level), part(part), parts(parts), near(near) {}

    // Prints the gaps, why each that gets no drive gets none, and every one that holds a car.
    Outcome Run() {
        const std::vector<Drive> drives = Plan();
        Outcome outcome{.drives = Count(drives), .untried = untried};
        std::set<int> done;        // the gaps that held a car: their other drives are not needed
        std::map<int, int> tried;  // of each gap, its drives driven
        const auto judge = [&](const Drive& drive) {
            ++tried[drive.gap];
            const std::optional<Held> held = Dash(drive);
            if (!held) return;
            ++outcome.held;
            done.insert(drive.gap);
            fmt::print("level {}: the {} is held at {:.0f} {:.0f}{} {}\n{}", level, carNames[held->slot], held->at.x,
                       held->at.y, HowHeld(held->slot, drive.slot, drive.ram, drive.away), Blame(drive, held->slot),
                       team.Log());
        };
        for (const Drive& drive : drives) {
            if (!done.contains(drive.gap)) judge(drive);
        }
        // A gap that this part shares with others, all of whose drives here fell short, is driven on with the drives
        // that the other parts take, until one gets there: it is untried only when none does.
        for (const auto& [gap, others] : spare) {
            for (const Drive& drive : others) {
                if (done.contains(gap) || !fellShort.contains(gap) || fellShort.at(gap).count < tried[gap]) break;
                judge(drive);
                ++outcome.drives;
            }
        }
        int shortOfTheirWay = 0;
        for (const auto& [gap, shortOnes] : fellShort) {
            const int count = shortOnes.count;
            shortOfTheirWay += count;
            const int driven = tried[gap];
            const std::string where =
                fmt::format(", the first stopping at {:.0f} {:.0f} on its way to {:.0f} {:.0f}", shortOnes.stopped.x,
                            shortOnes.stopped.y, shortOnes.turn.x, shortOnes.turn.y);
            // A gap that no drive got to is as untried as one that gets no drive.
            if (count == driven) {
                ++outcome.undriven;
                fmt::print("level {}: all {} drives at {} fell short of their way{}, so none tried it\n", level, count,
                           Describe(gaps[gap]), where);
            } else {
                fmt::print("level {}: {} of the {} drives at {} fell short of their way{}\n", level, count, driven,
                           Describe(gaps[gap]), where);
            }
        }
        fmt::print(
            "level {}: {} gaps in the cars' bands, {} of them in this part, {} drives ({} shoves), {} hold a car, {} "
            "reached get no drive, {} short of their fan, {} drives fell short of their way, {} gaps none of whose "
            "drives got there\n",
            level, gaps.size(), inPart, outcome.drives, std::ranges::count_if(drives, &Drive::HasRam), outcome.held,
            outcome.untried, shortFans, shortOfTheirWay, outcome.undriven);
        std::fflush(stdout);
        return outcome;
    }

private:
    // A gap's width, or a bay's mouth and depth, its middle, and the bodies that close it, with the bands between
    // when they are given.
    std::string Measures(const Gap& gap, const std::string& bands = {}) const {
        const std::string depth = gap.back ? fmt::format(" deep {:.1f}", gap.depth) : std::string();
        const std::string back = gap.back ? ", closed by " + names[*gap.back] : std::string();
        return fmt::format("{:.1f}{} at {:.0f} {:.0f}{} between {} and {}{}", gap.Width(), depth, gap.Middle().x,
                           gap.Middle().y, bands.empty() ? "" : " (" + bands + ")", names[gap.first], names[gap.second],
                           back);
    }

    std::string Describe(const Gap& gap) const { return (gap.back ? "the bay of " : "the gap of ") + Measures(gap); }

    // The two fixed bodies nearest the held car in that slot and the gap between them, and the gap that the drive aimed
    // at when that is another: a bay is the one aimed at when both close it.
    std::string Blame(const Drive& drive, int slot) const {
        const Gap& aimed = gaps[drive.gap];
        std::vector<std::vector<Point>> outline;
        for (const PhysShape& shape : GameVars::voskelGOs[slot]->GetBody().Shapes()) {
            if (!shape.IsSensor() && shape.IsPolygon()) outline.push_back(shape.WorldVertices());
        }
        std::vector<std::pair<double, int>> nearest;
        for (int index = 0; index < Count(measure->Solids()); ++index) {
            const std::optional<Opening>& opening = measure->Solids()[index].opening;
            if (opening && std::ranges::find(drive.openings, *opening) != drive.openings.end()) continue;
            double distance = std::numeric_limits<double>::max();
            for (const auto& corners : outline) distance = std::min(distance, measure->Distance(index, corners));
            nearest.emplace_back(distance, index);
        }
        if (nearest.size() < 2) return "by " + Describe(aimed);
        std::ranges::partial_sort(nearest, nearest.begin() + 2);
        const int first = std::min(nearest[0].second, nearest[1].second);
        const int second = std::max(nearest[0].second, nearest[1].second);
        if (aimed.Closes(first) && aimed.Closes(second)) return "by " + Describe(aimed);
        const std::optional<Gap> between = measure->Between(first, second);
        const std::string held =
            between ? Describe(*between) : fmt::format("the bodies {} and {}", names[first], names[second]);
        return fmt::format("by {}; the drive aimed at {}", held, Describe(aimed));
    }

    // Measures the level with all its scenery made, lists the gaps, and works out every drive, with all that a player
    // opens open for the ways.
    std::vector<Drive> Plan() {
        team.Start(level, runner.Seed());
        MakeAllScenery();
        measure.emplace();
        if (measure->Vehicles().empty()) throw ScriptError("the level has no vehicle");
        gaps = measure->Gaps();
        std::ranges::sort(gaps, [](const Gap& a, const Gap& b) {
            return std::pair(a.Middle().y, a.Middle().x) < std::pair(b.Middle().y, b.Middle().x);
        });
        for (const Solid& solid : measure->Solids()) names.push_back(solid.name);
        OpenEverything();
        reaches = measure->Reachable();
        // Every part plans every gap and takes its share of the drives, in the order of the gaps: the drives are laid
        // end to end, each as long as the way that it drives, and cut into parts of one length. A gap goes to each
        // part that drives at it, or, when it gets no drive, to the part where it falls.
        std::vector<Planned> plans;
        double total = 0;
        for (int index = 0; index < Count(gaps); ++index) {
            plans.push_back(near && !HeldThereLiesIn(gaps[index]) ? Planned{} : PlanGap(index));
            for (const Drive& drive : plans.back().drives) total += Cost(drive);
        }
        const double from = total * (part - 1) / parts;
        const double to = total * part / parts;
        const auto inThisPart = [&](double at) { return at >= from && (at < to || (part == parts && at <= to)); };
        std::vector<Drive> drives;
        double done = 0;
        for (int index = 0; index < Count(gaps); ++index) {
            Planned& planned = plans[index];
            if (near && !HeldThereLiesIn(gaps[index])) continue;
            std::vector<Drive> taken;
            std::vector<Drive> others;  // the gap's drives that other parts take
            for (Drive& drive : planned.drives) {
                const double cost = Cost(drive);
                if (inThisPart(done + cost / 2)) {
                    taken.push_back(drive);
                } else {
                    others.push_back(drive);
                }
                done += cost;
            }
            if (taken.empty() && (!planned.drives.empty() || !inThisPart(done))) continue;
            if (!taken.empty() && !others.empty()) spare[index] = std::move(others);
            untried += planned.untried;
            shortFans += planned.shortFan ? 1 : 0;
            const Gap& gap = gaps[index];
            std::string why;
            for (const std::string& reason : planned.reasons) why += (why.empty() ? ": " : "; ") + reason;
            const auto shoves = std::ranges::count_if(planned.drives, &Drive::HasRam);
            const std::string shoved = shoves == 0 ? std::string() : fmt::format(" ({} shoves)", shoves);
            const std::string share = taken.size() == planned.drives.size()
                                          ? std::string()
                                          : fmt::format(", {} of them in this part", taken.size());
            fmt::print("{} {}: {} drives{}{}{}\n", gap.back ? "bay" : "gap", Measures(gap, measure->Fits(gap).how),
                       planned.drives.size(), shoved, share, why);
            std::ranges::move(taken, std::back_inserter(drives));
            ++inPart;
        }
        std::fflush(stdout);
        return drives;
    }

    // Whether a car whose middle stands at the place given would lie in the gap, at some heading, were it a car that
    // the gap may hold: the line across the gap, or the ground between a bay's mouth and its back, comes within half
    // the car's diagonal of the place.
    bool HeldThereLiesIn(const Gap& gap) const {
        const Fit fit = measure->Fits(gap);
        double reach = 0;
        for (const Vehicle& vehicle : measure->Vehicles()) {
            const bool held = std::ranges::find(fit.cars, vehicle.slot, &Fit::Car::slot) != fit.cars.end();
            if (held || fit.cars.empty()) reach = std::max(reach, vehicle.Diagonal() / 2);
        }
        if (!gap.back) return (NearestOnSegment(*near, gap.from, gap.to) - *near).Length() <= reach;
        // The bay lies on the side of its mouth where its back stands.
        const Point across = (gap.to - gap.from) * (1 / gap.Width());
        Point inward = Point{-across.y, across.x} * gap.depth;
        if (!Crosses(measure->Solids()[*gap.back], gap.Middle(), gap.Middle() + inward * (1 + 1 / gap.depth)))
            inward = inward * -1;
        const std::vector<Point> ground{gap.from, gap.to, gap.to + inward, gap.from + inward};
        return Inside(*near, ground) || (NearestOnOutline(ground, *near) - *near).Length() <= reach;
    }

    // What a drive costs to run, about, in units of way: its way from the car's start, and a fixed share for the rest.
    double Cost(const Drive& drive) const {
        const auto wayLength = [](int slot, const std::vector<Point>& way) {
            Point at = GameVars::voskelGOs[slot]->Position();
            double length = 0;
            for (const Point turn : way) {
                length += (turn - at).Length();
                at = turn;
            }
            return length;
        };
        // Each further ram backs up its run-up and dashes through it again.
        const double ram = drive.ram ? wayLength(drive.ram->slot, drive.ram->way) +
                                           2 * drive.ram->again * (drive.ram->target - drive.ram->start).Length()
                                     : 0;
        return wayLength(drive.slot, drive.way) + ram + restOfADrive;
    }

    // The drives at a gap, why each car that fits it gets none, and how many of those reach it and get none.
    struct Planned {
        std::vector<Drive> drives;
        std::vector<std::string> reasons;
        int untried = 0;
        bool shortFan = false;  // a car that reaches it is driven at it from one side only, or not by the fan
    };

    Planned PlanGap(int index) {
        const Gap& gap = gaps[index];
        const Fit fit = measure->Fits(gap);
        Planned planned;
        for (const Fit::Car& car : fit.cars) {
            if (!car.across && !car.lengthwise) continue;  // only a shove may hold it there
            const Reach& reach = reaches.at(car.slot);
            if (const std::optional<std::string> crushed = CrushedBy(gap, car.slot)) {
                planned.reasons.push_back(*crushed);
                continue;
            }
            if (!reach.Touches(gap.Middle(), gapReach)) {
                planned.reasons.push_back(Unreached(gap, car.slot));
                continue;
            }
            if (IsWayIn(gap, car.slot)) {
                planned.reasons.push_back(
                    fmt::format("the {}'s way in to ground that it reaches through it alone", carNames[car.slot]));
            }
            throughOwn = false;
            const size_t before = planned.drives.size();
            Plan(index, car, reach, planned.drives);
            const std::array<bool, 2> fanSides = SidesDriven(index, planned.drives, before);
            FillFan(index, car, reach, before, planned.drives);
            if (car.across) PlanAlongCorner(index, car.slot, reach, fanSides, planned);
            const size_t fanned = planned.drives.size() - before;
            if (planned.drives.size() == before) PlanStraightIn(index, car.slot, reach, planned.drives);
            if (planned.drives.size() > before) {
                NoteShortFan(index, car.slot, before, fanned, planned);
                continue;
            }
            // A barrier, rock pile or parked car that the car must pass to get there is gone by then, and so is the
            // gap: that is not a gap left untried.
            if (throughOwn) {
                planned.reasons.push_back(
                    fmt::format("the {} reaches it only through one of its bodies", carNames[car.slot]));
            } else {
                ++planned.untried;
                planned.reasons.push_back(
                    fmt::format("the {} reaches it, but no run-up lies where it reaches", carNames[car.slot]));
            }
        }
        if (fit.cars.empty()) planned.reasons.emplace_back("it takes two cars side by side");
        PlanSlidesIn(index, fit, planned);
        for (Shove& shove : PlanShoves(*measure, gap, fit, reaches)) {
            Offer({.gap = index,
                   .slot = shove.shoved.slot,
                   .way = std::move(shove.shoved.way),
                   .start = shove.shoved.start,
                   .target = shove.shoved.target,
                   .backwards = shove.shoved.backwards,
                   .ram = std::move(shove.ram)},
                  planned.drives);
        }
        // A gap below a car's width band is driven only by shoves, and says so when it gets none.
        for (const Fit::Car& car : fit.cars) {
            if (car.across || car.lengthwise ||
                std::ranges::find(planned.drives, car.slot, &Drive::slot) != planned.drives.end())
                continue;
            planned.reasons.push_back(
                fmt::format("no shove of the {} has its run-ups where the cars reach", carNames[car.slot]));
        }
        return planned;
    }

    // A gap of a car's width band that is narrower than the car, which a car coming straight meets square and stops
    // at: each such car that reaches it is also slid in.
    void PlanSlidesIn(int index, const Fit& fit, Planned& planned) {
        const Gap& gap = gaps[index];
        for (const Fit::Car& car : fit.cars) {
            const Vehicle& vehicle = *std::ranges::find(measure->Vehicles(), car.slot, &Vehicle::slot);
            const Reach& reach = reaches.at(car.slot);
            if (!car.across || gap.Width() >= vehicle.width || CrushedBy(gap, car.slot) ||
                !reach.Near(gap.Middle(), mouthReach))
                continue;
            for (quendral::Run& slide : PlanSlides(car.slot, reach, gap)) {
                Offer({.gap = index,
                       .slot = car.slot,
                       .way = std::move(slide.way),
                       .start = slide.start,
                       .target = slide.target,
                       .backwards = slide.backwards,
                       .away = true},
                      planned.drives);
            }
        }
    }

    // Whether the gap is a mouth too narrow for the way finder's own rules through which the car reaches ground that it
    // reaches no other way.
    bool IsWayIn(const Gap& gap, int slot) const {
        return std::ranges::any_of(reaches.at(slot).WaysIn(), [&gap](const std::pair<Point, Point>& mouth) {
            return ((mouth.first + mouth.second) * 0.5 - gap.Middle()).Length() <= wayInSlack &&
                   std::abs((mouth.second - mouth.first).Length() - gap.Width()) <= wayInSlack;
        });
    }

    // Which sides of the gap the drives planned from that one on start from: the side before its first body's
    // line across, and the side after it.
    std::array<bool, 2> SidesDriven(int index, const std::vector<Drive>& drives, size_t from) const {
        const Gap& gap = gaps[index];
        const Point across = gap.to - gap.from;
        const Point normal{-across.y, across.x};
        std::array<bool, 2> sides{};
        for (size_t at = from; at < drives.size(); ++at) sides[Dot(drives[at].start - gap.Middle(), normal) > 0] = true;
        return sides;
    }

    // Dashes from short run-ups that line up near the gap, at those slants, from each side of the gap whose flag is
    // unset: at its middle, and at a gap of the car's width at a quarter of it to either side too.
    void PlanNear(int index, int slot, const Reach& reachable, std::span<const double> slants, bool across,
                  std::array<bool, 2> skipped, std::vector<Drive>& drives) {
        const Gap& gap = gaps[index];
        const Point unit = (gap.to - gap.from) * (1 / gap.Width());
        const Point normal{-unit.y, unit.x};
        std::vector<Aim> aims{{.at = gap.Middle(), .lineUps = nearLineUpRuns, .nearer = true}};
        if (across) {
            for (const double offset : {acrossAims[1], acrossAims[2]})
                aims.push_back(
                    {.at = gap.Middle() + unit * (offset * gap.Width()), .lineUps = nearLineUpRuns, .nearer = true});
        }
        for (const double side : {1.0, -1.0}) {
            // Heading along the normal, the car starts on the side before the first body's line across.
            if (skipped[side < 0]) continue;
            for (const double slant : slants) {
                const Point heading = Rotated(normal * side, slant);
                for (const Aim& aim : aims) PlanRunUp(index, slot, reachable, aim, heading, nearRunUp, drives);
            }
        }
    }

    // From each side of the gap that the fan leaves without a drive: short run-ups that line up near the gap, and
    // slants along the free side.
    void FillFan(int index, const Fit::Car& car, const Reach& reachable, size_t from, std::vector<Drive>& drives) {
        const std::span<const double> slants = car.across ? std::span<const double>(nearSlants) : lengthSlants;
        PlanNear(index, car.slot, reachable, slants, car.across, SidesDriven(index, drives, from), drives);
    }

    // The line of the level, one of the gap's two bodies, that closes the straight run-up through the gap on both
    // sides, if there is one: the gap lies in a corner of that line.
    std::optional<int> CornerOf(const Gap& gap) const {
        const Point unit = (gap.to - gap.from) * (1 / gap.Width());
        const Point normal{-unit.y, unit.x};
        for (const int body : {gap.first, gap.second}) {
            const Solid& solid = measure->Solids()[body];
            const auto closes = [&](double side) {
                return Crosses(solid, gap.Middle() + normal * side, gap.Middle() + normal * (side * acrossRunUps[0]));
            };
            if (solid.line && closes(1) && closes(-1)) return body;
        }
        return std::nullopt;
    }

    // At a gap in a corner, from each side that the fan drives (the sides that it leaves are filled with these slants
    // already): short run-ups at slants along the corner's faces.
    void PlanAlongCorner(int index, int slot, const Reach& reachable, std::array<bool, 2> fanSides, Planned& planned) {
        const std::optional<int> corner = CornerOf(gaps[index]);
        if (!corner) return;
        const size_t before = planned.drives.size();
        PlanNear(index, slot, reachable, cornerSlants, true, {!fanSides[0], !fanSides[1]}, planned.drives);
        if (planned.drives.size() == before) return;
        planned.reasons.push_back(fmt::format("in a corner of {}, the {}'s {} along its faces", names[*corner],
                                              carNames[slot], planned.drives.size() - before));
    }

    // Says on the gap's line when the car is driven at it from one side only, or by none of the fan.
    void NoteShortFan(int index, int slot, size_t from, size_t fanned, Planned& planned) const {
        const size_t count = planned.drives.size() - from;
        const std::array<bool, 2> driven = SidesDriven(index, planned.drives, from);
        if (fanned == 0) {
            planned.reasons.push_back(fmt::format(
                "no run-up of the {}'s fan lies where it reaches, so {} drives straight in from the nearest place",
                carNames[slot], count));
        } else if (!driven[0] || !driven[1]) {
            planned.reasons.push_back(
                fmt::format("the {}'s fan from one side only, {} drives: the other side's "
                            "run-ups lie where it does not reach",
                            carNames[slot], count));
        } else {
            return;
        }
        planned.shortFan = true;
    }

    // The heavy crushes a parked car that it runs into, so a gap beside one cannot hold it.
    std::optional<std::string> CrushedBy(const Gap& gap, int slot) const {
        if (slot != heavySlot) return std::nullopt;
        for (int index = 0; index < Count(measure->Solids()); ++index) {
            const std::optional<Opening>& opening = measure->Solids()[index].opening;
            if (gap.Closes(index) && opening && opening->crushed) return "the heavy crushes " + names[index];
        }
        return std::nullopt;
    }

    // Why a car does not reach the gap: its middle lies inside a body, or no place that the car reaches is near.
    std::string Unreached(const Gap& gap, int slot) const {
        const InteractionFilter filter = SolidFilter(GameVars::voskelGOs[slot]->GetBody());
        for (const PhysShape& shape : PhysicsBase::GetPhysSpace().ShapesUnderPoint(gap.Middle())) {
            if (!shape.IsSensor() && filter.ShouldCollide(shape.Filter()))
                return fmt::format("inside {}", SolidName(shape.GetBody(), *Levels::GetCurrent()));
        }
        return fmt::format("out of the {}'s reach", carNames[slot]);
    }

    // What a player opens that the drive meets on its way from the car's start, or nothing when it would need one of
    // the gap's own bodies open.
    std::optional<std::vector<Opening>> OpeningsOn(const Drive& drive) const {
        const GameObj& car = *GameVars::voskelGOs[drive.slot];
        const Vehicle& vehicle = *std::ranges::find(measure->Vehicles(), drive.slot, &Vehicle::slot);
        const double within = vehicle.width / 2 + openingRoom;
        std::vector<Point> points{car.Position()};
        points.insert(points.end(), drive.way.begin(), drive.way.end());
        points.push_back(drive.start);
        const Gap& gap = gaps[drive.gap];
        std::vector<Opening> openings;
        for (int index = 0; index < Count(measure->Solids()); ++index) {
            const Solid& solid = measure->Solids()[index];
            if (!solid.opening) continue;
            const auto meets = [&](Point from, Point to) {
                return SegmentNearBox(from, to, solid.least, solid.most, within);
            };
            const bool own = gap.Closes(index);
            // The run-up and the dash pass close by the gap's own bodies, which stay as they are: a way is left out
            // only when the car would drive through one of them, or across one from side to side.
            const auto through = [&](Point from, Point to) {
                return Crosses(solid, from, to) || measure->Distance(index, {from, to}) < vehicle.width / 2;
            };
            bool met = false;
            for (size_t i = 0; i + 1 < points.size() && !met; ++i)
                met = own ? through(points[i], points[i + 1]) : meets(points[i], points[i + 1]);
            if (met && own) return std::nullopt;
            if (met || (!own && meets(drive.start, drive.target))) openings.push_back(*solid.opening);
        }
        return openings;
    }

    // Where each other car that stands in the way, the run-up or the dash goes first, as a player parks it out of the
    // way: a car that the way passes closely would knock the driven car off it, often onto a body beside it.
    std::vector<std::pair<int, Point>> Asides(const Drive& drive) const {
        const Vehicle& driven = *std::ranges::find(measure->Vehicles(), drive.slot, &Vehicle::slot);
        std::vector<Point> corridor{GameVars::voskelGOs[drive.slot]->Position()};
        corridor.insert(corridor.end(), drive.way.begin(), drive.way.end());
        corridor.push_back(drive.start);
        corridor.push_back(drive.target);
        const auto apart = [&corridor](Point point) {
            double nearest = std::numeric_limits<double>::max();
            for (size_t at = 0; at + 1 < corridor.size(); ++at)
                nearest = std::min(nearest, (NearestOnSegment(point, corridor[at], corridor[at + 1]) - point).Length());
            return nearest;
        };
        // A car is moved straight to its place, so the line there must keep their half widths from any other car where
        // it stands then, or it would shove that one along: it may start nearer one, as long as it draws no nearer.
        const auto passesNoCar = [this](const Vehicle& moved, Point from, Point to, std::map<int, Point>& standing) {
            for (const Vehicle& car : measure->Vehicles()) {
                if (car.slot == moved.slot) continue;
                const Point at = standing[car.slot];
                const double passes = (NearestOnSegment(at, from, to) - at).Length();
                const double clear = (moved.width + car.width) / 2;
                if (passes < std::min(clear, (from - at).Length())) return false;
            }
            return true;
        };
        // The cars in the way, moved in that order, each to the first place clear of the corridor whose line passes
        // no car, and else to the first clear of it; with how many pass a car, and how far round they were turned.
        struct Parking {
            std::vector<std::pair<int, Point>> asides;
            int passing = 0;
            int turned = 0;
        };
        const auto park = [&](const std::vector<const Vehicle*>& order) {
            std::map<int, Point> standing;
            for (const Vehicle& car : measure->Vehicles())
                standing[car.slot] = GameVars::voskelGOs[car.slot]->Position();
            Parking parking;
            for (const Vehicle* other : order) {
                const Point at = standing[other->slot];
                std::optional<std::pair<Point, int>> chosen;
                std::optional<std::pair<Point, int>> passing;
                for (int way = 0; way < asideWays && !chosen; ++way) {
                    const Point place = Rounded(at + Polar(2 * std::numbers::pi * way / asideWays, asideReach));
                    if (apart(place) < (other->Diagonal() + driven.width) / 2 + asideRoom ||
                        !reaches.at(other->slot).Near(place, placeRoom))
                        continue;
                    if (passesNoCar(*other, at, place, standing)) {
                        chosen = {place, way};
                    } else if (!passing) {
                        passing = {place, way};
                    }
                }
                parking.passing += chosen || !passing ? 0 : 1;
                if (!chosen) chosen = passing;
                if (!chosen) continue;
                parking.asides.emplace_back(other->slot, chosen->first);
                parking.turned += chosen->second;
                standing[other->slot] = chosen->first;
            }
            return parking;
        };
        std::vector<const Vehicle*> order;
        for (const Vehicle& other : measure->Vehicles()) {
            const double clear = (other.Diagonal() + driven.width) / 2 + asideRoom;
            if (other.slot != drive.slot && apart(GameVars::voskelGOs[other.slot]->Position()) < clear)
                order.push_back(&other);
        }
        // Every order of the cars in the way, of which there are two at most: the one in which fewest pass a car, and
        // then the one whose places lie nearest the first ways tried.
        Parking best = park(order);
        while (std::ranges::next_permutation(order).found) {
            Parking parking = park(order);
            if (std::tie(parking.passing, parking.turned) < std::tie(best.passing, best.turned))
                best = std::move(parking);
        }
        return best.asides;
    }

    // Keeps the drive when it needs none of the gap's own bodies open.
    bool Offer(Drive drive, std::vector<Drive>& drives) {
        auto openings = OpeningsOn(drive);
        if (openings && drive.ram) {
            const auto ramOpenings = OpeningsOn({.gap = drive.gap,
                                                 .slot = drive.ram->slot,
                                                 .way = drive.ram->way,
                                                 .start = drive.ram->start,
                                                 .target = drive.ram->target});
            if (!ramOpenings) return false;
            for (const Opening& opening : *ramOpenings) {
                if (std::ranges::find(*openings, opening) == openings->end()) openings->push_back(opening);
            }
        }
        throughOwn = throughOwn || !openings;
        if (!openings) return false;
        drive.openings = std::move(*openings);
        drive.asides = Asides(drive);
        drives.push_back(std::move(drive));
        return true;
    }

    // The drive nose first, and then tail first, since players reverse into gaps too: it backs from the line-up point
    // to the start of the run-up and dashes in reverse.
    void OfferBothWays(Drive drive, std::vector<Drive>& drives) {
        if (!Offer(drive, drives)) return;
        drive.backwards = true;
        Offer(std::move(drive), drives);
    }

    // Where a dash aims, across the gap: beside a wall the car's middle keeps its half width from the wall, and the
    // run-ups along the wall are often cut short by a body beyond them, so there the car lines up nearer.
    struct Aim {
        Point at;
        bool besideWall = false;
        std::span<const double> lineUps = lineUpRuns;  // tried in turn beside a wall, or with short run-ups
        bool nearer = false;  // the car lines up nearer, as beside a wall, where it does not reach the farther point
    };

    // From either side of the gap, straight through it and at slants, slow and fast: each run-up that the car
    // reaches.
    void Plan(int index, const Fit::Car& car, const Reach& reachable, std::vector<Drive>& drives) {
        const Gap& gap = gaps[index];
        const Point across = (gap.to - gap.from) * (1 / gap.Width());
        const Point normal{-across.y, across.x};
        std::vector<Aim> aims;
        for (const double offset : acrossAims) aims.push_back({gap.Middle() + across * (offset * gap.Width())});
        const double out = besideWallAim * std::ranges::find(measure->Vehicles(), car.slot, &Vehicle::slot)->width;
        if (measure->Solids()[gap.first].line) aims.push_back({gap.from + across * out, true});
        if (measure->Solids()[gap.second].line) aims.push_back({gap.to - across * out, true});
        const Aim middle[] = {{gap.Middle()}};
        struct Slant {
            double angle;
            std::span<const Aim> aims;
            std::span<const double> runUps;
        };
        std::vector<Slant> slants;
        if (car.across) {
            for (const double angle : acrossSlants) slants.push_back({angle, aims, acrossRunUps});
        }
        for (const double angle : lengthSlants) {
            if (car.lengthwise && std::ranges::find(slants, angle, &Slant::angle) == slants.end())
                slants.push_back({angle, middle, lengthRunUps});
        }
        for (const double side : {1.0, -1.0}) {
            for (const Slant& slant : slants) {
                const Point heading = Rotated(normal * side, slant.angle);
                for (const double runUp : slant.runUps) {
                    for (const Aim& aim : slant.aims)
                        PlanRunUp(index, car.slot, reachable, aim, heading, runUp, drives);
                }
            }
        }
    }

    // The drive from the run-up that far before the aim, when the car reaches its start and a point behind it to
    // line up at.
    void PlanRunUp(int index, int slot, const Reach& reachable, const Aim& aim, Point heading, double runUp,
                   std::vector<Drive>& drives) {
        const Point start = Rounded(aim.at - heading * runUp);
        if (!reachable.Near(start, placeRoom)) return;
        for (const double lineUpRun : aim.lineUps) {
            std::vector<Point> way = reachable.WayTo(Rounded(aim.at - heading * (runUp + lineUpRun)), placeRoom);
            if (!way.empty()) {
                OfferBothWays({.gap = index,
                               .slot = slot,
                               .way = std::move(way),
                               .start = start,
                               .target = Rounded(aim.at + heading * through)},
                              drives);
                return;
            }
            if (!aim.besideWall && !aim.nearer) return;
        }
    }

    // When no run-up of the fan lies where the car reaches: from the reachable place nearest the gap's middle, straight
    // at the middle and on through it.
    void PlanStraightIn(int index, int slot, const Reach& reachable, std::vector<Drive>& drives) {
        const Gap& gap = gaps[index];
        std::vector<Point> way = reachable.WayTo(gap.Middle(), mouthReach);
        const Point start = way.empty() ? Rounded(GameVars::voskelGOs[slot]->Position()) : way.back();
        const Point toward = gap.Middle() - start;
        if (toward.Length() < 1) return;
        if (!way.empty()) way.pop_back();
        OfferBothWays({.gap = index,
                       .slot = slot,
                       .way = std::move(way),
                       .start = start,
                       .target = Rounded(gap.Middle() + toward * (through / toward.Length()))},
                      drives);
    }

    // A car that nothing frees, and where it stands.
    struct Held {
        int slot = 0;
        Point at;
    };

    // Whether the car comes out: rocked, and else freed as a player frees it, with the other cars' help.
    bool ComesOut(int slot) {
        team.SwapTo(slot);
        if (!LevelIsInPlay() || team.RockLogged(*GameVars::voskelGOs[slot])) return true;
        team.Note("# The gap check frees it as a player would\n");
        return team.Free(slot);
    }

    // The car held after the drive, or nothing once every car driven has come out. After a shove the shoved car is
    // judged first, and then the car that rammed it, which may lie held with its nose in the gap behind the shoved car
    // or against it, once the shoved car has come out and backed off as it helps.
    std::optional<Held> Dash(const Drive& drive) {
        team.Start(level, runner.Seed());
        if (const std::string lines = OpeningLines(drive.openings); !lines.empty()) {
            ExecuteScript(lines);
            team.Note(lines);
        }
        // Where the cars start, which is where their ways start: a rammer parked out of the first car's way drives
        // back there before it drives its own.
        std::map<int, Point> starts;
        for (const int slot : Team::Slots()) starts[slot] = Rounded(GameVars::voskelGOs[slot]->Position());
        for (const auto& [other, place] : drive.asides) team.MoveTo(other, place);
        // Along the way to the line-up point, to the start of the run-up and through the gap, and a second to settle;
        // false when the level ends. A car that ends a leg of its way short of its turn, though it backs off, sets off
        // again and goes round, would dash from elsewhere than planned, and one whose level ends on the way dashes
        // nowhere: either drive ends there, as one that fell short of its way, and tries nothing.
        const auto driveIn = [this, &drive, &starts](int slot, const std::vector<Point>& way, Point start, Point target,
                                                     bool backwards, bool away) {
            team.SwapTo(slot);
            if (std::ranges::find(drive.asides, slot, &std::pair<int, Point>::first) != drive.asides.end())
                team.MoveTo(slot, starts[slot]);
            // A slide comes slowly to where it lines up and to where it stands, as a car is parked there.
            const size_t slowFrom = away && way.size() >= 2 ? way.size() - 2 : way.size();
            for (size_t at = 0; at < way.size(); ++at) {
                const double radius = at >= slowFrom ? lineUpRadius : legRadius;
                team.DriveWayLeg(way[at], wayLeg, radius);
                if (!LevelIsInPlay() ||
                    (GameVars::voskelGOs[slot]->Position() - way[at]).Length() > radius + shortOfWay) {
                    ShortOnes& shortOnes = fellShort[drive.gap];
                    if (shortOnes.count++ == 0) shortOnes = {1, GameVars::voskelGOs[slot]->Position(), way[at]};
                    return false;
                }
            }
            // A slide runs away from the gap the other way round and turns to the dash at speed, as the leg ends.
            if (away) {
                team.Drive(start, !backwards, lineUpLeg);
            } else {
                team.Drive(start, backwards, lineUpLeg, lineUpRadius);
            }
            team.Drive(target, backwards, dashLeg, lineUpRadius);
            team.Note(fmt::format("run {}\n", settle));
            runner.Run(settle);
            return LevelIsInPlay();
        };
        if (!driveIn(drive.slot, drive.way, drive.start, drive.target, drive.backwards, drive.away))
            return std::nullopt;
        if (drive.ram && drive.ram->Passes()) {
            if (!PassIn(drive.gap, drive.slot, *drive.ram)) return std::nullopt;
        } else if (drive.ram && (!driveIn(drive.ram->slot, drive.ram->way, drive.ram->start, drive.ram->target,
                                          drive.ram->backwards, drive.ram->away) ||
                                 !RamAgain(*drive.ram))) {
            return std::nullopt;
        }
        team.SwapTo(drive.slot);
        team.GiveCheckTime();
        const std::optional<int> held =
            HeldAfter(drive.slot, drive.ram, [this](int slot) { return !LevelIsInPlay() || ComesOut(slot); });
        if (!held) return std::nullopt;
        return Held{*held, GameVars::voskelGOs[*held]->Position()};
    }

    // The ram that passes the parked car in reverse: it comes beside the car where it stopped, nose first, and
    // reverses away past it, and settles; false when the level ends or it cannot get beside the car. Its way there
    // knows only the fixed bodies, so it may run into the parked car and push it off: such a drive tries nothing,
    // and falls short of its way.
    bool PassIn(int gap, int parked, const quendral::Run& ram) {
        const GameObj& car = *GameVars::voskelGOs[parked];
        const Point heading{std::sin(car.dir), -std::cos(car.dir)};
        const auto size = [this](int slot) { return *std::ranges::find(measure->Vehicles(), slot, &Vehicle::slot); };
        const std::optional<quendral::Run> run =
            PassBeside(ram, reaches.at(ram.slot), size(parked), size(ram.slot), car.Position(), heading);
        if (!run) return false;
        const Point stopped = car.Position();
        team.SwapTo(ram.slot);
        for (const Point turn : run->way) {
            team.Drive(turn, false, wayLeg, legRadius);
            if (!LevelIsInPlay()) return false;
        }
        team.Drive(run->start, false, lineUpLeg, lineUpRadius);
        if ((car.Position() - stopped).Length() > pushedOff) {
            ShortOnes& shortOnes = fellShort[gap];
            if (shortOnes.count++ == 0) shortOnes = {1, GameVars::voskelGOs[ram.slot]->Position(), run->start};
            return false;
        }
        team.Drive(run->target, true, dashLeg, lineUpRadius);
        team.Note(fmt::format("run {}\n", settle));
        runner.Run(settle);
        return LevelIsInPlay();
    }

    // The ram backs to the start of its run-up and rams again through the gap, as often as it is planned to, and
    // settles each time; false when the level ends.
    bool RamAgain(const quendral::Run& ram) {
        for (int again = 0; again < ram.again && LevelIsInPlay(); ++again) {
            team.Drive(ram.start, !ram.backwards, lineUpLeg, lineUpRadius);
            team.Drive(ram.target, ram.backwards, dashLeg, lineUpRadius);
            team.Note(fmt::format("run {}\n", settle));
            runner.Run(settle);
        }
        return LevelIsInPlay();
    }

    void ExecuteScript(const std::string& lines) {
        size_t from = 0;
        for (size_t end = lines.find('\n'); end != std::string::npos; from = end + 1, end = lines.find('\n', from))
            ExecuteLine(runner, std::string_view(lines).substr(from, end - from));
    }

    Runner& runner;
    Team team;
    int level;
    int part;
    int parts;
    std::optional<Point> near;  // when given, the check takes only the gaps that a car held there would lie in
    std::optional<Measure> measure;
    std::vector<Gap> gaps;
    std::vector<std::string> names;  // of the solids, by their index
    std::map<int, Reach> reaches;    // of each car, from its start
    int untried = 0;
    // Of each gap, the drives whose car, or one of whose two cars in a shove, did not come to the end of its way, so
    // that they tried less than planned.
    struct ShortOnes {
        int count = 0;
        Point stopped;  // where the first of them stopped, on its way to that turn
        Point turn;
    };
    std::map<int, ShortOnes> fellShort;
    std::map<int, std::vector<Drive>> spare;  // of each gap in the part, the drives at it that other parts take
    int shortFans = 0;  // gaps in the part that a car is driven at from one side only, or not by the fan
    int inPart = 0;     // gaps in the part checked
    bool throughOwn =
        false;  // a drive of the car being planned was left out since its way passes one of the gap's bodies
};

// open ID...: the barriers stand open at once, as their pads would leave them, and the rock piles are cleared as
// bombs would clear them. A bomb that stands within a blast of a pile so cleared is gone too, as the one that went
// off there: left where it stood, it would lie on the way through the pile, which a player finds clear.
void OpenWays(Runner& /*runner*/, const Arguments& arguments) {
    constexpr double blastReach = 300;  // units: a bomb that goes off this near a rock pile clears it
    for (int index = 0; index < arguments.Size(); ++index) {
        GameObj* const object = GameObjects::GetGameObjById(arguments.Word(index));
        if (object == nullptr || !(IsBarrier(*object) || IsRockPile(*object)))
            throw ScriptError(fmt::format("{} is no barrier or rock pile of the level", arguments.Word(index)));
        Open(*object);
        if (!IsRockPile(*object)) continue;
        std::vector<GameObj*> spent;
        GameObjects::ForEachActive([&](GameObj& bomb) {
            if (bomb.onHitFunction == &GameObj::OnHitBombPushable && object->DistanceTo(&bomb) < blastReach)
                spent.push_back(&bomb);
        });
        for (GameObj* bomb : spent) bomb->RemoveObject(&GameObj::RemovePhysObj);
    }
}

// crush X Y...: the heavy crushes the parked car that stands at each place, as it would by running into it.
void CrushParked(Runner& /*runner*/, const Arguments& arguments) {
    if (arguments.Size() % 2 != 0) throw ScriptError("crush takes the places of parked cars, X and Y each");
    if (Heavy() == nullptr) throw ScriptError("the level has no heavy to crush parked cars");
    constexpr double placeSlack = 1;  // units: places in scripts are whole
    for (int index = 0; index < arguments.Size(); index += 2) {
        const Point place = arguments.Position(index);
        GameObj* found = nullptr;
        GameObjects::ForEachActive([&](GameObj& object) {
            if (found == nullptr && IsCrushable(object) && (object.Position() - place).Length() <= placeSlack)
                found = &object;
        });
        if (found == nullptr)
            throw ScriptError(fmt::format("no parked car that the heavy crushes stands at {} {}", arguments.Word(index),
                                          arguments.Word(index + 1)));
        Open(*found);
    }
}

// gaps LEVEL [PART PARTS | near X Y]: fails when a gap holds a car, or when a car reaches a gap in its band and no
// drive tries it. A level's drives may be shared out into parts, each checked on its own, or the check may take only
// the gaps near a place, wherever the sharing puts them.
void Gaps(Runner& runner, const Arguments& arguments) {
    const int level = arguments.Int(0);
    if (!HasIndex(Levels::list, level - 1)) throw ScriptError("there is no such level");
    std::optional<Point> near;
    int part = 1;
    int parts = 1;
    if (arguments.Size() == 4 && arguments.Word(1) == "near") {
        near = arguments.Position(2);
    } else if (arguments.Size() == 3) {
        part = arguments.Int(1);
        parts = arguments.Int(2);
    } else if (arguments.Size() != 1) {
        throw ScriptError("gaps takes a level, and either a part with the count of the parts or near X Y");
    }
    if (parts < 1 || part < 1 || part > parts) throw ScriptError("there is no such part");
    const Outcome outcome = GapCheck(runner, level, part, parts, near).Run();
    std::vector<std::string> faults;
    // A check that drives nowhere proves nothing: the cars of a level always reach some gap in their bands.
    if (outcome.drives == 0) faults.push_back(fmt::format("no gap of level {} gets a drive", level));
    if (outcome.held > 0) faults.push_back(fmt::format("{} gaps of level {} hold a car", outcome.held, level));
    if (outcome.untried > 0)
        faults.push_back(fmt::format("{} gaps of level {} that a car reaches get no drive", outcome.untried, level));
    if (outcome.undriven > 0)
        faults.push_back(
            fmt::format("{} gaps of level {} get no drive that comes to the end of its way", outcome.undriven, level));
    if (faults.empty()) return;
    std::string message = faults.front();
    for (size_t index = 1; index < faults.size(); ++index) message += "; " + faults[index];
    throw ScriptError(message);
}

constexpr Command commands[] = {
    {"gaps", 1, 4, Gaps},
    {"open", 1, Command::any, OpenWays},
    {"crush", 2, Command::any, CrushParked},
};

}  // namespace

std::span<const Command> GapCommands() {
    return commands;
}

}  // namespace quendral
