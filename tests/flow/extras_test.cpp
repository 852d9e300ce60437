// The helpers that the campaign never calls.

#include <gtest/gtest.h>

#include "flow/extras/keeper_action.h"
#include "flow/extras/level_tables.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/missions.h"
#include "objects/core/game_objects.h"
#include "objects/core/obj_3d.h"
#include "platform/display/graphics.h"
#include "render/gpu/s3d.h"
#include "support/running_game.h"
#include "ui/pages/uix.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

TEST(Extras, TheBallPathFallsAndSlows) {
    // These statics feed both predictions below, since the calls pass neither the speed nor the
    // mass, and they keep their values after the test.
    Game::ballpath_dx = 1200;
    Game::ballpath_mass = 2;
    Game::PredictBallPath({100, 0}, 3600, 0);
    // Index 0 is already one step along, so index 2 is three steps in: x gains 10 a step, 100 + 3
    // * 10, while the fall grows by 1 each step.
    EXPECT_NEAR(Game::positions[2].x, 130, 1e-9);
    EXPECT_NEAR(Game::positions[2].y, 1 + 2 + 3, 1e-9);

    // Half a second of this drag halves the speed.
    Game::PredictBallPath({}, 0, 0.75);
    // Without drag each step covers 10; the thirtieth covers 5.
    EXPECT_NEAR(Game::positions[29].x - Game::positions[28].x, 5, 1e-9);
}

TEST(Extras, TheBoxIsProjectedAboutTheCentreOfTheView) {
    Game::Init3DObjsOnce();
    Obj3D& box = *Game::GetObject3D(0);
    box.SetPos(400, 256, -140);
    box.Transform();
    // The corner lies 60 below the position on each axis: 400 - 60, 256 - 60, -140 - 60.
    EXPECT_EQ(box.screenVertices[0], Vector3D(340, 196, -200));
    Graphics surface;
    box.Render(surface);
    EXPECT_NEAR(surface.Bounds().width, 120, 2);
}

TEST(Extras, TablesEndOrStartOver) {
    Missions::InitOnce();
    EXPECT_EQ(LevelTables::GetUnlockedLevels(16), std::vector{17});
    // Level 17 ends the table: nothing follows it, and the result is empty rather than an error.
    EXPECT_TRUE(LevelTables::GetUnlockedLevels(17).empty());

    KeeperAction jump = KeeperAction::GetByName("jump1").value();
    const Point start = jump.Next();
    EXPECT_LT(jump.Next().y, start.y);
    // The path has two points, so the third call wraps round to the first.
    EXPECT_EQ(jump.Next(), start);
}

TEST(Extras, StaticsOfOneDepthOrPageMergeIntoOneListThatIsDrawn) {
    RunningGame game({"--data", "tests/fixtures/flow"});
    const auto trianglesAfter = [&](void (*merge)()) {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a lambda that
        // returns a value. Playing the level anew also keeps one merge from affecting the next.
        EXPECT_TRUE(game.Play("level 3\nrun 2"));
        for (int i = 0; i < 3; ++i) Game::AddGameObjectAt("scenery_bush", 400, 200, 0, 1, "", "game_layer=Hud");
        merge();
        game.Run(1);
        std::vector<int> triangles;
        for (const GameObj* drawn : GameObjects::zorderVect) {
            if (drawn->isStaticObject)
                triangles.push_back(s3d::GetTriangleList(drawn->s3dTriListIndex)->NumTriangles());
        }
        return triangles;
    };
    // The three bushes, two triangles each, share a depth and become one list of 6; the level's
    // own static keeps its 2. A bush left unmerged would add an entry.
    EXPECT_EQ(trianglesAfter(Game::MakeCombinedStaticsByZpos), (std::vector{2, 6}));
    EXPECT_EQ(trianglesAfter(Game::MakeCombinedStaticsByTexturePage), (std::vector{8}));
}

TEST(Extras, TrophiesThatAreNotHeldAreBlackedOutAndCounted) {
    UIX::InitParameters();
    UIX_Instance shelf;
    for (const char* name : {"trophy1", "trophy10", "numberText"}) {
        const auto child = std::make_shared<UIX_Instance>();
        child->SetInstanceName(name);
        shelf.AddChildInst(child);
    }
    GameVars::InitOnce();
    // Trophies are numbered from 0 here and from 1 in the clip names, so 9 is "trophy10".
    GameVars::SetHasTrophy(9);
    GameVars::UIX_InitTrophiesClip(&shelf);
    EXPECT_TRUE(shelf.Child("trophy1")->blackout && !shelf.Child("trophy10")->blackout);
    // The total is ten although the shelf holds only two trophy clips, so it is not a count of
    // children.
    EXPECT_EQ(shelf.Child("numberText")->GetText(), "1/10");
}

TEST(Extras, OrderedObjectsAppearOneIndexWithEachHit) {
    RunningGame game({"--data", "tests/fixtures/flow"});
    ASSERT_TRUE(game.Play("level 1"));
    std::vector<GameObj*> moles;
    for (const char* params : {"index=1", "index=1", "index=2", "index=3"}) {
        moles.push_back(PhysicsBase::AddPhysObjAt("object_mole", 500, 0, 0, 1, "", params));
    }
    const auto shown = [&] { return std::ranges::count_if(moles, &GameObj::visible); };
    EXPECT_EQ(shown(), 2);
    GameVars::ObjectOrder_ObjectHit(moles[0]);
    // One hit is enough to bring on index 2, even though the other mole of index 1 has not been
    // hit.
    EXPECT_TRUE(moles[2]->visible && !moles[3]->visible);
    GameVars::ObjectOrder_ObjectHit(moles[1]);
    // All four count, so moles that were hit stay visible.
    EXPECT_EQ(shown(), 4);
}

}  // namespace
}  // namespace quendral
