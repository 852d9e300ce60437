#include "playtest/team.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/input/key_codes.h"
#include "platform/physics/contact.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/way_finder.h"
#include "world/level/ed_joint.h"
#include "world/level/ed_obj.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// The things that the explorer drives to, by the start of their definitions' names.
constexpr std::string_view interestingKinds[] = {"object_pad",           "object_barrier", "object_bomb_pushable",
                                                 "object_bomb_receiver", "object_parked",  "Flag"};
constexpr int swapKeys[] = {KeyCodes::KEY_F1, KeyCodes::KEY_F2, KeyCodes::KEY_F3};

constexpr int longestStart = 600;  // frames
constexpr int tryFrames = 60;      // for each direction of the test that a car still moves
constexpr double leastMove = 8;    // units

// Freeing a stuck car, as a player would: how far the others look round it, and how long each of their moves lasts.
constexpr double boxReach = 320;     // units: parked cars and barriers that may hem it in
constexpr double backOff = 260;      // units: how far a neighbour is moved away
constexpr int rescueLeg = 480;       // frames
constexpr int steeringWays = 8;      // directions in which the stuck car itself is steered out
constexpr int steeringLeg = 180;     // frames
constexpr double padRadius = 10;     // units: a car stops on a pad
constexpr int checkClock = 20 * 60;  // seconds
constexpr double roundAbout = 60;    // units: a car held up further from where it goes drives round what holds it

// A car on a leg that has come no nearer its target by this much in this many frames has run into something, unless
// it touched nothing in them and was still turning towards the target or gathering speed, as a car does that turns
// round from rest and first swings out away from where it goes.
constexpr double leastGain = 6;  // units
constexpr int gainFrames = 90;
constexpr double leastTurn = 0.2;    // radians
constexpr double leastSpeedUp = 20;  // units per second
// Then it backs off this far, straight behind it, and drives the leg again, this many times at most.
constexpr double backOffRun = 60;  // units
constexpr int backOffLeg = 90;     // frames
constexpr double backOffRadius = 15;
constexpr int setOffs = 2;

void HoldOnly(Runner& runner, const DrivingKeys& keys) {
    std::set<int> held;
    if (keys.up) held.insert(KeyCodes::KEY_UP);
    if (keys.down) held.insert(KeyCodes::KEY_DOWN);
    if (keys.left) held.insert(KeyCodes::KEY_LEFT);
    if (keys.right) held.insert(KeyCodes::KEY_RIGHT);
    runner.Hold(held);
}

// Whether the car's body touched another body, not a sensor, in the last step.
bool Touches(const GameObj& car) {
    const Body& body = car.GetBody();
    return std::ranges::any_of(PhysicsBase::GetPhysSpace().Contacts(), [&body](const Contact& contact) {
        return !contact.isSensor && (contact.body1 == body || contact.body2 == body);
    });
}

std::optional<Thing> FindObject(const Level& level, const std::string& id) {
    const auto found = std::ranges::find(level.instances, id, &EdObj::id);
    if (id.empty() || found == level.instances.end()) return std::nullopt;
    return Thing{id, {(*found)->x, (*found)->y}};
}

}  // namespace

bool LevelIsInPlay() {
    return Game::gameState == Game::gameState_Play && Game::levelState == Game::levelState_Play;
}

void DriveLeg(Runner& runner, Point target, bool backwards, int frames, double radius) {
    if (GameVars::playerGO == nullptr) throw ScriptError("the level has no vehicle");
    const GameObj& car = *GameVars::playerGO;
    const Driver driver(car.Position(), target, radius);
    for (int frame = 0; frame < frames && LevelIsInPlay() && !driver.HasArrived(car.Position()); ++frame) {
        HoldOnly(runner, driver.KeysFor(car, backwards));
        runner.Run();
    }
    runner.Hold({});
}

