// The pools, the draw order, the camera, the render grid, line objects and particles.

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "frame/defs.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/camera.h"
#include "objects/core/render_grid.h"
#include "objects/lines/grass.h"
#include "objects/particles/particles.h"
#include "objects/yard.h"
#include "platform/core/log.h"
#include "platform/display/bitmap_data.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"
#include "support/fixtures.h"
#include "world/definitions/phys_objs.h"
#include "world/definitions/poly_materials.h"

namespace quendral {
namespace {

using Pools = Yard;
using Animation = Yard;
using Bodies = Yard;
using Lines = Yard;
using ParticleKinds = Yard;

// The pool starts full, so the thirty pieces that come out of one explosion have to lengthen it
// while Update is still walking it. The newcomers land at the end, and the walk must reach them
// too.
TEST_F(Pools, GrowInTheMiddleOfAPassAndUpdateTheNewcomers) {
    while (GameObjects::CountActive() < Defs::maxGameObjects - 1) Add();
    GameObj& explosion = Add("InitExplosion");
    ASSERT_EQ(Count(GameObjects::objs), Defs::maxGameObjects);

    Update();

    ASSERT_EQ(Count(GameObjects::objs), Defs::maxGameObjects + 30);
    // The pool holds pointers to its records, so a reference taken before the growth must still be
    // the record at that index afterwards.
    EXPECT_EQ(GameObjects::GetGOByIndex(explosion.listIndex), &explosion);
    const GameObj& lastDebris = *GameObjects::objs.back();
    EXPECT_EQ(lastDebris.listIndex, Defs::maxGameObjects + 29);
    // A last piece that is already above zero has moved in the same pass that made it.
    EXPECT_LT(lastDebris.ypos, 0);
}

// Removal has two stages. RemoveObject marks the record, which can still be found by its id, and
// the sweep in Update then frees it for the next Add.
TEST_F(Pools, ASweptRecordIsReusedFirstAndStartsWithoutItsOldBodiesAndBehaviour) {
    GameObj& block = Place("object_switch_block", {300, 0}, "block");
    // Keeps a handle of its own, because the record loses its list of bodies when it is reused and
    // the body is still wanted below.
    const Body body = block.GetBody();
    Add();
    // An empty joint is enough here, as the test looks at whether the list is cleared and not at
    // what it holds.
    block.phys_joints.emplace_back();
    block.RemoveObject();
    EXPECT_EQ(GameObjects::GetGameObjById("block"), &block);

    Update();
    EXPECT_EQ(GameObjects::GetGameObjById("block"), nullptr);
    ASSERT_EQ(&Add(), &block);
    EXPECT_TRUE(block.phys_bodies.empty() && block.phys_joints.empty());
    EXPECT_FALSE(block.updateFunction || block.switchFunction || block.killed || block.dobj);

    // The plain removal above left the body in the space, so it can be hung on the reused record
    // again. This time RemovePhysObj goes along as the callback, and it takes effect at the sweep
    // and not at the call.
    block.phys_bodies.push_back(body);
    block.RemoveObject(&GameObj::RemovePhysObj);
    EXPECT_TRUE(body.IsInSpace());
    Update();
    EXPECT_FALSE(body.IsInSpace());
}

// Add hands out the lowest free record, so whatever frees a record has to move the start of the
// search back to it. A way that forgot to would leave a hole that the next Add passes over.
TEST_F(Pools, EveryWayOfFreeingARecordLetsTheNextAddFindTheLowest) {
    std::vector<GameObj*> made;
    // Ten records in use put busy ones on both sides of made[2], so getting it back cannot be mere
    // appending.
    for (int i = 0; i < 10; ++i) made.push_back(&Add());
    const std::function<void(GameObj&)> ways[] = {
        [](GameObj& object) { object.FreeAtOnce(); },
        [](GameObj& object) { object.InitParkedPopup(); },  // hands out its burst first, and then frees itself
        [](GameObj& object) {
            object.RemoveObject();
            Update();
        },
    };
    for (const auto& free : ways) {
        free(*made[2]);
        // This Add also takes the record into use again, which readies it for the next way of
        // freeing.
        EXPECT_EQ(&Add(), made[2]);
    }
    // Clearing frees the whole pool at once, so the search has to begin at index 0 again.
    GameObjects::ClearAll();
    EXPECT_EQ(&Add(), GameObjects::objs[0].get());
}

// Counts looks at records instead of measuring time, so the outcome does not depend on the
// machine.
TEST_F(Pools, AThousandfoldLevelLooksAtEachRecordOnceWhileItFills) {
    const int64_t before = GameObjects::recordsSearched;
    const int records = Count(GameObjects::objs);
    constexpr int added = 100000;
    for (int i = 0; i < added; ++i) GameObjects::AddObj(0, 0, 0);
    // Allows one look for each record that was there and one for each added. A search that began
    // at index 0 for each of the 100000 would need about 5 billion looks.
    EXPECT_LE(GameObjects::recordsSearched - before, records + added);
}

// Distances are cut to whole numbers before they are compared, so 10.7 and 10.3 both count as 10.
// The tie goes to the post found first, although the second is really nearer.
TEST_F(Pools, LookupsSeeActiveObjectsAndCompareWholeDistances) {
    GameObj& first = Named("post");
    first.xpos = 10.7;
    Named("post").xpos = 10.3;
    EXPECT_EQ(GameObjects::GetNearestGameObjByName("post", 0, 0), &first);
    EXPECT_EQ(GameObjects::lastNearestDistance, 10);
    // The names are split at the comma. The two posts account for two of the three, which leaves
    // one object named car.
    EXPECT_EQ(GameObjects::GetGameObjListByNameList("car,post").size(), 3u);

    first.linkedPhysLine = &AddLine("poly_grass", {0, 0, 50, 50});
    first.linkedPhysLine->id = "lawn";
    EXPECT_EQ(GameObjects::GetGameObjByLineName("lawn"), &first);
    // The cleared record may still hold its line, so the lookup by line name has to pass over
    // inactive records.
    GameObjects::ClearAll();
    EXPECT_EQ(GameObjects::GetGameObjByLineName("lawn"), nullptr);
    EXPECT_TRUE(GameVars::playerGO->phys_bodies.empty());
}

// What is queued before an update is dropped by it and does not run late, hence the count of 0
// after a whole frame.
TEST_F(Pools, QueuedCreationsRunAfterTheSweepUnlessQueuedBeforeTheUpdate) {
    int made = 0;
    GameObjects::AddToAddList([&] { ++made; });
    game.Run(1);
    EXPECT_EQ(made, 0);

    // The outer function queues another while the list is being run. One DoAddList must reach that
    // one as well, so the list has to bear growing under the walk.
    GameObjects::AddToAddList([&] { GameObjects::AddToAddList([&] { ++made; }); });
    GameObjects::DoAddList();
    EXPECT_EQ(made, 1);
}

TEST_F(Pools, ANameThatCannotBeCalledIsLoggedAndLeavesTheObjectWithoutBehaviour) {
    // This points into the shared definitions, so both names must be changed before Place builds
    // an object from them.
    PhysObj& definition = *Game::objectDefs.FindByName("object_switch_block");
    definition.initFunctionName = "InitNothing";
    definition.wakeFunctionName = "WakeNothing";
    const GameObj& block = Place("object_switch_block", {300, 0});
    // A bad name costs the object its behaviour but not its place in the level.
    EXPECT_TRUE(block.active);
    EXPECT_FALSE(block.updateFunction || block.keepAwakeFunction);
    EXPECT_TRUE(ErrorLogged("InitNothing"));
    EXPECT_TRUE(ErrorLogged("WakeNothing"));

    EXPECT_FALSE(Add().CallInitFunction("InitGameObjLine_Standard"));
}

// Depths are compared as whole numbers, so 70.2 and 70.9 are equals. Of equals the one added first
// is drawn last and so ends up on top, which is why index 0 comes after index 3.
TEST_F(Pools, TheDrawListRunsFromFarToNearWithTheFirstOfEqualsOnTop) {
    // Empties the pool so that the objects get the indices 0 to 8 in the order they are added,
    // which the expected list relies on.
    GameObjects::ClearAll();
    const double depths[] = {70.2, 3000, -10000, 70.9, 0, -10001, notANumber};
    for (const double depth : depths) GameObjects::AddObj(0, 0, depth);
    // Half a unit more than 200 left of the camera is out, while exactly 200 is still in.
    const GameObj& clipped = *GameObjects::AddObj(Game::camera.x - 200.5, 0, 0);
    GameObj& atTheEdge = *GameObjects::AddObj(Game::camera.x - 200, 0, 1);

    GameObjects::Render(nullptr);

    std::vector<int> order;
    for (const GameObj* object : GameObjects::zorderVect) order.push_back(object->listIndex);
    // Index 5, at -10001, lies beyond the range and is drawn before the rest. Index 6, whose depth
    // is not a number, still gets a place, between 0 and -10000, and does not upset the sorting of
    // the others.
    EXPECT_EQ(order, (std::vector{5, 1, 3, 0, 8, 4, 6, 2}));
    EXPECT_FALSE(GameObjects::IsInDrawList(clipped));
    EXPECT_TRUE(GameObjects::IsInDrawList(atTheEdge));

    // The next list takes in none of what the last one held unless it enters it again.
    atTheEdge.xpos -= 1;
    // The seven objects from the table and these 2200 make 2207. The clipped one stays out, and
    // the one at the edge now stands 201 to the left and drops out.
    for (int i = 0; i < 2200; ++i) GameObjects::AddObj(0, 0, i);
    GameObjects::Render(nullptr);
    EXPECT_EQ(GameObjects::zorderVect.size(), 2207u);
    EXPECT_FALSE(GameObjects::IsInDrawList(atTheEdge));
    // Counts the marks over the whole pool. A mark left over from the first list would make this
    // number larger than the list.
    const auto marked =
        std::ranges::count_if(GameObjects::objs, [](const auto& object) { return GameObjects::IsInDrawList(*object); });
    EXPECT_EQ(marked, 2207);
}

// A range from 0 to 3 goes on from 3 to 1, so its first frame is seen at the start alone. A
// bouncing range shows each end twice, as in 5, 5 and 2, 2. A range of one frame holds still.
TEST_F(Animation, RangesWrapBounceOrHold) {
    const struct {
        int first, last;
        bool bounce;
        std::vector<double> frames;
    } cases[] = {
        {0, 3, false, {1, 2, 3, 1, 2, 3, 1}},
        {2, 5, true, {3, 4, 5, 5, 4, 3, 2, 2, 3}},
        {4, 4, false, {4, 4, 4}},
    };
    for (const auto& range : cases) {
        GameObj& object = Add();
        object.frame = object.minFrame = range.first;
        object.maxFrame = range.last;
        object.animBouncing = range.bounce;
        std::vector<double> frames;
        // The expected list sets the number of steps, so each case can run just far enough to show
        // its turn.
        while (frames.size() < range.frames.size()) {
            object.CycleAnimationEx();
            frames.push_back(object.frame);
        }
        EXPECT_EQ(frames, range.frames);
    }
}

// Frame 3 is the last of four, so PlayAnimation reports the end at once and leaves the frame
// alone. CycleAnimation then wraps forwards from 3 to 0 and, with a negative speed, backwards from
// 0 to 3.
TEST_F(Animation, AWholeGraphicCyclesBothWaysAndAMissingOneHasOneFrame) {
    GameObj& object = Add();
    object.SetGraphic("smoke_particles", 3);
    ASSERT_EQ(GameObj::FrameCount(object.dobj), 4);
    EXPECT_TRUE(object.PlayAnimation());
    object.CycleAnimation();
    EXPECT_EQ(object.frame, 0);
    object.frameVel = -1;
    object.CycleAnimation();
    EXPECT_EQ(object.frame, 3);

    // A graphic that does not exist counts as one frame, so playing ends at once and cycling stays
    // at 0 instead of running off or dividing by nothing.
    object.SetAnim("no such graphic");
    object.frameVel = 1;
    object.SetAnimRangeSingle("walk");
    object.CycleAnimation();
    EXPECT_TRUE(object.PlayAnimation());
    EXPECT_EQ(object.frame, 0);
}

TEST_F(Bodies, AreLimitedPutToSleepAndCarriedToAPose) {
    GameObj& bomb = Place("mine_bomb", {500, 0});
    // The push runs along a 3, 4, 5 triangle. Cut to a speed of 100 it keeps its direction and
    // becomes 60 across and 80 down, which is then limited to 10.
    bomb.ApplyForce(300, 400);
    bomb.LimitVelocity_Phys(100);
    EXPECT_NEAR(bomb.GetBodyLinearVelocity(0).x, 60, 0.01);
    bomb.LimitYVelocity_Phys(10);
    EXPECT_NEAR(bomb.GetBodyLinearVelocity(0).y, 10, 0.01);

    bomb.SleepPhysics();
    // Sleeping twice must do no more than sleeping once, so that a single waking is enough to
    // bring the body back.
    bomb.SleepPhysics();
    EXPECT_FALSE(bomb.GetBody().IsInSpace());
    bomb.WakeUpPhysics();

    // The second pose is farther than the engine can move a body in one step.
    for (const auto& [x, angle] : {std::pair{501.0, 0.1}, {900.0, 0.1 + twoPi}}) {
        bomb.SetBodyXForm(0, x, 0, angle);
        game.Run(1);
        EXPECT_NEAR(bomb.xpos, x, 0.01);
        // The second angle is a whole turn more than the first, about 6.383, and must arrive as it
        // is and not be reduced to 0.1.
        EXPECT_NEAR(bomb.dir, angle, 0.001);
    }

    bomb.RemovePhysObj();
    // With the body gone, index 0 names nothing. Setting a pose must then do nothing, and the
    // getters answer 0.
    bomb.SetBodyXForm(0, 1, 1, 1);
    EXPECT_EQ(bomb.GetBodyMass(0), 0);
    EXPECT_EQ(bomb.GetBodyCollisionMask(), 0);
}

// The top of the wall lies at y 0 and y grows downwards. RaycastBelow answers whether the object
// has sunk into the ground and lifts it out, while RaycastGetPosBelow looks for ground further
// down and moves nothing.
TEST_F(Bodies, RaysFindTheGroundWithinTheirReach) {
    PhysicsBase::InitLine(AddLine("poly_wall", {1000, 0, 200, 100}));
    GameObj& walker = Add();
    walker.MoveTo({1100, -10});
    EXPECT_FALSE(walker.RaycastBelow(false));
    EXPECT_NEAR(walker.RaycastGetPosBelow(), 0, 0.5);
    // Now 20 below the surface, the walker is found to be in the ground and is put back at 0.
    walker.ypos = 20;
    EXPECT_TRUE(walker.RaycastBelow(false));
    EXPECT_NEAR(walker.ypos, 0, 0.5);
    walker.ypos = -1010;
    // At 1010 above the wall the ray ends too soon. Not a number is the answer for no ground, as 0
    // would be a real height.
    EXPECT_TRUE(std::isnan(walker.RaycastGetPosBelow()));
}

// At depth 0 the scale is 400 / (400 - 2 * zoom), so -50 gives 400 / 500 and 50 gives 400 / 300.
// Without zoom a depth of 400 gives 400 / 800. At -400 the divisor would be 0, and there and
// beyond the scale is 0, for not visible.
TEST(Camera, TheZoomEntersTheScaleTwice) {
    const struct {
        double zoom, camZ, scale;
    } cases[] = {{0, 0, 1},     {-50, 0, 0.8},  {50, 0, 400.0 / 300}, {-50, -50, 1},
                 {0, 400, 0.5}, {0, -400, 0.0}, {0, -500, 0.0}};
    for (const auto& view : cases) {
        Camera camera;
        camera.z = view.zoom;
        EXPECT_DOUBLE_EQ(camera.ScaleAtDepth(view.camZ), view.scale) << view.zoom << " " << view.camZ;
    }
}

TEST(Camera, ItsOwnFollowLooksAheadAndKeepsToItsBounds) {
    Camera camera;
    // Asked before ResetBounds, so the bounds that a new camera starts with still apply to this
    // position.
    camera.UpdatePosition(0, 0, {});
    EXPECT_EQ((Point{camera.x, camera.y}), (Point{-800, -512}));

    camera.ResetBounds();
    camera.UpdatePosition(1000, 1000, {1.5, 0});
    EXPECT_EQ((Point{camera.x, camera.y}), (Point{680, 760}));
    // The speed jumps from 1.5 to 20, yet the view goes just 5 further, from 680 to 685, so a
    // sudden change does not jerk the picture.
    camera.UpdatePosition(1000, 1000, {20, 0});
    EXPECT_DOUBLE_EQ(camera.x, 685);
}

// Adds to the level's own data and then measures what the grid makes of it. The additions count
// from the next RestartLevel, which builds the grid anew.
class Grid : public Yard {
protected:
    // The crates form a column, each 50 below the one before, so that several share one place on
    // the x axis.
    static void AddCrates(int count, Point at) {
        for (int i = 0; i < count; ++i) {
            Levels::GetCurrent()->instances.push_back(
                Levels::CreateLevelObjInstanceAt("scenery_crate", at.x, at.y + 50 * i, 0, 1));
        }
    }

