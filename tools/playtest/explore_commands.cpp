// The explorer: it drives the team of a level along random legs, pushing and arming whatever it meets, and then asks
// whether the level can still be won from where they left it. See docs/level_design.md.
#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <random>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/display/bitmap_data.h"
#include "platform/input/key_codes.h"
#include "playtest/commands.h"
#include "playtest/team.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_joint.h"
#include "world/level/ed_line.h"
#include "world/level/ed_obj.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr int defaultLegs = 14;
constexpr int shortestLeg = 60;        // frames
constexpr int longestLeg = 420;        // frames
constexpr double nearest = 150;        // of a leg to open ground, units
constexpr double furthest = 700;       // units
constexpr double shareOfThings = 0.5;  // of the legs, the rest going to open ground
constexpr double jitter = 40;          // about a point of interest, units
constexpr double shareOfClock = 0.6;
constexpr int settling = 8 * 60;  // frames: longer than any fuse

// ---- Needs

// One side of a need: "ID gone" or "ID exists", for the id of an object or a line of the level.
struct Atom {
    std::string id;
    bool exists = false;
};

// Met when any of its atoms holds.
using Need = std::vector<Atom>;

std::vector<Need> needs;

// The needs belong to the next exploration alone, whether it passes or fails.
struct NeedsOfOneExploration {
    NeedsOfOneExploration() = default;
    NeedsOfOneExploration(const NeedsOfOneExploration&) = delete;
    NeedsOfOneExploration& operator=(const NeedsOfOneExploration&) = delete;
    ~NeedsOfOneExploration() { needs.clear(); }
};

bool Holds(const Atom& atom) {
    const bool found =
        GameObjects::GetGameObjById(atom.id) != nullptr || GameObjects::GetGameObjByLineName(atom.id) != nullptr;
    return found == atom.exists;
}

std::string Describe(const Need& need) {
    std::string text;
    for (const Atom& atom : need)
        text += fmt::format("{}{} {}", text.empty() ? "" : " or ", atom.id, atom.exists ? "exists" : "gone");
    return text;
}

void AddNeed(Runner&, const Arguments& arguments) {
    if (arguments.Size() % 3 != 2) throw ScriptError("a need is ID gone or ID exists, joined by or");
    Need need;
    for (int index = 0; index < arguments.Size(); index += 3) {
        if (index > 0 && arguments.Word(index - 1) != "or") throw ScriptError("atoms are joined by or");
        const std::string& test = arguments.Word(index + 1);
        if (test != "gone" && test != "exists") throw ScriptError(fmt::format("\"{}\" is no test of a need", test));
        const Atom atom{arguments.Word(index), test == "exists"};
        // Whatever happens, one of the two holds.
        if (std::ranges::any_of(
                need, [&atom](const Atom& other) { return other.id == atom.id && other.exists != atom.exists; })) {
            throw ScriptError(fmt::format("a need on {} both gone and existing can never fail", atom.id));
        }
        need.push_back(atom);
    }
    needs.push_back(need);
}

bool IsNamed(std::string_view id) {
    return std::ranges::any_of(needs, [id](const Need& need) {
        return std::ranges::any_of(need, [id](const Atom& atom) { return atom.id == id; });
    });
}

bool IsBridge(const EdLine& line) {
    const PolyMaterial* material = line.GetCurrentPolyMaterial();
    return material != nullptr && material->initFunctionName == "InitBreakableBridge";
}

bool IsLasting(const EdObj& object) {
    return object.typeName == "object_bomb_pushable" || object.typeName == "object_bomb_receiver";
}

// A misspelt id would make its "gone" hold for ever.
void RequireKnownIds(const Level& level) {
    for (const Need& need : needs) {
        for (const Atom& atom : need) {
            const auto named = [&atom](const auto& item) { return item->id == atom.id; };
            if (std::ranges::none_of(level.instances, named) && std::ranges::none_of(level.lines, named))
                throw ScriptError(fmt::format("level {} has nothing with the id {}", level.id, atom.id));
        }
    }
}

