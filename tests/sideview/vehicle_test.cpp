/*
 * Checks the side-view vehicle in the running game, from its build out of a bike definition to
 * what it does on the road. Rig covers wheels, rebuilds and missing definitions, Riding the
 * controls, jumps and hits, and Roadside the objects beside the track. These tests play script
 * commands, run updates and then read the vehicle or the static game state. StuntDetection instead
 * feeds contacts and angles by hand to a detector of its own, so its counts do not depend on
 * physics. Heights are negative above the ground throughout.
 */
#include "flow/stats.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/particles/particles.h"
#include "platform/storage/xml.h"
#include "sideview/bike_defs.h"
#include "sideview/flat_course.h"
#include "sideview/runs/player_recording.h"
#include "sideview/vehicle/stunts.h"
#include "world/definitions/poly_materials.h"

namespace quendral {
namespace {

using testing::ElementsAre;

using Rig = FlatCourse;
using Riding = FlatCourse;
using Roadside = FlatCourse;

TEST_F(Rig, EveryBikeStandsStillOnItsWheels) {
    for (BikeDef& bike : BikeDefs::list) {
        SCOPED_TRACE(bike.name);
        // The bike is chosen when a level starts, so the index must be set before the level is
        // played again.
        GameVars::playerBikeDefIndex = bike.index;
        ASSERT_TRUE(game.Play("level 1\nrun 90"));
        ASSERT_EQ(Vehicle().bikeWheels.size(), 2u);
        EXPECT_LT(Velocity().Length(), 5);
        // The position includes the body's offset, while the definition measures its wheels from
        // the point without it.
        const Point origin = Vehicle().Position() - Vehicle().phys_bodyOffset;
        for (const GameObj* wheel : Vehicle().bikeWheels) {
            EXPECT_NEAR(wheel->ypos, -20, 1);
            EXPECT_NEAR(wheel->xpos - origin.x, bike.GetWheel(wheel->wheelIndex).x, 3);
        }
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// Two rebuilds on top of the first build would leave six wheels if the old parts stayed; two must
// remain, and the vehicle must still stand at its usual height.
TEST_F(Rig, ARebuildLeavesNoOldPartsBehind) {
    Vehicle().InitPlayerBikeDef();
    Vehicle().InitPlayerBikeDef();
    game.Run(30);
    EXPECT_EQ(CountOf("bikeWheel_1"), 2);
    EXPECT_EQ(CountOf("aerial_piece"), 2);
    EXPECT_NEAR(Vehicle().ypos, -31, 2);
}

// One missing wheel costs the vehicle both wheels and its aerial, yet it must still take hits and
// keys. A missing frame or an unknown bike leaves no vehicle at all, so after that playerGO is
// only compared with null.
TEST_F(Rig, AMissingPartOrBikeLeavesAVehicleThatIsHarmless) {
    BikeDefs::list[0].wheel1_index = 77;
    Vehicle().InitPlayerBikeDef();
    EXPECT_TRUE(ErrorLogged("bikeWheel_77"));
    Vehicle().PlayerHitMine();
    ASSERT_TRUE(game.Play("hold up left\npress x\nrun 30"));
    EXPECT_EQ(CountOf("bikeWheel_1") + CountOf("aerial_piece"), 0);
    EXPECT_TRUE(Vehicle().bikeWheels.empty());

    BikeDefs::list[0].frameIndex = 99;
    ASSERT_TRUE(game.Play("level 1\nrun 5"));
    EXPECT_EQ(GameVars::playerGO, nullptr);
    EXPECT_TRUE(ErrorLogged("car99"));

    ASSERT_TRUE(game.Play("bike 99\nrun 5\nlevel 1\nrun 5"));
    EXPECT_EQ(GameVars::playerGO, nullptr);
    EXPECT_TRUE(ErrorLogged("there is no bike 99"));
    // The same choice picks the top-down car, which has no definition either.
    Place("playercar_marker", {});
    game.Run(1);
    EXPECT_EQ(GameObjects::CountByName("car"), 0);
    EXPECT_EQ(CountOf("playercar_marker"), 0);
    EXPECT_TRUE(ErrorLogged("playercar100"));

    // Without a vehicle, neither of these has anything to follow.
    EXPECT_EQ(Place("bikeWheel_1", {0, -10}).parentObj, nullptr);
    Place("aicarattachment1", {}).parentObj = GameObjects::AddObj(0, 0, 0);
    game.Run(5);
}

// All values are emptied first. Then a racer is built, and the vehicle jumps, slams, hits a mine
// and boosts, so that each value named below is asked for. The ride must go on with finite
// positions.
TEST_F(Rig, WithoutItsTuningValuesTheVehicleStillRidesAndNamesWhatIsMissing) {
    Vars::InitFromXml(XmlDocument::Parse("<data/>").Root());
    GameObj& racer = *GameObjects::AddObj(500, -300, 0);
    racer.InitAIBikeDef(2);
    ASSERT_TRUE(game.Play("level 1\nhold up right\nrun 30\npress x\nrun 40\npress x\nrun 30"));
    Vehicle().PlayerHitMine();
    Vehicle().PlayerDoSpeedBoost(2);
    ASSERT_TRUE(game.Play("run 60"));
    EXPECT_EQ(Vehicle().bikeWheels.size(), 2u);
    EXPECT_TRUE(std::isfinite(Vehicle().xpos) && std::isfinite(Vehicle().ypos));
    for (const char* name : {"aerialpos0", "ostrevane_accel_a", "ostrevane_jumpvel_a", "mineforce", "angvel_slowdown",
                             "ostrevane_nitrotime_a"}) {
        EXPECT_TRUE(ErrorLogged(name)) << name;
    }
}

// The wheel lives for exactly 600 updates, so it is checked one update before the end and again at
// it. A height above 1000 means that it has dropped through the ground. Its bike's list must
// shrink with it.
TEST_F(Rig, ASeparatedWheelFallsAwayAndIsForgotten) {
    GameObj& wheel = *Vehicle().bikeWheels[GameObj::frontWheel];
    wheel.Wheel_SeparateFromBike();
    game.Run(599);
    EXPECT_TRUE(wheel.active);
    EXPECT_GT(wheel.ypos, 1000);
    game.Run(1);
    EXPECT_FALSE(wheel.active);
    EXPECT_EQ(Vehicle().bikeWheels.size(), 1u);
}

// The wheel keeps its offset of (40, 15) from the racer at (500, -300). Ten updates of gravity
// must not pull it off.
TEST_F(Rig, ARacersWheelsKeepTheirPlaces) {
    GameObj& racer = *GameObjects::AddObj(500, -300, 0);
    racer.InitAIBikeDef(2);
    game.Run(10);
    ASSERT_EQ(racer.bikeWheels.size(), 2u);
    EXPECT_EQ(racer.bikeWheels[1]->Position(), (Point{540, -285}));
}

// The upgrade lifts the cap from 650 to 703.3, and the nitro adds 200 on top of that. Holding down
// afterwards does not merely stop the vehicle but turns it backward within 60 updates.
TEST_F(Riding, SpeedIsCappedByTheUpgradeAndTheNitro) {
    ASSERT_TRUE(game.Play("hold up\nrun 40"));
    EXPECT_NEAR(Velocity().x, 650, 0.1);
    GameVars::upgradeLevels[GameVars::UPGRADE_CAR] = 16;
    game.Run(5);
    EXPECT_NEAR(Velocity().x, 703.3, 0.1);

    Vehicle().boostPressed = true;
    game.Run(30);
    EXPECT_NEAR(Velocity().x, 903.3, 0.1);
    EXPECT_FALSE(GameVars::CanUseBoost());
    Vehicle().PlayerDoSpeedBoost(3);
    EXPECT_EQ(Vehicle().extraTopSpeedTimer, 270);

    ASSERT_TRUE(game.Play("hold down\nrun 60"));
    EXPECT_LT(Velocity().x, 0);
}

// The second press comes too early: it neither slams nor counts as another jump. Counting each
// press as one update, 1 + 10 + 1 + 17 = 29 is one short of half a second, and the next update
// allows the slam.
TEST_F(Riding, ASlamCanFollowHalfASecondIntoAJump) {
    ASSERT_TRUE(game.Play("press x\nrun 10\npress x"));
    EXPECT_FALSE(Vehicle().isSlamming);
    EXPECT_EQ(Stats::GetValueByName("Total Jumps"), 1);
    game.Run(17);
    EXPECT_FALSE(Vehicle().canSlam);
    EXPECT_NEAR(Vehicle().ypos, -31 - 98, 10);
    game.Run(1);
    EXPECT_TRUE(Vehicle().canSlam);

    ASSERT_TRUE(game.Play("press x"));
    EXPECT_TRUE(Vehicle().isSlamming);
    game.Run(20);
    EXPECT_FALSE(Vehicle().isSlamming);
    // The vehicle rests at about -31, so above -45 means that the slam has brought it back down.
    EXPECT_GT(Vehicle().ypos, -45);

    // Neither a landing nor the time on the ground resets the time aloft or the count toward a slam.
    const int airTime = Vehicle().stunts->airTime;
    EXPECT_GT(airTime, 20);
    Vehicle().slamTimer = 25;
    game.Run(30);
    EXPECT_EQ(Vehicle().stunts->airTime, airTime);
    EXPECT_EQ(Vehicle().slamTimer, 25);
}

// The held left key must have no say here. Once the tilt has faded, the torque falls by 160 an
// update, from 355 to 195 to 35, and then stops at 0 instead of passing it.
TEST_F(Riding, TiltTakesThePlaceOfTheKeys) {
    Game::usingTilt = true;
    ASSERT_TRUE(game.Play("level 1\nhold left"));
    // An untouched tilt starts at 1 and halves.
    for (const double torque : {160, 270, 355, 195, 35, 0}) {
        game.Run(1);
        EXPECT_NEAR(Vehicle().currentTorque, torque, 1e-9);
    }
}

// Up is negative, so the mine throws the vehicle upward. A second hit right after it must not
// change the speed. The blast ends the level as complete but not as a success.
TEST_F(Riding, AMineThrowsTheVehicleOnceAndABlastWrecksIt) {
    Place("mine_bomb", Vehicle().Position());
    game.Run(2);
    EXPECT_LT(Velocity().y, -300);
    const double rise = Velocity().y;
    Vehicle().PlayerHitMine();
    EXPECT_EQ(Velocity().y, rise);

    Vehicle().PlayerExplode();
    game.Run(1);
    EXPECT_EQ(Vehicle().state, GameObj::playerDead);
    EXPECT_TRUE(Vehicle().phys_joints.empty());
    EXPECT_EQ(Game::levelState, Game::levelState_Complete);
    EXPECT_FALSE(Game::levelSuccessFlag);
}

TEST_F(Riding, LyingOnTheRoofIsCounted) {
    // Without a definition for this wheel the vehicle gets no wheels, so nothing but its body
    // touches the ground when it is dropped upside down.
    BikeDefs::list[0].wheel0_index = 77;
    Vehicle().InitPlayerBikeDef();
    Vehicle().SetBodyXForm_Immediate(0, 0, -60, pi);
    game.Run(120);
    EXPECT_GT(Vehicle().upsideDownTimer, 60);
}

TEST_F(Riding, OnlyGroundWithDustArtGivesParticles) {
    GameObj& ground = *GameObjects::GetGameObjByName("surface");
    Particles::Reset();
    GameObj::WheelOnSurface_DoLandParticle(&ground, 0, 0, 0.5);
    EXPECT_EQ(Particles::CountActive(), 7);

    ground.polyMaterial = PolyMaterials::GetByName("poly_wall");
    // Particles of the first call may still be about, so the second is judged by whether the next
    // index moves.
    const int next = Particles::GetNextIndex();
    GameObj::WheelOnSurface_DoLandParticle(&ground, 0, 0, 1);
    EXPECT_EQ(Particles::GetNextIndex(), next);
}

// Level 2 has no gravity, so the pull set for the side view must not carry over from level 1.
TEST_F(Riding, TheFinishAndTheGravityStayWithTheirLevel) {
    ASSERT_TRUE(game.Play("ride 3100\nrun 10\nexpect success == true\nexpect flagsCaptured == 1"));
    EXPECT_EQ(Vehicle().playerRecording->actions.size(), 1u);
    ASSERT_TRUE(game.Play("level 2"));
    EXPECT_EQ(PhysicsBase::GetPhysSpace().Gravity().y, 0);
    EXPECT_GT(GameVars::endpost_xpos, 3000);
}

// Pickups close together pay 10, 30 and then 60, which the fourth repeats. The long gap before the
// one at 2000 starts the streak again at 10.
TEST_F(Roadside, CashPaysMoreInAStreak) {
    for (const double x : {300, 400, 500, 600, 2000}) Place("side_cash", {x, -40});
    ASSERT_TRUE(game.Play("ride 2200"));
    EXPECT_EQ(GameVars::levelCash, 10 + 30 + 60 + 60 + 10);
    EXPECT_EQ(GameVars::numCashPickups, 5);
}

// Only the distance along x decides: 299 wakes a pickup even 5000 above the vehicle, while 301 at
// the same height does not.
TEST_F(Roadside, PickupsWakeOnlyNearTheVehicle) {
    const GameObj& near = Place("pickup_boost", Vehicle().Position() + Point{299, -5000});
    const GameObj& far = Place("pickup_boost", Vehicle().Position() + Point{301, 0});
    Place("side_tutorial", Vehicle().Position());
    game.Run(3);
    EXPECT_TRUE(near.GetBody().IsInSpace());
    EXPECT_FALSE(far.GetBody().IsInSpace());
    EXPECT_TRUE(GameVars::showingIngameTutorial);
    ASSERT_TRUE(game.Play("press x"));
    EXPECT_FALSE(GameVars::showingIngameTutorial);
}

// Coming down on the car after a plain jump leaves it whole, although it is marked as a target.
// The second press, 32 updates after the first, slams, and that one hit pays cash, gives a boost,
// counts in the statistics and is recorded.
TEST_F(Roadside, OnlyASlamWrecksACar) {
    const GameObj& car = Place("side_car_blue", {0, 16});  // at the foot of its wheels
    ASSERT_TRUE(game.Play("run 5\npress x\nrun 32"));
    EXPECT_EQ(car.frame, 0);
    EXPECT_TRUE(car.isSlamTarget);

    ASSERT_TRUE(game.Play("press x\nrun 30"));
    EXPECT_EQ(car.frame, 1);
    EXPECT_EQ(GameVars::levelCash, 50);
    EXPECT_GT(Vehicle().extraTopSpeedTimer, 0);
    EXPECT_EQ(Stats::GetValueByName("Total Vehicles Smashed"), 1);
    EXPECT_EQ(Vehicle().playerRecording->actions.back().action, PlayerRecordAction::ACTION_HITCAR);
}

// A detector of its own, fed by hand.
class StuntDetection : public FlatCourse {
protected:
    StuntDetection() { stunts.Reset(); }

    // Contacts are reported before UpdateWheels, which then judges the update by them. A wheel
    // that is not down is simply not reported. The false flag keeps perfect landings out of these
    // tests.
    void Roll(int updates, bool rearDown, bool frontDown) {
        for (int i = 0; i < updates; ++i) {
            if (rearDown) stunts.RearWheelDown(false);
            if (frontDown) stunts.FrontWheelDown(false);
            stunts.UpdateWheels(Vehicle());
        }
    }

    // Each pass keeps the former angle in oldDir, so the detector sees the turn as small steps.
    // The loop ends on exact equality, which works because MoveNumberAtoB closes on the target and
    // must land on it. The game does not run meanwhile, so nothing else turns the vehicle.
    void TurnTo(double turns, double step = 0.15) {
        for (GameObj& go = Vehicle(); go.dir != turns * twoPi;) {
            go.oldDir = std::exchange(go.dir, Utils::MoveNumberAtoB(go.dir, turns * twoPi, step));
            stunts.Update(go);
        }
    }

    Stunts stunts;
};

// A wheelie of 30 updates is not enough, one of 31 is. The 30 and the one update after the grace
// period add up to the best time of 31.
TEST_F(StuntDetection, AWheelieMustLastLongerThanHalfASecond) {
    Roll(30, true, false);
    Roll(1, true, true);
    EXPECT_EQ(stunts.totalStunts, 0);

    // The short one is carried over. The front wheel counts as down for another 13 updates.
    Roll(14, true, false);
    EXPECT_TRUE(stunts.isDoingRearWheelie);
    Roll(1, true, true);
    EXPECT_EQ(stunts.bestRearWheelieTime, 31);

    Roll(60, false, true);
    Roll(1, true, true);
    EXPECT_THAT(stunts.combo, ElementsAre("rear_wheelie", "front_wheelie"));

    Roll(60, true, false);
    Roll(50, false, false);
    Roll(1, true, true);
    EXPECT_EQ(stunts.totalStunts, 2) << "a flight spoils a wheelie";
}

// A roll counts on passing half a turn, so 0.6 scores the first. Rocking back to 0.4 and over
// again scores neither a second one nor a back roll. Going on to 2 turns passes 1.5 and makes the
// second in a row.
TEST_F(StuntDetection, RollsCountOnceATurnAndInOneDirection) {
    for (const double turns : {0.6, 0.4, 0.6, 0.3}) TurnTo(turns, 0.3);
    EXPECT_EQ(stunts.levelFrontRolls, 1);
    EXPECT_EQ(stunts.levelBackRolls, 0);
    TurnTo(2);
    EXPECT_EQ(stunts.highestFrontMultiRoll, 2);
    EXPECT_EQ(GameVars::levelCash, 100);
    EXPECT_EQ(CountOf("boostbomb"), 2);

    stunts.RearWheelDown(true);
    EXPECT_EQ(stunts.combo.back(), "perfect_landing");
    // The smaller step makes the vehicle spend more updates upside down, enough to earn the invert
    // as well as the back roll.
    TurnTo(1, 0.05);
    EXPECT_EQ(stunts.levelBackRolls, 1);
    EXPECT_EQ(stunts.combo.back(), "invert");

    game.Run(150);
    // Two front rolls and one back roll have each thrown a boost bomb, and by now all three have
    // become pickups.
    EXPECT_EQ(CountOf("pickup_boost"), 3);
}

// STUNT_MAX is itself a stunt with a name, not one past the end; ids on either side of the range
// give None.
TEST(StuntNames, AnUnknownStuntIsNone) {
    EXPECT_EQ(Stunts::GetStuntDisplayName(Stunts::STUNT_MAX), "Perfect Landing");
    for (const int id : {-1, 8}) EXPECT_EQ(Stunts::GetStuntDisplayName(id), "None");
}

}  // namespace
}  // namespace quendral
