/*
 * Turns wheel contacts and the vehicle's angle into stunts that pay boost. The physics step
 * reports touches through WheelDown, which refreshes the contact timers, ends a roll sequence and
 * tests the landing. The vehicle's update then runs Update for the angle, UpdateWheels for
 * wheelies and air time, and UpdateCombos last. A finished stunt goes to StuntDone, which lists it
 * in the combo, and most also go to Reward for boost. Rolls, long air time and being upside down
 * all clear the wheelie timers, so one movement is not paid as a wheelie as well.
 */
#include "sideview/vehicle/stunts.h"

#include <algorithm>
#include <utility>

#include "flow/game_vars.h"
#include "flow/stats.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/game_obj.h"
#include "objects/particles/particles.h"
#include "sideview/bike_defs.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr int comboUpdates = 100;
constexpr int goodLandingReports = 2;
constexpr double upsideDownDegrees = 60;  // either side of straight down
constexpr double rollWindow = 0.5;        // radians: it keeps the wrap at 0 from looking like a roll
constexpr int rollCash = 50;
constexpr int rollPopupFrame = 6;
constexpr double rollPopupHeight = 10;

double WithinOneTurn(double angle) {
    // fmod keeps the sign of its input, so -0.5 stays -0.5 and the added turn makes it about 5.78.
    const double rest = std::fmod(angle, twoPi);
    return rest < 0 ? rest + twoPi : rest;
}

// 1 when the vehicle has just turned clockwise through upside down, -1 anticlockwise, and otherwise 0.
int PassDirection(double before, double after) {
    // From 3.0 to 3.2 is a clockwise pass. From 0.1 to 6.2 also has pi between the two values, but
    // it is only a small turn back across 0, and 6.2 lies too far from pi to count. The negated
    // test also turns away NaN.
    if (!(std::abs(after - pi) < rollWindow)) return 0;
    if (before < pi && after >= pi) return 1;
    return before > pi && after <= pi ? -1 : 0;
}

bool IsSpecialStunt(int id) {
    const BikeDef* bike = BikeDefs::SelectedBike();
    return bike != nullptr && bike->specialStunt == id;
}

void CelebrateRoll(const GameObj& go) {
    Particles::Add(go.xpos, go.ypos - rollPopupHeight)->InitInfoPopup("Popups", rollPopupFrame);
    GameVars::AddToCash(rollCash);
    PhysicsBase::AddPhysObjAt("boostbomb", go.xpos, go.ypos, 0, 1);
    Stats::Add("Total Rolls", 1);
}

void AddTime(int time, int& total, int& best) {
    total += time;
    best = std::max(best, time);
}

}  // namespace

std::string_view Stunts::GetStuntDisplayName(int id) {
    return displayNames[HasIndex(displayNames, id) ? id : STUNT_NONE];
}

void Stunts::Reset() {
    canUseStunts = true;
    static_cast<StuntStatistics&>(*this) = {};
    ResetWhenDead();
}

void Stunts::ResetWhenDead() {
    // Assigning to the base part clears just the attempt. Level totals and bests, the wheels'
    // contact timers and comboTimer all stay.
    static_cast<StuntAttempt&>(*this) = {};
}

void Stunts::WheelDown(WheelContact& wheel, bool firstTime) {
    // Refreshed at each report, so a wheel still counts as down for a short while after it leaves
    // the ground, and small bumps do not break a wheelie.
    wheel.onFloorTimer = wheelOffGroundStillThinksItsOnGroundTime;
    wheel.goodLandingTimer = firstTime ? 0 : wheel.goodLandingTimer + 1;
    if (canDoPerfectLanding) TestGoodLanding();
    // Any touch ends the sequence, and the next roll may go either way. The multi-roll counts stay
    // readable until that roll starts them again.
    playerRotMode = 0;
    playerRotCount = 0;
}

void Stunts::TestGoodLanding() {
    const bool rearIsFresh = rear.goodLandingTimer < goodLandingReports;
    const bool frontIsFresh = front.goodLandingTimer < goodLandingReports;
    // One fresh wheel means that the other may still arrive, so the test waits. If the rear has
    // had one further report when the front first touches, the values are 1 and 0, and the landing
    // is perfect. If the rear already has two, it is no longer fresh, and the chance goes without
    // a stunt once the front has two as well.
    if (rearIsFresh != frontIsFresh) return;
    if (rearIsFresh) StuntDone("perfect_landing");
    canDoPerfectLanding = false;
}

void Stunts::Update(GameObj& go) {
    if (!canUseStunts) return;
    oldPlayerRot = go.oldDir;
    playerRot = go.dir;
    UpdateUpsideDown(go);
    UpdateRolls(go);
}

void Stunts::UpdateUpsideDown(GameObj& go) {
    isDoingUpsideDown = false;
    if (std::abs(Utils::RadToDeg(WithinOneTurn(playerRot)) - 180) < upsideDownDegrees) {
        // The stunt shows from the 31st update in a row, but is paid only when the vehicle leaves
        // the range from 120 to 240 degrees, for the whole time.
        isDoingUpsideDown = ++playerUpsideDownCounter > upsideDownMinTime;
        if (isDoingUpsideDown) StopWheelies();
        return;
    }
    const int time = std::exchange(playerUpsideDownCounter, 0);
    if (time <= upsideDownMinTime) return;
    Reward(go, STUNT_UPDSIDEDOWN, time / Defs::fps, "stuntvalue_upsidedown");
    StuntDone("invert");
    AddTime(time, levelUpsideDownTime, bestUpsideDownTime);
}

