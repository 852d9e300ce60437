/*
 * Returns the done counters and totals to their starting values, which has to happen before a
 * level's objects are created, because creating them raises the totals.
 */
#include "flow/rules/objective_counters.h"

namespace quendral {

void ObjectiveCounters::ResetCounters() {
    numFlagsCaptured = totalFlags = 0;
    nextBayToGet = totalBays = 0;
    numGoalsScored = totalFootballs = 0;
    numGolfBallsScored = totalGolfBalls = 0;
    numMolesHit = totalMoles = 0;
    numBeachBallsBurst = totalBeachBalls = 0;
    numMelonsBurst = totalMelons = 0;
    numCratesSmashed = totalCrates = 0;
    numConesHit = totalCones = 0;
    numRescuePassengersRescued = totalRescuePassengers = 0;
    numZombiesKilled = totalZombies = 0;

    numPassengersInTaxi = numPassengersDelivered = totalPassengers = 0;
    // Starts at 1, not 0: GetTaxiPickupOrDestination looks for the passenger whose
    // order_in_mission equals it.
    nextPassengerID = 1;
    numTaxisHit = totalTaxis = 0;
    numCarsHit = 0;
    numCashPickups = totalCashPickups = 0;
}

}  // namespace quendral