int DriveLegWhileGaining(Runner& runner, Point target, bool backwards, int frames, double radius) {
    if (GameVars::playerGO == nullptr) throw ScriptError("the level has no vehicle");
    const GameObj& car = *GameVars::playerGO;
    const Driver driver(car.Position(), target, radius);
    // By each frame: the nearest that the car has come to the target, how far its leading end points off the target,
    // and its speed, to judge its gain over the last frames; and the last frame in which it touched a body.
    struct Course {
        double nearest;
        double offCourse;
        double speed;
    };
    const double sense = backwards ? -1 : 1;
    const auto now = [&](double nearest) {
        const Point way = target - car.Position();
        const double bearing = std::atan2(way.y, way.x);
        return Course{std::min(nearest, way.Length()),
                      std::abs(std::remainder(bearing - (car.dir - sense * halfPi), twoPi)),
                      car.GetBody().Velocity().Length()};
    };
    std::vector<Course> course{now((target - car.Position()).Length())};
    int touched = -1;
    int frame = 0;
    for (; frame < frames && LevelIsInPlay() && !driver.HasArrived(car.Position()); ++frame) {
        if (frame >= gainFrames) {
            const Course& then = course[frame - gainFrames];
            const Course& last = course[frame];
            const bool freeToTurn = touched <= frame - gainFrames && (then.offCourse - last.offCourse >= leastTurn ||
                                                                      last.speed - then.speed >= leastSpeedUp);
            if (then.nearest - last.nearest < leastGain && !freeToTurn) break;
        }
        HoldOnly(runner, driver.KeysFor(car, backwards));
        runner.Run();
        if (Touches(car)) touched = frame + 1;
        course.push_back(now(course.back().nearest));
    }
    runner.Hold({});
    return frame;
}

std::string LegLine(Point target, bool backwards, int frames, double radius) {
    std::string line =
        fmt::format("leg {} {:.0f} {:.0f} {}", backwards ? "reverse" : "drive", target.x, target.y, frames);
    if (radius != legRadius) line += fmt::format(" {:.0f}", radius);
    return line + '\n';
}

// Each way is tried from rest: forwards and backwards, straight and with either lock, and then rocked to and fro as a
// player would rock a car out of a corner, until one way moves it.
bool Rock(Runner& runner, const GameObj& car) {
    using K = KeyCodes;
    const std::vector<std::set<int>> ways[] = {{{K::KEY_UP}},
                                               {{K::KEY_DOWN}},
                                               {{K::KEY_UP, K::KEY_LEFT}},
                                               {{K::KEY_UP, K::KEY_RIGHT}},
                                               {{K::KEY_DOWN, K::KEY_LEFT}},
                                               {{K::KEY_DOWN, K::KEY_RIGHT}},
                                               {{K::KEY_UP, K::KEY_LEFT}, {K::KEY_DOWN, K::KEY_RIGHT}},
                                               {{K::KEY_UP, K::KEY_RIGHT}, {K::KEY_DOWN, K::KEY_LEFT}}};
    for (const auto& way : ways) {
        const Point from = car.Position();
        // A single set of keys is held for a try; a pair is swapped every half try, six times over.
        const int turns = way.size() == 1 ? 1 : 12;
        for (int turn = 0; turn < turns && LevelIsInPlay(); ++turn) {
            runner.Hold(way[turn % way.size()]);
            for (int frame = 0; frame < tryFrames / Count(way) && LevelIsInPlay(); ++frame) {
                runner.Run();
                if ((car.Position() - from).Length() > leastMove) {
                    runner.Hold({});
                    return true;
                }
            }
        }
        runner.Hold({});
        runner.Run(tryFrames);
    }
    return false;
}

Point Rounded(Point point) {
    return {std::round(point.x), std::round(point.y)};
}

Point Place(const Thing& thing) {
    const GameObj* live = thing.id.empty() ? nullptr : GameObjects::GetGameObjById(thing.id);
    return live != nullptr ? live->Position() : thing.place;
}

void GiveMoreTime(int seconds) {
    GameVars::raceTimerMax += ToInt(seconds * Defs::fps);
}

