// What the scripts in tests/play/vehicles cannot see from outside: exact timings, aims and bad data.
#include <fmt/format.h>

#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/top_down_fixture.h"
#include "objects/vehicles/surface_parameters.h"
#include "objects/vehicles/top_down_car_defs.h"
#include "platform/storage/package.h"
#include "world/level/ed_line.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

using TeamCar = TopDownTest;
using Hazard = TopDownTest;

// The export must equal the packaged file character for character, so a change to the data or the
// exporter that the other does not follow fails here, even one of spacing.
TEST_F(TeamCar, HandlingFileIsItsOwnExport) {
    EXPECT_EQ(TopDownCarDefs::ExportXML(), Package::Find("data/TopDownCarData_Data.xml"));
    EXPECT_EQ(SurfaceParameters::GetByPolyTypeName("tarmac")->polyTypeName, "normal");
}

TEST_F(TeamCar, WithoutUsableHandlingStandsStillAndIsLoggedOnce) {
    // Three kinds of unusable handling, one for each car: a top speed of zero, one that is not a
    // number, and no definition at all.
    TopDownCarDefs::list[0].maxvel = 0;
    TopDownCarDefs::list[1].maxvel = notANumber;
    TopDownCarDefs::list.pop_back();
    const int errors = Log::ErrorCount();
    ASSERT_TRUE(game.Play("hold up\nrun 5\nhold\npress x\nhold up\nrun 5\nhold\npress x\nhold up\nrun 5"));
    for (const int type : {0, 1, 2}) EXPECT_EQ(Car(type).Position(), Point(Car(type).startx, 0));
    // Each car is driven for five updates yet adds a single error, so the count rises by three and
    // not by fifteen.
    EXPECT_EQ(Log::ErrorCount(), errors + 3);
}

TEST_F(TeamCar, EachGroundSetsItsOwnPaceAndCoast) {
    // Top speeds are where the push, which falls with speed, only makes up for the rolling loss: on ice that comes
    // before the limit of the ground.
    const struct {
        const char* material;
        const char* surface;
        double firstUpdate, topSpeed, keptWhileCoasting;
    } grounds[] = {
        {"poly_tarmac", "normal", 20, 600, 0.7}, {"poly_gravel", "dirt", 20, 480, 0.7},
        {"poly_sand", "sand", 20, 480, 0.7},     {"poly_water_deep", "water", 20, 120, 0.7},
        {"poly_grass", "grass", 20, 540, 0.7},   {"poly_cobbles", "paving", 20, 600, 0.7},
        {"poly_mud", "mud", 20, 540, 0.7},       {"poly_ice", "ice", 16, 450, 0.95},
    };
    for (const auto& [material, surface, firstUpdate, topSpeed, keptWhileCoasting] : grounds) {
        SCOPED_TRACE(material);
        EdLine& ground = *Levels::GetCurrent()->lines.emplace_back(std::make_shared<EdLine>());
        ground.objParameters->AddOrSet("line_material", material);
        ground.objParameters->AddOrSet("game_layer", "FloorPoly_layer2");
        // The strip runs far towards negative y, the way the car drives, because the car must
        // still be on the material after some 500 updates at full throttle.
        ground.points = {{-300, -5900}, {300, -5900}, {300, 200}, {-300, 200}};
        Restart();
        ASSERT_TRUE(game.Play("run 2\nhold up\nrun 1"));
        EXPECT_EQ(Car(0).currentSurfaceParameter->polyTypeName, surface);
        EXPECT_NEAR(Car(0).BodySpeed(), firstUpdate, 1e-6);
        ASSERT_TRUE(game.Play("run 500"));
        const double speed = Car(0).BodySpeed();
        EXPECT_NEAR(speed, topSpeed, topSpeed * 0.005);
        ASSERT_TRUE(game.Play("hold\nrun 1"));
        // This is the share of speed left after one update without throttle: 600 on tarmac drops
        // to 420, but 450 on ice only to 427.5.
        EXPECT_NEAR(Car(0).BodySpeed() / speed, keptWhileCoasting, 0.002);
        Levels::GetCurrent()->lines.pop_back();
    }
}

