// Where a car's own body goes among fixed bodies: every place and heading at which its rectangle stands clear of them,
// joined to where it starts through such places.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"
#include "playtest/solids.h"

namespace quendral {

// Where a car stands: its middle, and the angle of its nose from +x.
struct CarPose {
    Point at;
    double angle = 0;
    Point Nose() const { return Polar(angle, 1); }
};

// The bodies that a car's body may not overlap: convex polygons and circles.
struct Obstacles {
    std::vector<std::vector<Point>> polygons;
    std::vector<std::pair<Point, double>> circles;  // centre and radius

    static Obstacles Of(const std::vector<FixedSolid>& solids);
};

// A flood over a lattice of places a few units apart, each with a fan of headings over half a turn (the rectangle is
// the same turned round). A place and heading counts where the body fits at some pose within its share of the
// lattice, so that a mouth or corridor that the car passes only lined up with it, a unit wider than the car, is found
// though no lattice place lies on its middle line. Two neighbours in place or heading are joined when both fit.
class BodyFlood {
public:
    BodyFlood(Obstacles obstacles, CarSize car, CarPose start, Point least, Point most);
    ~BodyFlood();
    BodyFlood(BodyFlood&&) noexcept;
    BodyFlood& operator=(BodyFlood&&) noexcept;

    // Whether the body stands clear of every obstacle at the pose exactly.
    bool Fits(const CarPose& pose) const;

    // Whether the middle of the car reaches a place within that distance of the point.
    bool Near(Point point, double within) const;

    // Whether the car's body, somewhere that it reaches, comes within that distance of the point.
    bool Touches(Point point, double within) const;

    // The poses from the start to the reached place nearest the target within that distance, one a lattice step
    // from the next; empty when there is none.
    std::vector<CarPose> WayTo(Point target, double within) const;

    // The mouths that the car passes only just, by which it reaches ground that it reaches no other way: lines
    // across each, from face to face, at the places in it where it is narrowest.
    std::vector<std::pair<Point, Point>> WaysIn() const;

    // The poses of the lattice that were tried, and those reached: what the flood cost.
    std::int64_t Tried() const { return tried; }
    std::int64_t ReachedCount() const { return reachedCount; }

private:
    class Shapes;

    int PlaceOf(int column, int row) const { return row * columns + column; }
    Point Centre(int place) const;
    CarPose PoseOf(int state) const;
    bool StateFits(int state);
    std::uint8_t PlaceKind(int place);
    void Flood(int seed);
    std::optional<int> NearestReached(Point point, double within) const;
    bool Snug(const CarPose& pose) const;
    bool DeadEnd(const std::vector<int>& group, const std::set<int>& entrances) const;
    std::pair<Point, Point> Across(const CarPose& pose) const;

    std::unique_ptr<Shapes> shapes;
    CarSize car;
    Point origin;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> kinds;   // of each place: unknown, open, shut or mixed
    std::vector<std::uint8_t> states;  // of each place and heading: what is known, whether it fits, how it was reached
    std::unordered_map<int, CarPose> moved;  // the poses that fit only off their lattice point
    std::int64_t tried = 0;
    std::int64_t reachedCount = 0;
};

}  // namespace quendral
