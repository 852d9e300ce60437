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
#include "playtest/driver.h"
#include "playtest/way_finder.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_joint.h"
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
constexpr int heavySlot = 2;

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

// Freeing a stuck car, as a player would: how far the others look round it, and how long each of their moves lasts.
constexpr double boxReach = 320;     // units: parked cars and barriers that may hem it in
constexpr double backOff = 260;      // units: how far a neighbour is moved away
constexpr int rescueLeg = 480;       // frames
constexpr int steeringWays = 8;      // directions in which the stuck car itself is steered out
constexpr int steeringLeg = 180;     // frames
constexpr double padRadius = 10;     // units: a car stops on a pad
constexpr int checkClock = 20 * 60;  // seconds: the checks are no player's time
constexpr double roundAbout = 60;    // units: a car held up further from where it goes drives round what holds it

bool LevelIsInPlay() {
    return Game::gameState == Game::gameState_Play && Game::levelState == Game::levelState_Play;
}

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

void HoldOnly(Runner& runner, const DrivingKeys& keys) {
    std::set<int> held;
    if (keys.up) held.insert(KeyCodes::KEY_UP);
    if (keys.down) held.insert(KeyCodes::KEY_DOWN);
    if (keys.left) held.insert(KeyCodes::KEY_LEFT);
    if (keys.right) held.insert(KeyCodes::KEY_RIGHT);
    runner.Hold(held);
}

// A leg ends on arrival, after its frames, or with the level; it never fails.
void DriveLeg(Runner& runner, Point target, bool backwards, int frames, double radius = legRadius) {
    if (GameVars::playerGO == nullptr) throw ScriptError("the level has no vehicle");
    const GameObj& car = *GameVars::playerGO;
    const Driver driver(car.Position(), target, radius);
    for (int frame = 0; frame < frames && LevelIsInPlay() && !driver.HasArrived(car.Position()); ++frame) {
        HoldOnly(runner, driver.KeysFor(car, backwards));
        runner.Run();
    }
    runner.Hold({});
}