// Bombs, rocks and bridges change for good. Those that no need names are listed, so that a designer sees that the
// explorer takes the level to be winnable without them.
std::string UnnamedLastingThings(const Level& level) {
    std::string names;
    const auto note = [&names](const std::string& text) { names += (names.empty() ? "" : ", ") + text; };
    for (const auto& object : level.instances) {
        if (IsLasting(*object) && (object->id.empty() || !IsNamed(object->id)))
            note(object->id.empty() ? fmt::format("the {} at {} {}", object->typeName, object->x, object->y)
                                    : object->id);
    }
    for (const auto& line : level.lines) {
        if (IsBridge(*line) && (line->id.empty() || !IsNamed(line->id))) {
            const Point centre = line->CalculateCentre();
            note(line->id.empty() ? fmt::format("the bridge at {:.0f} {:.0f}", centre.x, centre.y) : line->id);
        }
    }
    return names;
}

// ---- Driving

// leg drive|reverse X Y FRAMES [RADIUS]: one of the explorer's legs, as its reports list them.
void Leg(Runner& runner, const Arguments& arguments) {
    const std::string& way = arguments.Word(0);
    if (way != "drive" && way != "reverse") throw ScriptError("a leg is driven or reversed");
    const double radius = arguments.Size() > 4 ? arguments.Number(4) : legRadius;
    if (!(radius > 0)) throw ScriptError("the radius must be above 0");
    if (LevelIsInPlay()) DriveLeg(runner, arguments.Position(1), way == "reverse", arguments.Int(3), radius);
}

// rock: the explorer's test that the driven car can still move. It prints the answer and never fails.
void RockCommand(Runner& runner, const Arguments&) {
    if (GameVars::playerGO == nullptr) throw ScriptError("the level has no vehicle");
    if (!LevelIsInPlay()) return;
    const GameObj& car = *GameVars::playerGO;
    fmt::print("the car at {:.0f} {:.0f} {}\n", car.xpos, car.ypos, Rock(runner, car) ? "moves" : "cannot move");
    std::fflush(stdout);
}

// ---- Exploring

class Exploration {
public:
    Exploration(Runner& runner, int level, int seed)
        : team(runner), runner(runner), level(level), seed(seed), chance(seed) {}

    // Empty when the level can still be won.
    std::string Run(int legs) {
        team.Start(level, seed);
        RequireKnownIds(*Levels::GetCurrent());
        const int clockLimit = ToInt(GameVars::raceTimerMax * shareOfClock);
        for (int leg = 0; leg < legs && LevelIsInPlay() && GameVars::raceTimer < clockLimit; ++leg) RandomLeg();
        runner.Hold({});
        int settled = 0;
        for (; settled < settling && LevelIsInPlay(); ++settled) runner.Run();
        team.Note(fmt::format("run {}\n", settled));
        // Time lost on the way may run the clock out, which shows nothing about the level's needs.
        if (std::string fault = CheckNeeds(); !fault.empty() || !LevelIsInPlay())
            return fault.empty() ? Ended() : fault;
        team.GiveCheckTime();
        return CheckCarsMove();
    }

    // The script that plays the run again, to the state reported.
    const std::string& Log() const { return team.Log(); }

    // Empty for a level won or timed out.
    static std::string Ended() {
        if (Game::levelSuccessFlag || GameVars::raceTimer >= GameVars::raceTimerMax) return "";
        return fmt::format("the level ended without success, in state {} after {:.0f} of {:.0f} s", Game::levelState,
                           GameVars::raceTimer / Defs::fps, GameVars::raceTimerMax / Defs::fps);
    }

private:
    // Whole units, so that the report's legs drive exactly the same way.
    Point Target(const GameObj& car) {
        std::uniform_real_distribution<double> unit(0, 1);
        const auto& interesting = team.Interesting();
        if (!interesting.empty() && unit(chance) < shareOfThings) {
            // A kind first, so that a level's one bomb is sought as often as its many parked cars.
            auto kind = interesting.begin();
            std::advance(kind, std::uniform_int_distribution<size_t>(0, interesting.size() - 1)(chance));
            const auto& things = kind->second;
            const Thing& thing = things[std::uniform_int_distribution<size_t>(0, things.size() - 1)(chance)];
            return Rounded(Place(thing) + Point{(unit(chance) * 2 - 1) * jitter, (unit(chance) * 2 - 1) * jitter});
        }
        const double angle = unit(chance) * twoPi;
        const double distance = std::lerp(nearest, furthest, unit(chance));
        return Rounded(car.Position() + Point{std::cos(angle), std::sin(angle)} * distance);
    }

