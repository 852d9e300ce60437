/*
 * Loads the static tables, definitions and levels before each test, and lets points be printed and
 * compared in assertions. gtest constructs a fresh fixture object per test, so the constructor
 * runs again ahead of every test body, while the data itself lives in statics that the tests read
 * and change directly.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "flow/game.h"
#include "frame/external_data.h"
#include "platform/core/log.h"
#include "platform/storage/package.h"
#include "support/fixtures.h"
#include "world/definitions/game_layers.h"
#include "world/definitions/phys_objs.h"
#include "world/definitions/poly_materials.h"
#include "world/level/levels.h"
#include "world/parameters/object_parameters.h"
#include "world/parameters/poly_defs.h"

namespace quendral {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

// The distance is a straight line and the bound is inclusive, so IsNear(0, 0, 5) accepts (3, 4).
MATCHER_P3(IsNear, x, y, tolerance, "") {
    return (arg - Point{static_cast<double>(x), static_cast<double>(y)}).Length() <= tolerance;
}

inline auto IsAt(double x, double y) {
    return IsNear(x, y, 1e-9);
}

// The world model alone, read from the shipped tables and the levels and definitions of tests/fixtures/world.
class LoadedWorld : public testing::Test {
protected:
    LoadedWorld() {
        Package::Mount("data", "tests/fixtures/world");
        ExternalData::Load({});
        Package::Reset();
        PolyMaterials::InitOnce();
        ObjectParameters::InitOnce();
        PolyDefs::InitOnce();
        GameLayers::InitOnce();
        Game::LoadPhysMaterials();
        Game::objectDefs.InitFromXml(ExternalData::xml.Root());
        Levels::LoadAll();
        // The index is static and some tests move it, so each test starts from the first level.
        Levels::currentIndex = 0;
        Log::Reset();
    }
};

}  // namespace quendral