TEST_F(TeamCar, IsDrivenByTwoFingers) {
    game.Run(2);
    const Point pedal = GameVars::touchRect_Accel.Centre();
    const Point left = GameVars::touchRect_Left.Centre();
    ASSERT_TRUE(game.Play(fmt::format("touch 1 {} {}\ntouch 2 {} {}\nrun 20", pedal.x, pedal.y, left.x, left.y)));
    EXPECT_LT(Car(0).dir, -0.5);
    EXPECT_GT(Car(0).BodySpeed(), 100);
    ASSERT_TRUE(game.Play("touch 1 up\nrun 1"));
    EXPECT_FALSE(Car(0).accelDown);
    EXPECT_TRUE(Car(0).leftDown);
}

TEST_F(TeamCar, PenaltyAfterTheEndLeavesTheClockAlone) {
    game.Run(10);
    GameVars::SetLevelSuccess();
    const int scored = GameVars::raceTimer;
    Place("object_mine", {0, 0});
    game.Run(2);
    EXPECT_EQ(GameVars::raceTimer, scored);
    // Shows that the mine did go off. Without this, an unchanged clock could also mean that
    // nothing was hit.
    EXPECT_GT(Game::shakeTimer, 0);
}

TEST_F(TeamCar, PenaltyPastTheLimitFailsTheLevelInItsOwnUpdate) {
    game.Run(10);
    // Leaves 10 s at 60 updates a second. A mine costs 15 s, so the plain sum would overshoot by
    // about 5 s. The clock has to stop at the limit itself, and the level has to end in the single
    // update run here.
    GameVars::raceTimer = GameVars::raceTimerMax - 10 * 60;
    Place("object_mine", {0, 0});
    game.Run(1);
    EXPECT_EQ(Game::levelState, Game::levelState_Complete);
    EXPECT_EQ(Game::levelFailReasonText, "Time out");
    EXPECT_EQ(GameVars::raceTimer, GameVars::raceTimerMax);
}

TEST_F(TeamCar, WhileInvulnerableBlinksAndLosesNoTime) {
    // The protection runs out over the updates that follow, so the first mine costs nothing and
    // the second, placed more than 30 updates later, takes its usual 15 s.
    Car(0).invulnerableTimer = 30;
    Place("object_mine", {0, 0});
    EXPECT_GT(RunUntil([] { return !Car(0).visible; }, 8), 0);
    ASSERT_TRUE(game.Play("run 30\nexpect secondsLost == 0"));
    EXPECT_TRUE(Car(0).visible);
    Place("object_mine", {0, 0});
    EXPECT_TRUE(game.Play("run 2\nexpect secondsLost == 15"));
}

TEST_F(TeamCar, OneThatGoesWithItsObjectiveLeavesTheTeamAndTakesItsPointer) {
    // The next car of the team takes over from the one that goes. After the last, the pointer must
    // be null and not left on a removed car.
    GameObj* const successors[] = {&Car(1), &Car(2), nullptr};
    for (int type = 0; type < 3; ++type) {
        Car(type).initParams = "mission=1,removeaftermission=true";
        // The argument counts objectives from 0 and the parameter from 1, so 0 matches
        // "mission=1".
        Game::RemoveMissionObjectsAfterMission(0);
        game.Run(2);
        EXPECT_EQ(GameVars::voskelGOs[type], nullptr);
        EXPECT_EQ(GameVars::playerGO, successors[type]);
        EXPECT_EQ(GameObjects::CountByName("carinfrontrenderer"), 2 - type);
    }
}

