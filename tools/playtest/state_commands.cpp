// Commands that read the game's state.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/pause_menu.h"
#include "objects/core/game_objects.h"
#include "objects/vehicles/surface_parameters.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/gpu/compositor.h"
#include "playtest/commands.h"
#include "playtest/editor_state.h"
#include "playtest/scenery_probe.h"
#include "playtest/screen_probe.h"
#include "sideview/vehicle/stunts.h"
#include "ui/core/ui.h"
#include "ui/pages/uix_instance.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

using Json = nlohmann::ordered_json;

Json CarState(GameObj& car) {
    return {{"type", car.type},
            {"x", car.xpos},
            {"y", car.ypos},
            {"dir", car.dir},
            {"speed", car.GetBodyLinearVelocity(0).Length()},
            {"surface", car.currentSurfaceParameter != nullptr ? car.currentSurfaceParameter->polyTypeName : ""},
            {"hasFlag", car.carriesFlag}};
}

// Null without a side-view vehicle.
Json BikeState() {
    const GameObj* bike = GameObj::SideViewVehicle();
    if (bike == nullptr) return nullptr;
    return {{"x", bike->xpos},
            {"y", bike->ypos},
            {"dir", bike->dir},
            {"speed", bike->GetBodyLinearVelocity(0).Length()},
            {"state", bike->state},
            {"nitro", bike->extraTopSpeedTimer},
            {"wheelieTime", bike->stunts->levelWheelieTime + bike->stunts->levelFrontWheelieTime},
            {"rolls", bike->stunts->levelBackRolls + bike->stunts->levelFrontRolls},
            {"racers", GameObjects::CountByName("airacer")},
            {"place", GameVars::playerRacePosition + 1}};
}

Json GameState(const Runner& runner) {
    // Made as an array from the start, so that a level without cars shows an empty list and not
    // null, which Expect would take for a missing field.
    Json cars = Json::array();
    for (GameObj* car : GameVars::voskelGOs) {
        // Empty slots are skipped, so places in this list can differ from slot numbers: with slot
        // 0 empty, the car of slot 1 is "cars.0".
        if (car != nullptr) cars.push_back(CarState(*car));
    }
    // Built afresh at each call. The ordered JSON type keeps the fields in the order written here,
    // and so does the printed line.
    return {{"frame", App::TickCount()},
            {"screen", UI::currentScreenName},
            {"errors", Log::ErrorCount()},
            {"drawCalls", Compositor::DrawCallsLastFrame()},
            {"level", Levels::currentIndex + 1},
            {"levelState", Game::levelState},
            {"success", Game::levelSuccessFlag},
            {"levelScore", GameVars::levelScore},
            {"levelCash", GameVars::levelCash},
            {"raceTimer", GameVars::raceTimer},
            {"raceTimerMax", GameVars::raceTimerMax},
            {"goldTime", GameVars::goldTime},
            {"secondsLost", runner.SecondsLost()},
            {"flagsCaptured", GameVars::numFlagsCaptured},
            {"totalFlags", GameVars::totalFlags},
            {"currentCar", GameVars::currentCarIndex},
            {"cars", cars},
            {"bike", BikeState()},
            {"editor", EditorState(false)},
            {"paused", PauseMenu::IsPaused()},
            {"totalScore", GameVars::currentScore},
            {"linksOpened", App::OpenedUrls().size()},
            {"sceneryMadeInView", SceneryMadeInView()}};
}

// The fields "node.NAME.FIELD" describe a node of the page on top.
Json NodeField(std::string_view path) {
    // Splits at the last dot, so the name itself may contain dots: "menu.play.text" asks for the
    // text of "menu.play".
    const size_t dot = path.rfind('.');
    const UIX_Instance& node = FindNode(path.substr(0, dot));
    const Json fields{
        {"visible", node.visible}, {"text", node.GetText()}, {"frame", node.frame}, {"pressable", node.mouseEnabled}};
    // An unknown field comes back as null, which Expect reports as an error.
    return fields.value(std::string(path.substr(dot + 1)), Json());
}

