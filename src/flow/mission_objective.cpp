/*
 * Decides whether an objective is met and what its progress text reads, by looking its kind up in
 * one table that ties a name to a pair of counters in GameVars. TestPass and GetHudString share
 * the lookup and the target rule, so the text and the test agree. The counters are read through
 * pointers at the time of the call, and nothing is cached.
 */
#include "flow/mission_objective.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game_vars.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

struct CountedKind {
    std::string_view name;
    const int* done;
    const int* total;

    // With all, the target follows the total as it stands now: 2 done of 5 reads 2/5, and a level
    // that holds none of the kind passes at once, since 0 >= 0.
    int Target(double value) const { return ToInt(value) == MissionObjective::all ? *total : ToInt(value); }
};

// In the order of the HUD's icons.
constexpr CountedKind countedKinds[] = {
    {MissionType::PARK, &GameVars::nextBayToGet, &GameVars::totalBays},
    {MissionType::SCOREGOALS, &GameVars::numGoalsScored, &GameVars::totalFootballs},
    {MissionType::BURSTBEACHBALLS, &GameVars::numBeachBallsBurst, &GameVars::totalBeachBalls},
    {MissionType::SMASHCRATES, &GameVars::numCratesSmashed, &GameVars::totalCrates},
    {MissionType::HITCONES, &GameVars::numConesHit, &GameVars::totalCones},
    {MissionType::SMASHMELONS, &GameVars::numMelonsBurst, &GameVars::totalMelons},
    {MissionType::GOLFBALLS, &GameVars::numGolfBallsScored, &GameVars::totalGolfBalls},
    {MissionType::MOLEHUNT, &GameVars::numMolesHit, &GameVars::totalMoles},
    {MissionType::RESCUE, &GameVars::numRescuePassengersRescued, &GameVars::totalRescuePassengers},
    {MissionType::KILLZOMBIES, &GameVars::numZombiesKilled, &GameVars::totalZombies},
    {MissionType::CAPTURETHEFLAG, &GameVars::numFlagsCaptured, &GameVars::totalFlags},
};

// The result points into countedKinds itself, which GetIndex needs for its subtraction.
const CountedKind* FindCountedKind(std::string_view name) {
    const CountedKind* kind = std::ranges::find(countedKinds, name, &CountedKind::name);
    return kind == std::end(countedKinds) ? nullptr : kind;
}

}  // namespace

int MissionType::GetIndex(std::string_view name) {
    const CountedKind* kind = FindCountedKind(name);
    // The distance from the start of the table is the index, so "scoregoals" gives 1. "park" is
    // entry 0 and shares its result with the kinds that are not counted.
    return kind ? static_cast<int>(kind - countedKinds) : 0;
}

bool MissionObjective::TestPass() const {
    if (const CountedKind* kind = FindCountedKind(type)) return *kind->done >= kind->Target(value);
    return type == MissionType::FINISH || type == MissionType::HEALTH || type == MissionType::JUMPS ||
           type == MissionType::TIME;
}

std::string MissionObjective::GetHudString() const {
    const CountedKind* kind = FindCountedKind(type);
    return kind ? fmt::format("{}/{}", *kind->done, kind->Target(value)) : "";
}

}  // namespace quendral
