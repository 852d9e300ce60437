#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "objects/core/game_objects.h"
#include "support/running_game.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {

// The running game in a level that holds little but a car at the origin.
class Yard : public testing::Test {
protected:
    explicit Yard(bool draw = false) : game({"--data", "tests/fixtures/yard"}, draw) {}

    void SetUp() override { ASSERT_TRUE(game.Play("level 1\nrun 1")); }

    // An object without bodies or graphic.
    static GameObj& Add(std::string_view init = "", std::string_view params = "") {
        GameObj& object = *GameObjects::AddObj(0, 0, 0);
        object.initParams = params;
        EXPECT_TRUE(object.CallInitFunction(init));
        return object;
    }

    static GameObj& Named(std::string_view name) {
        GameObj& object = Add();
        object.name = object.collisionType = name;
        return object;
    }

    static GameObj& Place(std::string_view definition, Point at, std::string_view id = "") {
        return *PhysicsBase::AddPhysObjAt(definition, at.x, at.y, 0, 1, "", "", id);
    }

    // Goes into the level's data, so it is there after a restart.
    static EdLine& AddLine(std::string_view material, const Rect& area) {
        EdLine& line = *Levels::GetCurrent()->lines.emplace_back(std::make_shared<EdLine>());
        line.objParameters->AddOrSet("line_material", std::string(material));
        line.objParameters->AddOrSet("game_layer", "FloorPoly_layer1");
        line.points = {
            {area.x, area.y}, {area.Right(), area.y}, {area.Right(), area.Bottom()}, {area.x, area.Bottom()}};
        return line;
    }

    // The update pass and the sweep, without physics.
    static void Update(int times = 1) {
        for (int i = 0; i < times; ++i) {
            GameObjects::Update();
            GameObjects::KillObjects();
        }
    }

    // Updates this object alone.
    static int UpdatesUntilRemoved(GameObj& object) {
        int updates = 0;
        for (; !object.killed && updates < 5000; ++updates) object.Update();
        return updates;
    }

    RunningGame game;
};

}  // namespace quendral
