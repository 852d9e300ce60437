// The fields of the side view's vehicle, its rivals and the cars that it smashes. Times are updates.
#pragma once

#include <memory>
#include <vector>

namespace quendral {

class BikeDef;
class GameObj;
class PlayerRecording;
class Stunts;
struct PlayerRecordingItem;

struct BikeFields {
    // The vehicle's `state`.
    static constexpr int playerDriving = 0;
    static constexpr int playerExploding = 100;
    static constexpr int playerDead = 101;
    static constexpr int playerFinished = 200;

    // A wheel's `wheelIndex`, and its place in `bikeWheels`.
    static constexpr int rearWheel = 0;
    static constexpr int frontWheel = 1;

    BikeDef* bikeDef = nullptr;
    std::vector<GameObj*> bikeWheels;
    std::vector<GameObj*> aerialPieces;
    int wheelIndex = 0;
    std::shared_ptr<Stunts> stunts;
    std::shared_ptr<PlayerRecording> playerRecording;  // the run that the vehicle records, or that a racer replays

    bool jumpPressed = false;
    bool boostPressed = false;  // stays set until a nitro starts
    double tilt = 1;            // -1 (back) to 1 (forward)
    double currentTorque = 0;
    double currentMaxAngVel = 0;

    int wheelHitFloorTimer = 0;
    int bodyHittingFloorTimer = 0;
    int jumpPressedTimer = 0;  // no jump while it runs

    bool canSlam = false;
    bool isSlamming = false;
    int slamTimer = 0;
    double slamStartYpos = 0;

    double extraTopSpeed = 0;  // what the nitro adds
    double extraAccel = 0;

    int hitMineTimer = 0;
    double hitMineRotForce = 0;
};

// Positions and speeds along the run are in its items.
struct RacerFields {
    std::shared_ptr<PlayerRecordingItem> interpolatedPRI;
    double aiPosition = 0;
    double aiPositionVel = 0;
    double aiInitialBoostVel = 0;
    double aiInitialBoostTime = 0;
    double aiInitialBoostTimeMax = 0;
    int hitByPlayerTimer = 0;
    bool aiFinishedRace = false;
    double wheelRot0 = 0;
    double wheelRot1 = 0;
};

struct SlamTargetFields {
    bool isSlamTarget = false;
    double origAng = 0;  // a scenery car shakes about it
};

}  // namespace quendral
