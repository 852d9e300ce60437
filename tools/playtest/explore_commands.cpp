// The explorer: it drives the team of a level along random legs, pushing and arming whatever it meets, and then asks
// whether the level can still be won from where they left it. See docs/level_design.md.
#include <fmt/format.h>

#include <map>
#include <random>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/input/key_codes.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_line.h"
#include "world/level/ed_obj.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// The things that legs are driven to, by the start of their definitions' names.
constexpr std::string_view interestingKinds[] = {"object_pad",           "object_barrier", "object_bomb_pushable",
                                                 "object_bomb_receiver", "object_parked",  "Flag"};
constexpr std::string_view carNames[] = {"scout", "radar", "heavy"};  // by slot
constexpr int swapKeys[] = {KeyCodes::KEY_F1, KeyCodes::KEY_F2, KeyCodes::KEY_F3};

constexpr int defaultLegs = 14;
constexpr int shortestLeg = 60;        // frames
constexpr int longestLeg = 420;        // frames
constexpr double legRadius = 40;       // units
constexpr double nearest = 150;        // of a leg to open ground, units
constexpr double furthest = 700;       // units
constexpr double shareOfThings = 0.5;  // of the legs, the rest going to open ground
constexpr double jitter = 40;          // about a point of interest, units
constexpr double shareOfClock = 0.6;
constexpr int longestStart = 600;  // frames
constexpr int settling = 8 * 60;   // frames: longer than any fuse
constexpr int tryFrames = 60;      // for each direction of the test that a car still moves
constexpr double leastMove = 8;    // units

// One side of a need: "ID gone" or "ID exists", for the id of an object or a line of the level.
struct Atom {
    std::string id;
    bool exists = false;
};

// Met when any of its atoms holds.
using Need = std::vector<Atom>;

std::vector<Need> needs;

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
        need.push_back({arguments.Word(index), test == "exists"});
    }
    needs.push_back(need);
}

bool IsNamed(std::string_view id) {
    return std::ranges::any_of(needs, [id](const Need& need) {
        return std::ranges::any_of(need, [id](const Atom& atom) { return atom.id == id; });
    });
}

// Bombs, rocks and bridges change for good, so every one of them must be in a need.
void RequireNeedsForLastingThings() {
    const Level& level = *Levels::GetCurrent();
    for (const auto& object : level.instances) {
        if (object->typeName != "object_bomb_pushable" && object->typeName != "object_bomb_receiver") continue;
        if (object->id.empty() || !IsNamed(object->id))
            throw ScriptError(fmt::format("no need names the {} at {} {}", object->typeName, object->x, object->y));
    }
    for (const auto& line : level.lines) {
        const PolyMaterial* material = line->GetCurrentPolyMaterial();
        if (material == nullptr || material->initFunctionName != "InitBreakableBridge") continue;
        if (line->id.empty() || !IsNamed(line->id)) {
            const Point centre = line->CalculateCentre();
            throw ScriptError(fmt::format("no need names the bridge at {:.0f} {:.0f}", centre.x, centre.y));
        }
    }
}

bool LevelIsInPlay() {
    return Game::gameState == Game::gameState_Play && Game::levelState == Game::levelState_Play;
}

class Exploration {
public:
    Exploration(Runner& runner, int level, int seed) : runner(runner), level(level), seed(seed), chance(seed) {}

    // Empty when the level can still be won.
    std::string Run(int legs) {
        Start();
        RequireNeedsForLastingThings();
        for (int leg = 0; leg < legs && LevelIsInPlay() && GameVars::raceTimer < clockLimit; ++leg) DriveLeg();
        runner.Hold({});
        for (int frame = 0; frame < settling && LevelIsInPlay(); ++frame) runner.Run();
        // Time lost on the way may run the clock out, which shows nothing about the level's needs.
        if (std::string fault = CheckNeeds(); !fault.empty() || !LevelIsInPlay())
            return fault.empty() ? Ended() : fault;
        return CheckCarsMove();
    }

    const std::string& Log() const { return log; }

    // Empty for a level won or timed out.
    static std::string Ended() {
        if (Game::levelSuccessFlag || GameVars::raceTimer >= GameVars::raceTimerMax) return "";
        return fmt::format("the level ended without success, in state {} after {:.0f} of {:.0f} s", Game::levelState,
                           GameVars::raceTimer / Defs::fps, GameVars::raceTimerMax / Defs::fps);
    }

private:
    void Start() {
        Random::Seed(seed);
        ExecuteLine(runner, fmt::format("level {}", level));
        for (int frame = 0; frame < longestStart && !LevelIsInPlay(); ++frame) runner.Run();
        if (!LevelIsInPlay()) throw ScriptError("the level did not start");
        clockLimit = ToInt(GameVars::raceTimerMax * shareOfClock);
        interesting.clear();
        for (const auto& object : Levels::GetCurrent()->instances) {
            const auto kind = std::ranges::find_if(
                interestingKinds, [&object](std::string_view prefix) { return object->typeName.starts_with(prefix); });
            if (kind != std::end(interestingKinds)) interesting[*kind].push_back({object->id, {object->x, object->y}});
        }
    }

