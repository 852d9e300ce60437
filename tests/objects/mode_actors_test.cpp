// The bays, props, passengers and zombies of the further modes of play.
#include "objects/top_down_fixture.h"

namespace quendral {
namespace {

using ModeActor = TopDownTest;

// The first bay lets the second appear once the car is parked in it, so the second one's
// visibility tells the outcome. An offset of 24 still counts as inside and 26 does not. Facing
// backwards is accepted unless the bay is made for one direction.
TEST_F(ModeActor, BayWantsTheWholeCarStoppedAndFacingItsWay) {
    const struct {
        Point at;
        double degrees;
        const char* params;
        bool parked;
    } cases[] = {
        {{24, 0}, 0, "", true},
        {{26, 0}, 0, "", false},
        {{0, 0}, 180, "", true},
        {{0, 0}, 180, "bay_one_directional=true", false},
    };
    for (const auto& [at, degrees, params, parked] : cases) {
        Restart();
        const GameObj& second = Place("object_parking_bay_1", {0, -500});
        Place("object_parking_bay_0", at, params, degrees);
        game.Run(2);
        EXPECT_EQ(second.visible, parked) << at.x << " " << degrees << " " << params;
    }
}

// The car keeps pushing forwards for the whole run, so a prop that went on counting while touched
// would end above 1.
TEST_F(ModeActor, PropsCountOnceWhenDrivenInto) {
    const std::pair<const char*, const int*> cases[] = {
        {"object_cone", &GameVars::numConesHit},
        {"object_crate", &GameVars::numCratesSmashed},
        {"object_mole", &GameVars::numMolesHit},
        {"object_traffic_taxi", &GameVars::numTaxisHit},
    };
    for (const auto& [definition, counter] : cases) {
        Restart();
        Place(definition, {0, -200});
        ASSERT_TRUE(game.Play("hold up\nrun 100"));
        EXPECT_EQ(*counter, 1) << definition;
    }
}

// Ball and target stand in one line, the target 100 further up, so a straight push brings them
// together. What the target is decides between a score and a burst.
TEST_F(ModeActor, BallsScoreOrBurstWhenPushedToTheirTargets) {
    const struct {
        const char* ball;
        const char* target;
        const int* counter;
    } cases[] = {
        {"object_football", "object_goal", &GameVars::numGoalsScored},
        {"object_golfball", "object_golfhole", &GameVars::numGolfBallsScored},
        {"object_beachball", "object_barrier_any", &GameVars::numBeachBallsBurst},
        {"object_melon", "object_barrier_any", &GameVars::numMelonsBurst},
    };
    for (const auto& [ball, target, counter] : cases) {
        Restart();
        Place(ball, {400, -100});
        Place(target, {400, -200});
        ASSERT_TRUE(game.Play("press f3\nhold up\nrun 150"));
        EXPECT_EQ(*counter, 1) << ball;
    }
}

TEST_F(ModeActor, PickupsGoAtACarsTouch) {
    for (const char* definition : {"object_pickup_plain", "object_pickup_health", "object_pickup_addon_1"}) {
        // Put back before each pickup, so that a gain of one shows as 5 and no gain as 4.
        Car(0).lives = 4;
        const GameObj& pickup = Place(definition, {0, 0});
        game.Run(1);
        EXPECT_FALSE(pickup.active) << definition;
        // Compares the text through a string_view, as comparing two character pointers would
        // compare addresses.
        EXPECT_EQ(Car(0).lives, definition == std::string_view("object_pickup_health") ? 5 : 4);
    }
}

TEST_F(ModeActor, TrafficAndPedestriansJoinTheNearestSideOfTheirPath) {
    // The path named patrol belongs to this level, so it has to be loaded before anything is
    // placed on it.
    ASSERT_TRUE(game.Play("level 9"));
    const GameObj& walker = Place("object_pedestrian", {-1400, 300}, "pathcar_line=patrol,pathcar_speed=60");
    const GameObj& van = Place("object_traffic_van", {-1100, 400}, "pathcar_line=patrol,pathcar_speed=120");
    game.Run(100);
    // Each check takes the coordinate across the side that was joined, which stays the same while
    // the object moves along it. The walker had 100 to go to y 200 and the van 200 to x -1300.
    EXPECT_NEAR(walker.ypos, 200, 2);
    EXPECT_NEAR(van.xpos, -1300, 3);
}

TEST_F(ModeActor, TrailerIsTowedFromItsHitchToTheEndZone) {
    const GameObj& trailer = Place("object_bomb_trailer", {0, 150});
    Place("object_trailer_end_zone", {0, -400});
    // The car first backs up to the hitch and then drives on well past the zone at -400.
    ASSERT_TRUE(game.Play("reverse 0 50 10\ndrive 0 -900\nrun 120"));
    EXPECT_LT(trailer.ypos, -300);
    // The zone has to let go of the trailer, so the joint is out of the space although the car
    // drove on.
    EXPECT_FALSE(trailer.trailerJoint.IsInSpace());
}

// A way of 157 over a quarter turn is an arc of radius 157 / (pi / 2), about 100. From -900, 0 it
// therefore ends 100 back and 100 to the side, at -1000, 100. A time of 0 must give the same pose.
TEST_F(ModeActor, ReverserBacksRoundItsCurveEvenInNoTime) {
    for (const char* time : {"1", "0"}) {
        const GameObj& car = Place(
            "object_car_reverser", {-900, 0},
            std::string("reverser_startmoving=true,reverser_distance=157,reverser_anglechange=90,reverser_movetime=") +
                time);
        game.Run(70);
        EXPECT_NEAR(car.xpos, -1000, 3) << time;
        EXPECT_NEAR(car.ypos, 100, 3) << time;
        EXPECT_NEAR(car.dir, halfPi, 0.03) << time;
    }
}

TEST_F(ModeActor, TaxiTakesOnePassengerWhoHasSomewhereToGo) {
    // Stands nearer to the car than the others, at 40 against 50, so only its lack of a
    // destination can keep it from getting in.
    const GameObj& aimless = Place("object_taxi_passenger", {0, 40}, "order_in_mission=0");
    GameObj& destination = Place("object_taxi_dropoff", {0, -600});
    for (const double x : {-50, 50})
        Place("object_taxi_passenger", {x, 0}, "order_in_mission=0").logicLink1 = &destination;
    game.Run(60);
    // Both of the others are equally near and have the same destination, yet one seat means one
    // passenger.
    EXPECT_EQ(GameVars::numPassengersInTaxi, 1);
    EXPECT_EQ(GameVars::levelCash, 30);
    EXPECT_TRUE(aimless.PassengerIsWaiting());

    // The one left behind has lost its destination with the delivery.
    ASSERT_TRUE(game.Play("drive 0 -600\nrun 120\ndrive 0 0\nrun 200"));
    EXPECT_EQ(GameVars::numPassengersDelivered, 1);
    EXPECT_EQ(GameVars::numPassengersInTaxi, 0);
}

TEST_F(ModeActor, RescueFillsTheSeatsAndLetsOutMoreThanThereAreSpots) {
    // With a single spot left, the second passenger to get out has none of its own and must still
    // be let out. The definition is changed before Place uses it.
    Game::objectDefs.FindByName("object_rescue_dropoff")->markers.markers.resize(1);
    Place("object_rescue_dropoff", {0, -600});
    // The three are about 100, 110 and 127 away, all near enough to come, so it is the number of
    // seats that leaves one behind.
    for (const Point at : {Point{-100, 0}, Point{0, 110}, Point{-90, 90}}) Place("object_rescue_passenger", at);
    game.Run(90);
    EXPECT_EQ(GameVars::numRescuePassengersInVehicle, 2);
    ASSERT_TRUE(game.Play("drive 0 -600\nrun 200"));
    EXPECT_EQ(GameVars::numRescuePassengersRescued, 2);
    EXPECT_EQ(GameVars::levelScore, 300);
}

TEST_F(ModeActor, ZombieKillsAPassengerAndCostsTheCarThatKillsIt) {
    const GameObj& victim = Place("object_rescue_passenger", {0, -210});
    // Only 10 from its victim, so that it goes for the passenger and not for the car.
    GameObj& zombie = Place("object_zombie", {0, -200});
    game.Run(62);
    EXPECT_EQ(victim.state, GameObj::PASSENGERSTATE_KILLEDBYZOMBIE);
    // Puts the zombie just in front of the car, with a barrier behind it, so that it is crushed
    // and cannot be pushed along.
    Teleport(zombie, {0, -56});
    Place("object_barrier_any", {0, -110});
    ASSERT_TRUE(game.Play("hold up\nrun 90\nexpect secondsLost == 15"));
    EXPECT_EQ(GameVars::numZombiesKilled, 1);
    // A dead zombie must also leave this list, as others go through it.
    EXPECT_TRUE(GameVars::zomebieGOs.empty());
}

TEST_F(ModeActor, SpawnerRefillsItsLineUpToThreeForEachPoint) {
    ASSERT_TRUE(game.Play("level 9"));
    Place("object_zombie_spawner", {-1200, 200}, "path_line=patrol,zombiespawner_frequency=1.5");
    game.Run(2);
    // One zombie for each of the four points of the path.
    EXPECT_EQ(GameVars::totalZombies, 4);
    // The total counts those ever made and does not fall when one dies. Eight refills bring it
    // from 4 to 12, three for each of the four points, so the ninth wait ends without a newcomer
    // and gives -1.
    for (int refill = 1; refill <= 9; ++refill) {
        GameVars::zomebieGOs.front()->Zombie_Hit(10);
        EXPECT_EQ(RunUntil([&] { return GameVars::totalZombies == 4 + refill; }, 70), refill <= 8 ? 61 : -1);
    }
}

TEST_F(ModeActor, ZombieSpawnerWithoutALineMakesNothing) {
    // The path leads through the very spot where the spawner stands, but being near is not enough
    // without a path_line.
    AddPath("", {{0, -300}, {100, -300}});
    Place("object_zombie_spawner", {0, -300});
    game.Run(2);
    EXPECT_EQ(GameVars::totalZombies, 0);
}

TEST_F(ModeActor, LinkedZombieSpawnerWaitsForItsSwitchAndThenGoes) {
    AddPath("graves", {{0, -300}, {100, -300}});
    GameObj& spawner = Place("object_zombie_spawner", {0, -300}, "path_line=graves");
    spawner.id = "ambush";
    // The link makes the spawner the target of a switch. It is in place before the first frame, so
    // the spawner does not start by itself.
    PhysicsBase::logicLinkList.push_back({"pad", "ambush"});
    game.Run(400);
    EXPECT_EQ(GameVars::totalZombies, 0);
    spawner.switchFunction(spawner);
    game.Run(1);
    EXPECT_FALSE(spawner.active);
    // One for each point of the path, made at a single stroke.
    ASSERT_EQ(GameVars::totalZombies, 2);
    // The spawner's record is free for reuse by now, so its zombies must not go on pointing to it.
    EXPECT_EQ(GameVars::zomebieGOs[0]->parentObj, nullptr);
}

TEST_F(ModeActor, ZombieChasesANearCarAndOtherwiseMakesForThePathMarkerOrSleeps) {
    const GameObj& near = Place("object_zombie", {0, -240});
    const GameObj& middling = Place("object_zombie", {-300, 0});
    const GameObj& far = Place("object_zombie", {0, 700});
    Place("object_zombie_path_marker", {-300, 350});
    // The comma makes the condition false each time, so this runs all 220 frames and refreshes the
    // roaming in each of them.
    RunUntil([] { return Car(0).UpdateZombieRoamFromCar(), false; }, 220);
    EXPECT_TRUE(near.zombieChaseFlag);
    EXPECT_LT(near.DistanceTo(&Car(0)), 150);
    EXPECT_FALSE(middling.zombieChaseFlag);
    // The zombie at 300 is too far to chase and takes the marker's y as the centre of its roaming.
    EXPECT_EQ(middling.roamCentreY, 350);
    // Asleep means that the body is out of the space, so a far zombie costs the physics nothing.
    EXPECT_FALSE(far.GetBody().IsInSpace());
    // Shortens the distance to the sleeper from 700 to about 400, which is enough to wake it.
    ASSERT_TRUE(game.Play("reverse 0 300"));
    EXPECT_TRUE(far.GetBody().IsInSpace());
}

TEST_F(ModeActor, AttachmentsKillZombiesForPointsAndAtNoCost) {
    // The spikes wear a zombie down; the pusher does no harm until it has one against a wall.
    for (const auto& [kind, points] : {std::pair{0, 5}, std::pair{1, 15}}) {
        Restart();
        // Attachment 1 is built after attachment 0, so for the second case both have been set up
        // before one is chosen.
        for (int built = 0; built <= kind; ++built) Car(0).CarInitAttachment(built);
        Car(0).CarAddAttachment(kind);
        // It has no room to wander out of the way.
        Place("object_zombie", {0, -68});
        Place("object_barrier_any", {0, -100});
        // The first 60 frames pass without driving. A kill by an attachment loses no seconds,
        // unlike one by the car itself.
        ASSERT_TRUE(game.Play("run 60\nhold up\nrun 90\nexpect secondsLost == 0"));
        EXPECT_EQ(GameVars::numZombiesKilled, 1) << kind;
        EXPECT_EQ(GameVars::levelScore, points) << kind;
    }
}

TEST_F(ModeActor, OrderedCratesAndMolesCannotBeHitBeforeTheirTurn) {
    for (const char* definition : {"object_crate", "object_mole"}) {
        // Also sets both counters back. Their sum is what is checked, and the crates' 2 would
        // otherwise be added to the moles.
        Restart();
        // The second in order stands nearer, so the car drives through its place on the way to the
        // first. It has to stay hidden and uncounted until the way back.
        const GameObj& second = Place(definition, {0, -200}, "index=2");
        Place(definition, {0, -400}, "index=1");
        EXPECT_FALSE(second.visible) << definition;
        ASSERT_TRUE(game.Play("drive 0 -400\nrun 30"));
        EXPECT_EQ(GameVars::numCratesSmashed + GameVars::numMolesHit, 1) << definition;
        ASSERT_TRUE(game.Play("reverse 0 -100"));
        EXPECT_EQ(GameVars::numCratesSmashed + GameVars::numMolesHit, 2) << definition;
    }
}

TEST_F(ModeActor, PassengersWaveAtACarThatCountsAsMoving) {
    GameObj& passenger = Place("object_taxi_passenger", {-90, 0}, "order_in_mission=0");
    passenger.logicLink1 = &Place("object_taxi_dropoff", {0, -600});
    // The speed is written by hand and the car stays where it is, so the passenger is shown to go
    // by carVel and not by movement.
    Car(0).carVel = 1;
    game.Run(30);
    EXPECT_EQ(passenger.state, GameObj::PASSENGERSTATE_WAITING_WAVING);
    Car(0).carVel = 0;
    game.Run(90);
    EXPECT_EQ(GameVars::numPassengersInTaxi, 1);
}

TEST_F(ModeActor, WhatMakesOthersDoesWithoutAMissingDefinition) {
    AddPath("graves", {{0, -300}});
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"object_gun_small", "gun_pattern=0.1", "obj_enemy_bullet_0"},
        {"object_goal", "", "GoalInner"},
        {"playercar_marker", "", "playercar1"},
        {"object_zombie_spawner", "path_line=graves", "object_zombie"},
        {"object_spawner", "spawner_spawnobject=object_cone", "object_cone"},
    };
    for (const auto& [maker, params, made] : cases) {
        // Removed before the maker is placed, since some makers need the other definition as soon
        // as they are set up.
        RemoveDefinition(made);
        Place(maker, {-200, -200}, params);
        game.Run(20);
        // The error has to end with the name of what is missing, so that whoever reads the log
        // knows which definition to add.
        const auto namesIt = [name = made](const std::string& line) { return line.ends_with(name); };
        EXPECT_TRUE(std::ranges::any_of(Log::RecentErrors(), namesIt)) << maker;
    }
    EXPECT_EQ(GameVars::totalZombies, 0);
}

}  // namespace
}  // namespace quendral