// The first roll counts at half a turn, and each further one a whole turn later.
void Stunts::UpdateRolls(GameObj& go) {
    const int direction = PassDirection(WithinOneTurn(oldPlayerRot), WithinOneTurn(playerRot));
    if (direction == 0) return;
    if (playerRotMode == 0) {
        playerRotMode = direction;
        multiRollCount = multiFrontRollCount = multiBackRollCount = 0;
    } else if (direction != playerRotMode || (playerRot - playerRotLeaveGround) * direction <= 0) {
        return;
    }
    // A forward roll counted at 3.2 sets the mark near 6.34. Rocking back and passing 3.2 again is
    // short of it, while a whole further turn, at about 9.48, is beyond it. This works only
    // because playerRot is not wrapped.
    playerRotLeaveGround = playerRot + pi * direction;
    ++playerRotCount;
    canDoPerfectLanding = true;
    CompleteRoll(go);
}

void Stunts::CompleteRoll(GameObj& go) {
    if (playerRotMode > 0) {
        ++levelFrontRolls;
        highestFrontMultiRoll = std::max(highestFrontMultiRoll, ++multiFrontRollCount);
        // The amount is the roll's number in the sequence, so three rolls pay 1, 2 and 3 times the
        // value, 6 in all.
        Reward(go, STUNT_FORWARDROLL, playerRotCount, "stuntvalue_frontloop");
        StuntDone("forward_roll");
    } else {
        ++levelBackRolls;
        highestBackMultiRoll = std::max(highestBackMultiRoll, ++multiBackRollCount);
        Reward(go, STUNT_BACKROLL, playerRotCount, "stuntvalue_backloop");
        StuntDone("backward_roll");
    }
    highestMultiRoll = std::max(highestMultiRoll, ++multiRollCount);
    StopWheelies();
    CelebrateRoll(go);
}

void Stunts::WheelContact::Update() {
    onFloorTimer = std::max(onFloorTimer - 1, 0);
    downTimer = onFloorTimer > 0 ? downTimer + 1 : 0;
}

void Stunts::UpdateWheels(GameObj& go) {
    rear.Update();
    front.Update();

    if (front.onFloorTimer == 0 && rear.onFloorTimer > 1) ++rearWheelieTimer;
    if (front.onFloorTimer > 0 && rearWheelieTimer > rearWheelieMinTime) CompleteRearWheelie(go);
    // Read after the completion above, which clears the timer, so the flag drops in the same
    // update that pays the wheelie.
    isDoingRearWheelie = rearWheelieTimer > rearWheelieMinTime;

    if (rear.onFloorTimer == 0 && front.onFloorTimer > 1) ++frontWheelieTimer;
    if (rear.onFloorTimer > 0 && frontWheelieTimer > frontWheelieMinTime) CompleteFrontWheelie(go);
    isDoingFrontWheelie = frontWheelieTimer > frontWheelieMinTime;

    // The order of the tests matters: airTime grows only while both wheels count as off the
    // ground.
    isDoingAir = rear.downTimer == 0 && front.downTimer == 0 && ++airTime > airMinTime;
    if (isDoingAir) StopWheelies();
}

void Stunts::CompleteRearWheelie(GameObj& go) {
    StuntDone("rear_wheelie");
    Reward(go, STUNT_REARWHEELIE, rearWheelieTimer / Defs::fps, "stuntvalue_rearwheelie");
    AddTime(rearWheelieTimer, levelWheelieTime, bestRearWheelieTime);
    // Must come last, because the reward and the totals read the timer that this clears.
    StopWheelies();
}

void Stunts::CompleteFrontWheelie(GameObj& go) {
    StuntDone("front_wheelie");
    Reward(go, STUNT_FRONTWHEELIE, frontWheelieTimer / Defs::fps, "stuntvalue_frontwheelie");
    AddTime(frontWheelieTimer, levelFrontWheelieTime, bestFrontWheelieTime);
    StopWheelies();
}

void Stunts::StopWheelies() {
    rearWheelieTimer = frontWheelieTimer = 0;
}

// The amount is in seconds or in rolls, and the tuning value is the worth of one.
void Stunts::Reward(GameObj& go, int stunt, double amount, std::string_view valueName) {
    // With a tuning value of 10, two seconds give 20, or 24 when the selected bike has this as its
    // special stunt.
    go.AddToBoost(amount * Vars::GetVarAsNumber(valueName) * (IsSpecialStunt(stunt) ? specialStuntModifier : 1));
    ++totalStunts;
}

void Stunts::StuntDone(std::string_view name) {
    // The old combo is cleared by the next stunt and not when the timer ends, so it can still be
    // read in between. The list holds views, so each name must outlive it, as the literals passed
    // here do.
    if (comboTimer == 0) combo.clear();
    combo.push_back(name);
    comboTimer = comboUpdates;
}

void Stunts::UpdateCombos() {
    if (comboTimer > 0) --comboTimer;
}

}  // namespace quendral