void Team::GiveCheckTime() {
    log += fmt::format("moretime {}\n", checkClock);
    GiveMoreTime(checkClock);
}

void Team::Start(int level, int seed) {
    Random::Seed(seed);
    ExecuteLine(runner, fmt::format("level {}", level));
    int waited = 0;
    for (; waited < longestStart && !LevelIsInPlay(); ++waited) runner.Run();
    if (!LevelIsInPlay()) throw ScriptError("the level did not start");
    log = fmt::format("seed {}\nlevel {}\nrun {}\n", seed, level, waited);
    interesting.clear();
    const Level& current = *Levels::GetCurrent();
    for (const auto& object : current.instances) {
        const auto kind = std::ranges::find_if(
            interestingKinds, [&object](std::string_view prefix) { return object->typeName.starts_with(prefix); });
        if (kind != std::end(interestingKinds)) interesting[*kind].push_back({object->id, {object->x, object->y}});
    }
    switches.clear();
    for (const auto& joint : current.joints) {
        if (joint->type != EdJoint::Type_LogicLink) continue;
        const auto pad = FindObject(current, joint->obj0Name);
        const auto barrier = FindObject(current, joint->obj1Name);
        if (pad && barrier) switches.push_back({*pad, *barrier});
    }
}

std::vector<int> Team::Slots() {
    std::vector<int> slots;
    for (int slot = 0; slot < Count(carNames); ++slot) {
        if (GameVars::voskelGOs[slot] != nullptr) slots.push_back(slot);
    }
    return slots;
}

void Team::SwapTo(int slot) {
    if (GameVars::currentCarIndex == slot) return;
    runner.Press(swapKeys[slot]);
    log += fmt::format("press f{}\n", slot + 1);
}

void Team::MoveTo(int slot, Point target) {
    Reach(slot, target, rescueLeg, legRadius);
}

void Team::Drive(Point target, bool backwards, int frames, double radius) {
    log += LegLine(target, backwards, frames, radius);
    DriveLeg(runner, target, backwards, frames, radius);
}

bool Team::DriveWayLeg(Point target, int frames, double radius) {
    const GameObj& car = *GameVars::playerGO;
    const auto leg = [&](Point to, double within) {
        const int took = DriveLegWhileGaining(runner, to, false, frames, within);
        log += LegLine(to, false, took, within);
        return took;
    };
    const auto there = [&] { return !LevelIsInPlay() || (car.Position() - target).Length() <= radius; };
    // A car still gaining ground when the leg's frames run out, on slow ground, drives on; one that gains none backs
    // off first.
    for (int setOff = 0; setOff <= setOffs; ++setOff) {
        const int took = leg(target, radius);
        if (there()) return true;
        if (took == frames || setOff == setOffs) continue;
        const double heading = car.dir - halfPi;
        Drive(Rounded(car.Position() - Point{std::cos(heading), std::sin(heading)} * backOffRun), true, backOffLeg,
              backOffRadius);
    }
    // Round what holds it, from where it stands.
    for (const Point turn : FindWay(car, target)) {
        leg(turn, turn == target ? radius : legRadius);
        if (!LevelIsInPlay()) return true;
    }
    return there();
}

bool Team::RockLogged(const GameObj& car) {
    log += "rock\n";
    return Rock(runner, car);
}

// ---- Freeing a stuck car: first by itself, then with the help of each other vehicle in turn. Every move is worked
// out afresh when it is made, since each changes where things stand.

Point Team::StuckAt(int stuck) const {
    return GameVars::voskelGOs[stuck]->Position();
}

bool Team::IsNear(int stuck, Point place) const {
    return (place - StuckAt(stuck)).Length() < boxReach;
}

// Where the helper stands once it has backed off from the stuck car.
Point Team::AwayFrom(int helper, int stuck) const {
    const Point self = GameVars::voskelGOs[helper]->Position();
    const Point apart = self - StuckAt(stuck);
    const double length = apart.Length();
    return Rounded(self + (length > 0 ? apart * (backOff / length) : Point{0, backOff}));
}

