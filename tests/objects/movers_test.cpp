// Path movers, animators, the spawner, breakables and the pickups along a course.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <utility>

#include "objects/core/camera.h"
#include "objects/particles/particles.h"
#include "objects/top_down_fixture.h"
#include "platform/display/art.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/text_field.h"
#include "render/display_obj.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

using testing::ElementsAre;

// The line "track" runs 600 units to the east. Every mover takes 60 updates over it unless its test says otherwise.
class Mover : public TopDownTest {
protected:
    // The track lies well away from the cars, which stand on y = 0, so movers on it meet none of
    // them. At 600 units in 60 updates, a mover covers 10 units per update.
    static constexpr Point trackStart{1000, -1000};
    static constexpr double trackLength = 600;

    // The base must go first: it loads the level whose data AddPath then extends.
    void SetUp() override {
        TopDownTest::SetUp();
        AddPath("track", {trackStart, trackStart + Point{trackLength, 0}});
    }

    // The test's params come last so that they can override the two values set here, as
    // path_speed=0 does further down. The mover is placed off the line, so one that never takes to
    // the line is still found at x = -500.
    static GameObj& OnTrack(std::string_view definition, const std::string& params) {
        return Place(definition, {-500, -500}, "path_line=track,path_speed=1," + params);
    }

    // From 0 to 1. A body is there one update after it was sent.
    static double Progress(const GameObj& mover) {
        // Only x counts, because the track is level. With a body, xpos still lags behind the
        // position just chosen, so pathPos is read instead. Example: x = 1300 gives (1300 - 1000)
        // / 600 = 0.5.
        return ((mover.GetBody() ? mover.pathPos.x : mover.xpos) - trackStart.x) / trackLength;
    }

    // In the script, "s" is a switch and a digit that many quarters of a second.
    void Perform(GameObj& mover, std::string_view script) {
        for (const char step : script) {
            if (step == 's') {
                // Calls the switch handler directly, so no lever has to exist in the level, and
                // lets no update pass.
                mover.switchFunction(mover);
            } else {
                // '1' is 15 updates, a quarter of a run; '5' is 75, which goes a quarter of a run
                // beyond the first arrival at the end.
                game.Run(15 * (step - '0'));
            }
        }
    }

    // One row: parameters added to the definition, the script to perform, and the place on the
    // track expected afterwards.
    struct Case {
        const char* params;
        const char* script;
        double progress;
    };

    // The level is not restarted between rows, so each row places a new mover beside those of the
    // rows before it.
    void Check(std::string_view definition, std::initializer_list<Case> cases) {
        for (const auto& [params, script, progress] : cases) {
            GameObj& mover = OnTrack(definition, params);
            Perform(mover, script);
            // 0.04 of the track is 24 units, or a little over two updates. That allows for an
            // update lost at a start or a turn, yet still tells one quarter of the track from the
            // next.
            EXPECT_NEAR(Progress(mover), progress, 0.04) << definition << " " << params << " " << script;
        }
    }
};

// A loop over two points goes there and back in the time of one run.
TEST_F(Mover, StartsAndEndsByItsModes) {
    // After 75 updates, bounce has spent 15 on the way back and stands at 0.75, while loop is a
    // quarter into its second round trip and so halfway out, at 0.5. Starting in reverse from 0
    // meets the end at once: stop holds it at 0, and reset puts it at the far end, 1. The ease
    // squares the time: 0.5 * 0.5 = 0.25.
    Check("object_mover_gate", {{"path_startmode=stop,path_startpos=0.5", "2", 0.5},
                                {"path_startmode=start_reverse,path_startpos=1", "1", 0.75},
                                {"path_startmode=start_reverse,path_endmode=stop", "1", 0},
                                {"path_endmode=stop", "5", 1},
                                {"path_endmode=bounce", "5", 0.75},
                                {"path_endmode=loop", "5", 0.5},
                                {"path_endmode=reset", "5", 0},
                                {"path_endmode=reset,path_startmode=start_reverse", "2", 1},
                                {"path_ease=power_in,path_easevalue=2", "2", 0.25}});
}

