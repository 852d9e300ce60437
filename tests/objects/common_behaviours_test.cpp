// Switches, joint controllers, help, explosions, the side view's hazards and scenery.

#include <fmt/format.h>

#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/camera.h"
#include "objects/lines/grass.h"
#include "objects/particles/particles.h"
#include "objects/yard.h"
#include "platform/core/log.h"
#include "platform/display/bitmap_data.h"
#include "support/fixtures.h"
#include "world/definitions/phys_objs.h"

namespace quendral {
namespace {

int CountPlaced(std::string_view definition) {
    int count = 0;
    // An object may have no definition, so the pointer is tested before the name is compared. The
    // result, a bool, adds 0 or 1.
    GameObjects::ForEachActive([&](const GameObj& go) { count += go.physobj && go.physobj->name == definition; });
    return count;
}

// Calls the handler directly, without any physics and for one side only: nothing is called on the
// other object. The object must have its onHitFunction set.
void Hit(GameObj& object, GameObj& other) {
    object.onHitFunction(object, &other);
}

class Switches : public Yard {
protected:
    // Plays one letter an update: 'h' begins a contact, 'p' goes on with it. The answer has a '*' for each update in
    // which the switch broadcast.
    static std::string Broadcasts(GameObj& source, GameObj& other, std::string_view contacts) {
        // A cog linked to the source acts as the listener, since a broadcast changes its state.
        // The state is taken before the contact and compared after the update, so a switch that
        // broadcasts inside its handler and one that waits for its own update both mark the same
        // letter.
        GameObj& cog = Add("InitCog");
        cog.logicLink0 = &source;
        std::string broadcasts;
        for (const char contact : contacts) {
            const int before = cog.state;
            if (contact == 'h') Hit(source, other);
            if (contact == 'p') source.onHitPersistFunction(source, &other);
            Update();
            broadcasts += cog.state == before ? '.' : '*';
        }
        return broadcasts;
    }
};

TEST_F(Switches, BroadcastAtTheirMoments) {
    const struct {
        // The weight switch lets go in the fourth update counted from its last contact: that is
        // letter 4, and the star stands at 7. The two-way switch ignores the football's second and
        // third contacts and turns back on the fourth. At 0.05 s, or three updates, the timer
        // pressed at letter 1 goes back at 4, and the press at 3 is lost. Without a time it goes
        // back in the very next update. The two-way hit switch needs ten updates between its
        // turns.
        const char *init, *params, *other, *contacts, *broadcasts;
    } cases[] = {
        {"InitSwitch_Once", "", "anything", ".h.h.", ".*..."},
        {"InitGameObjLine_Switch", "", "car", ".h.h.", ".*..."},
        {"InitGameObjLine_Switch", "", "anything", "h.", ".."},
        {"InitSwitch_Weight", "", "anything", "hppp....h", "*.....*.*"},
        {"InitSwitch_2Way", "", "football", "hhhh", "*..*"},
        {"InitSwitch_2Way", "", "car", "h.", ".."},
        {"InitSwitch_Timer", "switch_time=0.05", "beachball", "h.h.h", "*..**"},
        {"InitSwitch_Timer", "", "football", "h..", "**."},
        {"InitPhysObj_HitSwitch", "", "missile", "h.h", "*.."},
        {"InitPhysObj_HitSwitch", "", "car", "h.", ".."},
        {"InitPhysObj_HitSwitch", "type=timed,switch_time=0.05", "missile", "hh.h", "*.**"},
        {"InitPhysObj_HitSwitch", "type=2way", "missile", "hhhhhhhhhhh", "*.........*"},
        {"InitPhysObj_HitSwitch", "type=other", "missile", "h.", ".."},
        {"InitPhysObj_PathSwitch", "path_line=track", "missile", "h.h", "*.."},
        {"InitPhysObj_PathSwitch", "path_line=track,type=2way", "missile", "h..................hh",
         "*...................*"},
    };
    // The path switches look for a line of this id. It is added once, before the loop, because the
    // level's lines outlast a restart.
    AddLine("poly_path", {0, 0, 100, 100}).id = "track";
    for (const auto& test : cases) {
        Game::RestartLevel();
        GameObj& other = Named(test.other);
        other.physobj = Game::objectDefs.FindByName("object_cog");
        EXPECT_EQ(Broadcasts(Add(test.init, test.params), other, test.contacts), test.broadcasts)
            << test.init << " " << test.params;
    }
    // A contact with the floor does not count as weight, or a switch resting on it would stay
    // down.
    EXPECT_EQ(Broadcasts(Add("InitSwitch_Weight"), Named("floor"), "hp"), "..");
}

TEST_F(Switches, ATimedDistanceSwitchSwitchesItsTargetsBackByName) {
    GameObj& source = Add("InitGameObj_Switch", "type=timed,switch_time=1");
    source.id = "clock";
    const GameObj& block = Add("InitSwitchable_Disappear", "switch_name=clock");
    EXPECT_TRUE(source.doSwitchFunction(source));
    // The switch is already running, so a second call answers false. One second is 60 updates:
    // after 59 it is still down, and the 60th turns the block back. The block knows its switch
    // only by the name "clock".
    EXPECT_FALSE(source.doSwitchFunction(source));
    Update(59);
    EXPECT_TRUE(source.Switch_IsDown());
    EXPECT_FALSE(block.switchFlag);
    Update();
    EXPECT_TRUE(block.switchFlag);
}

TEST_F(Switches, ALeverOnTheRoadOpensTheBlockBehindIt) {
    ASSERT_TRUE(game.Play("level 2\nrun 30\ndrive 0 -1000"));
    EXPECT_EQ(GameObjects::GetGameObjById("block")->GetBodyCollisionMask(), 0);
    EXPECT_GT(GameObjects::GetGameObjById("cog")->dir, 1);
}

// Each joint ties a free ball to the world.
class JointControllers : public Yard {
protected:
    void SetUp() override {
        Yard::SetUp();
        ball = &Place("mine_bomb", {2120, 0}, "ball");
    }