    void RandomLeg() {
        const std::vector<int> slots = team.Slots();
        if (slots.empty()) throw ScriptError("the level has no vehicle");
        team.SwapTo(slots[std::uniform_int_distribution<size_t>(0, slots.size() - 1)(chance)]);
        const Point target = Target(*GameVars::playerGO);
        const bool backwards = std::uniform_real_distribution<double>(0, 1)(chance) < 0.2;
        team.Drive(target, backwards, std::uniform_int_distribution<int>(shortestLeg, longestLeg)(chance));
    }

    static std::string CheckNeeds() {
        int flagsLeft = GameObjects::CountByName("flag");
        for (const GameObj* car : GameVars::voskelGOs) {
            if (car != nullptr && car->carriesFlag) ++flagsLeft;
        }
        if (GameVars::numFlagsCaptured + flagsLeft < GameVars::totalFlags) return "a flag is lost";
        for (const Need& need : needs) {
            if (!std::ranges::any_of(need, Holds)) return "unmet need: " + Describe(need);
        }
        return "";
    }

    std::string CheckCarsMove() {
        for (const int slot : team.Slots()) {
            if (!LevelIsInPlay()) break;
            const GameObj& car = *GameVars::voskelGOs[slot];
            team.SwapTo(slot);
            if (team.RockLogged(car)) continue;
            team.Note("# The explorer frees it as a player would\n");
            if (team.Free(slot)) continue;
            if (!LevelIsInPlay()) return Ended();
            return fmt::format("the {} is stuck at {:.0f} {:.0f}, whatever the others do", carNames[slot], car.xpos,
                               car.ypos);
        }
        return "";
    }

    Team team;
    Runner& runner;
    int level;
    int seed;
    std::mt19937 chance;
};

void SavePictureOfDeadEnd(int level, int seed) {
    const std::string file = fmt::format("dead_end_{}_{}.png", level, seed);
    try {
        SavePicture(*TakeScreenshot(), file);
        fmt::print("picture: {}\n", file);
    } catch (const ScriptError&) {
        fmt::print("no picture with --no-draw: play the lines above without it, and add a shot\n");
    }
}

// explore LEVEL RUNS [LEGS]: the runs take the seeds from the runner's own on. Their needs are those given before.
void Explore(Runner& runner, const Arguments& arguments) {
    const NeedsOfOneExploration scope;
    const int level = arguments.Int(0);
    const int runs = arguments.Int(1);
    const int legs = arguments.Size() > 2 ? arguments.Int(2) : defaultLegs;
    if (!HasIndex(Levels::list, level - 1)) throw ScriptError("there is no such level");
    if (runs < 1 || legs < 0) throw ScriptError("runs must be at least 1, and legs at least 0");
    int deadEnds = 0;
    std::string unnamed;
    for (int run = 0; run < runs; ++run) {
        const int seed = runner.Seed() + run;
        Exploration exploration(runner, level, seed);
        const std::string fault = exploration.Run(legs);
        if (run == 0) unnamed = UnnamedLastingThings(*Levels::GetCurrent());
        if (fault.empty()) continue;
        ++deadEnds;
        fmt::print("level {}, seed {}: {}\n{}", level, seed, fault, exploration.Log());
        SavePictureOfDeadEnd(level, seed);
    }
    fmt::print("level {}: {} runs of {} legs, {} dead ends\n", level, runs, legs, deadEnds);
    if (!unnamed.empty()) fmt::print("level {}: no need names {}\n", level, unnamed);
    std::fflush(stdout);
    if (deadEnds > 0) throw ScriptError(fmt::format("{} of {} runs reached a dead end", deadEnds, runs));
}

constexpr Command commands[] = {
    {"need", 2, Command::any, AddNeed},
    {"explore", 2, 3, Explore},
    {"leg", 4, 5, Leg},
    {"rock", 0, 0, RockCommand},
    {"moretime", 1, 1, [](Runner&, const Arguments& arguments) { GiveMoreTime(arguments.Int(0)); }},
    {"seed", 1, 1, [](Runner&, const Arguments& arguments) { Random::Seed(arguments.Int(0)); }},
};

}  // namespace

void ForgetNeeds() {
    needs.clear();
}

std::span<const Command> ExploreCommands() {
    return commands;
}

}  // namespace quendral