std::string LegLine(Point target, bool backwards, int frames, double radius = legRadius) {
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

// moretime SECONDS: the level's clock gets that much longer.
void GiveMoreTime(int seconds) {
    GameVars::raceTimerMax += ToInt(seconds * Defs::fps);
}

// ---- Exploring

struct Thing {
    std::string id;
    Point place;
};

Point Place(const Thing& thing) {
    const GameObj* live = thing.id.empty() ? nullptr : GameObjects::GetGameObjById(thing.id);
    return live != nullptr ? live->Position() : thing.place;
}

Point Rounded(Point point) {
    return {std::round(point.x), std::round(point.y)};
}

class Exploration {
public:
    Exploration(Runner& runner, int level, int seed) : runner(runner), level(level), seed(seed), chance(seed) {}

    // Empty when the level can still be won.
    std::string Run(int legs) {
        Start();
        RequireKnownIds(*Levels::GetCurrent());
        for (int leg = 0; leg < legs && LevelIsInPlay() && GameVars::raceTimer < clockLimit; ++leg) RandomLeg();
        runner.Hold({});
        int settled = 0;
        for (; settled < settling && LevelIsInPlay(); ++settled) runner.Run();
        log += fmt::format("run {}\n", settled);
        // Time lost on the way may run the clock out, which shows nothing about the level's needs.
        if (std::string fault = CheckNeeds(); !fault.empty() || !LevelIsInPlay())
            return fault.empty() ? Ended() : fault;
        log += fmt::format("moretime {}\n", checkClock);
        GiveMoreTime(checkClock);
        return CheckCarsMove();
    }

    // The script that plays the run again, to the state reported.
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
        int waited = 0;
        for (; waited < longestStart && !LevelIsInPlay(); ++waited) runner.Run();
        if (!LevelIsInPlay()) throw ScriptError("the level did not start");
        log = fmt::format("seed {}\nlevel {}\nrun {}\n", seed, level, waited);
        clockLimit = ToInt(GameVars::raceTimerMax * shareOfClock);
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

    static std::optional<Thing> FindObject(const Level& level, const std::string& id) {
        const auto found = std::ranges::find(level.instances, id, &EdObj::id);
        if (id.empty() || found == level.instances.end()) return std::nullopt;
        return Thing{id, {(*found)->x, (*found)->y}};
    }

    void SwapTo(int slot) {
        if (GameVars::currentCarIndex == slot) return;
        runner.Press(swapKeys[slot]);
        log += fmt::format("press f{}\n", slot + 1);
    }

    void Drive(Point target, bool backwards, int frames, double radius = legRadius) {
        log += LegLine(target, backwards, frames, radius);
        DriveLeg(runner, target, backwards, frames, radius);
    }

    bool RockLogged(const GameObj& car) {
        log += "rock\n";
        return Rock(runner, car);
    }

    std::vector<int> Slots() const {
        std::vector<int> slots;
        for (int slot = 0; slot < Count(carNames); ++slot) {
            if (GameVars::voskelGOs[slot] != nullptr) slots.push_back(slot);
        }
        return slots;
    }

    // Whole units, so that the report's legs drive exactly the same way.
    Point Target(const GameObj& car) {
        std::uniform_real_distribution<double> unit(0, 1);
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
        const std::vector<int> slots = Slots();
        if (slots.empty()) throw ScriptError("the level has no vehicle");
        SwapTo(slots[std::uniform_int_distribution<size_t>(0, slots.size() - 1)(chance)]);
        const Point target = Target(*GameVars::playerGO);
        const bool backwards = std::uniform_real_distribution<double>(0, 1)(chance) < 0.2;
        Drive(target, backwards, std::uniform_int_distribution<int>(shortestLeg, longestLeg)(chance));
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
        for (const int slot : Slots()) {
            if (!LevelIsInPlay()) break;
            const GameObj& car = *GameVars::voskelGOs[slot];
            SwapTo(slot);
            if (RockLogged(car)) continue;
            log += "# The explorer frees it as a player would\n";
            if (Free(slot)) continue;
            if (!LevelIsInPlay()) return Ended();
            return fmt::format("the {} is stuck at {:.0f} {:.0f}, whatever the others do", carNames[slot], car.xpos,
                               car.ypos);
        }
        return "";
    }

    // A move of another car that may free the stuck one. It is worked out afresh when it is tried, since every move
    // changes where things stand, and answers false when it has nothing to do there.
    using Rescue = std::function<bool()>;

    std::vector<Rescue> Rescues(int stuck) {
        std::vector<Rescue> rescues;
        const auto stuckCar = [stuck] { return GameVars::voskelGOs[stuck]->Position(); };
        const auto near = [stuckCar](Point place) { return (place - stuckCar()).Length() < boxReach; };
        for (const int helper : Slots()) {
            if (helper == stuck) continue;
            const auto away = [helper, stuckCar] {
                const Point self = GameVars::voskelGOs[helper]->Position();
                const Point apart = self - stuckCar();
                const double length = apart.Length();
                return Rounded(self + (length > 0 ? apart * (backOff / length) : Point{0, backOff}));
            };
            // A car that faces the wrong way may not set off at all; then it goes the other way round.
            const auto drive = [this, helper](Point target, bool backwards, int frames, double radius) {
                SwapTo(helper);
                const GameObj& car = *GameVars::voskelGOs[helper];
                const Point from = car.Position();
                Drive(target, backwards, frames, radius);
                if ((car.Position() - from).Length() < leastMove) Drive(target, !backwards, frames, radius);
                return true;
            };
            // Straight there, and round the walls and gates between when they bar the straight way, as a player
            // who knows the level drives.
            const auto reach = [this, helper, drive](Point target, int frames, double radius) {
                drive(target, false, frames, radius);
                const GameObj& car = *GameVars::voskelGOs[helper];
                if (!LevelIsInPlay() || (car.Position() - target).Length() <= radius + roundAbout) return true;
                for (const Point turn : FindWay(car, target)) {
                    const double within = turn == target ? radius : legRadius;
                    drive(turn, false, rescueLeg, within);
                    if (!LevelIsInPlay() || (car.Position() - turn).Length() > within + roundAbout) break;
                }
                return true;
            };
            // Out of the way, tail first and nose first; and pushing it, then backing off.
            rescues.push_back([=] { return drive(away(), true, rescueLeg, legRadius); });
            rescues.push_back([=] { return drive(away(), false, rescueLeg, legRadius); });
            rescues.push_back([=] {
                return reach(Rounded(stuckCar()), rescueLeg, legRadius) &&
                       drive(away(), true, rescueLeg / 2, legRadius);
            });
            // What hems it in: the parked cars that the heavy crushes, and the barriers that a pad opens.
            if (const auto parked = interesting.find("object_parked");
                helper == heavySlot && parked != interesting.end()) {
                for (const Thing& car : parked->second) {
                    rescues.push_back(
                        [=] { return near(Place(car)) && reach(Rounded(Place(car)), rescueLeg, legRadius); });
                }
            }
            for (const auto& [pad, barrier] : switches) {
                rescues.push_back(
                    [=] { return near(barrier.place) && reach(Rounded(pad.place), 2 * rescueLeg, padRadius); });
            }
        }
        return rescues;
    }

    // True when the car comes free, or the level ends on the way.
    bool Free(int stuck) {
        const GameObj& car = *GameVars::voskelGOs[stuck];
        // Moves tried a second time often free a car that sat badly the first time, and steering on for longer than a
        // rocking, all round, frees one that a slant holds.
        if (RockLogged(car)) return true;
        const Point stuckAt = car.Position();
        for (int way = 0; way < steeringWays; ++way) {
            const double angle = way * twoPi / steeringWays;
            for (const bool backwards : {false, true}) {
                Drive(Rounded(stuckAt + Point{std::cos(angle), std::sin(angle)} * backOff), backwards, steeringLeg);
                if ((car.Position() - stuckAt).Length() > leastMove || !LevelIsInPlay()) return true;
            }
        }
        for (const Rescue& rescue : Rescues(stuck)) {
            if (!rescue()) continue;
            if (!LevelIsInPlay()) return true;
            SwapTo(stuck);
            if (RockLogged(car) || !LevelIsInPlay()) return true;
        }
        return false;
    }

    Runner& runner;
    int level;
    int seed;
    std::mt19937 chance;
    int clockLimit = 0;
    std::map<std::string_view, std::vector<Thing>> interesting;
    std::vector<std::pair<Thing, Thing>> switches;  // a pad and a barrier that it works
    std::string log;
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