    // Moves the vehicle first, since the grid chooses what to make by where it stands, and then
    // compares the number of static objects around a single update.
    static int StaticsMadeByAnUpdateAt(Point at) {
        GameVars::playerGO->MoveTo(at);
        const int before = GameObjects::CountStaticActive();
        RenderGrid::Update();
        return GameObjects::CountStaticActive() - before;
    }
};

// The first update makes whatever is near, so that the level does not begin half empty. Later ones
// make one object each, which spreads the work of driving into a new area.
TEST_F(Grid, MakesWhatIsNearAtOnceAndThenOneObjectAnUpdate) {
    AddCrates(5, {-100, 0});
    AddCrates(3, {2400, 0});
    AddLine("poly_grass", {2000, 0, 100, 100}).Reverse();  // gives no object
    AddLine("poly_grass", {2100, 0, 100, 100});
    // A line without points has no extent, so it must neither widen the grid nor stop it from
    // being built.
    AddLine("poly_grass", {}).points.clear();
    AddLine("no such material", {9000, 0, 100, 100});
    // A crate this far off would ask for an enormous number of cells, so it is logged and left out
    // of the reckoning.
    AddCrates(1, {1e12, 0});
    Game::RestartLevel();
    // The line of unknown material at 9000 does not count either, or the grid would be far wider
    // than six cells.
    EXPECT_EQ(RenderGrid::numCellsX, 6);
    EXPECT_TRUE(ErrorLogged("outside the world"));

    EXPECT_EQ(StaticsMadeByAnUpdateAt({0, 0}), 5);
    // The four are the three crates and the one grass line that gives an object. The fifth update
    // finds nothing left to make.
    for (const int made : {1, 1, 1, 1, 0}) EXPECT_EQ(StaticsMadeByAnUpdateAt({2000, 0}), made);
    EXPECT_EQ(RenderGrid::GetPlayerCell()->objs.size(), 4u);

    // On the way back nothing is made a second time.
    EXPECT_EQ(StaticsMadeByAnUpdateAt({500, 0}), 0);
    EXPECT_EQ(RenderGrid::GetPlayerCell()->objs.size(), 5u);

    // The grid reaches 500 past the outermost crates, from -100 - 500 = -600 to 2400 + 500 = 2900.
    // Both limits themselves are outside and give no cell.
    EXPECT_EQ(RenderGrid::GetCellFromPos(-599, 0), &RenderGrid::cells[0]);
    EXPECT_EQ(RenderGrid::GetCellFromPos(-600, 0), nullptr);
    EXPECT_EQ(RenderGrid::GetCellFromPos(2900, 0), nullptr);
}

TEST_F(Grid, FillsFromTheTopWhenTheVehicleStartsOutsideIt) {
    ASSERT_TRUE(game.Play("level 2\nrun 3\nlevel 1"));
    AddCrates(2, {5000, 5000});
    AddCrates(1, {5000, 7000});
    // The two crates near 5000 are at the top of the grid and the third lies 2000 below. The
    // vehicle at 0, 0 stands in no cell, and the updates there must cope with that.
    Game::RestartLevel();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StaticsMadeByAnUpdateAt({0, 0}), 0);
    EXPECT_EQ(StaticsMadeByAnUpdateAt({5000, 7000}), 1);
}

TEST_F(Grid, AStripThatLivesInTheDynamicPoolIsDrawnOnce) {
    // Changed before the restart, because the material's type decides there which pool the strip's
    // object goes to.
    PolyMaterials::GetByName("poly_wall")->initType = "surface";
    const EdLine& strip = AddLine("poly_wall", {100, 100, 200, 50});
    Game::RestartLevel();
    game.Run(1);
    GameObjects::Render(nullptr);
    // Both the grid and the dynamic pool could offer the strip for drawing, so the list is
    // searched for the objects that belong to this one line.
    EXPECT_EQ(std::ranges::count(GameObjects::zorderVect, &strip, &GameObj::linkedPhysLine), 1);
}

// The lists are uploaded as the level starts, and a fault of the outline is still reported when the line comes near.
TEST_F(Grid, BringsLinesIntoPlayWithTheListsUploadedAtTheStart) {
    PolyMaterials::GetByName("poly_water_edged")->isStaticObj = true;
    PolyMaterials::GetByName("poly_grass")->initType = "nophysics";
    const EdLine& edged = AddLine("poly_water_edged", {2000, 0, 100, 100});
    EdLine& crossed = AddLine("poly_grass", {2000, 200, 100, 100});
    // Swapping two neighbouring corners makes two sides of the rectangle cross, an outline that
    // cannot be cut into triangles.
    std::swap(crossed.points[1], crossed.points[2]);
    Game::RestartLevel();
    EXPECT_FALSE(ErrorLogged("failed triangulating"));
    const size_t lists = s3d::triangleLists.size();

    // Each update makes at most one object here, so the loop goes on until an update makes none.
    while (StaticsMadeByAnUpdateAt({2000, 0}) > 0) {
    }
    const auto item = std::ranges::find(RenderGrid::items, &edged, [](auto& each) { return each.lineObj.get(); });
    ASSERT_NE(item->go, nullptr);
    // The object must take over the lists that its grid item already holds. Making them again
    // would leave two sets for one line.
    EXPECT_EQ(item->go->s3dTriListIndex, item->lineDrawing.fillList);
    EXPECT_EQ(item->go->s3dTriListIndex1, item->lineDrawing.edgeList);
    EXPECT_NE(s3d::GetTriangleList(item->go->s3dTriListIndex1), nullptr);
    EXPECT_EQ(s3d::triangleLists.size(), lists + 1);  // the crossed outline's, made as it came near
    EXPECT_TRUE(ErrorLogged("failed triangulating"));
}

// Pool records are reused, so whatever one line sets and the next does not has to be cleared in
// between: the edge strip, the timer, the collision type and the depth.
TEST_F(Lines, ARecordThatHadAnEdgeStripGivesNoneToItsNextLine) {
    GameObjects::ClearAll();
    GameObj* edged = PhysicsBase::InitLine(AddLine("poly_water_edged", {100, 0, 100, 100}));
    EXPECT_EQ(edged->solidEdgeWidth, 5);
    EXPECT_NE(s3d::GetTriangleList(edged->s3dTriListIndex1), nullptr);
    edged->SetInvisibleTimer(10);

    GameObjects::ClearAll();
    const GameObj* plain = PhysicsBase::InitLine(AddLine("poly_sidewalk", {100, 0, 100, 100}));
    // The rest of the test means something only if the second line got the very same record.
    ASSERT_EQ(plain, edged);
    EXPECT_EQ(s3d::GetTriangleList(plain->s3dTriListIndex1), nullptr);
    EXPECT_EQ(plain->invisibleTimer, 0);
    EXPECT_EQ(plain->collisionType, "surface");
    EXPECT_EQ(plain->zpos, 3000);
}

// Tufts stand 6 apart along x, starting at the edge's first point and stopping short of its end. A
// width of 60 gives ten, from 0 to 54, and 61 gives an eleventh at 60. An edge to the left gives
// none, nor does one as steep as 7 in 10.
TEST_F(Lines, GrassGrowsOnShallowEdgesThatRunToTheRight) {
    const struct {
        Point to;
        const char* art;
        size_t tufts;
    } cases[] = {{{60, 10}, "grass_rough", 10},
                 {{61, 0}, "grass_rough", 11},
                 {{-60, 0}, "grass_rough", 0},
                 {{10, 7}, "grass_rough", 0},
                 {{60, 0}, "", 0}};
    for (const auto& edge : cases) {
        // Empties the list, so that each count belongs to one edge.
        Grass::InitForLevel();
        Grass::AddLine({}, edge.to, edge.art);
        ASSERT_EQ(Grass::list.size(), edge.tufts);
        if (edge.tufts == 10) {
            EXPECT_NEAR(Grass::list.back().xpos, 54, 1);
            EXPECT_DOUBLE_EQ(Grass::list.back().ypos, 10);
        }
    }
}

// Each kind has a shortest and a longest life, since many vary from one particle to the next. A
// life of 0 means that the particle gave up within its own init.
TEST_F(ParticleKinds, LiveForTheirTime) {
    const struct {
        const char* kind;
        void (*init)(Particle&);
        int shortest, longest;
    } cases[] = {
        {"exhaust", [](Particle& p) { p.InitExhaustSmoke(); }, 68, 102},
        {"break smoke", [](Particle& p) { p.InitCarBreakSmoke(); }, 68, 102},
        {"smoke", [](Particle& p) { p.InitSmoke("SmokeParticle"); }, 30, 50},
        {"divot", [](Particle& p) { p.InitDivot(); }, 20, 20},
        {"sand shower", [](Particle& p) { p.InitSandShower(); }, 20, 20},
        {"stars", [](Particle& p) { p.InitStarShower(); }, 20, 20},
        {"small explosion", [](Particle& p) { p.InitExplosion_Small(); }, 2, 60},
        {"large explosion", [](Particle& p) { p.InitExplosion_Large(); }, 2, 60},
        {"mushroom", [](Particle& p) { p.InitExplosion_Mushroom(); }, 2, 60},
        {"shockwave", [](Particle& p) { p.InitExplosion_Shockwave(); }, 2, 60},
        {"blood", [](Particle& p) { p.InitExplosion_BloodPuff(); }, 2, 60},
        {"splash", [](Particle& p) { p.InitWaterSplash(); }, 2, 100},
        {"shard", [](Particle& p) { p.InitShard(7); }, 45, 72},
        {"mud", [](Particle& p) { p.InitMudSplash(1); }, 40, 60},
        {"sand", [](Particle& p) { p.InitSandSplash(0); }, 40, 60},
        {"rock", [](Particle& p) { p.InitRockDebris(true); }, 40, 60},
        {"stalactite", [](Particle& p) { p.InitStalagtiteDebris(); }, 40, 60},
        {"flame", [](Particle& p) { p.InitTurboFlame(); }, 7, 11},
        {"popup", [](Particle& p) { p.InitInfoPopup("Popups", 6); }, 50, 50},
        {"piece",
         [](Particle& p) {
             p.InitBreakablePiece({1, 1, "cone_bit1"}, 0);
         },
         30, 40},
        {"burst", [](Particle& p) { p.InitCollision(1, "debris"); }, 18, 18},
        {"feather without art", [](Particle& p) { p.InitFeather("missing", 0); }, 60, 60},
        {"smoke without art", [](Particle& p) { p.InitSmoke("missing"); }, 0, 0},
        {"unknown gem", [](Particle& p) { p.InitShard(8); }, 0, 0},
    };
    for (const auto& kind : cases) {
        Particles::Reset();
        Particle& particle = *Particles::Add(0, 0);
        kind.init(particle);
        int life = 0;
        // The limit of 1000 lets a particle that does not end fail the check below instead of
        // hanging the test.
        for (; particle.active && life < 1000; ++life) Particles::Update();
        EXPECT_GE(life, kind.shortest) << kind.kind;
        EXPECT_LE(life, kind.longest) << kind.kind;
    }
}

TEST_F(ParticleKinds, AFullRingGivesUpItsOldest) {
    Particles::Reset();
    Particle* oldest = Particles::Add(0, 0);
    oldest->InitCarBreakSmoke();
    // Starts at 1 because the oldest already holds one place, so the ring is exactly full
    // afterwards.
    for (int i = 1; i < Defs::maxParticles; ++i) Particles::Add(0, 0)->InitDivot();

    ASSERT_EQ(Particles::Add(0, 0), oldest);
    oldest->InitExhaustSmoke();
    const double scale = oldest->scale;
    Particles::Update();
    // The record was first used for another kind of smoke. A scale that moved here would come from
    // values left behind by that one.
    EXPECT_EQ(oldest->scale, scale);
    EXPECT_EQ(oldest->camZ, -1);
}

// Draws for real and reads the result back from a picture file, so these tests judge what is seen
// and not what the objects claim.
class Picture : public Yard {
protected:
    Picture() : Yard(true) {}