// Moves tried a second time often free a car that sat badly the first time, and steering on for longer than a
// rocking, all round, frees one that a slant holds.
bool Team::SteerOut(int stuck) {
    const GameObj& car = *GameVars::voskelGOs[stuck];
    if (RockLogged(car)) return true;
    const Point stuckAt = car.Position();
    for (int way = 0; way < steeringWays; ++way) {
        const double angle = way * twoPi / steeringWays;
        for (const bool backwards : {false, true}) {
            Drive(Rounded(stuckAt + Point{std::cos(angle), std::sin(angle)} * backOff), backwards, steeringLeg);
            if ((car.Position() - stuckAt).Length() > leastMove || !LevelIsInPlay()) return true;
        }
    }
    return false;
}

// A car that faces the wrong way may not set off at all; then it goes the other way round.
void Team::DriveEitherWay(int helper, Point target, bool backwards, int frames, double radius) {
    SwapTo(helper);
    const GameObj& car = *GameVars::voskelGOs[helper];
    const Point from = car.Position();
    Drive(target, backwards, frames, radius);
    if ((car.Position() - from).Length() < leastMove) Drive(target, !backwards, frames, radius);
}

// Straight there, and round the walls and gates between when they bar the straight way, as a player who knows the
// level drives.
void Team::Reach(int helper, Point target, int frames, double radius) {
    DriveEitherWay(helper, target, false, frames, radius);
    const GameObj& car = *GameVars::voskelGOs[helper];
    if (!LevelIsInPlay() || (car.Position() - target).Length() <= radius + roundAbout) return;
    for (const Point turn : FindWay(car, target)) {
        const double within = turn == target ? radius : legRadius;
        DriveEitherWay(helper, turn, false, rescueLeg, within);
        if (!LevelIsInPlay() || (car.Position() - turn).Length() > within + roundAbout) break;
    }
}

// After a helper's move: whether the stuck car now rocks free, or the level has ended.
bool Team::RockedFree(int stuck) {
    if (!LevelIsInPlay()) return true;
    SwapTo(stuck);
    return RockLogged(*GameVars::voskelGOs[stuck]) || !LevelIsInPlay();
}

// The helper moves out of the way, tail first and nose first; pushes the stuck car and backs off; as the heavy,
// crushes each parked car that may hem it in; and drives onto each pad whose barrier may.
bool Team::HelpedOut(int stuck, int helper) {
    DriveEitherWay(helper, AwayFrom(helper, stuck), true, rescueLeg, legRadius);
    if (RockedFree(stuck)) return true;
    DriveEitherWay(helper, AwayFrom(helper, stuck), false, rescueLeg, legRadius);
    if (RockedFree(stuck)) return true;
    Reach(helper, Rounded(StuckAt(stuck)), rescueLeg, legRadius);
    DriveEitherWay(helper, AwayFrom(helper, stuck), true, rescueLeg / 2, legRadius);
    if (RockedFree(stuck)) return true;
    if (const auto parked = interesting.find("object_parked"); helper == heavySlot && parked != interesting.end()) {
        for (const Thing& car : parked->second) {
            if (!IsNear(stuck, Place(car))) continue;
            Reach(helper, Rounded(Place(car)), rescueLeg, legRadius);
            if (RockedFree(stuck)) return true;
        }
    }
    for (const auto& [pad, barrier] : switches) {
        if (!IsNear(stuck, barrier.place)) continue;
        Reach(helper, Rounded(pad.place), 2 * rescueLeg, padRadius);
        if (RockedFree(stuck)) return true;
    }
    return false;
}

bool Team::Free(int stuck) {
    if (SteerOut(stuck)) return true;
    const std::vector<int> helpers = Slots();
    return std::ranges::any_of(helpers,
                               [this, stuck](int helper) { return helper != stuck && HelpedOut(stuck, helper); });
}

}  // namespace quendral
