// The prop check: it measures the gap between every prop of a level and every other fixed body, and fails where a car
// reaches a gap about as wide as one of the level's cars. A prop can stand anywhere that looks right, so no driving
// decides there: the measure alone does. Gaps as long as a car are listed and left to the gap check's drives. See
// docs/level_design.md.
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
        }
        gaps = measure.Gaps();
        OpenEverything();
        reaches = measure.Reachable();
    }

    // Prints each gap of a prop in a band of a car that reaches it, and the count of them by band. The count of those
    // in a width band, which fail the check; throws when there are none in any band, since the check then proves
    // nothing.
    int Run() {
        int failing = 0;
        int lengthwise = 0;
        int bays = 0;
        std::map<InBand, int> byBand;
        for (const Gap& gap : gaps) {
            // A bay is listed when a prop is one of the three bodies that close it, by its mouth, and left to the gap
            // check's drives: what holds a car in it is the ground behind, which the measure does not judge.
            if (!props[gap.first] && !props[gap.second] && !(gap.back && props[*gap.back])) continue;
            // A round body that stands over the edge of another leaves no gap through itself.
            if (!Measure::Clear(measure.Solids()[gap.first], gap.from, gap.to) ||
                !Measure::Clear(measure.Solids()[gap.second], gap.from, gap.to))
                continue;
            const std::vector<InBand> bands = Holding(gap);
            if (bands.empty()) continue;
            // The prop first.
            const bool swapped = !props[gap.first];
            const Point from = swapped ? gap.to : gap.from;
            const Point to = swapped ? gap.from : gap.to;
            const Solid& one = measure.Solids()[swapped ? gap.second : gap.first];
            const Solid& other = measure.Solids()[swapped ? gap.first : gap.second];
            std::string how;
            bool across = false;
            for (const InBand& band : bands) {
                if (!gap.back) ++byBand[band];
                across = across || (!band.lengthwise && !gap.back);
                how += fmt::format("{}the {}'s {}", how.empty() ? "" : ", ", carNames[band.slot],
                                   band.lengthwise ? "length" : "width");
            }
            (across ? failing : gap.back ? bays : lengthwise) += 1;
            const auto [below, above] = Clear(gap.Width());
            const std::string back = gap.back ? ", a bay closed by " + measure.Solids()[*gap.back].name : "";
            fmt::print(
                "level {}: {:.1f} from {:.1f} {:.1f} to {:.1f} {:.1f} ({}) between {} and {}{}; {:.0f} or less, "
                "or {:.0f} or more, lies in no band{}\n",
                level, gap.Width(), from.x, from.y, to.x, to.y, how, one.name, other.name, back, below, above,
                across ? "" : ": left to the drives");
        }
        std::string counts;
        for (const auto& [band, count] : byBand) {
            counts += fmt::format(", {} in the {}'s {} band", count, carNames[band.slot],
                                  band.lengthwise ? "length" : "width");
        }
        fmt::print(
            "level {}: {} props, {} of their gaps in a car's width band and reached, {} in a length band "
            "alone{}; {} bays that a prop closes in a band\n",
            level, std::ranges::count(props, true), failing, lengthwise, counts, bays);
        std::fflush(stdout);
        // A flood that reaches no gap at all would pass any prop, wherever it stood: every level's props have some gap
        // in a band that a car reaches, if only a lengthwise one.
        if (failing + lengthwise == 0)
            throw ScriptError(fmt::format("no car of level {} reaches a gap of a prop in its bands", level));
        return failing;
    }

private:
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
    std::vector<Gap> gaps;
    std::map<int, Reach> reaches;
};

// props LEVEL: fails when a prop stands from another fixed body at a gap that a car reaches and that lies in a car's
// width band. It lists the gaps in a length band too.
void Props(Runner& runner, const Arguments& arguments) {
    const int level = arguments.Int(0);
    if (!HasIndex(Levels::list, level - 1)) throw ScriptError("there is no such level");
    Team(runner).Start(level, runner.Seed());
    MakeAllScenery();
    if (const int found = PropCheck(level).Run(); found > 0)
        throw ScriptError(
            fmt::format("{} gaps of props of level {} lie in the width band of a car that reaches them", found, level));
}

constexpr Command commands[] = {
    {"props", 1, 1, Props},
};

}  // namespace

std::span<const Command> PropCommands() {
    return commands;
}

}  // namespace quendral