// The scripts place switches both at rest and in motion. With start, the second switch changes
// nothing and the run goes on to 0.5; with toggle_movement, the two quarters spent between the
// switches do not count.
TEST_F(Mover, ObeysSwitchesByItsSwitchMode) {
    // In the first double-switch row, 45 updates between switches are too many to make a pair, but
    // the next 15 are few enough, so only the last quarter is run. In the second row the pair
    // comes at once, and the later single switch keeps the mover from going on to 0.75.
    Check("object_mover_gate",
          {{"path_switchmode=start,path_startmode=stop", "1s1s1", 0.5},
           {"path_switchmode=stop", "1s1s1", 0.25},
           {"path_switchmode=toggle_dir,path_endmode=stop", "5s1", 0.75},
           {"path_switchmode=toggle_movement", "1s2s1", 0.5},
           {"path_switchmode=start_doubleswitch,path_startmode=stop,path_endmode=stop", "s3s1s1", 0.25},
           {"path_switchmode=start_doubleswitch,path_startmode=stop,path_endmode=stop", "s1s2s1", 0.25}});
}

// A zero run time must not be divided by: a loop has no phase to advance and keeps its start
// position, while a single run counts as finished.
TEST_F(Mover, WithoutARunTimeEndsAtOnceOrHoldsItsLoopStill) {
    // The start position is a share of the whole round trip, so 0.25 of the loop is 0.5 of the
    // track.
    Check("object_mover_gate", {{"path_speed=0,path_endmode=loop,path_startpos=0.25", "1", 0.5}});
    Check("object_mover_bulldozer", {{"path_speed=0,path_loop=true,path_startpos=0.25", "1", 0.5}});
    for (const char* definition : {"object_mover_gate", "object_mover_bulldozer", "object_mover_drone"}) {
        const GameObj& mover = OnTrack(definition, "path_speed=0,path_endmode=stop");
        // One update sends the mover to the end and the second lets its body arrive, so xpos can
        // be read here instead of pathPos.
        game.Run(2);
        EXPECT_NEAR(mover.xpos, trackStart.x + trackLength, 0.01) << definition;
    }
}

TEST_F(Mover, SimplerFormsRunOnceRoundOrBackAndForth) {
    for (const char* definition : {"object_mover_bulldozer", "object_mover_drone"}) {
        // '9' is 135 updates: 60 out, 60 back and 15 out again, which gives 0.25.
        Check(definition, {{"", "5", 1},
                           {"path_endreset=true", "5", 0},
                           {"path_loop=true", "5", 0.5},
                           {"path_2way=true", "9", 0.25}});
    }
    // The first switch starts the bulldozer and the second halts it, so only the middle quarter
    // moves it.
    Check("object_mover_bulldozer", {{"path_startmoving=false", "1s1s1", 0.25}});
    Check("object_mover_drone", {{"path_switch=lever", "1s1s1", 0.5},
                                 {"path_switch=lever,path_endreset=true", "s5s1", 0.25},
                                 {"path_switch=lever,path_2way=true", "1s3s1", 0.5}});
}

// The joint names the mover by the id given as the last argument to AddPhysObjAt. Without the
// joint, path_2way would turn the mover back by itself. With it, the mover reaches the end within
// the 90 updates, waits there, and uses the last 15 to come back to 0.75.
TEST_F(Mover, ASwitchJointMakesATwoWayRunWaitForSwitches) {
    EdJoint& joint = *Levels::GetCurrent()->joints.emplace_back(std::make_shared<EdJoint>());
    joint.type = EdJoint::Type_Switch;
    joint.obj0Name = "lever";
    joint.obj1Name = "dozer";
    GameObj& mover =
        *PhysicsBase::AddPhysObjAt("object_mover_bulldozer", 0, -500, 0, 1, "",
                                   "path_line=track,path_speed=1,path_2way,path_startmoving=false", "dozer");
    Perform(mover, "1s6s1");
    EXPECT_NEAR(Progress(mover), 0.75, 0.01);
}

