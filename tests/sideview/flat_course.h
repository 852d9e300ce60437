/*
 * Gives each side-view test its own game, with level 1 already played for 60 updates when the test
 * body starts. Tests drive it with script text, then read the vehicle, the objects they placed and
 * the export folder. Game state is static, so the helpers reach it without a handle.
 */
#pragma once

#include <gmock/gmock.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "objects/core/game_objects.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "support/fixtures.h"
#include "support/running_game.h"
#include "world/definitions/phys_objs.h"
#include "world/physics/physics_base.h"

namespace quendral {

// The running game, with the side-view vehicle at rest on flat ground and its run being recorded.
class FlatCourse : public testing::Test {
protected:
    explicit FlatCourse(bool draw = false)
        : game({"--data", "tests/fixtures/sideview", "--set", "usingTilt=false", "--set", "record_player=true",
                "--export", exports.Path()},
               draw) {}

    void SetUp() override { ASSERT_TRUE(game.Play("level 1\nrun 60")); }

    // Usable only while a vehicle exists: playerGO is null after a level that could not build one.
    static GameObj& Vehicle() { return *GameVars::playerGO; }
    static Point Velocity() { return Vehicle().GetBodyLinearVelocity(0); }

    static GameObj& Place(std::string_view definition, Point at) {
        return *PhysicsBase::AddPhysObjAt(definition, at.x, at.y, 0, 1, "", "fixed=true");
    }

    static int CountOf(std::string_view definition) {
        int count = 0;
        GameObjects::ForEachActive(
            [&](const GameObj& object) { count += object.physobj && object.physobj->name == definition; });
        return count;
    }

    // Must be declared before game, whose constructor arguments use its path.
    TempDir exports;
    RunningGame game;
};

}  // namespace quendral
