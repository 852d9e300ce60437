#pragma once

namespace quendral {

// The part of GameVars that objectives are tested against. A behaviour raises the total of its kind when it is created
// and the done counter when its event happens; nothing lowers either during a level.
class ObjectiveCounters {
public:
    static inline int numFlagsCaptured = 0;
    static inline int totalFlags = 0;
    // The number of the bay to park in next, and the highest bay number plus one.
    static inline int nextBayToGet = 0;
    static inline int totalBays = 0;
    static inline int numGoalsScored = 0;
    static inline int totalFootballs = 0;
    static inline int numGolfBallsScored = 0;
    static inline int totalGolfBalls = 0;
    static inline int numMolesHit = 0;
    static inline int totalMoles = 0;
    static inline int numBeachBallsBurst = 0;
    static inline int totalBeachBalls = 0;
    static inline int numMelonsBurst = 0;
    static inline int totalMelons = 0;
    static inline int numCratesSmashed = 0;
    static inline int totalCrates = 0;
    static inline int numConesHit = 0;
    static inline int totalCones = 0;
    static inline int numRescuePassengersRescued = 0;
    static inline int totalRescuePassengers = 0;
    static inline int numZombiesKilled = 0;
    static inline int totalZombies = 0;

    // No objective reads the rest.
    static inline int numPassengersInTaxi = 0;
    static inline int numPassengersDelivered = 0;
    static inline int totalPassengers = 0;
    // The order number of the passenger that may appear next.
    static inline int nextPassengerID = 1;
    static inline int numTaxisHit = 0;
    static inline int totalTaxis = 0;
    static inline int numCarsHit = 0;
    static inline int numCashPickups = 0;
    static inline int totalCashPickups = 0;

protected:
    static void ResetCounters();
};

}  // namespace quendral