// Along the eastward track the wagon stands a quarter turn from the line's own angle and the
// bulldozer exactly at it. An id that no object has falls back to the line. Aimed at the heavy at
// (400, 0) from (1000, -1000), the wagon takes the plain angle of the offset (-600, 1000), without
// the quarter turn.
TEST_F(Mover, FacesAlongItsLineOrAtAnObject) {
    // The id is given before the wagon that looks for it is placed.
    Car(2).id = "heavy";
    const std::tuple<const char*, const char*, double> cases[] = {
        {"object_mover_wagon", "", halfPi},
        {"object_mover_wagon", "path_pointtoobject=gone", halfPi},
        {"object_mover_wagon", "path_startmode=stop,path_pointtoobject=heavy", std::atan2(1000, -600)},
        {"object_mover_bulldozer", "", 0},
    };
    for (const auto& [definition, params, angle] : cases) {
        const GameObj& mover = OnTrack(definition, params);
        game.Run(3);
        EXPECT_NEAR(mover.GetBodyAngle(0), angle, 1e-3) << definition << " " << params;
    }
}

TEST_F(Mover, StaysOnItsLoopWhileASpringSwingsPastTheEnds) {
    const GameObj& mover = OnTrack("object_mover_gate", "path_endmode=loop,path_ease=spring_inout");
    // The track is level, so a change in pathPos.y means that the mover has left it. 70 updates
    // cover one whole loop of 60 and the passage into the next.
    EXPECT_EQ(RunUntil([&] { return std::abs(mover.pathPos.y - trackStart.y) > 1; }, 70), -1);
}

TEST_F(Mover, ShovesAVehicleUnlessItIsTheUnseenKind) {
    // The lane runs straight through the scout at the origin, from behind it to 200 units ahead.
    AddPath("lane", {{0, 100}, {0, -200}});
    EXPECT_FALSE(Place("object_mover_unseen", {}, "path_line=lane,path_speed=1").visible);
    game.Run(60);
    EXPECT_NEAR(Car(0).ypos, 0, 1);
    Place("object_mover_gate", {}, "path_line=lane,path_speed=1");
    game.Run(60);
    // The gate's path ends at y = -200; the car must end up beyond that, since it is pushed ahead
    // of the gate.
    EXPECT_LT(Car(0).ypos, -240);
}

TEST_F(Mover, WithoutALineOrABodyStaysWhereItWasPlaced) {
    // The count of errors covers the placing and the two updates. The rows without a body must
    // stay last, because they alter definitions that the rows before them use.
    const struct {
        const char* definition;
        const char* line;
        bool hasBody;
        int errors;
    } cases[] = {
        {"object_mover_gate", "", true, 1},       {"object_mover_gate", "nowhere", true, 0},
        {"object_mover_bulldozer", "", true, 0},  {"object_mover_drone", "", true, 0},
        {"object_mover_gate", "track", false, 1}, {"object_mover_bulldozer", "track", false, 1},
    };
    for (const auto& [definition, line, hasBody, errors] : cases) {
        SCOPED_TRACE(fmt::format("{} '{}'", definition, line));
        if (!hasBody) Game::objectDefs.FindByName(definition)->bodies.clear();
        // The log's count runs on from earlier rows, so only the difference belongs to this one.
        const int errorsBefore = Log::ErrorCount();
        const GameObj& mover = OnTrack(definition, fmt::format("path_line={}", line));
        game.Run(2);
        EXPECT_NEAR(mover.xpos, -500, 0.01);
        // With neither function set, no later update or switch can start the mover either.
        EXPECT_FALSE(mover.updateFunction || mover.switchFunction);
        EXPECT_EQ(Log::ErrorCount() - errorsBefore, errors);
    }
}

