#include "playtest/driver.h"

#include "objects/core/game_obj.h"
#include "objects/vehicles/surface_parameters.h"
#include "objects/vehicles/top_down_car_defs.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr int foresightFrames = 45;
constexpr double aimedShareOfRadius = 0.6;

// A vehicle turns only under throttle, so below this speed the driver never lifts off. Units per second.
constexpr double manoeuvringSpeed = 35;

// Coasting hardly slows a vehicle on ground that lets it keep this share of its speed, so there it needs the brake.
constexpr double slipperyFrom = 0.85;
constexpr double brakingSpeed = 80;

// No vehicle needs a wider circle than this at manoeuvring speed. Units.
constexpr double turningRadius = 25;

// The nose is turned past the target by this many radians for each unit per second of sideways drift, up to a limit.
constexpr double counterSteerGain = 0.004;  // much more makes the vehicle weave
constexpr double maxCounterSteer = 0.9;

double SpinKept(const VehicleView& vehicle) {
    return std::clamp(vehicle.handling->steerFriction / vehicle.surface->gripModifier, 0.0, 1.0);
}

double SpinGainAtFullLock(const VehicleView& vehicle) {
    return vehicle.handling->steerimpulse * vehicle.massOverInertia;
}

double LockAfter(const VehicleView& vehicle, int steer) {
    if (steer != 0) return std::clamp(vehicle.lock + steer * vehicle.handling->keyboard_steeringwheel_vel, -1.0, 1.0);
    const double step = vehicle.handling->keyboard_steeringwheel_return_vel;
    return vehicle.lock - std::clamp(vehicle.lock, -step, step);
}

// How much further the vehicle turns if it steers so for one frame and then lets the wheel run back.
double TurnToCome(const VehicleView& vehicle, int steer) {
    const double lock = LockAfter(vehicle, steer);
    const double framesToCentre = std::abs(lock) / vehicle.handling->keyboard_steeringwheel_return_vel;
    const double spinToCome = vehicle.spin + SpinGainAtFullLock(vehicle) * lock * (framesToCentre + 1) / 2;
    const double kept = std::min(SpinKept(vehicle), 0.95);
    return spinToCome * kept / (1 - kept) * frameSeconds;
}

Point WithSpeedAtMost(Point velocity, double limit) {
    const double speed = velocity.Length();
    return speed > limit ? velocity * (limit / speed) : velocity;
}

// A close estimate of one frame under throttle on open ground.
void Anticipate(VehicleView& vehicle, int steer) {
    const TopDownCarDef& handling = *vehicle.handling;
    const double topSpeed = handling.maxvel * vehicle.surface->topSpeedModifier;
    const double speed = vehicle.velocity.Length();
    const double push = std::lerp(handling.accel1, handling.accel2, speed / topSpeed) * vehicle.surface->accelModifier;
    const Point rolling = WithSpeedAtMost(vehicle.velocity, std::max(0.0, speed - 10 * handling.friction));
    const Point forward{std::cos(vehicle.heading), std::sin(vehicle.heading)};

    vehicle.velocity = WithSpeedAtMost(rolling + forward * push, topSpeed);
    vehicle.lock = LockAfter(vehicle, steer);
    vehicle.spin = (vehicle.spin + SpinGainAtFullLock(vehicle) * vehicle.lock * 0.95) * SpinKept(vehicle);
    vehicle.position += vehicle.velocity * frameSeconds;
    vehicle.heading += vehicle.spin * frameSeconds;
}

}  // namespace

DrivingKeys Driver::KeysFor(const GameObj& car, bool backwards) const {
    const TopDownCarDef* handling = TopDownCarDefs::GetDef(car.type);
    const Body& body = car.GetBody();
    if (!car.IsTeamCar() || !body || handling == nullptr || !handling->IsDrivable()) return {};

    // Reversing is driving with the tail for a nose, and with pedals and wheel swapped.
    const int sense = backwards ? -1 : 1;
    const DriverChoice choice = Choose({
        .position = car.Position(),
        .velocity = body.Velocity(),
        .heading = car.dir - sense * halfPi,
        .spin = body.AngularVelocity(),
        .lock = car.carSteeringWheelPos * sense,
        .massOverInertia = body.Mass() / body.Inertia(),
        .handling = handling,
        .surface = car.currentSurfaceParameter,
    });
    const int pedal = choice.pedal * sense;
    const int steer = choice.steer * sense;
    return {.up = pedal == 1, .down = pedal == -1, .left = steer == -1, .right = steer == 1};
}

DriverChoice Driver::Choose(const VehicleView& vehicle) const {
    const double speed = vehicle.velocity.Length();
    if (speed < manoeuvringSpeed || StaysOnLeg(vehicle)) return {1, Steer(vehicle)};

    const double speedAhead =
        vehicle.velocity.x * std::cos(vehicle.heading) + vehicle.velocity.y * std::sin(vehicle.heading);
    if (vehicle.surface->slide_noinput > slipperyFrom && speedAhead > speed * 0.7 && speed > brakingSpeed)
        return {-1, 0};
    return {0, Steer(vehicle)};
}

// Of the courses that come well within the radius, the one nearest the leg's own. Aiming at the very point would make
// the vehicle swerve at the last moment and arrive sideways.
double Driver::CourseFrom(Point position) const {
    const Point way = target - position;
    const Point leg = target - start;
    const double direct = std::atan2(way.y, way.x);
    const double leeway = std::asin(std::min(radius * aimedShareOfRadius / way.Length(), 1.0));
    return direct + std::clamp(std::remainder(std::atan2(leg.y, leg.x) - direct, twoPi), -leeway, leeway);
}

int Driver::Steer(const VehicleView& vehicle) const {
    const Point way = target - vehicle.position;
    const double bearing = CourseFrom(vehicle.position);
    const double drift = std::cos(bearing) * vehicle.velocity.y - std::sin(bearing) * vehicle.velocity.x;
    const double counterSteer = std::clamp(-drift * counterSteerGain, -maxCounterSteer, maxCounterSteer);
    const double offCourse = std::remainder(bearing - vehicle.heading, twoPi);
    const double turn = offCourse + counterSteer;

    // Steering at a point inside the turning circle would only orbit it: gain some room first.
    if (way.Length() + radius < 2 * turningRadius * std::abs(std::sin(offCourse))) return 0;

    int best = 0;
    for (const int steer : {-1, 1}) {
        if (std::abs(turn - TurnToCome(vehicle, steer)) < std::abs(turn - TurnToCome(vehicle, best))) best = steer;
    }
    return best;
}

bool Driver::StaysOnLeg(VehicleView vehicle) const {
    // A vehicle that was knocked out of the corridor may drive on as long as it strays no further.
    const double allowed = std::max(corridor, DistanceFromLeg(vehicle.position) + 0.5);
    for (int frame = 0; frame < foresightFrames; ++frame) {
        Anticipate(vehicle, Steer(vehicle));
        if (DistanceFromLeg(vehicle.position) > allowed) return false;
        if (HasArrived(vehicle.position)) break;
    }
    return true;
}

double Driver::DistanceFromLeg(Point position) const {
    const Point leg = target - start;
    const Point offset = position - start;
    const double share = (offset.x * leg.x + offset.y * leg.y) / (leg.x * leg.x + leg.y * leg.y);
    return (offset - leg * std::clamp(share, 0.0, 1.0)).Length();
}

}  // namespace quendral