TEST_F(TeamCar, AnObjectGoesWithItsObjectiveAsItsParametersWouldParse) {
    const struct {
        // The text is read as pairs between commas. The last of a repeated key wins, so
        // "mission=2,mission=1" goes while "mission=1,mission=2" stays. A bare removeaftermission
        // counts as true, a blank before the number does no harm, and whatever follows a second
        // "=" is dropped. Keys must match in full, and "true" must be in lower case.
        const char* params;
        bool removed;
    } cases[] = {
        {"mission=1,removeaftermission=true", true},
        {"mission=1,removeaftermission", true},
        {"removeaftermission,mission=1", true},
        {"mission=2,mission=1,removeaftermission", true},
        {"mission= 1,removeaftermission", true},
        {"mission=1=2,removeaftermission=true=x", true},
        {"mission=1", false},
        {"mission=1,removeaftermission=false", false},
        {"mission=2,removeaftermission", false},
        {"mission=1,mission=2,removeaftermission", false},
        {"mission=1,removeaftermission=TRUE", false},
        {"missions=1,removeaftermission", false},
        {"", false},
    };
    GameObj& object = Place("object_mine", {0, 300});
    for (const auto& [params, removed] : cases) {
        SCOPED_TRACE(params);
        object.initParams = params;
        // A case that removes the object leaves this set, and the next would then be judged by the
        // old flag.
        object.killed = false;
        Game::RemoveMissionObjectsAfterMission(0);
        EXPECT_EQ(object.killed, removed);
    }
    object.killed = false;
}

TEST_F(TeamCar, TwoThatReachAFlagTogetherTakeItOnce) {
    Teleport(Car(1), {60, 0});
    Place("FlagPickup", {30, 0});
    game.Run(2);
    // Both sides are flags, so unequal means that exactly one car has it.
    EXPECT_NE(Car(0).carriesFlag, Car(1).carriesFlag);
}

TEST_F(TeamCar, TakesAFlagWhereItsPoleAndClothAreDrawn) {
    // The picture stands on the foot of its pole: the pole rises 56 and the cloth flies to its right, from 2 to 35
    // across and from 27 to 52 up. The scout faces up and is 40 x 80; these are its centre, from the foot.
    const struct {
        // The first car spans 10 to 50 across and 30 to 110 up, which meets the cloth's 2 to 35
        // and 27 to 52. The fifth ends 35 to the left of the pole, and the last begins at 55, past
        // the cloth's end at 35.
        Point car;
        bool taken;
    } cases[] = {
        {{30, -70}, true},    // its lower left corner on the cloth
        {{50, -40}, true},    // its left side over the cloth's free end
        {{-19, -40}, true},   // its right side over the pole
        {{0, 40}, true},      // its nose on the foot
        {{-55, -30}, false},  // beside the pole
        {{0, 60}, false},     // short of the foot
        {{75, -40}, false},   // beyond the cloth
    };
    for (const char* flag : {"FlagPickup", "FlagPickup_scout"}) {
        for (const auto& [car, taken] : cases) {
            SCOPED_TRACE(fmt::format("{} at {}, {}", flag, car.x, car.y));
            Restart();
            game.Run(1);
            const Point foot{0, -500};
            Place(flag, foot);
            Teleport(Car(0), foot + car);
            game.Run(2);
            EXPECT_EQ(Car(0).carriesFlag, taken);
        }
    }
}

TEST_F(TeamCar, AttachmentsOfOneSlotReplaceEachOtherAndSpareTheCar) {
    GameObj& car = Car(0);
    for (int kind = 0; kind < 5; ++kind) car.CarInitAttachment(kind);
    for (const int kind : {1, 2, 0}) car.CarAddAttachment(kind);
    for (int kind = 0; kind < 5; ++kind) {
        // Kinds 0 and 1 share a slot, so adding 0 last turns 1 off, while 2 keeps its own. Kinds 3
        // and 4 were set up but not added. With a collision mask of 0 a shape touches nothing.
        EXPECT_EQ(car.carAttachments[kind].shapes.at(0).Filter().collisionMask != 0, kind == 0 || kind == 2) << kind;
    }
    car.hitShapeName = "spike_front";
    car.CarHitSomethingWhichCausesDamage(&Car(1));
    // No update has run since the start, so a clock above 0 could only come from a penalty.
    EXPECT_EQ(GameVars::raceTimer, 0);
}