class Animator : public TopDownTest {
protected:
    // The first entry is the frame after one update, not the frame the object was placed with.
    std::vector<double> FramesOf(const GameObj& object, int updates) {
        std::vector<double> frames;
        for (; updates > 0; --updates) {
            game.Run(1);
            frames.push_back(object.frame);
        }
        return frames;
    }
};

// The speed is in degrees per update: 150 * 3 = 450, which wraps to 90, and -30 * 3 = -90, which
// wraps to 270. Infinity and text that is no number leave the angle at 0.
TEST_F(Animator, RotatorKeepsItsAngleWithinOneTurnAtAnySpeed) {
    const auto angleAt = [&](const std::string& speed) {
        const GameObj& sails = Place("object_windmill_sails", {0, -200}, "rotation_speed=" + speed);
        game.Run(3);
        return sails.dir;
    };
    EXPECT_NEAR(angleAt("150"), halfPi, 1e-9);
    EXPECT_NEAR(angleAt("-30"), 3 * halfPi, 1e-9);
    EXPECT_EQ(angleAt("1e999"), 0);
    EXPECT_EQ(angleAt("fast"), 0);
    // Accepts whatever lies from 0 to one full turn, and fails on NaN.
    EXPECT_NEAR(angleAt("1e300"), pi, pi);
}

// The beacon's frames are 0 and 1 off, 2 to 4 turning on, 5 to 11 on, and 12 to 14 turning off; its labels come with
// the shipped pages.
TEST_F(Animator, ListedAnimationsPlayInTurnForEver) {
    // Set before the beacon is placed, since its init function reads the list. At speed 1 the
    // first animation shows 3 and 4; at speed 2 the next shows 12 and 14; then the list starts
    // over at 2.
    Game::objectDefs.FindByName("object_beacon_sequence")->initFunctionParameters = "off_on=1,on_off=2";
    EXPECT_THAT(FramesOf(Place("object_beacon_sequence", {0, -200}), 6), ElementsAre(3, 4, 12, 14, 2, 3));
    // Fifteen frames at one per update: the sixteenth update comes round to frame 1.
    EXPECT_EQ(FramesOf(Place("object_beacon", {0, -200}), 16).back(), 1);
}

TEST_F(Animator, SwitchedAnimationFinishesAChangeBeforeItTakesTheNext) {
    GameObj& beacon = Place("object_beacon_switched", {0, -200}, "switch=lever");
    std::vector<DisplayObj::Label>& labels = GraphicObjects::GetDisplayObjByName("Beacon")->labels;
    // The labels belong to the shared display object, so they are kept here and put back before
    // the real changes are tried.
    const auto shipped = std::exchange(labels, {});
    beacon.switchFunction(beacon);
    EXPECT_EQ(beacon.state, 2) << "without labels there is no change to play";

    labels = shipped;
    beacon.switchFunction(beacon);
    // This switch arrives while the beacon is turning off and is dropped: after 14 come the off
    // frames 0 and 1, not the turning-on frame 2.
    beacon.switchFunction(beacon);
    EXPECT_THAT(FramesOf(beacon, 4), ElementsAre(13, 14, 0, 1));
    beacon.switchFunction(beacon);
    EXPECT_THAT(FramesOf(beacon, 4), ElementsAre(3, 4, 5, 6));
}

