// The real game on an empty field, for tests that place their own objects. The scout is driven and stands at the
// origin, facing up; the radar truck is at (200, 0) and the heavy at (400, 0).
#pragma once

#include <gtest/gtest.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "objects/core/game_objects.h"
#include "platform/core/log.h"
#include "support/running_game.h"
#include "world/definitions/phys_obj.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {

class TopDownTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    void Restart() { ASSERT_TRUE(game.Play("hold\nlevel 1")); }

    static GameObj& Car(int type) { return *GameVars::voskelGOs.at(type); }

    // As the level loader does: with the definition's defaults under the given parameters.
    static GameObj& Place(std::string_view definition, Point at, const std::string& params = "", double degrees = 0) {
        const std::string all = Game::objectDefs.FindByName(definition)->GetInstanceParamsAsString() + "," + params;
        return *PhysicsBase::AddPhysObjAt(definition, at.x, at.y, degrees, 1, "", all);
    }

    // Goes into the level's data, so it is still there after a restart.
    static void AddPath(const std::string& id, std::vector<Point> points) {
        EdLine& line = *Levels::GetCurrent()->lines.emplace_back(std::make_shared<EdLine>());
        line.objParameters->AddOrSet("line_material", "poly_path");
        line.id = id;
        line.points = std::move(points);
    }

    // Objects made from it keep a record to point at.
    static void RemoveDefinition(std::string_view name) {
        if (PhysObj* definition = Game::objectDefs.FindByName(name)) definition->name = "removed";
    }

    static void Teleport(GameObj& object, Point at) {
        object.MoveTo(at);
        object.GetBody().SetPosition(at);
    }

    // The number of updates that it took, or -1.
    int RunUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int update = 1; update <= limit; ++update) {
            game.Run(1);
            if (done()) return update;
        }
        return -1;
    }

    RunningGame game{{"--data", "tests/fixtures/proving_ground"}};
};

}  // namespace quendral
