// The fields that props, passengers and zombies add to GameObj.
#pragma once

#include <vector>

#include "objects/actors/reverser_curve.h"
#include "platform/physics/constraint.h"

namespace quendral {

class EdLine;
class GameObj;

struct PropFields {
    bool parkingbay_oneDirection = false;
    int numCollidersTimer = 0;  // updates for which the body has been crushed without a break

    Point trailerMarker;
    Constraint trailerJoint;

    bool reverser_startmoving = false;
    bool reverser_dir = false;  // true while the next move leads back to the start
    int reverser_delay = 0;     // updates
    int reverser_movetime = 0;
    std::vector<ReverserPose> reverser_curve;
};

struct PassengerFields {
    static constexpr int PASSENGERSTATE_WAITING = 0;
    static constexpr int PASSENGERSTATE_WAITING_WALKING = 1;
    static constexpr int PASSENGERSTATE_WAITING_WAVING = 2;
    static constexpr int PASSENGERSTATE_GETTINGINTAXI = 3;
    static constexpr int PASSENGERSTATE_INTAXI = 4;
    static constexpr int PASSENGERSTATE_GETTINGOUTOFTAXI = 5;
    static constexpr int PASSENGERSTATE_REACHEDGOAL = 6;
    static constexpr int PASSENGERSTATE_INACTIVE = 7;
    static constexpr int PASSENGERSTATE_KILLEDBYZOMBIE = 8;

    int order_in_mission = 0;              // the passenger's turn; 0 for there from the start
    double passengerDistanceToCentre = 0;  // sets the fare
    int inTaxiPositionIndex = 0;
    int rescuedAtOnceIndex = 0;
    std::vector<Point> dropoffPoints;
};

struct ZombieFields {
    double roamCentreX = 0;
    double roamCentreY = 0;
    int hittingWallTimer = 0;
    bool hitThisFrame = false;
    bool zombieChaseFlag = false;
    int zombieCarHitLastPoints = 0;

    const EdLine* zombieSpawnerLine = nullptr;
    std::vector<GameObj*> zombieSpawnerFlags;  // for each point of the line, the living zombie that rose there
    int zombieSpawnerFrequency = 0;            // updates
    double zombieSpawnerDistance = 0;
    int zombieSpawnerTotalSpawned = 0;
    int zombieSpawnerMaxWhichCanBeSpawned = 0;
    bool zombieSpawnerFirstTime = false;
    bool spawnerIsLinked = false;
};

}  // namespace quendral