    // With no vehicle to follow, the camera stays where it is put.
    BitmapData Look(Point topLeft, double zoom = 0) {
        GameVars::playerGO = nullptr;
        Game::camera.x = topLeft.x;
        Game::camera.y = topLeft.y;
        Game::camera.z = zoom;
        const auto path = folder.Path() / "view.png";
        // Two frames run before the shot, so anything that moves or animates has moved on by then.
        EXPECT_TRUE(game.Play("run 2\nshot " + path.string()));
        std::stringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return *BitmapData::Decode(bytes.str());
    }

    // Belongs to the fixture, so it outlasts each Look. Every call writes over the same file.
    TempDir folder;
};

TEST_F(Picture, TilesLieFixedOnTheWorldAndZoomingOutShowsFloorsBeyondTheView) {
    AddLine("poly_cobbles", {1000, 0, 800, 512});
    AddLine("poly_snow", {1820, 0, 200, 512});
    Game::RestartLevel();

    const BitmapData still = Look({1000, 0});
    // The camera goes 37 to the left and 11 up, so a point of the ground that was at x, 300 is now
    // at x + 37, 311.
    const BitmapData scrolled = Look({963, -11});
    int changed = 0;
    int detail = 0;
    for (int x = 300; x < 500; ++x) {
        const auto green = [](uint32_t colour) { return static_cast<int>(colour >> 8 & 0xff); };
        changed += std::abs(green(still.GetPixel(x, 300)) - green(scrolled.GetPixel(x + 37, 311))) > 2;
        // Compares the same place on the screen. Unless many of these differ the floor could be
        // one flat colour, and finding nothing changed would prove nothing.
        detail += std::abs(green(still.GetPixel(x, 300)) - green(scrolled.GetPixel(x, 300))) > 2;
    }
    EXPECT_EQ(changed, 0);
    EXPECT_GT(detail, 50);

    // At four fifths of the size, the cobbles end at 720 and the snow begins at 736.
    const BitmapData zoomed = Look({1000, 0}, -50);
    EXPECT_NE(zoomed.GetPixel(715, 256), zoomed.GetPixel(728, 256));
    // Pixel 745 shows the world at about 1831, past the 1800 where the view ends without zoom.
    // Snow there means that floors are chosen by the zoomed view.
    EXPECT_GT(zoomed.GetPixel(745, 256) & 0xff, 180u);
}

TEST_F(Picture, WhatIsFadedOutAtTheEyeOrPastItsLastFrameIsNotSeen) {
    AddLine("poly_tarmac", {1000, 0, 800, 512});
    Game::RestartLevel();
    // Each call draws the scene again. The pixel it reads lies at 1400, 256 in the world, where
    // the explosions are put.
    const auto centre = [&] { return Look({1000, 0}).GetPixel(400, 256); };
    const uint32_t ground = centre();
    GameObj& explosion = *GameObjects::AddObj(1400, 256, 0);
    explosion.InitExplosion();
    // Without its update the explosion stays as it was created through the frames that each shot
    // runs.
    explosion.updateFunction = nullptr;
    EXPECT_NE(centre(), ground);

    // The eye is at -400, so this is behind it.
    explosion.camZ = -500;
    EXPECT_EQ(centre(), ground);

    // Brings the explosion back before the eye but with no opacity, so it stays unseen while the
    // second object is tried.
    explosion.camZ = explosion.alpha = explosion.alpha1 = 0;
    GameObjects::AddObj(1400, 256, 0)->SetGraphic("Explosion", 1);
    EXPECT_EQ(centre(), ground);
}

// Whatever a level names, with or without a graphic, a body, a line or a vehicle, must be safe to run.
TEST_F(Picture, EveryBehaviourThatDataCanNameRuns) {
    PolyMaterial& material = *PolyMaterials::GetByName("poly_water_edged");
    material.isStaticObj = false;
    EdLine& line = AddLine(material.name, {100, 100, 150, 150});
    PhysObj& definition = *Game::objectDefs.FindByName("object_rolling_rock");
    BitmapData target(64, 64);
    for (const std::string& name : BehaviourTable::Get().Names()) {
        SCOPED_TRACE(name);
        // Set in both places, so the restart itself already calls the behaviour where the level
        // uses this material or definition.
        material.initFunctionName = definition.initFunctionName = name;
        Game::RestartLevel();
        GameObj* bare = GameObjects::AddObj(-100, 0, 0);
        bare->CallInitFunction(name);
        // One object with nothing but a position, one built from a definition and one that belongs
        // to a line.
        GameObj* const objects[] = {bare, &Place(definition.name, {200, -100}), PhysicsBase::InitLine(line)};
        GameObj* const others[] = {nullptr, GameVars::playerGO, &Named("player"), &Named("football")};
        Update(3);
        for (GameObj* object : objects) {
            for (GameObj* other : others) {
                // The callbacks are called without asking whether the behaviour has set them, so
                // one left unset must do nothing.
                object->onHitFunction(*object, other);
                object->onHitPersistFunction(*object, other);
            }
            object->switchFunction(*object);
            object->preRenderFunction1(*object);
            object->Render(&target);
        }
        game.Run(1);
        Update(20);
        // Behaviours that follow the vehicle must also get through updates and a drawing without
        // one. The restart at the top of the loop brings it back.
        GameVars::playerGO = nullptr;
        Update(2);
        Game::Render();
    }
}

void Restart(RunningGame& game, int times) {
    for (int i = 0; i < times; ++i) {
        Game::RestartLevel();
        game.Run(1);
    }
}

// Nothing is drawn here, as the GL driver's own pools would blur the figure. The lists own the level's GL buffers.
TEST_F(Pools, RestartsLeaveMemoryAndTriangleListsWhereTheyWere) {
    // Sounds are decoded on a thread of their own, whenever it gets to them.
    Audio::muteSFX = Audio::muteMusic = true;
    Audio::StopAllMusic();
    ASSERT_TRUE(game.Play("level 2"));
    // The first restarts let pools and caches reach their full size, which would otherwise look
    // like a leak.
    Restart(game, 10);
    const size_t lists = s3d::triangleLists.size();
    // The bytes that the C library's allocator has handed out and not got back, over the whole
    // process.
    const size_t bytes = mallinfo2().uordblks;

    Restart(game, 200);

    // Equal counts of 0 would pass the next check without showing anything.
    EXPECT_GT(lists, 0u);
    EXPECT_EQ(s3d::triangleLists.size(), lists);
    EXPECT_EQ(Count(GameObjects::objs), Defs::maxGameObjects);
    // Spread over 200 restarts this allows 100 bytes for each, so even one small object lost per
    // restart would soon show.
    EXPECT_LT(mallinfo2().uordblks, bytes + 20000);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// The names that the driver holds as buffers. A level's lists and the batches get theirs at their first draw.
int LiveGlBuffers() {
    GLuint probe = 0;
    // A fresh name hints at how far the driver has counted. It is given back at once and not
    // counted as live.
    glGenBuffers(1, &probe);
    glDeleteBuffers(1, &probe);
    int live = 0;
    // Looks a good way past the hint, as names need not be handed out in order. Name 0 is skipped
    // because it is no buffer.
    for (GLuint name = 1; name < probe + 4096; ++name) live += glIsBuffer(name) == GL_TRUE;
    return live;
}

TEST_F(Picture, RestartsThatAreDrawnLeaveTheGlBuffersWhereTheyWere) {
    Audio::muteSFX = Audio::muteMusic = true;
    ASSERT_TRUE(game.Play("level 2\nrun 2"));
    // Warms up as above, here with drawing, so that buffers which are kept for good exist before
    // the count.
    Restart(game, 5);
    const int buffers = LiveGlBuffers();
    Restart(game, 200);
    EXPECT_GT(buffers, 2);
    EXPECT_EQ(LiveGlBuffers(), buffers);
}

}  // namespace
}  // namespace quendral
