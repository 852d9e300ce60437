#pragma once

#include <string_view>
#include <vector>

namespace quendral {

class GameObj;

// The state that a fresh attempt clears. Times are updates.
struct StuntAttempt {
    int rearWheelieTimer = 0;
    int frontWheelieTimer = 0;
    int airTime = 0;  // a landing does not end it
    int playerUpsideDownCounter = 0;
    bool isDoingRearWheelie = false;
    bool isDoingFrontWheelie = false;
    bool isDoingAir = false;
    bool isDoingUpsideDown = false;

    // A sequence of rolls lasts until a wheel touches something. Angles are radians, and are not wrapped.
    double oldPlayerRot = 0;
    double playerRot = 0;
    int playerRotMode = 0;            // 1 forward, -1 backward, 0 no sequence
    double playerRotLeaveGround = 0;  // the angle to pass before another roll counts
    int playerRotCount = 0;
    int multiRollCount = 0;
    int multiFrontRollCount = 0;
    int multiBackRollCount = 0;
    bool canDoPerfectLanding = false;

    std::vector<std::string_view> combo;  // the names of the latest stunts that followed each other closely
};

struct StuntStatistics {
    int totalStunts = 0;
    int levelWheelieTime = 0;
    int levelFrontWheelieTime = 0;
    int bestRearWheelieTime = 0;
    int bestFrontWheelieTime = 0;
    int levelUpsideDownTime = 0;
    int bestUpsideDownTime = 0;
    int levelFrontRolls = 0;
    int levelBackRolls = 0;
    int highestFrontMultiRoll = 0;
    int highestBackMultiRoll = 0;
    int highestMultiRoll = 0;
};

// Watches one side-view vehicle for wheelies, rolls, time in the air or upside down, and perfect landings.
class Stunts : public StuntAttempt, public StuntStatistics {
public:
    static constexpr int STUNT_NONE = 0;
    static constexpr int STUNT_REARWHEELIE = 1;
    static constexpr int STUNT_FRONTWHEELIE = 2;
    static constexpr int STUNT_BACKROLL = 3;
    static constexpr int STUNT_FORWARDROLL = 4;
    static constexpr int STUNT_AIRTIME = 5;
    static constexpr int STUNT_UPDSIDEDOWN = 6;
    static constexpr int STUNT_PERFECT_LANDING = 7;
    static constexpr int STUNT_MAX = 7;

    static constexpr std::string_view displayNames[] = {"None",        "Rear Wheelie",   "Front Wheelie",
                                                        "Back Roll",   "Forward Roll",   "Air Time",
                                                        "Upside Down", "Perfect Landing"};
    static std::string_view GetStuntDisplayName(int id);

    // A stunt counts once it has lasted longer than its least time.
    static constexpr int rearWheelieMinTime = 30;
    static constexpr int frontWheelieMinTime = 30;
    static constexpr int upsideDownMinTime = 30;
    static constexpr int airMinTime = 30;
    static constexpr int wheelOffGroundStillThinksItsOnGroundTime = 15;
    static constexpr double specialStuntModifier = 1.2;

    // Call before anything else.
    void Reset();
    void ResetWhenDead();

    // From the physics step: a wheel has begun to touch something solid, or still does.
    void RearWheelDown(bool firstTime) { WheelDown(rear, firstTime); }
    void FrontWheelDown(bool firstTime) { WheelDown(front, firstTime); }

    // From the vehicle's update, in this order.
    void Update(GameObj& go);
    void UpdateWheels(GameObj& go);
    void UpdateCombos();

    bool canUseStunts = false;
    int comboTimer = 0;

private:
    struct WheelContact {
        void Update();

        int onFloorTimer = 0;      // the wheel counts as down while this runs
        int downTimer = 0;         // for how long it has
        int goodLandingTimer = 0;  // reports since its last first touch
    };

    void WheelDown(WheelContact& wheel, bool firstTime);
    void TestGoodLanding();
    void UpdateUpsideDown(GameObj& go);
    void UpdateRolls(GameObj& go);
    void CompleteRoll(GameObj& go);
    void CompleteRearWheelie(GameObj& go);
    void CompleteFrontWheelie(GameObj& go);
    void StopWheelies();
    void Reward(GameObj& go, int stunt, double amount, std::string_view valueName);
    void StuntDone(std::string_view name);

    WheelContact rear;
    WheelContact front;
};

}  // namespace quendral
