// The prop check: it measures the gap between every two fixed bodies of a level, and fails where a car reaches a gap
// about as wide as one of the level's cars and one of the two bodies can stand elsewhere. A prop, a house or a tent can
// stand anywhere that looks right, so no driving decides there: the measure alone does. Gaps between bodies that cannot
// move, and props' gaps as long as a car, are listed and left to the gap check's drives. See docs/level_design.md.
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flow/game_vars.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "platform/core/numbers.h"
#include "platform/physics/phys_shape.h"
#include "playtest/commands.h"
#include "playtest/gap_measure.h"
#include "playtest/scenery_probe.h"
#include "playtest/solids.h"
#include "playtest/team.h"
#include "playtest/way_finder.h"
#include "world/definitions/phys_obj.h"
#include "world/level/levels.h"
#include "world/physics/body_user_data.h"

namespace quendral {
namespace {

constexpr double clearance = 2;  // units beyond a band that a mended gap should keep
constexpr double propSpan = 90;  // units: scenery whose body is larger across shapes the place, as a house or tent does
constexpr double standing = 1;   // units: a body this near a line stands against it

// Scenery placed for its look, small enough to stand a little aside: barrels, crates, rocks, lamps, trees and the like.
// Its size is taken in its own frame, so that turning it changes nothing.
bool IsProp(const GameObj& object, const FixedSolid& solid) {
    if (object.physobj == nullptr || !object.physobj->name.starts_with("scenery_")) return false;
    Point least{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Point most{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    const auto take = [&](Point point, double radius) {
        least = {std::min(least.x, point.x - radius), std::min(least.y, point.y - radius)};
        most = {std::max(most.x, point.x + radius), std::max(most.y, point.y + radius)};
    };
    for (const PhysShape& shape : solid.body.Shapes()) {
        if (shape.IsSensor()) continue;
        if (shape.IsCircle()) {
            take(Rotated(shape.WorldCentre() - solid.body.Position(), -solid.body.Rotation()), shape.Radius());
        } else {
            for (const Point corner : shape.LocalVertices()) take(corner, 0);
        }
    }
    const Point across = most - least;
    return std::max(across.x, across.y) <= propSpan;
}

struct InBand {
    int slot;
    bool lengthwise;
    friend auto operator<=>(const InBand&, const InBand&) = default;
};

// The gap check's own measure, so that the two checks list the same gaps: the nearest points of two bodies and the
// corridors along their faces, with a player's reach, every barrier open, every rock pile cleared and every parked car
// crushed.
class PropCheck {
public:
    explicit PropCheck(int level) : level(level) {
        if (measure.Vehicles().empty()) throw ScriptError("the level has no vehicle");
        const Level& current = *Levels::GetCurrent();
        for (const Solid& solid : measure.Solids()) {
            const GameObj* owner = BodyOwner(solid.body);
            props.push_back(owner != nullptr && LineOf(solid.body, current) == nullptr && IsProp(*owner, solid));
            fills.push_back(solid.line && LineOf(solid.body, current)->id.starts_with("fill_"));
        }
        for (int index = 0; index < Count(measure.Solids()); ++index) against.push_back(Against(index));
        gaps = measure.Gaps();
        OpenEverything();
        reaches = measure.Reachable();
    }

    // Prints each gap in a car's width band that a car reaches, and each gap of a prop in a length band, with the count
    // of them by band. The count of those in a width band of which a body can move, which fail the check; throws when
    // it lists none, since the check then proves nothing.
    int Run() {
        int failing = 0;
        int ofProps = 0;
        int fixed = 0;
        int lengthwise = 0;
        int bays = 0;
        std::map<InBand, int> byBand;
        for (const Gap& gap : gaps) {
            const bool prop = props[gap.first] || props[gap.second];
            // A bay is listed when a prop is one of the three bodies that close it, by its mouth, and left to the gap
            // check's drives: what holds a car in it is the ground behind, which the measure does not judge.
            if (gap.back && !prop && !props[*gap.back]) continue;
            // A round body that stands over the edge of another leaves no gap through itself.
            if (!Measure::Clear(measure.Solids()[gap.first], gap.from, gap.to) ||
                !Measure::Clear(measure.Solids()[gap.second], gap.from, gap.to))
                continue;
            const std::vector<InBand> bands = Holding(gap);
            const bool inWidth =
                !gap.back && std::ranges::any_of(bands, [](const InBand& band) { return !band.lengthwise; });
            // Gaps as long as a car are listed for props alone: on levels with three cars nearly every gap from 77 to
            // 135 is in one.
            if (bands.empty() || (!prop && !inWidth)) continue;
            const std::optional<std::string> firstStays = Unmovable(gap.first);
            const std::optional<std::string> secondStays = Unmovable(gap.second);
            const bool stays = inWidth && firstStays && secondStays;
            // The body to move first.
            const bool swapped = Before(gap.second, gap.first, secondStays.has_value(), firstStays.has_value());
            const Point from = swapped ? gap.to : gap.from;
            const Point to = swapped ? gap.from : gap.to;
            const int one = swapped ? gap.second : gap.first;
            const int other = swapped ? gap.first : gap.second;
            std::string how;
            for (const InBand& band : bands) {
                if (!gap.back) ++byBand[band];
                how += fmt::format("{}the {}'s {}", how.empty() ? "" : ", ", carNames[band.slot],
                                   band.lengthwise ? "length" : "width");
            }
            if (inWidth) {
                (stays ? fixed : failing) += 1;
                ofProps += static_cast<int>(prop && !stays);
            } else {
                (gap.back ? bays : lengthwise) += 1;
            }
            const auto [below, above] = Clear(gap.Width());
            const std::string back = gap.back ? ", a bay closed by " + measure.Solids()[*gap.back].name : "";
            const std::string left =
                !inWidth ? ": left to the drives"
                : stays  ? fmt::format(": left to the drives, since neither body can move: {}, and {}",
                                       *(swapped ? secondStays : firstStays), *(swapped ? firstStays : secondStays))
                         : "";
            fmt::print(
                "level {}: {:.1f} from {:.1f} {:.1f} to {:.1f} {:.1f} ({}) between {} and {}{}; {:.0f} or less, "
                "or {:.0f} or more, lies in no band{}\n",
                level, gap.Width(), from.x, from.y, to.x, to.y, how, measure.Solids()[one].name,
                measure.Solids()[other].name, back, below, above, left);
        }
        std::string counts;
        for (const auto& [band, count] : byBand) {
            counts += fmt::format(", {} in the {}'s {} band", count, carNames[band.slot],
                                  band.lengthwise ? "length" : "width");
        }
        fmt::print(
            "level {}: {} props; {} gaps in a car's width band and reached, of bodies one of which can move, {} of "
            "them of props; {} in a width band between bodies that cannot move; {} of props in a length band alone{}; "
            "{} bays that a prop closes in a band\n",
            level, std::ranges::count(props, true), failing, ofProps, fixed, lengthwise, counts, bays);
        std::fflush(stdout);
        // A flood that reaches no gap at all would pass any body, wherever it stood: every level has some gap in a
        // band that a car reaches, if only a prop's lengthwise one.
        if (failing + fixed + lengthwise == 0)
            throw ScriptError(fmt::format("no car of level {} reaches a gap in its bands", level));
        return failing;
    }

private:
    // A line of the level, other than a fill, that the body stands against, when it is no prop.
    std::optional<int> Against(int index) const {
        const std::vector<Solid>& solids = measure.Solids();
        if (solids[index].line || props[index]) return std::nullopt;
        for (int line = 0; line < Count(solids); ++line) {
            if (!solids[line].line || fills[line]) continue;
            if (std::ranges::any_of(solids[line].polygons, [&](const std::vector<Point>& corners) {
                    return measure.Distance(index, corners) < standing;
                })) {
                return line;
            }
        }
        return std::nullopt;
    }

    // Why the body cannot stand elsewhere, if it cannot. The level's walls, cliffs, edges and fills are its shape, and
    // so is a body that stands against one of them other than a fill, as a house sunk into a cliff does: moved, it
    // would open a gap behind it. A bridge's rails and girders stand along its deck, a barrier in the gateway that it
    // shuts, and a rock pile, or a parked car on a level with the heavy, in the way that it blocks, as the lorries
    // stalled in a gateway do. A prop can always stand a little aside.
    std::optional<std::string> Unmovable(int index) const {
        const std::vector<Solid>& solids = measure.Solids();
        const Solid& solid = solids[index];
        if (solid.line) return solid.name + " is a line of the level";
        if (props[index]) return std::nullopt;
        const GameObj* owner = BodyOwner(solid.body);
        if (owner == nullptr) return solid.name + " is placed by no object of the level";
        if (IsBarrier(*owner)) return solid.name + " is a barrier in its gateway";
        if (IsRockPile(*owner)) return solid.name + " is a rock pile in the way that it blocks";
        if (solid.opening && solid.opening->crushed)
            return solid.name + " is a parked car that the heavy crushes, in the way that it blocks";
        if (owner->physobj != nullptr && owner->physobj->name.starts_with("scenery_bridge_"))
            return solid.name + " stands along a bridge's deck";
        if (against[index]) return fmt::format("{} stands against {}", solid.name, solids[*against[index]].name);
        return std::nullopt;
    }

    // Whether of a gap's two bodies the first is the one to name first, as the one to move: a prop, else a body that
    // can move, else the smaller.
    bool Before(int first, int second, bool firstStays, bool secondStays) const {
        if (props[first] != props[second]) return props[first];
        if (firstStays != secondStays) return !firstStays;
        if (props[first] || firstStays) return false;
        const auto area = [this](int index) {
            const Solid& solid = measure.Solids()[index];
            return (solid.most.x - solid.least.x) * (solid.most.y - solid.least.y);
        };
        return area(first) < area(second);
    }

    // The bands that hold the gap of the cars that reach its middle. The heavy crushes a parked car, so a gap beside
    // one cannot hold it.
    std::vector<InBand> Holding(const Gap& gap) const {
        const auto crushed = [this](int index) {
            const std::optional<Opening>& opening = measure.Solids()[index].opening;
            return opening && opening->crushed;
        };
        const bool crushable = crushed(gap.first) || crushed(gap.second);
        std::vector<InBand> bands;
        for (const Fit::Car& car : measure.Fits(gap.Width()).cars) {
            if ((crushable && car.slot == heavySlot) || !reaches.at(car.slot).Touches(gap.Middle(), gapReach)) continue;
            if (car.across) bands.push_back({car.slot, false});
            if (car.lengthwise) bands.push_back({car.slot, true});
        }
        return bands;
    }

    // The widths nearest the gap on either side that lie in no band of the level's cars, with a unit to spare.
    std::pair<double, double> Clear(double width) const {
        double below = width;
        double above = width;
        for (bool moved = true; moved;) {
            moved = false;
            for (const Vehicle& car : measure.Vehicles()) {
                for (const Band& band : {WidthBand(car), LengthBand(car)}) {
                    if (below >= band.low - clearance && below <= band.high + clearance) {
                        moved = moved || below != band.low - clearance;
                        below = std::min(below, band.low - clearance);
                    }
                    if (above >= band.low - clearance && above <= band.high + clearance) {
                        moved = moved || above != band.high + clearance;
                        above = std::max(above, band.high + clearance);
                    }
                }
            }
        }
        return {below, above};
    }

    int level;
    Measure measure;
    std::vector<bool> props;  // of the solids, by their index
    std::vector<bool> fills;
    std::vector<std::optional<int>> against;  // of the solids, a line that each stands against
    std::vector<Gap> gaps;
    std::map<int, Reach> reaches;
};

// props LEVEL: fails when two fixed bodies, one of which can move, stand at a gap that a car reaches and that lies in a
// car's width band. It lists props' gaps in a length band too.
void Props(Runner& runner, const Arguments& arguments) {
    const int level = arguments.Int(0);
    if (!HasIndex(Levels::list, level - 1)) throw ScriptError("there is no such level");
    Team(runner).Start(level, runner.Seed());
    MakeAllScenery();
    if (const int found = PropCheck(level).Run(); found > 0)
        throw ScriptError(
            fmt::format("{} gaps of level {} lie in the width band of a car that reaches them", found, level));
}

constexpr Command commands[] = {
    {"props", 1, 1, Props},
};

}  // namespace

std::span<const Command> PropCommands() {
    return commands;
}

}  // namespace quendral