    void SwapTo(int slot) {
        if (GameVars::currentCarIndex == slot) return;
        runner.Press(swapKeys[slot]);
        log += fmt::format("press f{}\n", slot + 1);
    }

    Point Target(const GameObj& car) {
        std::uniform_real_distribution<double> unit(0, 1);
        if (!interesting.empty() && unit(chance) < shareOfThings) {
            // A kind first, so that a level's one bomb is sought as often as its many parked cars.
            auto kind = interesting.begin();
            std::advance(kind, std::uniform_int_distribution<size_t>(0, interesting.size() - 1)(chance));
            const auto& things = kind->second;
            const auto& [id, place] = things[std::uniform_int_distribution<size_t>(0, things.size() - 1)(chance)];
            const GameObj* live = id.empty() ? nullptr : GameObjects::GetGameObjById(id);
            const Point centre = live != nullptr ? live->Position() : place;
            return centre + Point{(unit(chance) * 2 - 1) * jitter, (unit(chance) * 2 - 1) * jitter};
        }
        const double angle = unit(chance) * twoPi;
        const double distance = std::lerp(nearest, furthest, unit(chance));
        return car.Position() + Point{std::cos(angle), std::sin(angle)} * distance;
    }

    void DriveLeg() {
        std::vector<int> slots;
        for (int slot = 0; slot < Count(carNames); ++slot) {
            if (GameVars::voskelGOs[slot] != nullptr) slots.push_back(slot);
        }
        if (slots.empty()) throw ScriptError("the level has no vehicle");
        SwapTo(slots[std::uniform_int_distribution<size_t>(0, slots.size() - 1)(chance)]);
        const GameObj& car = *GameVars::playerGO;
        const Point target = Target(car);
        const bool backwards = std::uniform_real_distribution<double>(0, 1)(chance) < 0.2;
        const int frames = std::uniform_int_distribution<int>(shortestLeg, longestLeg)(chance);
        log += fmt::format("{} {:.0f} {:.0f} for at most {} frames\n", backwards ? "reverse" : "drive", target.x,
                           target.y, frames);
        const Driver driver(car.Position(), target, legRadius);
        for (int frame = 0; frame < frames && LevelIsInPlay() && !driver.HasArrived(car.Position()); ++frame) {
            const DrivingKeys keys = driver.KeysFor(car, backwards);
            std::set<int> held;
            if (keys.up) held.insert(KeyCodes::KEY_UP);
            if (keys.down) held.insert(KeyCodes::KEY_DOWN);
            if (keys.left) held.insert(KeyCodes::KEY_LEFT);
            if (keys.right) held.insert(KeyCodes::KEY_RIGHT);
            runner.Hold(held);
            runner.Run();
        }
        runner.Hold({});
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

    // Each car is tried from rest, forwards and backwards, straight and with either lock, and then rocked to and fro
    // as a player would rock it out of a corner, until one way moves it.
    std::string CheckCarsMove() {
        for (int slot = 0; slot < Count(carNames) && LevelIsInPlay(); ++slot) {
            const GameObj* car = GameVars::voskelGOs[slot];
            if (car == nullptr) continue;
            SwapTo(slot);
            if (!CanMove(*car) && LevelIsInPlay())
                return fmt::format("the {} is stuck at {:.0f} {:.0f}", carNames[slot], car->xpos, car->ypos);
        }
        return "";
    }

    bool CanMove(const GameObj& car) {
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

    Runner& runner;
    int level;
    int seed;
    std::mt19937 chance;
    int clockLimit = 0;
    std::map<std::string_view, std::vector<std::pair<std::string, Point>>> interesting;
    std::string log;
};

// explore LEVEL RUNS [LEGS]: the runs take the seeds from the runner's own on. Their needs are those given before.
void Explore(Runner& runner, const Arguments& arguments) {
    const int level = arguments.Int(0);
    const int runs = arguments.Int(1);
    const int legs = arguments.Size() > 2 ? arguments.Int(2) : defaultLegs;
    if (!HasIndex(Levels::list, level - 1)) throw ScriptError("there is no such level");
    if (runs < 1 || legs < 1) throw ScriptError("runs and legs must be at least 1");
    int deadEnds = 0;
    for (int run = 0; run < runs; ++run) {
        const int seed = runner.Seed() + run;
        Exploration exploration(runner, level, seed);
        const std::string fault = exploration.Run(legs);
        if (fault.empty()) continue;
        ++deadEnds;
        fmt::print("level {}, seed {}: {}\n{}\n", level, seed, fault, exploration.Log());
    }
    fmt::print("level {}: {} runs of {} legs, {} dead ends\n", level, runs, legs, deadEnds);
    std::fflush(stdout);
    needs.clear();
    if (deadEnds > 0) throw ScriptError(fmt::format("{} of {} runs reached a dead end", deadEnds, runs));
}

constexpr Command commands[] = {
    {"need", 2, Command::any, AddNeed},
    {"explore", 2, 3, Explore},
};

}  // namespace

std::span<const Command> ExploreCommands() {
    return commands;
}

}  // namespace quendral
