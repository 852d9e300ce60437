// Commands for the side view. The game has no key for its racers, its tuning overlay or its run server.

#include "flow/game.h"
#include "flow/game_vars.h"
#include "objects/core/game_obj.h"
#include "platform/input/key_codes.h"
#include "platform/net/http.h"
#include "playtest/commands.h"
#include "sideview/bike_editor.h"
#include "sideview/runs/player_recordings.h"

namespace quendral {
namespace {

// Counts passes of the loop in Ride, each of which runs the game once, so a ride may take 1800 of
// them before it is given up.
constexpr int maxRideFrames = 30 * 60;

// While the vehicle rides, its rider holds it within this angle of the one asked for, looking ahead by some seconds.
constexpr double leanTolerance = 0.06;
constexpr double leanLookAhead = 0.25;

// Throws instead of returning null, so callers may use the reference unchecked. A vehicle alone
// isn't enough: while the game state is the UI, the call fails too.
GameObj& Vehicle() {
    GameObj* vehicle = GameObj::SideViewVehicle();
    if (vehicle == nullptr || Game::gameState == Game::gameState_UI) throw ScriptError("no side-view level is running");
    return *vehicle;
}

// Unlike Vehicle, this doesn't look at the game state, so a recording can be read for as long as
// the vehicle holds it.
const PlayerRecording& RecordedRun() {
    const GameObj* vehicle = GameObj::SideViewVehicle();
    if (vehicle == nullptr || !vehicle->playerRecording) throw ScriptError("no run was recorded");
    return *vehicle->playerRecording;
}

void AwaitReplies(Runner&, const Arguments&) {
    Http::FinishAll();
}

std::set<int> KeysToHold(const GameObj& vehicle, std::optional<double> degrees) {
    std::set<int> keys{KeyCodes::KEY_UP};
    if (!degrees) return keys;
    const double error = *degrees * pi / 180 - (vehicle.dir + vehicle.GetBody().AngularVelocity() * leanLookAhead);
    if (std::abs(error) > leanTolerance) keys.insert(error < 0 ? KeyCodes::KEY_LEFT : KeyCodes::KEY_RIGHT);
    return keys;
}

void Ride(Runner& runner, const Arguments& arguments) {
    const GameObj& vehicle = Vehicle();
    const auto degrees = arguments.Size() > 1 ? std::optional(arguments.Number(1)) : std::nullopt;
    // The ride also ends, without an error, when the level leaves play before the vehicle gets to
    // the x asked for.
    for (int frames = 0; vehicle.xpos < arguments.Number(0) && Game::levelState == Game::levelState_Play; ++frames) {
        // Checked after the loop's condition, so a vehicle that arrives with the last permitted
        // frame still succeeds.
        if (frames == maxRideFrames) throw ScriptError("it got no further than " + NumberToText(Round(vehicle.xpos)));
        runner.Hold(KeysToHold(vehicle, degrees));
        runner.Run();
    }
    runner.Hold({});
}

void StartRacers(Runner& runner, const Arguments& arguments) {
    // Called for its exception alone: racers need a running level.
    Vehicle();
    if (arguments.Size() == 0) return Game::AddCars();
    if (arguments.Word(0) != "server") throw ScriptError("expected nothing, or the word server");
    PlayerRecordings::GetAllRaceData(Game::GetAllRaceDataCB);
    AwaitReplies(runner, arguments);
}

void HandleRun(Runner& runner, const Arguments& arguments) {
    const std::string& action = arguments.Word(0);
    if (action == "keep") {
        PlayerRecordings::loadedRuns.push_back(RecordedRun());
    } else if (action == "save") {
        PlayerRecordings::SaveRunsToBinary();
    } else if (action == "submit") {
        // RecordedRun throws before anything is sent when there is no recording.
        PlayerRecordings::SubmitRecording(RecordedRun());
        AwaitReplies(runner, arguments);
    } else {
        throw ScriptError("expected keep, save or submit");
    }
}

// Each row gives the word, the fewest and the most arguments, and the handler. Handlers rely on
// the fewest: Ride reads argument 0 unchecked, but asks for the size before it reads argument 1.
constexpr Command commands[] = {
    {"bike", 1, 1, [](Runner&, const Arguments& arguments) { GameVars::playerBikeDefIndex = arguments.Int(0); }},
    {"ride", 1, 2, Ride},
    {"racers", 0, 1, StartRacers},
    {"runs", 1, 1, HandleRun},
    {"replies", 0, 0, AwaitReplies},
    {"tunebike", 0, 0, [](Runner&, const Arguments&) { BikeEditor::Open(); }},
};

}  // namespace

std::span<const Command> SideViewCommands() {
    return commands;
}

}  // namespace quendral
