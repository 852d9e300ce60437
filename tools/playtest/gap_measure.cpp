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
// A bay's back stands at most this many times the widest band behind its mouth, straight behind each of these points
// across the mouth, as shares of its width: its middle first, which names the back.
constexpr double bayDepths = 2;
constexpr double bayProbes[] = {0.5, 0.1, 0.3, 0.7, 0.9};
constexpr double mouthRoom = 20;  // units: a gap this near a bay's mouth, in the same bands, gets the drives of both
// A bay's sides are looked at sideways from the line between its mouth's middle and its back, at every sideStep units
// in from the mouth: a stretch of a side along which nothing stands within the mouth's half width and the narrowest
// car's length is an opening, and one as long as the low end of that car's width band lets a car out, or wedges it
// there between the bodies at the opening's ends, which is a gap of its own.
constexpr double sideStep = 2;

// The solid that the ray from the point meets first within that length, along the unit direction, and how far.
std::optional<std::pair<int, double>> FirstHit(const std::vector<Solid>& solids, Point start, Point direction,
                                               double length) {
    const Point end = start + direction * length;
    const Point least{std::min(start.x, end.x), std::min(start.y, end.y)};
    const Point most{std::max(start.x, end.x), std::max(start.y, end.y)};
    std::optional<std::pair<int, double>> first;
    const auto offer = [&first](int index, double at) {
        if (at >= 0 && (!first || at < first->second)) first = std::pair(index, at);
    };
    for (int index = 0; index < Count(solids); ++index) {
        const Solid& solid = solids[index];
        if (solid.least.x > most.x || solid.most.x < least.x || solid.least.y > most.y || solid.most.y < least.y)
            continue;
        for (const auto& corners : solid.polygons) {
            if (Inside(start, corners)) offer(index, 0);
            for (size_t i = 0; i < corners.size(); ++i) {
                const Point p = corners[i];
                const Point along = corners[(i + 1) % corners.size()] - p;
                const double facing = Cross(direction, along);
                if (facing == 0) continue;
                const double on = Cross(p - start, along) / facing;         // along the ray
                const double share = Cross(p - start, direction) / facing;  // along the edge
                if (on <= length && share >= 0 && share <= 1) offer(index, on);
            }
        }
        for (const auto& [centre, radius] : solid.circles) {
            const Point to = centre - start;
            const double ahead = Dot(to, direction);
            const double aside = Dot(to, to) - ahead * ahead;
            if (aside > radius * radius) continue;
            const double half = std::sqrt(radius * radius - aside);
            if (ahead + half >= 0 && ahead - half <= length) offer(index, std::max(0.0, ahead - half));
        }
    }
    return first;
}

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
    if (IsBarrier(object)) {
        if (!object.switchFlag) object.switchFunction(object);
        // A pad that works it would switch it again, shutting it on a car whose way crosses the pad.
        object.logicLink0 = nullptr;
    }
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
    std::vector<Gap> bays;
    for (int first = 0; first < Count(solids); ++first) {
        for (int second = first + 1; second < Count(solids); ++second) {
            const Solid& one = solids[first];
            const Solid& other = solids[second];
            if (one.least.x > other.most.x + widest || other.least.x > one.most.x + widest ||
                one.least.y > other.most.y + widest || other.least.y > one.most.y + widest) {
                continue;
            }
            const std::optional<Gap> nearest = Between(first, second);
            if (!nearest) continue;
            const std::vector<Gap> crossings = Crossings(*nearest, widest);
            std::ranges::move(Corridor(crossings), std::back_inserter(gaps));
            std::ranges::move(Bays(crossings, bayDepths * widest), std::back_inserter(bays));
        }
    }
    // A bay at whose mouth a gap of its two sides lies, in the same bands, gets that gap's drives already; and of the
    // bays that share two of their bodies, one in the same bands is kept in a stretch, as along a corridor.
    const size_t listed = gaps.size();
    for (const Gap& bay : bays) {
        const std::string how = Fits(bay).how;
        const auto same = [&](const Gap& other, double room) {
            return Fits(other).how == how && (other.Middle() - bay.Middle()).Length() < room;
        };
        const bool atAGap = std::any_of(
            gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(listed),
            [&](const Gap& gap) { return gap.first == bay.first && gap.second == bay.second && same(gap, mouthRoom); });
        const bool nearABay =
            std::any_of(gaps.begin() + static_cast<std::ptrdiff_t>(listed), gaps.end(), [&](const Gap& other) {
                const int shared = static_cast<int>(other.Closes(bay.first)) +
                                   static_cast<int>(other.Closes(bay.second)) +
                                   static_cast<int>(other.Closes(*bay.back));
                return shared >= 2 && same(other, corridorSpacing);
            });
        if (!atAGap && !nearABay) gaps.push_back(bay);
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

// Nothing pinches a car across the depth of a bay: one that lies in it turned, across the mouth with a side on the back
// or with its nose there, got so slantwise, and the slantwise drives of a gap as long as a car are its drives.
Fit Measure::Fits(const Gap& gap) const {
    Fit fit = Fits(gap.Width());
    if (!gap.back) return fit;
    for (const Vehicle& vehicle : vehicles) {
        const std::string_view name = carNames[vehicle.slot];
        const auto say = [&fit](const std::string& text) { fit.how += (fit.how.empty() ? "" : ", ") + text; };
        if (WidthBand(vehicle).Holds(gap.depth)) {
            fit.Of(vehicle.slot).lengthwise = true;
            say(fmt::format("the {}'s width by its depth", name));
        }
        if (LengthBand(vehicle).Holds(gap.depth)) {
            fit.Of(vehicle.slot).lengthwise = true;
            say(fmt::format("the {}'s length by its depth", name));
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
// it is as wide as the middle of a band, which no corner need be.
std::vector<Gap> Measure::Crossings(const Gap& nearest, double widest) const {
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
    return across;
}

// Whether a line across two solids is open: no third body across it, nor, but for their nearest points, which may
// pass a round body standing over the other's edge, through one of its own two.
bool Measure::Passable(const Gap& line, bool nearest) const {
    if (!NothingAcross(solids, line.first, line.second, line.from, line.to)) return false;
    return nearest || (Clear(solids[line.first], line.from, line.to) && Clear(solids[line.second], line.from, line.to));
}

// Of the crossings, those in a band, each with nothing across it; along a corridor one of the same bands is kept only
// once in a stretch.
std::vector<Gap> Measure::Corridor(const std::vector<Gap>& crossings) const {
    std::vector<std::pair<Gap, std::string>> kept;
    for (size_t index = 0; index < crossings.size(); ++index) {
        const Gap& gap = crossings[index];
        std::string how = Fits(gap.Width()).how;
        if (how.empty()) continue;
        const bool near = std::ranges::any_of(kept, [&](const auto& other) {
            return other.second == how && (other.first.Middle() - gap.Middle()).Length() < corridorSpacing;
        });
        if (near || !Passable(gap, index == 0)) continue;
        kept.emplace_back(gap, std::move(how));
    }
    std::vector<Gap> gaps;
    for (auto& [gap, how] : kept) gaps.push_back(gap);
    return gaps;
}

// The bays behind the crossings of two solids: of the open crossings that a car may enter, those behind which a third
// solid closes the ground, and of those with the same back on the same side of it the deepest, which lies across the
// bay's mouth. A bay is kept when its mouth or its depth lies in a band.
std::vector<Gap> Measure::Bays(const std::vector<Gap>& crossings, double deepest) const {
    double narrowest = std::numeric_limits<double>::max();
    for (const Vehicle& vehicle : vehicles) narrowest = std::min(narrowest, WidthBand(vehicle).low);
    // Each bay with the side of the lines that it lies on: the lines of two solids all run from the first to the
    // second, so one back closes a bay on each of its sides, as a wall across a corridor does, and those are two bays.
    std::vector<std::pair<Gap, double>> sided;
    for (size_t index = 0; index < crossings.size(); ++index) {
        const Gap& line = crossings[index];
        if (line.Width() < narrowest || !Passable(line, index == 0)) continue;
        for (const double side : {1.0, -1.0}) {
            const std::optional<Gap> bay = Behind(line, side, deepest);
            if (!bay) continue;
            const auto same = std::ranges::find_if(sided, [&](const std::pair<Gap, double>& other) {
                return other.first.back == bay->back && other.second == side;
            });
            if (same == sided.end()) {
                sided.emplace_back(*bay, side);
            } else if (bay->depth > same->first.depth) {
                same->first = *bay;
            }
        }
    }
    std::vector<Gap> bays;
    for (auto& [bay, side] : sided) {
        if (!Fits(bay).how.empty()) bays.push_back(std::move(bay));
    }
    return bays;
}

// A bay behind the line, on that side of it: straight behind each of a few points spread across it, a body stands
// within the depth given, so that no car drives on through, and behind its middle that is a third solid, which
// closes the bay. The mouth is the line, and its depth how far the third solid stands behind its middle.
std::optional<Gap> Measure::Behind(const Gap& line, double side, double deepest) const {
    const Point across = (line.to - line.from) * (1 / line.Width());
    const Point inward = Point{-across.y, across.x} * side;
    Gap bay = line;
    for (const double share : bayProbes) {
        const Point start = line.from + (line.to - line.from) * share;
        const std::optional<std::pair<int, double>> hit = FirstHit(solids, start, inward, deepest);
        if (!hit) return std::nullopt;
        if (share == bayProbes[0]) {
            if (hit->first == line.first || hit->first == line.second) return std::nullopt;
            bay.back = hit->first;
            bay.depth = hit->second;
        }
    }
    if (!SidesClosed(bay, inward)) return std::nullopt;
    return bay;
}

// Whether neither side of the bay has an opening between its mouth and its back that the narrowest car gets into. The
// line from the mouth's middle to the back is clear, since the middle probe met nothing before the back.
bool Measure::SidesClosed(const Gap& bay, Point inward) const {
    double narrowest = std::numeric_limits<double>::max();
    double shortest = std::numeric_limits<double>::max();
    for (const Vehicle& vehicle : vehicles) {
        if (vehicle.width < narrowest) {
            narrowest = vehicle.width;
            shortest = vehicle.length;
        }
    }
    const double opening = WidthBand({narrowest, shortest}).low;
    const double look = bay.Width() / 2 + shortest;
    const Point across = (bay.to - bay.from) * (1 / bay.Width());
    for (const Point out : {across * -1, across}) {
        double open = 0;  // how far in from the last place where a body stood beside the line
        for (double in = 0; in < bay.depth; in += sideStep) {
            if (FirstHit(solids, bay.Middle() + inward * in, out, look)) {
                open = 0;
            } else if ((open += sideStep) >= opening) {
                return false;
            }
        }
    }
    return true;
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
