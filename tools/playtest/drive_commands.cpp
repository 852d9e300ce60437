// Commands that steer the driven vehicle to a point of the world, with the four driving keys and nothing else.
#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "objects/core/game_obj.h"
#include "platform/input/key_codes.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace quendral {
namespace {

// Used when drive or reverse is given only X and Y.
constexpr double defaultRadius = 40;
constexpr double chaseRadius = 10;
// 1800 frames, which is 30 s at 60 frames a second. DriveTo's error text spells out the 30 s, so
// the two have to change together.
constexpr int patience = 30 * 60;  // frames

bool LevelIsInPlay() {
    return Game::gameState == Game::gameState_Play && Game::levelState == Game::levelState_Play;
}

// Other keys stay as the script holds them.
void HoldDrivingKeys(Runner& runner, const DrivingKeys& driving) {
    std::set<int> keys = runner.HeldKeys();
    const std::pair<int, bool> states[] = {{KeyCodes::KEY_UP, driving.up},
                                           {KeyCodes::KEY_DOWN, driving.down},
                                           {KeyCodes::KEY_LEFT, driving.left},
                                           {KeyCodes::KEY_RIGHT, driving.right}};
    // Hold takes the whole set of keys, so a driving key that is not wanted has to be erased here,
    // even one the script itself pressed earlier.
    for (const auto& [key, down] : states) {
        if (down) {
            keys.insert(key);
        } else {
            keys.erase(key);
        }
    }
    runner.Hold(keys);
}

// The leg is fixed once, from where the car stands now, while the keys are chosen anew for each
// frame. A level that ends on the way is no failure: the command just returns.
void DriveTo(Runner& runner, const Arguments& arguments, bool backwards) {
    const Point target = arguments.Position(0);
    const double radius = arguments.Size() > 2 ? arguments.Number(2) : defaultRadius;
    // Written as a negation so that NaN is refused too, which radius <= 0 would let through.
    if (!(radius > 0)) throw ScriptError("the radius must be above 0");
    if (!LevelIsInPlay()) return;
    if (GameVars::playerGO == nullptr) throw ScriptError("the level has no vehicle");

    const GameObj& car = *GameVars::playerGO;
    const Driver driver(car.Position(), target, radius);
    // Arrival is tested before a frame is run, so a car already within the radius takes no frames.
    for (int frame = 0; frame < patience && LevelIsInPlay() && !driver.HasArrived(car.Position()); ++frame) {
        HoldDrivingKeys(runner, driver.KeysFor(car, backwards));
        runner.Run();
    }
    // Without this the last frame's keys would stay down for the script's next line.
    HoldDrivingKeys(runner, {});
    if (LevelIsInPlay() && !driver.HasArrived(car.Position())) {
        throw ScriptError(
            fmt::format("not there after 30 s: vehicle {} is at {:.0f} {:.0f}", car.type, car.xpos, car.ypos));
    }
}

// The target may move, so the leg is drawn afresh for every frame.
void Chase(Runner& runner, const Arguments& arguments) {
    // A count of 0 or less runs no frame and only lets go of the driving keys.
    for (int left = arguments.Int(0); left > 0 && LevelIsInPlay(); --left) {
        DrivingKeys keys;
        // With no target the keys keep their defaults, all up, but the frame still runs and
        // counts.
        if (const GameObj* target = GameVars::GetArrowGO()) {
            const GameObj& car = *GameVars::playerGO;
            keys = Driver(car.Position(), target->Position(), chaseRadius).KeysFor(car, false);
        }
        HoldDrivingKeys(runner, keys);
        runner.Run();
    }
    HoldDrivingKeys(runner, {});
}

constexpr Command commands[] = {
    {"chase", 1, 1, Chase},
    {"drive", 2, 3, [](Runner& runner, const Arguments& arguments) { DriveTo(runner, arguments, false); }},
    {"reverse", 2, 3, [](Runner& runner, const Arguments& arguments) { DriveTo(runner, arguments, true); }},
};

}  // namespace

std::span<const Command> DriveCommands() {
    return commands;
}

}  // namespace quendral
