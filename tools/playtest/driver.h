// Chooses the driving keys that take a vehicle along a straight leg to a waypoint.
#pragma once

#include "platform/core/geometry.h"

namespace quendral {

class GameObj;
struct SurfaceParameter;
struct TopDownCarDef;

// What a player sees of the vehicle and has learned about it.
struct VehicleView {
    Point position;
    Point velocity;      // units per second
    double heading = 0;  // radians from +x, of the end that leads: the tail when reversing
    double spin = 0;     // radians per second
    double lock = 0;     // the steering wheel, -1 to 1; positive makes the heading grow
    double massOverInertia = 0;
    const TopDownCarDef* handling = nullptr;
    const SurfaceParameter* surface = nullptr;
};

struct DrivingKeys {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

struct DriverChoice {
    int pedal = 0;  // 1 drives on, 0 coasts, -1 brakes with the opposite key
    int steer = 0;  // -1, 0 or 1, with the sign of VehicleView::lock
};

// The driver steers into a slide, and before each frame plays the next moments through in its head. If staying on the
// throttle would carry the vehicle wide of the leg, it lifts off, which is how these vehicles brake.
class Driver {
public:
    // How far the vehicle's centre may stray from the leg, in units.
    static constexpr double corridor = 30;

    Driver(Point start, Point target, double radius) : start(start), target(target), radius(radius) {}

    bool HasArrived(Point position) const { return (target - position).Length() <= radius; }
    DriverChoice Choose(const VehicleView& vehicle) const;

    // The keys to hold for the next frame. A car that cannot be driven gets none.
    DrivingKeys KeysFor(const GameObj& car, bool backwards) const;

private:
    double CourseFrom(Point position) const;
    int Steer(const VehicleView& vehicle) const;
    bool StaysOnLeg(VehicleView vehicle) const;
    double DistanceFromLeg(Point position) const;

    Point start;
    Point target;
    double radius;
};

}  // namespace quendral
