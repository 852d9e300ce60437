// Drives the team of the level in play as a player would: along legs, rocking a car that seems stuck, and freeing it
// with the other vehicles. Every move is written down as a line of the script that plays it again. The explorer and
// the gap check share it; see docs/level_design.md.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "playtest/runner.h"

namespace quendral {

class GameObj;

inline constexpr double legRadius = 40;                                      // units: a leg ends this near its target
inline constexpr std::string_view carNames[] = {"scout", "radar", "heavy"};  // by slot
inline constexpr int heavySlot = 2;                                          // the car that crushes parked cars

bool LevelIsInPlay();

// A leg ends on arrival, after its frames, or with the level; it never fails.
void DriveLeg(Runner& runner, Point target, bool backwards, int frames, double radius = legRadius);

// Such a leg that also ends once the car has gained no ground towards the target for a while, as against a body
// that it has run into: touching one, or neither turning towards the target nor gathering speed, as a car does not
// that turns round from rest. It gives the frames that it took, after which a plain leg of those frames ends the same.
int DriveLegWhileGaining(Runner& runner, Point target, bool backwards, int frames, double radius = legRadius);

// The script's line for such a leg.
std::string LegLine(Point target, bool backwards, int frames, double radius = legRadius);

// True when some way of rocking moves the car from rest.
bool Rock(Runner& runner, const GameObj& car);

Point Rounded(Point point);

// moretime SECONDS: the level's clock gets that much longer.
void GiveMoreTime(int seconds);

// An object of the level by its id, where it stands now or, once gone, where it stood.
struct Thing {
    std::string id;
    Point place;
};

Point Place(const Thing& thing);

class Team {
public:
    // The frames played while a team lives are unseen (UnseenFrames).
    explicit Team(Runner& runner) : runner(runner), unseen(runner) {}

    // Starts the level afresh from the seed and waits for play; the log begins again with the lines that do so.
    // Throws ScriptError when the level does not start.
    void Start(int level, int seed);

    // The slots of the level's vehicles.
    static std::vector<int> Slots();

    void SwapTo(int slot);

    // Drives the car to the place, round what stands in its way, nose or tail first.
    void MoveTo(int slot, Point target);
    void Drive(Point target, bool backwards, int frames, double radius = legRadius);
    // A leg of a way forwards, driven as a player drives it: a car that runs into a body beside the way and gains no
    // more ground backs off and sets off again, a few times, and then goes round what holds it; one that turns round
    // from rest touching nothing, or one on slow ground, drives on. False when it still ends short of the target.
    bool DriveWayLeg(Point target, int frames, double radius = legRadius);
    bool RockLogged(const GameObj& car);

    // The checks that a car can be freed are no player's time: the clock gets longer for them.
    void GiveCheckTime();

    // True when the car comes free, or the level ends on the way.
    bool Free(int stuck);

    // Pads, barriers, bombs, parked cars and flags, by the start of their definitions' names.
    const std::map<std::string_view, std::vector<Thing>>& Interesting() const { return interesting; }

    void Note(std::string_view line) { log += line; }

    // The script that plays the run again, to where it stands.
    const std::string& Log() const { return log; }

private:
    Point StuckAt(int stuck) const;
    bool IsNear(int stuck, Point place) const;
    Point AwayFrom(int helper, int stuck) const;

    bool SteerOut(int stuck);
    void DriveEitherWay(int helper, Point target, bool backwards, int frames, double radius);
    void Reach(int helper, Point target, int frames, double radius);
    bool RockedFree(int stuck);
    bool HelpedOut(int stuck, int helper);

    Runner& runner;
    UnseenFrames unseen;
    std::map<std::string_view, std::vector<Thing>> interesting;
    std::vector<std::pair<Thing, Thing>> switches;  // a pad and a barrier that it works
    std::string log;
};

}  // namespace quendral
