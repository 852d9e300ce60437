// The measure of a level's gaps that the gap check drives at and the prop check rules out: the fixed bodies that a car
// hits, the gaps between them that lie in a band of the level's cars, and what a player opens on the way to them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "playtest/solids.h"
#include "playtest/way_finder.h"

namespace quendral {

class GameObj;

// What a player opens in play: barriers, with their pads, the rock piles that bombs clear, and the parked cars that
// the heavy crushes, when the level has the heavy.
bool IsBarrier(const GameObj& object);
bool IsRockPile(const GameObj& object);
bool IsCrushable(const GameObj& object);
GameObj* Heavy();

// Opens the barrier as its pad would, unless it stands open already, clears the rock pile as a bomb would, or has the
// heavy crush the parked car.
void Open(GameObj& object);

// For a flood alone: opens, clears and crushes everything, the rock piles leaving the world at once rather than after
// the next update. The level must be started afresh before any drive.
void OpenEverything();

// How a script names an opening: a barrier or rock pile by its id, a parked car by where it stands, since few have one.
struct Opening {
    std::string id;
    Point place;
    bool crushed = false;
    friend bool operator==(const Opening&, const Opening&) = default;
};

// One fixed body, as the measure names it.
struct Solid : FixedSolid {
    std::string name;
    std::optional<Opening> opening;  // the barrier, rock pile or parked car that the body is, if it is one
    bool line = false;               // built from a line of the level: a wall, an edge or a fill
};

struct Vehicle : CarSize {
    int slot = 0;
};

struct Gap {
    int first = 0;  // the two solids, by their index
    int second = 0;
    // The ends of the line across it, on the first and on the second: their nearest points, or across a corridor.
    Point from;
    Point to;
    // A bay: ground that the two solids close on its sides and a third closes behind, open only across the line,
    // which is then its mouth. The third solid, and how far it stands behind the middle of the mouth.
    std::optional<int> back;
    double depth = 0;

    double Width() const { return (to - from).Length(); }
    Point Middle() const { return (from + to) * 0.5; }
    // Whether the solid is one of those that close it.
    bool Closes(int index) const { return index == first || index == second || index == back; }
};

// Which cars a gap may hold, and how: across their width, lengthwise or both.
struct Fit {
    struct Car {
        int slot = 0;
        bool across = false;
        bool lengthwise = false;
        bool shoved = false;  // below its width band, where another car may ram it in
    };
    std::vector<Car> cars;
    bool pair = false;  // two of the cars side by side
    std::string how;

    Car& Of(int slot);
};

// Units: both checks take a gap as reached when a car's body, somewhere that it reaches, comes this near its middle:
// its nose at the mouth of a gap a few units narrower than the car, between round bodies or the corners of houses.
inline constexpr double gapReach = 25;
// Units: a car driven straight in at a gap starts from the place that it reaches nearest the middle within this.
inline constexpr double mouthReach = 80;

// The level's cars and fixed bodies, measured as the level stands when it is made: build it before anything is
// opened.
class Measure {
public:
    Measure();

    const std::vector<Vehicle>& Vehicles() const { return vehicles; }
    const std::vector<Solid>& Solids() const { return solids; }

    // Every pair of solids near enough for the widest band, by their nearest points and across the corridor between
    // their faces, with nothing between; and then the bays, each at its mouth.
    std::vector<Gap> Gaps() const;

    // The cars whose bands hold the width. Two cars side by side are listed but not driven, since one car alone is
    // never held by such a gap.
    Fit Fits(double width) const;

    // The cars whose bands hold the gap's width, or a bay's mouth or its depth; a car whose band holds only the depth
    // is driven at it slantwise, as at a gap as long as the car.
    Fit Fits(const Gap& gap) const;

    // How far the solid's shapes come to the polygon; 0 when they overlap it.
    double Distance(int index, const std::vector<Point>& corners) const;

    // The nearest points of the two solids, unless they touch.
    std::optional<Gap> Between(int first, int second) const;

    // For each car, the places it reaches from its start, as the world stands now: open everything first.
    std::map<int, Reach> Reachable() const;

    // Whether the line from a to b keeps clear of the solid's shapes, bar its ends: neither through them nor along
    // them.
    static bool Clear(const Solid& solid, Point a, Point b);

private:
    // The lines across from the nearest points of two solids: along their faces, narrowest first, and then the wedges.
    std::vector<Gap> Crossings(const Gap& nearest, double widest) const;
    bool Passable(const Gap& line, bool nearest) const;
    std::vector<Gap> Corridor(const std::vector<Gap>& crossings) const;
    // The ground behind one of the lines that a third solid closes, if any: a bay at the line, its depth unjudged.
    std::optional<Gap> Behind(const Gap& line, double side, double deepest) const;
    bool SidesClosed(const Gap& bay, Point inward) const;
    std::vector<Gap> Bays(const std::vector<Gap>& crossings, double deepest) const;

    std::vector<Vehicle> vehicles;
    std::vector<Solid> solids;
};

}  // namespace quendral
