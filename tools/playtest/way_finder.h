// Finds a way for a vehicle round the fixed bodies of a level, as a player who knows the level would drive it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class GameObj;

// Turning points from where the vehicle stands to the target, the target last, in whole units. Walls, fixed scenery
// and closed barriers stand in the way; whatever moves (vehicles, parked cars, crates) is taken to give way. Empty
// when no way lies within reach, or the vehicle has no body.
std::vector<Point> FindWay(const GameObj& vehicle, Point target);

// Every place that the vehicle can drive to from where it stands, within a box: found by the same rules, and through
// every opening between two fixed bodies that the vehicle's own body passes, lined up with it, however narrow. It
// holds the level's bodies as they stand when it is made.
class Reach {
public:
    Reach(const GameObj& vehicle, Point least, Point most);
    ~Reach();
    Reach(Reach&&) noexcept;
    Reach& operator=(Reach&&) noexcept;

    // Whether a reachable place lies within that distance of the point.
    bool Near(Point point, double within) const;

    // Turning points from the vehicle's place to the reachable place nearest the target within that distance, as
    // FindWay gives them. Empty when there is none, or the vehicle stood where it is already.
    std::vector<Point> WayTo(Point target, double within) const;

    // The openings too narrow for FindWay's rules through which the vehicle reaches ground that it reaches no other
    // way, by the nearest points of their two bodies.
    std::vector<std::pair<Point, Point>> WaysIn() const;

private:
    struct Grid;
    std::unique_ptr<Grid> grid;
};

}  // namespace quendral
