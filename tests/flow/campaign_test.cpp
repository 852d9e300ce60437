// The shipped campaign as a player meets it: every level reached from the map, won by its route, and timed fairly.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "support/running_game.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr int levelCount = 18;
constexpr int updatesPerSecond = 60;

// The sanitizer build is too slow to wait out eighteen limits, so there the clock skips to a level's last seconds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool waitOutTheClock = false;
#else
constexpr bool waitOutTheClock = true;
#endif

// The winning route of a level, less the line that starts the level, so that the caller chooses how to enter it.
std::string RouteWithoutStart(int level) {
    std::ifstream file(fmt::format("tests/play/levels/{:02}.play", level));
    if (!file) throw std::runtime_error(fmt::format("level {} has no route", level));
    std::ostringstream route;
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("level ")) route << line << '\n';
    }
    return route.str();
}

// People drive worse than the route: the gold time gives them a little room, the limit a lot.
void ExpectFairTimes(int level, int routeTime) {
    SCOPED_TRACE(fmt::format("level {}, route {:.1f} s", level, routeTime / double(updatesPerSecond)));
    EXPECT_GE(GameVars::goldTime, routeTime * 1.15);
    EXPECT_LE(GameVars::goldTime, routeTime * 1.5);
    EXPECT_GE(GameVars::raceTimerMax, 2 * routeTime + 20 * updatesPerSecond);
}

TEST(Campaign, ANewSaveIsWonLevelByLevelFromTheMap) {
    RunningGame game;
    ASSERT_TRUE(game.Play("tap buttonPlay"));
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        ASSERT_TRUE(
            game.Play(fmt::format("expect screen == levelselect\nexpect node.icon{}.pressable == true", level)));
        if (level < levelCount) {
            const std::string next = fmt::format("icon{}", level + 1);
            ASSERT_TRUE(game.Play(fmt::format("expect node.{}.lock.visible == true", next)));
            EXPECT_FALSE(game.Play("tap " + next)) << "a locked level took the click";
            ASSERT_TRUE(game.Play("expect screen == levelselect"));
        }
        ASSERT_TRUE(game.Play(fmt::format("tap icon{}\nexpect level == {}", level, level)));
        ASSERT_TRUE(game.Play(RouteWithoutStart(level)));
        ExpectFairTimes(level, GameVars::raceTimer);
        EXPECT_TRUE(game.Play("expect sceneryMadeInView == 0")) << "scenery came into being where it could be seen";
        ASSERT_TRUE(game.Play("run 60\ntap btn_levels"));
    }
    EXPECT_TRUE(game.Play("expect totalScore == 18000\nexpect errors == 0"));
}

TEST(Campaign, ALevelLeftAloneHurtsNobodyAndRunsOutOfTime) {
    RunningGame game;
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        ASSERT_TRUE(game.Play(fmt::format("level {}\nrun {}\nexpect secondsLost == 0\nexpect levelState == 1", level,
                                          3 * updatesPerSecond)));
        if (!waitOutTheClock) {
            GameVars::raceTimer = std::max(GameVars::raceTimer, GameVars::raceTimerMax - 2 * updatesPerSecond);
        }
        game.Run(GameVars::raceTimerMax - GameVars::raceTimer + 1);
        EXPECT_FALSE(Game::levelSuccessFlag);
        EXPECT_EQ(Game::levelFailReasonText, "Time out");
    }
    EXPECT_TRUE(game.Play("expect errors == 0"));
}

// The level manager lists the levels by their display names, and the editor writes those back into the file.
TEST(Campaign, EveryLevelShowsItsOwnName) {
    RunningGame game;
    ASSERT_EQ(Levels::list.size(), size_t{levelCount});
    std::set<std::string> names;
    for (const auto& level : Levels::list) {
        SCOPED_TRACE(fmt::format("level {}", level->id));
        EXPECT_EQ(level->displayName, level->name);
        EXPECT_NE(level->name, "undefined");
        EXPECT_TRUE(names.insert(level->displayName).second) << "a second level is called " << level->displayName;
    }
}

// An invisible wall fills a pocket beside props, so its id names them: whoever moves one of them then sees that the
// wall must follow. Objects and lines share one set of ids, which links, needs and paths look up.
TEST(Campaign, EveryInvisibleWallSaysWhatItFillsAndNoIdIsShared) {
    RunningGame game;
    for (const auto& level : Levels::list) {
        SCOPED_TRACE(fmt::format("level {}", level->id));
        std::set<std::string> ids;
        const auto unique = [&ids](const std::string& id) { return id.empty() || ids.insert(id).second; };
        for (const auto& object : level->instances) {
            EXPECT_TRUE(unique(object->id)) << "a second item has id " << object->id;
        }
        for (const auto& line : level->lines) {
            EXPECT_TRUE(unique(line->id)) << "a second item has id " << line->id;
            if (line->objParameters->GetValueString("line_material") == "poly_invisible_wall") {
                EXPECT_TRUE(line->id.starts_with("fill_"))
                    << "an invisible wall round " << line->CalculateCentre().x << " " << line->CalculateCentre().y
                    << " has id '" << line->id << "'";
            }
        }
    }
}

}  // namespace
}  // namespace quendral
