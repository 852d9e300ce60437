#pragma once

#include <optional>
#include <string_view>

namespace quendral {

// The tests and rewards that the achievements file can name, and the facts of the current level that tests can ask for.
// Both kinds of function take their arguments from the shared parameter table. An unknown name is logged.
class AchievementTestFunctions {
public:
    int num_hits = 0;
    int race_time = 999999;
    int race_place = 99999;
    int boost_times_used = 0;
    int num_crashes = 0;
    int top_speed_int = 0;
    int numNitroOvertakes = 0;
    bool off_road_edge = false;
    bool at_full_boost = false;
    bool hit_another_car = false;
    bool used_brake = false;
    bool released_accelerator = false;
    bool caused_another_car_to_crash = false;
    bool raining_when_crossed_line = false;
    bool crashed = false;
    bool hit_cone = false;

    void ResetForLevel();
    bool RunTest(std::string_view name) const;
    static void RunReward(std::string_view name);

private:
    // 0, and nothing, for a name that is no field.
    int GetInt(std::string_view field) const;
    std::optional<bool> GetFlag(std::string_view field) const;
};

}  // namespace quendral