TEST_F(Animator, SpawnerMakesItsDefinitionsInTurnAndOnTime) {
    const auto spawned = [&] { return GameVars::totalCones + GameVars::totalMelons; };
    // The count is captured anew at each call. The limit of 200 exceeds the 181 updates between
    // two spawns, so -1 means that the spawner has stopped.
    const auto updatesToNext = [&] { return RunUntil([&, before = spawned()] { return spawned() > before; }, 200); };
    Place("object_spawner", {0, -300}, "spawner_spawnobject=object_cone+object_melon,spawner_totalamount=3");
    for (const int updates : {2, 181, 181, -1}) EXPECT_EQ(updatesToNext(), updates);
    // Three objects taken in turn from cone and melon are cone, melon, cone.
    EXPECT_EQ(GameVars::totalCones, 2);

    // The first spawner has used up its amount by now, so new cones come from this one alone. A
    // total amount of 0 sets no limit.
    Place("object_spawner", {0, -600},
          "spawner_spawnobject=object_cone,spawner_initialdelay=2,spawner_frequency=0,spawner_totalamount=0");
    EXPECT_EQ(updatesToNext(), 121);
    game.Run(40);
    // Two cones from the first spawner, one after the delay, and one every second update for 40
    // updates: 2 + 1 + 20 = 23.
    EXPECT_EQ(GameVars::totalCones, 23);
}

TEST_F(Animator, ScoreTextDrawsOnlyWithItsSourceClipAndATarget) {
    // Placed so that the text falls in the middle of the 120 by 60 target.
    GameObj& text = *GameObjects::AddObj(Game::camera.x + 60, Game::camera.y + 30, 0);
    text.InitScoreText("Bonus", 250);
    BitmapData target(120, 60);
    const auto blank = target.EncodePng();
    // Neither a missing clip nor one without the expected children may draw or crash.
    for (const auto& source : {std::shared_ptr<Clip>(), std::make_shared<Clip>()}) {
        text.dobj->origMC = source;
        text.Render(&target);
        EXPECT_EQ(target.EncodePng(), blank);
    }
    text.dobj->origMC = Art::Create("scoreText");
    text.Render(nullptr);
    text.Render(&target);
    EXPECT_NE(target.EncodePng(), blank);
    EXPECT_EQ(text.dobj->origMC->ChildClip("text2")->ChildText("theText")->Text(), "250 PTS");
    EXPECT_NE(RunUntil([&] { return !text.active; }), -1);
}

class Course : public TopDownTest {
protected:
    // Stands in for the side-view vehicle.
    static GameObj& Wheel(double speed) {
        // A cone serves because the hit functions go by the object's name. It stands far from the
        // things under test, so they are hit only by the direct calls.
        GameObj& wheel = Place("object_cone", {-900, 0});
        wheel.name = "player_wheel";
        wheel.SetBodyLinearVelocity(0, speed, 0);
        return wheel;
    }
};

TEST_F(Course, BreakablesFlyApartOnlyUnderAMovingSideViewVehicle) {
    const std::pair<const char*, int> cases[] = {{"crate", 8}, {"sandcastle", 10}, {"post", 3},
                                                 {"block", 8}, {"plank", 10},      {"switch_cover", 10}};
    for (const auto& [kind, pieces] : cases) {
        SCOPED_TRACE(kind);
        Restart();
        GameObj& thing = Place(fmt::format("object_breakable_{}", kind), {0, -300});
        Car(0).SetBodyLinearVelocity(0, 0, -100);
        // The car is fast but of the wrong kind, and the wheel is of the right kind but too slow.
        for (GameObj* harmless : {&Car(0), &Wheel(0.5)}) thing.onHitFunction(thing, harmless);
        thing.Update();
        EXPECT_FALSE(thing.killed);

        thing.onHitFunction(thing, &Wheel(2));
        thing.Update();
        EXPECT_TRUE(thing.killed && !thing.GetBody());
        // A particle without a display object is not a visible piece, so it is left out of the
        // count.
        const auto isDrawn = [](const Particle& piece) { return piece.active && piece.dobj != nullptr; };
        EXPECT_EQ(std::ranges::count_if(Particles::list, isDrawn), pieces);
        game.Run(5);
    }
}

