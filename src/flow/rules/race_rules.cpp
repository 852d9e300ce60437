/*
 * Runs the bookkeeping of a race: who takes part, who is ahead, what a place pays and which nitro
 * tanks are full. ResetRace empties the racer list, so racers have to be added after it. Places
 * come from comparing xpos, where a larger value is further ahead. The tanks form a row in which
 * filling starts at the bottom and spending at the top.
 */
#include "flow/rules/race_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game_settings.h"
#include "flow/game_vars.h"
#include "frame/vars.h"
#include "objects/core/game_obj.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

constexpr double noFinishLine = 99999;
constexpr int cashByPlace[] = {1000, 600, 400, 300, 200, 100};

// The key is the prefix with the number joined on, such as "nitropos2". A value with fewer than
// two parts gives a default Point.
Point TunedPoint(std::string_view prefix, int index) {
    const std::vector<std::string>& parts = Vars::GetVarAsArray(fmt::format("{}{}", prefix, index));
    return parts.size() < 2 ? Point{} : Point{TextToNumber(parts[0]), TextToNumber(parts[1])};
}

}  // namespace

void RaceRules::ResetRace() {
    canStart = GameSettings::usedebug;
    crossedLine = false;
    // A level without a finish must not inherit that of the last.
    endFlagGO = nullptr;
    endX = endpost_xpos = noFinishLine;
    playerList.clear();
    // Only tank 0 starts full. Each element is replaced whole, so inUse and hudInst return to
    // their defaults too.
    for (int i = 0; i < Count(boosts); ++i) boosts[i] = {.index = i, .value = i == 0 ? PlayerBoost::maxValue : 0};
}

void RaceRules::AddPlayerToList(GameObj* racer) {
    playerList.push_back(racer);
}

void RaceRules::UpdatePlayerPosition() {
    const GameObj* player = GameVars::playerGO;
    // The comparison is strict, so neither the player nor a racer level with it counts as ahead.
    // With two racers ahead the place is 2.
    const auto isAhead = [player](const GameObj* racer) { return racer->xpos > player->xpos; };
    playerRacePosition = player ? static_cast<int>(std::ranges::count_if(playerList, isAhead)) : 0;
}

void RaceRules::CalculateFinalPositions() {
    finalPositions = playerList;
    // Sorts a copy, furthest first, leaving playerList in joining order. Being stable, it keeps
    // that order between racers at the same xpos.
    std::ranges::stable_sort(finalPositions, std::greater(), &GameObj::xpos);
    for (int place = 0; place < Count(finalPositions); ++place) {
        if (finalPositions[place]->name == "player") playerFinalPosition = place;
    }
}

int RaceRules::GetPlaceCash(int place) {
    // Places past the table earn its last amount, so place 9 still pays 100.
    return cashByPlace[std::clamp(place, 0, Count(cashByPlace) - 1)];
}

int RaceRules::GetLevelPassRequirement(int level) {
    // With places counted from 0, levels below 12 need third or better, 12 to 19 second, and later
    // ones a win.
    if (level < 12) return 2;
    return level < 20 ? 1 : 0;
}

void RaceRules::AddToBoost() {
    const auto tank = std::ranges::find_if_not(boosts, &PlayerBoost::IsFull);
    if (tank != boosts.end()) tank->value = PlayerBoost::maxValue;
}

bool RaceRules::CanUseBoost() {
    return std::ranges::any_of(boosts, &PlayerBoost::IsFull);
}

int RaceRules::UseBoost() {
    const int lastTank = Count(boosts) - 1;
    // An upgrade of 2 allows tanks 0 to 2. If only 0 and 1 are full, tank 1 is spent and 1 is
    // returned.
    for (int i = std::min(lastTank, GameVars::GetUpgrade(GameVars::UPGRADE_NITRO_TANKS)); i >= 0; --i) {
        if (!boosts[i].IsFull()) continue;
        for (PlayerBoost& tank : boosts) {
            // Below the last tank the first test holds for the whole row, so everything empties.
            // The second test needs index to match the position, as ResetRace arranges.
            if (i != lastTank || tank.index == i) tank.value = 0;
        }
        return i;
    }
    return -1;
}

Point RaceRules::GetAerialPos(int index) {
    return TunedPoint("aerialpos", index);
}

Point RaceRules::GetNitroPos(int index) {
    return TunedPoint("nitropos", index);
}

Point RaceRules::GetHaddockPos(int index) {
    return TunedPoint("haddockpos", index);
}

}  // namespace quendral