// The fields "object.ID.FIELD" describe the live object that the level gave that id.
Json ObjectField(std::string_view path) {
    const size_t dot = path.rfind('.');
    const GameObj* object = GameObjects::GetGameObjById(path.substr(0, dot));
    // Present even without the object, so a script can test that something is gone with
    // "object.ID.exists == false"; the other fields are null then.
    Json fields{{"exists", object != nullptr}};
    if (object != nullptr) {
        fields.update({{"x", object->xpos}, {"y", object->ypos}, {"dir", object->dir}, {"visible", object->visible}});
    }
    return fields.value(std::string(path.substr(dot + 1)), Json());
}

// The two prefixes are handled first, because names and ids may hold dots, which the walk below
// would split. Any other path goes down the whole state key by key: "cars.1.x" takes the list, its
// second car and then that car's x.
Json Field(const Runner& runner, const std::string& path) {
    constexpr std::string_view nodePrefix = "node.";
    if (path.starts_with(nodePrefix)) return NodeField(path.substr(nodePrefix.size()));
    constexpr std::string_view objectPrefix = "object.";
    if (path.starts_with(objectPrefix)) return ObjectField(path.substr(objectPrefix.size()));
    Json value = GameState(runner);
    // Swapped in before the walk, and just for paths into the editor; the plain state asks for the
    // editor with the flag off.
    if (path.starts_with("editor.")) value["editor"] = EditorState(true);
    for (const std::string& key : Split(path, '.')) {
        const int index = TextToInt(key);
        // Turning the number back into text rejects keys that merely resemble an index: "01" reads
        // as 1, which is written "1", so it doesn't match.
        if (value.is_array() && key == std::to_string(index) && HasIndex(value, index)) {
            value = Json(value[index]);
        } else {
            // Once a key fails, the value is null, and since null is neither array nor object, it
            // stays null for the remaining keys.
            value = value.is_object() ? value.value(key, Json()) : Json();
        }
    }
    return value;
}

// An indent of -1 keeps the output on one line, and the replace handler puts a substitute
// character for invalid UTF-8, where the default handler would throw.
std::string ToText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Word 0 is the path, which Expect has already resolved; the comparison and the value follow.
// Numbers are compared exactly, as doubles, so a fractional timer is better tested with < or >.
// Strings are compared without their JSON quotes, and other values by their JSON text, such as
// false.
bool Holds(const Json& actual, const Arguments& arguments) {
    const std::string& comparison = arguments.Word(1);
    if (comparison == "==" || comparison == "!=") {
        const bool equal = actual.is_number()
                               ? actual.get<double>() == arguments.Number(2)
                               : (actual.is_string() ? actual.get<std::string>() : ToText(actual)) == arguments.Rest(2);
        // For != the outcome is turned round: 3 against 4 gives equal false and an operator that
        // isn't ==, and false == false holds.
        return equal == (comparison == "==");
    }
    if (comparison != "<" && comparison != ">") throw ScriptError("the comparison must be ==, !=, < or >");
    if (!actual.is_number()) throw ScriptError("the field is not a number");
    return comparison == "<" ? actual.get<double>() < arguments.Number(2) : actual.get<double>() > arguments.Number(2);
}

void Expect(Runner& runner, const Arguments& arguments) {
    const Json actual = Field(runner, arguments.Word(0));
    // Has to come before Holds, where null would differ from nearly any text and a misspelt path
    // would pass a != test. It also stops paths such as "bike.x" while there is no side-view
    // vehicle.
    if (actual.is_null()) throw ScriptError("the state has no such field");
    if (!Holds(actual, arguments)) throw ScriptError("it is " + ToText(actual));
}

void PrintState(Runner& runner, const Arguments&) {
    fmt::print("{}\n", ToText(GameState(runner)));
    // Output to a pipe or a file is buffered, so without this a reader might wait for the line
    // until much later.
    std::fflush(stdout);
}

// Three arguments at least for expect, since Holds reads words 1 and 2 without checking the count.
constexpr Command commands[] = {
    {"state", 0, 0, PrintState},
    {"expect", 3, Command::any, Expect},
};

}  // namespace

std::span<const Command> StateCommands() {
    return commands;
}

}  // namespace quendral