TEST_F(Course, PiecesAsObjectsLastTheirTime) {
    const BreakablePieceDef piece{24, -7, "woodenCrate1_part3"};
    GameObj& flying = *GameObjects::AddObj(0, 0, 0);
    flying.InitBreakable_Piece(piece, halfPi);
    // A quarter turn takes the piece's offset (24, -7) to (7, 24), so the offset must turn with
    // the thing that broke.
    EXPECT_NEAR((flying.Position() - Point{7, 24}).Length(), 0, 1e-9);
    EXPECT_NEAR(RunUntil([&] { return !flying.active; }), 35, 5);

    // The post only lends its body; the two calls then turn it into a piece, the physics part
    // first.
    GameObj& tumbling = Place("object_breakable_post", {0, -300});
    tumbling.InitBreakable_Piece_Physics();
    tumbling.PostInitBreakable_Piece(piece, {0, -1});
    EXPECT_NEAR(RunUntil([&] { return !tumbling.active; }), 150, 50);
}

TEST_F(Course, PickupsGoOnceAndOnlyToTheirOwnKindOfVehicle) {
    const struct {
        const char* definition;
        bool forCars;
        int updatesGained;
        int cash;
    } cases[] = {{"object_pickup_time", true, 300, 0},
                 {"object_pickup_cash", true, 0, 10},
                 {"object_pickup_chest", false, 0, 0}};
    for (const auto& [definition, forCars, updatesGained, cash] : cases) {
        SCOPED_TRACE(definition);
        Restart();
        GameObj& pickup = Place(definition, {0, -300});
        GameObj* const takers[] = {&Wheel(0), &Car(0)};
        const auto timerBefore = GameVars::raceTimer;
        // Index 0 is the wheel and 1 the car, so the negated flag picks the wrong kind of taker.
        pickup.onHitFunction(pickup, takers[!forCars]);
        EXPECT_FALSE(pickup.killed);
        // A killed pickup stays until the sweep and can be touched again, so a second contact must
        // add nothing: cash stays at 10, not 20.
        for (int contact = 0; contact < 2; ++contact) pickup.onHitFunction(pickup, takers[forCars]);
        EXPECT_TRUE(pickup.killed);
        // Time is gained by lowering raceTimer, which counts updates: 300 are five seconds.
        EXPECT_EQ(timerBefore - GameVars::raceTimer, updatesGained);
        EXPECT_EQ(GameVars::levelCash, cash);
        game.Run(2);
    }
}

TEST_F(Course, FlagsDoWithoutPiecesThatHaveNoDefinition) {
    // With these names gone the lookups find nothing, yet the end flag must still record its x as
    // the end of the course.
    for (const char* piece : {"startline_floorline", "startline_post", "endline_floorline", "finishline_post"}) {
        RemoveDefinition(piece);
    }
    GameObjects::AddObj(0, 0, 0)->InitStartFlag();
    GameObjects::AddObj(5000, 0, 0)->InitEndFlag();
    EXPECT_EQ(GameVars::endX, 5000);
    EXPECT_EQ(GameVars::endpost_xpos, 5000);
}

TEST(SideViewCourse, TheVehicleDrivesThroughEveryBreakableAndTakesTheChest) {
    RunningGame game({"--data", "examples/sideview"});
    for (const char* thing : {"breakable_crate", "breakable_sandcastle", "breakable_post", "breakable_block",
                              "breakable_plank", "breakable_switch_cover", "pickup_chest"}) {
        ASSERT_TRUE(game.Play("hold\nlevel 1"));
        const PhysObj& definition = *Game::objectDefs.FindByName(fmt::format("object_{}", thing));
        PhysicsBase::AddPhysObjAt(definition.name, 600, -30, 0, 1, "", definition.GetInstanceParamsAsString(), "thing");
        // The first check shows that the thing does not vanish by itself before the vehicle sets
        // off; only then does its absence prove that it was driven through.
        EXPECT_TRUE(
            game.Play("run 60\nexpect object.thing.exists == true\n"
                      "hold up\nrun 240\nexpect object.thing.exists == false"))
            << thing;
    }
}

}  // namespace
}  // namespace quendral