TEST_F(Hazard, DefinitionsWithoutBodiesOrMarkersDoNoHarm) {
    const int errors = Log::ErrorCount();
    for (const char* name : {"playercar1", "object_parked_jeep", "object_bomb_trailer", "object_rescue_dropoff"}) {
        Game::objectDefs.FindByName(name)->markers.markers.clear();
    }
    Restart();
    Car(0).carriesFlag = true;
    Place("object_parked_jeep", {900, 0}).OnHitArmy_ParkedCar(&Car(2));
    Place("object_bomb_trailer", {0, 100});
    for (const char* name : {"playercar2", "object_bomb_pushable", "object_flame", "object_tank", "obj_enemy_bullet_2",
                             "object_zombie", "object_beachball", "object_car_reverser", "object_parking_bay_0"}) {
        Game::objectDefs.FindByName(name)->bodies.clear();
        Place(name, {-200, 0});
    }
    ASSERT_TRUE(game.Play("hold up left\nrun 200"));
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(Hazard, RadarLightsEachMineInRangeOnceATurn) {
    const Point radar = Car(1).Position();
    // The first lies in the last hundredth of the sweep.
    for (const Point offset : {Point{-120, 1}, Point{-120, 0}, Point{0, -249}, Point{100, 100}}) {
        GameObj& mine = Place("object_mine_invisible", radar + offset);
        int echoes = 0;
        // The comma makes the predicate answer false each time, so all 200 updates run while it
        // counts those that find the mine at full alpha. They hold two turns of the sweep, hence
        // two echoes.
        RunUntil([&] { return echoes += mine.alpha == 1, false; }, 200);
        EXPECT_EQ(echoes, 2) << offset.x << " " << offset.y;
        EXPECT_TRUE(mine.visible);
    }
    // One unit past the range of 250, where the mine at 249 above was still lit.
    GameObj& tooFar = Place("object_mine_invisible", radar + Point{0, 251});
    game.Run(2);
    EXPECT_FALSE(tooFar.visible);
}

TEST_F(Hazard, FlameFarFromTheDrivenCarHarmsNobody) {
    Teleport(Car(1), {700, 0});
    game.Run(1);
    GameObj& flame = Place("object_flame", {700, -300});
    game.Run(1);
    Teleport(Car(1), flame.Position());
    // Standing in the flame costs this car nothing while the scout, far away at the start, is the
    // one driven. The f2 key hands it the controls, and the same flame then costs 10 s.
    ASSERT_TRUE(game.Play("run 10\nexpect secondsLost == 0\npress f2\nrun 5\nexpect secondsLost == 10"));
}

TEST_F(Hazard, ArmedBombClearsRocksWithin300) {
    GameObj& bomb = Place("object_bomb_pushable", {0, -1000});
    const GameObj& near = Place("object_bomb_receiver", {299, -1000});
    const GameObj& far = Place("object_bomb_receiver", {-301, -1000});
    bomb.OnHitBombPushable(&Car(carTypeScout));
    bomb.OnHitBombPushable(&Car(carTypeHeavy));
    // Two of the three cars have touched the bomb by now. If that were enough to arm it, these ten
    // updates would shorten the count of 300 that is expected from the third contact.
    game.Run(10);
    bomb.OnHitBombPushable(&Car(carTypeRadar));
    EXPECT_EQ(RunUntil([&] { return !near.active; }), 300);
    EXPECT_TRUE(far.active);
}

TEST_F(Hazard, GunsAimByTheirMode) {
    // The gun faces up, and the nearest car lies 120 degrees anticlockwise of that. Aims are degrees from the facing.
    const struct {
        const char* mode;
        int updates;
        // The aim starts at 90 and turns 1.5 degrees an update, so "constant" is at 120 after 20
        // updates and "follow" at 105 after 10. "follow" ends at 240, the same direction as the
        // car's -120, while "follow_limited" stops at 45 from the facing. The tolerance of 1.6 is
        // little more than one update's turn.
        double aim;
    } cases[] = {
        {"stationary", 1, 0}, {"constant", 20, 120}, {"wave", 1, 45},      {"wave", 61, -45},
        {"wave", 92, 0},      {"follow", 10, 105},   {"follow", 200, 240}, {"follow_limited", 200, -45},
        {"asleep", 10, 90},
    };
    for (const auto& [mode, updates, aim] : cases) {
        Restart();
        // With y pointing down, this puts the gun above and to the right of the car. Seen from the
        // gun the car lies at 150 degrees, and up is -90, so it is 120 anticlockwise.
        const Point at = Car(2).Position() + Polar(Utils::DegToRad(-30), 300);
        const GameObj& gun = Place("object_gun_small", at, fmt::format("gun_mode={},gun_pattern=99", mode));
        game.Run(updates);
        EXPECT_NEAR(Utils::RadToDeg(gun.dir1), aim, 1.6) << mode << " after " << updates;
    }
}

TEST_F(Hazard, GunKeepsItsPatternButDropsShotsWhileNoCarIsNear) {
    // After the delay of 2 s, the waits of 1 and 3 s take turns and give shots at 3 s, 6 s and 7
    // s. The first, at update 180, falls while no car is near and is lost, not put off. The next
    // two come at updates 360 and 420, which is 60 apart.
    Place("object_gun_small", {-501.5, 0}, "gun_initialdelay=2,gun_pattern=1+3");
    const auto fired = [] { return GameObjects::CountByName("enemybullet") > 0; };
    EXPECT_EQ(RunUntil(fired, 200), -1);
    Teleport(Car(0), {-1, 0});
    EXPECT_EQ(RunUntil(fired), 6 * 60 - 200);
    EXPECT_EQ(RunUntil([] { return GameObjects::CountByName("enemybullet") == 2; }), 60);

    const int errors = Log::ErrorCount();
    EXPECT_EQ(Vars::GetListEntry("enemy_bullet_speeds", 3), 0);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(Hazard, WeightPadLetsGoFourUpdatesAfterTheCar) {
    const GameObj& pad = Place("object_pad_weight_any", {0, 0});
    game.Run(20);
    // The count below means something only if the pad was down to begin with.
    ASSERT_TRUE(pad.switchFlag);
    Teleport(Car(0), {-300, 0});
    // The update of the last contact was the first of the four.
    EXPECT_EQ(RunUntil([&] { return !pad.switchFlag; }), 3);
}

TEST_F(Hazard, CrushedCarIgnoresFurtherContacts) {
    GameObj& parked = Place("object_parked_lorry", {0, -500});
    parked.OnHitArmy_ParkedCar(&Car(carTypeRadar));
    EXPECT_EQ(parked.frame, 4);
    parked.OnHitArmy_ParkedCar(&Car(carTypeHeavy));
    game.Run(10);
    for (const int type : {carTypeScout, carTypeHeavy}) parked.OnHitArmy_ParkedCar(&Car(type));
    EXPECT_EQ(parked.frame, 0);
    // The ten updates have taken the timer from 300 to 290. A contact that crushed the car again
    // would show here as a fresh 300.
    EXPECT_EQ(parked.timer, 290);
}

TEST_F(Hazard, TankGoesRoundItsPathAndStandsStillOnAnEmptyOne) {
    ASSERT_TRUE(game.Play("level 9"));
    const GameObj& tank = *GameObjects::GetGameObjByName("carpath");
    // The index has to pass 2 and 3 and wrap to 0. RunUntil answers -1 when its time runs out, so
    // each leg must end within 400 updates.
    for (const int corner : {2, 3, 0, 1})
        EXPECT_GT(RunUntil([&] { return tank.carPathPointIndex == corner; }, 400), 0) << corner;
    EXPECT_FALSE(tank.GetBody().IsInSpace());
    Teleport(Car(0), tank.Position() + Point{0, -150});
    game.Run(5);
    EXPECT_LT((tank.GetBody().Position() - tank.Position()).Length(), 3);

    EdLine* const patrol = Game::GetLineByIndex(Game::GetLineIndexByName("patrol"));
    ASSERT_NE(patrol, nullptr);
    // This empties the line in the level's own data, which the second "level 9" uses again. The
    // tank then has a path without points and must keep its x of -1300.
    patrol->points.clear();
    ASSERT_TRUE(game.Play("level 9\nrun 10"));
    EXPECT_NEAR(GameObjects::GetGameObjByName("carpath")->xpos, -1300, 0.01);
}

}  // namespace
}  // namespace quendral
