#include "playtest/gap_measure.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "flow/game_vars.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "platform/core/numbers.h"
#include "playtest/team.h"
#include "world/level/levels.h"
#include "world/physics/body_user_data.h"

namespace quendral {
namespace {

// units: along a corridor between two faces, a gap of the same cars' bands is kept only this far from another
constexpr double corridorSpacing = 100;
constexpr double clearStep = 4;  // units between the points of a gap's line that must lie outside its own two bodies

bool IsOpening(const GameObj& object) {
    return IsBarrier(object) || IsRockPile(object) || IsCrushable(object);
}

}  // namespace

bool IsBarrier(const GameObj& object) {
    return object.name == "openablebarrier";
}

bool IsRockPile(const GameObj& object) {
    return object.name == "bombreceiver";
}

GameObj* Heavy() {
    return GameVars::voskelGOs[heavySlot];
}

bool IsCrushable(const GameObj& object) {
    return Heavy() != nullptr && object.onHitFunction == &GameObj::OnHitArmy_ParkedCar && object.GetBody();
}

void Open(GameObj& object) {
    if (IsBarrier(object) && !object.switchFlag) object.switchFunction(object);
    if (IsRockPile(object)) object.onHitExplosionFunction(object, nullptr);
    if (IsCrushable(object)) object.onHitFunction(object, Heavy());
}

void OpenEverything() {
    GameObjects::ForEachActive([](GameObj& object) {
        if (IsBarrier(object) || IsCrushable(object)) Open(object);
        if (IsRockPile(object)) object.PhysicsSetInactive();
    });
}

Fit::Car& Fit::Of(int slot) {
    const auto found = std::ranges::find(cars, slot, &Car::slot);
    return found != cars.end() ? *found : cars.emplace_back(Car{.slot = slot});
}

Measure::Measure() {
    const Level& level = *Levels::GetCurrent();
    for (const int slot : Team::Slots()) vehicles.push_back({MeasureCar(GameVars::voskelGOs[slot]->GetBody()), slot});
    if (vehicles.empty()) return;
    for (FixedSolid& fixed : FixedSolids(SolidFilter(GameVars::voskelGOs[vehicles.front().slot]->GetBody()))) {
        Solid solid{std::move(fixed)};
        solid.name = SolidName(solid.body, level);
        solid.line = LineOf(solid.body, level) != nullptr;
        if (const GameObj* owner = BodyOwner(solid.body);
            owner != nullptr && IsOpening(*owner) && (IsCrushable(*owner) || !owner->id.empty())) {
            solid.opening = Opening{.id = IsCrushable(*owner) ? "" : owner->id,
                                    .place = Rounded(owner->Position()),
                                    .crushed = IsCrushable(*owner)};
        }
        solids.push_back(std::move(solid));
    }
}

std::vector<Gap> Measure::Gaps() const {
    double widest = 0;
    for (const Vehicle& vehicle : vehicles) widest = std::max(widest, LengthBand(vehicle).high);
    for (const Vehicle& one : vehicles) {
        for (const Vehicle& other : vehicles) {
            if (one.slot != other.slot) widest = std::max(widest, PairBand(one, other).high);
        }
    }
    std::vector<Gap> gaps;
    for (int first = 0; first < Count(solids); ++first) {
        for (int second = first + 1; second < Count(solids); ++second) {
            const Solid& one = solids[first];
            const Solid& other = solids[second];
            if (one.least.x > other.most.x + widest || other.least.x > one.most.x + widest ||
                one.least.y > other.most.y + widest || other.least.y > one.most.y + widest) {
                continue;
            }
            const std::optional<Gap> nearest = Between(first, second);
            if (nearest) std::ranges::move(Corridor(*nearest, widest), std::back_inserter(gaps));
        }
    }
    return gaps;
}

Fit Measure::Fits(double width) const {
    Fit fit;
    const auto say = [&fit](const std::string& text) { fit.how += (fit.how.empty() ? "" : ", ") + text; };
    for (const Vehicle& vehicle : vehicles) {
        const std::string_view name = carNames[vehicle.slot];
        if (WidthBand(vehicle).Holds(width)) {
            fit.Of(vehicle.slot).across = true;
            say(fmt::format("the {}'s width", name));
        }
        if (LengthBand(vehicle).Holds(width)) {
            fit.Of(vehicle.slot).lengthwise = true;
            say(fmt::format("the {}'s length", name));
        }
        if (vehicles.size() > 1 && ShoveBand(vehicle).Holds(width)) {
            fit.Of(vehicle.slot).shoved = true;
            say(fmt::format("below the {}'s width, for a shove", name));
        }
    }
    for (const Vehicle& one : vehicles) {
        for (const Vehicle& other : vehicles) {
            if (one.slot < other.slot && PairBand(one, other).Holds(width)) {
                fit.pair = true;
                say(fmt::format("the {} and the {} side by side", carNames[one.slot], carNames[other.slot]));
            }
        }
    }
    return fit;
}

double Measure::Distance(int index, const std::vector<Point>& corners) const {
    const Solid& solid = solids[index];
    double nearest = std::numeric_limits<double>::max();
    for (const auto& polygon : solid.polygons) {
        if (Inside(polygon.front(), corners) || Inside(corners.front(), polygon)) return 0;
        const auto [from, to] = NearestOfPolygons(polygon, corners);
        nearest = std::min(nearest, (to - from).Length());
    }
    for (const auto& [centre, radius] : solid.circles)
        nearest = std::min(nearest, std::max(0.0, (NearestOnOutline(corners, centre) - centre).Length() - radius));
    return nearest;
}

std::optional<Gap> Measure::Between(int first, int second) const {
    const Solid& one = solids[first];
    const Solid& other = solids[second];
    // Only overlapping polygons, and circles with one centre, leave no gap here, as against the prop check.
    const Apart apart = HowApart(one, other);
    if (apart.concentric || apart.polygonsOverlap || !apart.nearest) return std::nullopt;
    const Gap gap{first, second, apart.nearest->first, apart.nearest->second};
    if (gap.Width() < 1) return std::nullopt;
    return gap;
}

// The gap of the nearest points, and then, narrowest first, each gap straight across from a corner or round body
// of one solid to a face of the other, through neither: along two faces a corridor is as wide as that. Where the
// faces close in on each other, as a wedge does, the gap is also taken across from the point of a face of one where
// it is as wide as the middle of a band, which no corner need be. Each gap lies in a band and has no third body
// across it, and along a corridor one of the same bands is kept only once in a stretch.
std::vector<Gap> Measure::Corridor(const Gap& nearest, double widest) const {
    const Solid& one = solids[nearest.first];
    const Solid& other = solids[nearest.second];
    std::vector<double> middles;
    for (const Vehicle& vehicle : vehicles) {
        for (const Band& band : {WidthBand(vehicle), LengthBand(vehicle)})
            middles.push_back((band.low + band.high) / 2);
        for (const Vehicle& second : vehicles) {
            if (vehicle.slot < second.slot) {
                const Band band = PairBand(vehicle, second);
                middles.push_back((band.low + band.high) / 2);
            }
        }
    }
    std::vector<Gap> across{nearest};
    std::vector<Gap> wedges;  // taken after the corners', so that one of them never stands in for a corner's
    const auto faces = [&](const Solid& from, const Solid& onto, bool swapped) {
        const auto offer = [&](Point a, Point b, bool wedge = false) {
            if ((b - a).Length() < 1 || (b - a).Length() > widest) return;
            (wedge ? wedges : across)
                .push_back(swapped ? Gap{nearest.first, nearest.second, b, a}
                                   : Gap{nearest.first, nearest.second, a, b});
        };
        for (const auto& face : onto.polygons) {
            for (size_t i = 0; i < face.size(); ++i) {
                const Point p = face[i];
                const Point q = face[(i + 1) % face.size()];
                const Point along = q - p;
                const Point least{std::min(p.x, q.x) - widest, std::min(p.y, q.y) - widest};
                const Point most{std::max(p.x, q.x) + widest, std::max(p.y, q.y) + widest};
                const auto foot = [&](Point point) -> std::optional<Point> {
                    if (point.x < least.x || point.x > most.x || point.y < least.y || point.y > most.y)
                        return std::nullopt;
                    const double share = Dot(point - p, along) / Dot(along, along);
                    if (share <= 0 || share >= 1) return std::nullopt;
                    return p + along * share;
                };
                const double length = along.Length();
                const auto apart = [&](Point point) { return Cross(along, point - p) / length; };
                for (const auto& corners : from.polygons) {
                    for (size_t corner = 0; corner < corners.size(); ++corner) {
                        const Point a = corners[corner];
                        if (const std::optional<Point> on = foot(a)) offer(a, *on);
                        // Along the edge to the next corner the gap narrows or widens evenly, while both stay on
                        // one side of the face.
                        const Point b = corners[(corner + 1) % corners.size()];
                        const double fromA = apart(a);
                        const double fromB = apart(b);
                        if (fromA * fromB <= 0 || std::abs(fromB - fromA) < 1) continue;
                        for (const double middle : middles) {
                            const double share = (std::copysign(middle, fromA) - fromA) / (fromB - fromA);
                            if (share <= 0 || share >= 1) continue;
                            const Point point = a + (b - a) * share;
                            if (const std::optional<Point> on = foot(point)) offer(point, *on, true);
                        }
                    }
                }
                for (const auto& [centre, radius] : from.circles) {
                    const std::optional<Point> on = foot(centre);
                    if (!on || (*on - centre).Length() <= radius) continue;
                    offer(centre + (*on - centre) * (radius / (*on - centre).Length()), *on);
                }
            }
        }
    };
    faces(one, other, false);
    faces(other, one, true);
    std::ranges::stable_sort(across.begin() + 1, across.end(), {}, &Gap::Width);
    std::ranges::stable_sort(wedges, {}, &Gap::Width);
    std::ranges::move(wedges, std::back_inserter(across));
    std::vector<std::pair<Gap, std::string>> kept;
    for (size_t index = 0; index < across.size(); ++index) {
        const Gap& gap = across[index];
        std::string how = Fits(gap.Width()).how;
        if (how.empty()) continue;
        const bool near = std::ranges::any_of(kept, [&](const auto& other) {
            return other.second == how && (other.first.Middle() - gap.Middle()).Length() < corridorSpacing;
        });
        if (near || !NothingAcross(solids, gap.first, gap.second, gap.from, gap.to)) continue;
        if (index > 0 && (!Clear(one, gap.from, gap.to) || !Clear(other, gap.from, gap.to))) continue;
        kept.emplace_back(gap, std::move(how));
    }
    std::vector<Gap> gaps;
    for (auto& [gap, how] : kept) gaps.push_back(gap);
    return gaps;
}

bool Measure::Clear(const Solid& solid, Point a, Point b) {
    const Point along = b - a;
    const double length = along.Length();
    const int steps = std::max(2, static_cast<int>(length / clearStep));
    for (int step = 1; step < steps; ++step) {
        const Point point = a + along * (static_cast<double>(step) / steps);
        for (const auto& corners : solid.polygons) {
            if (Inside(point, corners) || (NearestOnOutline(corners, point) - point).Length() < clearStep / 2)
                return false;
        }
        for (const auto& [centre, radius] : solid.circles) {
            if ((point - centre).Length() < radius + clearStep / 2) return false;
        }
    }
    return true;
}

std::map<int, Reach> Measure::Reachable() const {
    Point least{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Point most{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Solid& solid : solids) {
        least = {std::min(least.x, solid.least.x), std::min(least.y, solid.least.y)};
        most = {std::max(most.x, solid.most.x), std::max(most.y, solid.most.y)};
    }
    std::map<int, Reach> reaches;
    for (const Vehicle& vehicle : vehicles)
        reaches.emplace(vehicle.slot, Reach(*GameVars::voskelGOs[vehicle.slot], least, most));
    return reaches;
}

}  // namespace quendral
