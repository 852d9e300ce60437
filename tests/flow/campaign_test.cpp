// The shipped campaign as a player meets it: every level reached from the map, won by its route, and timed fairly.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// How far from a fill's outline a prop that shows its face may stand, which is about the largest such prop's reach.
constexpr double showingPropReach = 20;

// The distance from a point to the nearest edge of a closed outline.
double DistanceToOutline(Point point, const std::vector<Point>& outline) {
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i];
        const Point edge = outline[(i + 1) % outline.size()] - a;
        const double lengthSquared = edge.x * edge.x + edge.y * edge.y;
        const Point offset = point - a;
        const double along =
            lengthSquared > 0 ? std::clamp((offset.x * edge.x + offset.y * edge.y) / lengthSquared, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, (offset - edge * along).Length());
    }
    return nearest;
}

// Whether a point lies inside a closed outline, by the number of its edges that a ray to the right crosses.
bool IsInside(Point point, const std::vector<Point>& outline) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point a = outline[i];
        const Point b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// The fill that a prop's id says it shows: "show_fill_tent_and_wood_2" shows "fill_tent_and_wood"; "" for any other id.
std::string FillShownBy(const std::string& id) {
    constexpr std::string_view prefix = "show_";
    const size_t number = id.find_last_not_of("0123456789");
    if (!id.starts_with(prefix) || number == std::string::npos || number + 1 == id.size() || id[number] != '_')
        return {};
    return id.substr(prefix.size(), number - prefix.size());
}

// An invisible wall fills a pocket beside props, so its id names them: whoever moves one of them then sees that the
// wall must follow. The props that stand at a fill's face so that a car meets something it can see name the fill in
// turn, and must stand by it. Objects and lines share one set of ids, which links, needs and paths look up.
TEST(Campaign, EveryInvisibleWallSaysWhatItFillsAndNoIdIsShared) {
    RunningGame game;
    for (const auto& level : Levels::list) {
        SCOPED_TRACE(fmt::format("level {}", level->id));
        std::set<std::string> ids;
        const auto unique = [&ids](const std::string& id) { return id.empty() || ids.insert(id).second; };
        for (const auto& object : level->instances) {
            EXPECT_TRUE(unique(object->id)) << "a second item has id " << object->id;
        }
        std::map<std::string, std::vector<Point>> fills;
        for (const auto& line : level->lines) {
            EXPECT_TRUE(unique(line->id)) << "a second item has id " << line->id;
            if (line->objParameters->GetValueString("line_material") == "poly_invisible_wall") {
                EXPECT_TRUE(line->id.starts_with("fill_"))
                    << "an invisible wall round " << line->CalculateCentre().x << " " << line->CalculateCentre().y
                    << " has id '" << line->id << "'";
                fills[line->id] = line->GetContour();
            }
        }
        for (const auto& object : level->instances) {
            if (!object->id.starts_with("show_")) continue;
            const auto fill = fills.find(FillShownBy(object->id));
            if (fill == fills.end()) {
                ADD_FAILURE() << object->id << " names no fill of the level";
                continue;
            }
            const Point place{object->x, object->y};
            EXPECT_TRUE(IsInside(place, fill->second) || DistanceToOutline(place, fill->second) <= showingPropReach)
                << object->id << " at " << place.x << " " << place.y << " stands away from its fill";
        }
    }
}

}  // namespace
}  // namespace quendral
