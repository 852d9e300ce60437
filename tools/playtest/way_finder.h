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

// Every place that the vehicle can drive to from where it stands, within a box: where its own body, its rectangle,
// fits at some heading, joined to its start through places where it fits, however narrow the mouths between them. It
// holds the level's bodies as they stand when it is made.
class Reach {
public:
    Reach(const GameObj& vehicle, Point least, Point most);
    ~Reach();
    Reach(Reach&&) noexcept;
    Reach& operator=(Reach&&) noexcept;

    // Whether a reachable place of the vehicle's middle lies within that distance of the point: one with room to turn
    // where the vehicle reaches such places near it, else any where its body fits.
    bool Near(Point point, double within) const;

    // Whether the vehicle's body, somewhere that it reaches, comes within that distance of the point.
    bool Touches(Point point, double within) const;

    // Turning points from the vehicle's place to the reachable place nearest the target within that distance: as
    // FindWay gives them where the vehicle has room to turn, and along the places where its body fits beyond. Empty
    // when there is none, or the vehicle stood where it is already.
    std::vector<Point> WayTo(Point target, double within) const;

    // The mouths that the vehicle passes only just, by which it reaches ground that it reaches no other way: lines
    // across each from face to face, at the places in it where its body stands.
    std::vector<std::pair<Point, Point>> WaysIn() const;

private:
    struct Grid;
    std::unique_ptr<Grid> grid;
};

}  // namespace quendral
