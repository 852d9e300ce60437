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
#include "playtest/commands.h"
#include "playtest/scenery_probe.h"
#include "playtest/solids.h"
#include "playtest/team.h"
#include "playtest/way_finder.h"
#include "world/definitions/phys_obj.h"
#include "world/level/levels.h"
#include "world/physics/body_user_data.h"

namespace quendral {
namespace {

constexpr double mouthReach = 80;  // units: a gap counts as reached when a place that the car reaches lies this near
constexpr double clearance = 1;    // units beyond a band that a mended gap should keep
constexpr double propSpan = 90;  // units: scenery whose body is larger across shapes the place, as a house or tent does

bool IsParkedCar(const GameObj& object) {
    return object.onHitFunction == &GameObj::OnHitArmy_ParkedCar;
}

// Scenery placed for its look, small enough to stand a little aside: barrels, crates, rocks, lamps, trees and the like.
bool IsProp(const GameObj& object, const FixedSolid& solid) {
    const Point across = solid.most - solid.least;
    return object.physobj != nullptr && object.physobj->name.starts_with("scenery_") &&
           std::max(across.x, across.y) <= propSpan;
}

struct Car {
    int slot = 0;
    Band width;
    Band length;
};

// One fixed body of the level, and whether it is a prop, as against the level's lines (walls, cliffs, fills), its
// buildings and what a player opens.
struct Placed {
    FixedSolid solid;
    std::string name;
    bool prop = false;
    bool crushable = false;  // a parked car, which the heavy crushes
};

struct InBand {
    int slot;
    bool lengthwise;
    friend auto operator<=>(const InBand&, const InBand&) = default;
};

class PropCheck {
public:
    explicit PropCheck(int level) : level(level) {
        const Level& current = *Levels::GetCurrent();
        for (const int slot : Team::Slots()) {
            const CarSize size = MeasureCar(GameVars::voskelGOs[slot]->GetBody());
            cars.push_back({slot, WidthBand(size), LengthBand(size)});
        }
        if (cars.empty()) throw ScriptError("the level has no vehicle");
        Point least{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        Point most{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
        for (FixedSolid& solid : FixedSolids(SolidFilter(GameVars::voskelGOs[cars.front().slot]->GetBody()))) {
            least = {std::min(least.x, solid.least.x), std::min(least.y, solid.least.y)};
            most = {std::max(most.x, solid.most.x), std::max(most.y, solid.most.y)};
            const GameObj* owner = BodyOwner(solid.body);
            const bool object = owner != nullptr && LineOf(solid.body, current) == nullptr;
            Placed body{.name = SolidName(solid.body, current),
                        .prop = object && IsProp(*owner, solid),
                        .crushable = object && IsParkedCar(*owner)};
            body.solid = std::move(solid);
            bodies.push_back(std::move(body));
        }
        // A player opens every barrier with its pad and clears every rock pile with a bomb, so the cars reach what
        // lies behind them; parked cars give way to the flood as it is.
        GameObjects::ForEachActive([](GameObj& object) {
            if (object.name == "openablebarrier" && !object.switchFlag) object.switchFunction(object);
            if (object.name == "bombreceiver") object.PhysicsSetInactive();
        });
        for (const Car& car : cars) reaches.emplace(car.slot, Reach(*GameVars::voskelGOs[car.slot], least, most));
    }

    // Prints each gap of a prop in a band of a car that reaches it, and the count of them by band. The count of those
    // in a width band, which fail the check; throws when there are none in any band, since the check then proves
    // nothing.
    int Run() {
        double widest = 0;
        for (const Car& car : cars) widest = std::max({widest, car.width.high, car.length.high});
        int failing = 0;
        int lengthwise = 0;
        std::map<InBand, int> byBand;
        for (int first = 0; first < Count(bodies); ++first) {
            for (int second = 0; second < Count(bodies); ++second) {
                const Placed& one = bodies[first];
                const Placed& other = bodies[second];
                if (first == second || !one.prop || (other.prop && second < first) ||
                    !Near(one.solid, other.solid, widest))
                    continue;
                const auto nearest = NearestPoints(one.solid, other.solid);
                if (!nearest) continue;
                const auto [from, to] = *nearest;
                const double width = (to - from).Length();
                if (width > widest) continue;
                const std::vector<InBand> bands = Holding(width, (from + to) * 0.5, other.crushable);
                if (bands.empty() || !NothingAcross(bodies, first, second, from, to, &Placed::solid)) continue;
                std::string how;
                bool across = false;
                for (const InBand& band : bands) {
                    ++byBand[band];
                    across = across || !band.lengthwise;
                    how += fmt::format("{}the {}'s {}", how.empty() ? "" : ", ", carNames[band.slot],
                                       band.lengthwise ? "length" : "width");
                }
                (across ? failing : lengthwise) += 1;
                const auto [below, above] = Clear(width);
                fmt::print(
                    "level {}: {:.1f} from {:.1f} {:.1f} to {:.1f} {:.1f} ({}) between {} and {}; {:.0f} or less, "
                    "or {:.0f} or more, lies in no band{}\n",
                    level, width, from.x, from.y, to.x, to.y, how, one.name, other.name, below, above,
                    across ? "" : ": left to the drives");
            }
        }
        std::string counts;
        for (const auto& [band, count] : byBand) {
            counts += fmt::format(", {} in the {}'s {} band", count, carNames[band.slot],
                                  band.lengthwise ? "length" : "width");
        }
        fmt::print(
            "level {}: {} props, {} of their gaps in a car's width band and reached, {} in a length band "
            "alone{}\n",
            level, std::ranges::count(bodies, true, &Placed::prop), failing, lengthwise, counts);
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
    std::vector<InBand> Holding(double width, Point middle, bool crushable) const {
        std::vector<InBand> bands;
        for (const Car& car : cars) {
            if (crushable && car.slot == heavySlot) continue;
            const bool across = car.width.Holds(width);
            const bool lengthwise = car.length.Holds(width);
            if ((!across && !lengthwise) || !reaches.at(car.slot).Near(middle, mouthReach)) continue;
            if (across) bands.push_back({car.slot, false});
            if (lengthwise) bands.push_back({car.slot, true});
        }
        return bands;
    }

    // The widths nearest the gap on either side that lie in no band of the level's cars, with a unit to spare.
    std::pair<double, double> Clear(double width) const {
        double below = width;
        double above = width;
        for (bool moved = true; moved;) {
            moved = false;
            for (const Car& car : cars) {
                for (const Band& band : {car.width, car.length}) {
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

    // Whether the boxes of the two bodies come within that distance.
    static bool Near(const FixedSolid& one, const FixedSolid& other, double within) {
        return one.least.x <= other.most.x + within && other.least.x <= one.most.x + within &&
               one.least.y <= other.most.y + within && other.least.y <= one.most.y + within;
    }

    int level;
    std::vector<Car> cars;
    std::vector<Placed> bodies;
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