    // One description serves all joint types. The pivot and the rope's first end both lie at 2000
    // and the ball's end at 2120, so the length is 120. No obj0Name is given, which leaves that
    // side on the world.
    static EdJoint Joint(int type, const char* controller) {
        EdJoint joint;
        joint.SetType(type);
        joint.id = "joint";
        joint.obj1Name = "ball";
        joint.rev_pos = joint.dist_pos0 = {2000, 0};
        joint.dist_pos1 = {2120, 0};
        joint.objParameters->AddOrSet("joint_initfunction", controller);
        return joint;
    }

    // The joint is passed by value, so the caller's stays as it was. The controller is found by
    // its id and dereferenced at once, so this suits only controllers that do make an object.
    static GameObj& Build(EdJoint joint) {
        PhysicsBase::AddJoint_Phys(joint);
        return *GameObjects::GetGameObjById("joint");
    }

    GameObj* ball = nullptr;
};

TEST_F(JointControllers, ARopeWindsInAndOutAndIsLeftAloneOnceItsLoadHasGone) {
    GameObj& rope = Build(Joint(EdJoint::Type_Distance, "InitGameObjJoint_SwitchedDistance"));
    // This copy still refers to the live constraint, so its Def() shows each later change of the
    // limit.
    const Constraint constraint = rope.jointController_joints.at(0);
    Game::camera.x = 1800;
    EXPECT_FALSE(rope.TestClip());

    rope.switchFunction(rope);
    Update(44);
    // The rope winds in by 2 an update: 120 - 2 * 44 = 32. It stops at 30, which leaves the ball
    // at 2030. After the second switch, five updates wind it out to 40, and the five that follow
    // the loss of the ball must add nothing.
    EXPECT_NEAR(constraint.Def().max, 32, 0.01);
    game.Run(40);
    EXPECT_NEAR(ball->xpos, 2030, 1);

    rope.switchFunction(rope);
    Update(5);
    ball->RemovePhysObj();
    Update(5);
    EXPECT_NEAR(constraint.Def().max, 40, 0.01);
}

TEST_F(JointControllers, AnArmSwingsBetweenItsLimits) {
    EdJoint joint = Joint(EdJoint::Type_Rev, "InitJoint_RotateSwitch");
    // With the pivot at its own centre the ball turns on the spot, and its dir is the angle of the
    // arm. It goes to the upper limit first, and the switch sends it to the lower one.
    joint.rev_pos = ball->Position();
    joint.objParameters->AddOrSet("rev_enablelimit", "true");
    joint.objParameters->AddOrSet("rev_lowerangle", "-45");
    joint.objParameters->AddOrSet("rev_upperangle", "90");
    GameObj& arm = Build(joint);
    game.Run(40);
    EXPECT_NEAR(ball->dir, halfPi, 0.1);
    arm.switchFunction(arm);
    game.Run(40);
    EXPECT_NEAR(ball->dir, -pi / 4, 0.1);
}

TEST_F(JointControllers, AWheelGoesRoundItsPivotUntilItIsSwitched) {
    Place("object_switch_block", {2000, 0}, "hub");
    EdJoint joint = Joint(EdJoint::Type_Rev, "InitJoint_RotateSwitch_StopGo");
    joint.obj0Name = "hub";
    GameObj& wheel = Build(joint);
    game.Run(50);
    wheel.switchFunction(wheel);
    game.Run(10);
    // At 0.02 radians an update the wheel has turned 1 radian in 50 updates, on a radius of 120.
    // The ten updates after the switch must add nothing.
    EXPECT_NEAR(ball->xpos, 2000 + 120 * std::cos(1), 0.1);
    EXPECT_NEAR(ball->ypos, 120 * std::sin(1), 0.1);
}

// Whatever controller a joint names, over whatever constraints, must be safe to drive, switch and draw, before and
// after the object that it joins has gone.
TEST_F(JointControllers, EveryOneThatDataCanNameOutlivesItsLoad) {
    BitmapData target(64, 64);
    for (const std::string& name : BehaviourTable::Get().JointControllerNames()) {
        for (const int type : {EdJoint::Type_Distance, EdJoint::Type_Rev, EdJoint::Type_Weld}) {
            SCOPED_TRACE(name + " " + std::to_string(type));
            Game::RestartLevel();
            ball = &Place("mine_bomb", {2120, 0}, "ball");
            EdJoint joint = Joint(type, name.c_str());
            // Build cannot be used here, as the null controller leaves it nothing to dereference.
            PhysicsBase::AddJoint_Phys(joint);
            GameObj* const made = GameObjects::GetGameObjById("joint");
            if (made == nullptr) {
                EXPECT_EQ(name, "InitGameObjJoint_Null") << "only the null controller makes no object";
                continue;
            }
            GameObj& controller = *made;
            game.Run(3);
            controller.switchFunction(controller);
            controller.Render(&target);
            // Taken before the removal, so that the body can still be asked afterwards whether it
            // has left the space.
            const Body body = ball->GetBody();
            ball->RemoveObject(&GameObj::RemovePhysObj);
            game.Run(3);
            EXPECT_FALSE(body.IsInSpace());
            EXPECT_TRUE(controller.active);
            controller.switchFunction(controller);
            controller.Render(&target);
            game.Run(3);
            Game::Render();
        }
    }
}

using LevelInfo = Yard;

TEST_F(LevelInfo, SetsTheTimesAndSwapsVehicles) {
    // At 60 updates a second this is 10 minutes, and the gold time is 2.5 s.
    EXPECT_EQ(GameVars::raceTimerMax, 36000);
    EXPECT_EQ(GameVars::goldTime, 150);
    // The keys held in pairs show which one wins: x goes on from 2 round to 0 although f2 is down
    // as well, and f3 beats f1. Held for two updates, a key still swaps only once.
    EXPECT_TRUE(game.Play(R"(level 2
        run 30
        press x
        expect currentCar == 1
        press space
        expect currentCar == 2
        hold x f2
        run 2
        expect currentCar == 0
        hold f1 f3
        run 2
        expect currentCar == 2)"));
}

TEST_F(LevelInfo, ATimeThatIsNoNumberOrOutOfRangeIsLoggedAndTheDefinitionsDefaultTaken) {
    // The shipped definition's defaults are 60 s for the level and 30 s for the gold time.
    const struct {
        // Seconds become updates and are cut, not rounded: 90.51 gives 5430.6, hence 5430, and
        // 0.02 gives 1.2, hence 1. A million seconds is still taken and 1000001 refused. As a gold
        // time, 1e-300 is a proper positive number but comes to no whole update, so it falls back
        // to the default like 0.
        const char* level;
        const char* gold;
        int limit;
        int goldTime;
        bool levelLogged;
        bool goldLogged;
    } cases[] = {
        {"90.51", "2.51", 5430, 150, false, false},
        {"1", "0.02", 60, 1, false, false},
        {"1000000", "1000000", 60000000, 60000000, false, false},
        {"nan", "nan", 3600, 1800, true, true},
        {"Infinity", "-1", 3600, 1800, true, true},
        {"1e308", "1e308", 3600, 1800, true, true},
        {"0x10", "0x10", 3600, 1800, true, true},
        {"12abc", " ", 3600, 1800, true, true},
        {"0.5", "1000001", 3600, 1800, true, true},
        // A gold time of no update at all could never be won.
        {"1", "0", 60, 1800, false, true},
        {"1", "", 60, 1800, false, true},
        {"1", "-0", 60, 1800, false, true},
        {"1", "1e-300", 60, 1800, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("level {}, gold {}", c.level, c.gold));
        const int errors = Log::ErrorCount();
        GameObj& info = *GameObjects::AddObj(0, 0, 0);
        info.initParams = fmt::format("level_time={},gold_time={}", c.level, c.gold);
        // Must be set before the init function runs, because refused values fall back on the
        // defaults of this definition.
        info.physobj = Game::objectDefs.FindByName("LevelInfo");
        ASSERT_TRUE(info.CallInitFunction("InitLevelInfo"));
        EXPECT_EQ(GameVars::raceTimerMax, c.limit);
        EXPECT_EQ(GameVars::goldTime, c.goldTime);
        // The two flags add up to 0, 1 or 2, so each bad time must be logged once and on its own.
        EXPECT_EQ(Log::ErrorCount() - errors, c.levelLogged + c.goldLogged);
        EXPECT_EQ(ErrorLogged(fmt::format("level_time \"{}\" is no number of seconds", c.level)), c.levelLogged);
        EXPECT_EQ(ErrorLogged(fmt::format("gold_time \"{}\" is no number of seconds", c.gold)), c.goldLogged);
    }
    // Without the parameter, the reader's own default stands.
    Add("InitLevelInfo", "gold_time=1");
    EXPECT_EQ(GameVars::raceTimerMax, 60);
}

using Help = Yard;

TEST_F(Help, TextWaitsForItsDelayAndItsSwitch) {
    const GameObj& delayed = Add("GameObj_InitHelpText", "helptext_text=Go,helptext_initialdelay=1.5");
    const GameObj& garbled = Add("GameObj_InitHelpText", "helptext_initialdelay=soon");
    GameObj& linked = Add("GameObj_InitHelpText");
    linked.logicLink0 = &Add();
    // The delay of 1.5 s is 90 updates, so this stops one short of it. "soon" counts as no delay,
    // and the linked text stays hidden until its switch is thrown, however long that takes.
    Update(89);
    EXPECT_TRUE(garbled.visible);
    EXPECT_FALSE(delayed.visible || linked.visible);

    Game::DoSwitch(linked.logicLink0);
    Update();
    EXPECT_TRUE(delayed.visible && linked.visible);
    EXPECT_EQ(delayed.scale, 1);
    EXPECT_EQ(delayed.timer, 0);
    Update(100);
    EXPECT_EQ(delayed.timer, 2);
}

TEST_F(Help, WalkthroughObjectsAndPlainHelpExcludeEachOther) {
    for (const bool walkthrough : {false, true}) {
        // Set before the objects are added, since each init function decides by this flag whether
        // its object stays.
        Game::doWalkthrough = walkthrough;
        EXPECT_EQ(Add("GameObj_InitHelpText").killed, walkthrough);
        EXPECT_EQ(Add("GameObj_InitHelpTextW").killed, !walkthrough);
        EXPECT_EQ(Add("InitWalkthroughObject").active, walkthrough);
    }
    EXPECT_EQ(Add("InitPlaybackClick").zpos, -10000);
}

using Effects = Yard;

TEST_F(Effects, RemoveThemselvesOnTime) {
    const struct {
        void (*init)(GameObj&);
        int updates;
    } cases[] = {
        {[](GameObj& go) { go.InitMineExplosion(); }, 30},
        {[](GameObj& go) { go.InitBulletHitExplosion(); }, 30},
        {[](GameObj& go) { go.InitExplosion(); }, 169},
        {[](GameObj& go) { go.InitExplosionDebris(false); }, 1000},
        {[](GameObj& go) { go.InitSmokePuff(); }, 45},
        {[](GameObj& go) { go.InitScoreOverlay(0); }, 45},
        {[](GameObj& go) { go.InitMessage(0); }, 48},
        {[](GameObj& go) { go.InitTextMessage("Hello", 0, 0); }, 50},
        {[](GameObj& go) { go.InitMineBombExplode(); }, 20},
    };
    for (const auto& effect : cases) {
        GameObj& object = Add();
        effect.init(object);
        EXPECT_EQ(UpdatesUntilRemoved(object), effect.updates);
    }
}

TEST_F(Effects, ABulletHitDoesNotInheritAFadedCloud) {
    GameObj& record = Add("InitExplosion");
    UpdatesUntilRemoved(record);
    ASSERT_EQ(record.alpha1, 0);
    // The record is used again after its removal, which is why the reference still serves. If the
    // alpha1 of 0 left by the explosion lasted through both calls, the new effect would start out
    // faded.
    record.Init(0);
    record.InitBulletHitExplosion();
    EXPECT_EQ(record.alpha1, 1);
}

TEST_F(Effects, TheWidescreenBarsSlideInHoldAndSlideOut) {
    const GameObj& bars = Add("InitWidescreen");
    // Each step counts on from the one before, so the heights are read at updates 15, 30, 450, 465
    // and 565. A slide takes 30 updates and follows a square: halfway, the height is 0.5 * 0.5 *
    // 100 = 25, on the way in as on the way out.
    for (const auto& [updates, height] : {std::pair{15, 25}, {15, 100}, {420, 100}, {15, 25}, {100, 0}}) {
        Update(updates);
        EXPECT_DOUBLE_EQ(bars.ypos, height);
    }
}

// A stand-in with a body takes the place of the side-view vehicle.
class SideHazards : public Yard {
protected:
    void SetUp() override {
        Yard::SetUp();
        GameObjects::ClearAll();
        Particles::Reset();
        player = GameVars::playerGO = &Place("mine_bomb", {0, 0});
        player->name = "player";
        player->physobj = nullptr;
        player->SetBodyLinearVelocity(0, 100, 0);
    }

    GameObj* player = nullptr;
};

TEST_F(SideHazards, TheGunmanFiresWhenThePlayerIsInRangeAndFallsWhenRunOver) {
    GameObj& gunman = Place("object_gunman", {801, 0});
    Update(5);
    EXPECT_EQ(CountPlaced("bullet"), 0);
    // At 801 the gunman held his fire, and at 799 the player is in range. The first shot comes in
    // the second update and the next 63 later: 62 updates bring nothing and one more brings the
    // bullet.
    player->xpos = 2;
    for (const auto& [updates, bullets] : {std::pair{1, 0}, {1, 1}, {62, 1}, {1, 2}}) {
        Update(updates);
        EXPECT_EQ(CountPlaced("bullet"), bullets);
    }

    GameObj& bullet = *GameObjects::GetGameObjByName("bullet");
    Hit(bullet, *player);
    Hit(bullet, *player);
    // The bullet hit twice, but the resistance may be applied only once, not squared.
    EXPECT_NEAR(player->GetBodyLinearVelocity(0).x, 100 * Vars::GetVarAsNumber("bullet_resistance"), 0.01);

    Hit(gunman, *player);
    // The body goes at once, while the object itself stays for another 120 updates, or two
    // seconds.
    EXPECT_TRUE(gunman.phys_bodies.empty());
    EXPECT_EQ(UpdatesUntilRemoved(gunman), 120);
}

TEST_F(SideHazards, TheRunningGunmanStopsAfterFiveSeconds) {
    const GameObj& gunman = Place("object_gunman_running", {500, 0});
    Update(320);
    // From 500 he covers 1500 in 300 updates, which is 5 an update. The last 20 updates must not
    // carry him further.
    EXPECT_EQ(gunman.xpos, 2000);
}

TEST_F(SideHazards, TheHelicopterBombsUntilItsEndMarker) {
    Levels::GetCurrent()->instances.push_back(Levels::CreateLevelObjInstanceAt("helicopter_end", 5000, 0, 0, 1));
    GameObj& heli = *GameObjects::AddObj(600, 0, 0);
    heli.movementVec = {0, 5};
    heli.InitHelicopter();
    Update(2);
    EXPECT_LT(heli.xpos, 0.2);
    EXPECT_EQ(heli.ypos, -200);
    Update(90);
    ASSERT_EQ(CountPlaced("mine_bomb"), 1);

    // The bomb is in the record right after the helicopter's. It must start with the player's
    // speed of 100, and its second contact must not set off a second explosion.
    GameObj& bomb = *GameObjects::GetGOByIndex(heli.listIndex + 1);
    EXPECT_NEAR(bomb.GetBodyLinearVelocity(0).x, 100, 1);
    Hit(bomb, heli);
    Hit(bomb, heli);
    EXPECT_EQ(CountPlaced("mine_bomb_explode"), 1);

    // Puts the player beyond the end marker at 5000, after which the helicopter flies off and is
    // removed.
    player->xpos = 6000;
    EXPECT_EQ(UpdatesUntilRemoved(heli), 201);
}

TEST_F(SideHazards, SpoutsKeepTheirRhythmAndSurviveAMissingDefinition) {
    GameObj& thrower = Add("InitFlameThrower");
    // Only the thrower is updated and not its flames, so none of them can burn out before the
    // count. The 360 updates leave 24 flames, on average one in 15.
    for (int i = 0; i < 360; ++i) thrower.Update();
    EXPECT_EQ(CountPlaced("Flame"), 24);

    GameObj& hydrant = Add("InitBrokenHydrant");
    for (int i = 0; i < Vars::GetVarAsInt("hydrant_delay") + 2; ++i) hydrant.Update();
    EXPECT_EQ(CountPlaced("broken_hydrant_physics_water"), 2);
    EXPECT_LT(GameObjects::GetGOByIndex(hydrant.listIndex + 1)->GetBodyLinearVelocity(0).y, -100);

    // A search for the old name now finds nothing. The two jets of water already out share this
    // definition and are therefore counted under its new name, and there must be no third.
    Game::objectDefs.FindByName("broken_hydrant_physics_water")->name = "renamed";
    for (int i = 0; i < 20; ++i) hydrant.Update();
    EXPECT_EQ(CountPlaced("renamed"), 2);
}

TEST_F(SideHazards, ObstaclesBreakIntoTheirPieces) {
    const std::pair<const char*, int> cases[] = {
        {"object_smash_phonebooth", 7}, {"object_smash_barrier", 5}, {"object_smash_cone", 3},
        {"object_smash_postbox", 4},    {"object_smash_hydrant", 2}, {"object_snowball", 14},
        {"object_rolling_rock", 12},
    };
    for (const auto& [definition, pieces] : cases) {
        Particles::Reset();
        GameObj& obstacle = Place(definition, {500, 0});
        // Contact with something other than the player must not break the obstacle. The three
        // updates give a break that is carried out late the time to show.
        Hit(obstacle, Named("car"));
        Update(3);
        EXPECT_TRUE(obstacle.GetBody().IsInSpace()) << definition;
        Hit(obstacle, *player);
        Update(2);
        EXPECT_FALSE(obstacle.active) << definition;
        EXPECT_EQ(std::ranges::count_if(Particles::list, [](const Particle& p) { return p.active && p.dobj; }), pieces);
    }
}

TEST_F(SideHazards, ARockSleepsUntilThePlayerIsNearAndGoesWhenLeftBehind) {
    GameObj& rock = Place("object_rolling_rock", {1001, 0});
    Update();
    // A sleeping rock has no body in the space, and a contact must neither wake nor remove it.
    Hit(rock, *player);
    EXPECT_FALSE(rock.GetBody().IsInSpace() || rock.killed);
    // The player is now 301 past the rock, which is far enough for it to be dropped.
    player->xpos = 1302;
    EXPECT_EQ(UpdatesUntilRemoved(rock), 2);
}

TEST_F(SideHazards, ThePositionMarkerKeepsItsLastFrameForAnOverturnedPlayer) {
    const GameObj& marker = Add("InitPosMarker");
    const int lastFrame = GameObj::FrameCount(marker.dobj) - 1;
    GameVars::playerRacePosition = 99;
    Update();
    // Position 99 lies far beyond the frames, so it is held at the last but one. The last frame is
    // shown once the player has been overturned for more than 180 updates, or three seconds.
    EXPECT_EQ(marker.frame, lastFrame - 1);
    player->upsideDownTimer = 181;
    Update();
    EXPECT_EQ(marker.frame, lastFrame);
}

using Birds = Yard;

TEST_F(Birds, OneCrossesOnlyAKnownExtentAndTheOtherFleesTheBall) {
    GameObj& flying = Add("InitFlyingBird");
    const GameObj& perched = Add("InitBird");
    GameObj& ball = Named("football");
    GameVars::footballGO = &ball;
    ball.xpos = 100;
    Update(150);
    // The flying bird stays hidden because the extent of the grass is not known yet. The perched
    // one stays put because the ball, at 100, is one unit too far away to scare it.
    EXPECT_FALSE(flying.visible);
    EXPECT_EQ(perched.ypos, 0);

    Grass::minX = -500;
    Grass::maxX = 500;
    ball.xpos = 99;
    Update(2);
    EXPECT_TRUE(flying.visible);
    // Two updates after entering, the bird is 2 inside an edge at 500. The absolute value allows
    // for either side.
    EXPECT_NEAR(std::abs(flying.xpos), 498, 0.5);
    EXPECT_LT(perched.ypos, 0);

    Particles::Reset();
    Hit(flying, ball);
    Hit(flying, ball);
    EXPECT_EQ(Particles::CountActive(), 6);
}

}  // namespace
}  // namespace quendral
