#pragma once

#include <array>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class GameObj;
class UIX_Instance;

// One tank of nitro.
struct PlayerBoost {
    static constexpr int maxValue = 5;

    int index = 0;
    int value = 0;
    bool inUse = false;
    UIX_Instance* hudInst = nullptr;

    bool IsFull() const { return value == maxValue; }
};

// The part of GameVars that side-view races use: the course, the racers' places and the nitro tanks.
class RaceRules {
public:
    // The compact form of a recorded run keeps one item in this many.
    static constexpr int rundata_skip = 8;
    static constexpr int wheelHitFloorTimerMax = 5;
    static inline bool useAICatchup = true;

    static inline double startX = 0;
    static inline double endX = 99999;
    static inline double endpost_xpos = 99999;
    static inline GameObj* endFlagGO = nullptr;
    static inline GameObj* manGO = nullptr;
    // The racers wait for this; the start countdown sets it.
    static inline bool canStart = false;
    static inline bool crossedLine = false;
    static inline double tilt = 0;
    static inline double tilt1 = 0;

    // Places are counted from 0.
    static inline std::vector<GameObj*> playerList;
    static inline int playerRacePosition = 10;
    static inline std::vector<GameObj*> finalPositions;
    static inline int playerFinalPosition = 0;
    static inline int playerFinalTime = 0;

    static void AddPlayerToList(GameObj* racer);
    static void UpdatePlayerPosition();
    static void CalculateFinalPositions();
    static int GetPlaceCash(int place);
    // The worst place that still passes the level.
    static int GetLevelPassRequirement(int level);

    static inline std::array<PlayerBoost, 10> boosts{};

    // Fills the first tank that is not full.
    static void AddToBoost();
    static bool CanUseBoost();
    // Spends the highest full tank that the upgrade allows and gives its number, or -1. Unless that is the very last
    // tank, all the others are lost with it.
    static int UseBoost();

    // Where the parts of side-view vehicle number `index` are drawn, from the tuning file.
    static Point GetAerialPos(int index);
    static Point GetNitroPos(int index);
    static Point GetHaddockPos(int index);

protected:
    static void ResetRace();
};

}  // namespace quendral
