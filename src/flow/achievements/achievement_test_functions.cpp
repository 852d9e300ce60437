/*
 * Runs the tests and rewards that achievements name as text, by comparing the name with the known
 * ones. Arguments come from the parameter table in Utils, which the caller has to fill just before
 * the call. Facts about the level are looked up by name in the fields, while cash, stats and level
 * progress come from elsewhere. A name that fits nothing fails its test or pays nothing, and is
 * logged.
 */
#include "flow/achievements/achievement_test_functions.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game_vars.h"
#include "flow/stats.h"
#include "frame/utils.h"
#include "platform/core/log.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// High enough that a test for at most some time or place fails until a real result is stored: with
// a value of 3, 9999999 <= 3 is false.
constexpr int unfinishedRace = 9999999;
constexpr int cashReward = 100;

// Names that a file may use, for things that this game does not measure.
constexpr std::string_view alwaysTrue[] = {"AchTest_NotUsingSpecialCar", "AchTest_LevelUnlocked",
                                           "AchTest_FinishedNotLastPlace", "AchTest_DontHitSides"};
// These are known names, so they fail without a log entry. An achievement that lists one can't be
// earned, as all of its tests have to pass.
constexpr std::string_view alwaysFalse[] = {"AchTest_Speed",
                                            "AchTest_Place",
                                            "AchTest_UsingSpecialCar",
                                            "AchTest_FullyUpgrade",
                                            "AchTest_PurchaseAllCars",
                                            "AchTest_WetWeather",
                                            "AchTest_DryWeather",
                                            "AchTest_LevelTime",
                                            "AchTest_WinAllLevels",
                                            "AchTest_CompleteAllLevels",
                                            "AchTest_AllGreenLights",
                                            "AchTest_LevelComplete",
                                            "AchTest_CompleteAllEvents",
                                            "AchTest_Cones",
                                            "AchTest_Nitros",
                                            "AchTest_CashPickup",
                                            "AchTest_FinishPlace",
                                            "AchTest_FinishTime",
                                            "AchTest_Falls"};
// Rewards that do nothing but still count as known, so they aren't logged.
constexpr std::string_view emptyRewards[] = {"", "AchPass_Null", "AchPass_UnlockLevel", "AchPass_UnlockCar"};

bool IsAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Gives nothing for an unknown name, so the caller chooses what that means. Value has to be
// spelled out in the call, as it can't be deduced from nested braces.
template <typename Value>
std::optional<Value> Lookup(std::initializer_list<std::pair<std::string_view, Value>> fields, std::string_view name) {
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name) return value;
    }
    return std::nullopt;
}

}  // namespace

void AchievementTestFunctions::ResetForLevel() {
    *this = {};
    // Has to follow the reset above, which restores the defaults from the class and would
    // overwrite these two.
    race_time = unfinishedRace;
    race_place = unfinishedRace;
}

bool AchievementTestFunctions::RunTest(std::string_view name) const {
    const int value = Utils::GetParamInt("value");
    if (name == "AchTest_Stat_GreaterOrEqual") return Stats::GetValueByName(Utils::GetParam("stat")) >= value;
    if (name == "AchTest_Stat_LessOrEqual") return Stats::GetValueByName(Utils::GetParam("stat")) <= value;
    // GetInt gives 0 for an unknown variable, so such a test compares 0 with the value.
    if (name == "AchTest_IntGreaterOrEqual") return GetInt(Utils::GetParam("variable")) >= value;
    if (name == "AchTest_IntLessOrEqual") return GetInt(Utils::GetParam("variable")) <= value;
    // An unknown flag comes back empty, and an empty optional equals neither true nor false, so it
    // fails this test and the next one alike.
    if (name == "AchTest_FlagSet") return GetFlag(Utils::GetParam("flag")) == true;
    if (name == "AchTest_FlagNotSet") return GetFlag(Utils::GetParam("flag")) == false;
    if (name == "AchTest_GetCash") return GameVars::cash >= Utils::GetParamInt("cash");
    if (name == "AchTest_PercentComplete") return 100 >= value;
    if (name == "AchTest_NitroOvertake") return numNitroOvertakes >= Utils::GetParamInt("number");
    if (name == "AchTest_FinishAll") return Levels::CountCompleteLevels() == Count(Levels::list);
    if (IsAmong(alwaysTrue, name)) return true;
    if (!IsAmong(alwaysFalse, name)) Log::ErrorOnce(fmt::format("unknown achievement test: {}", name));
    return false;
}

void AchievementTestFunctions::RunReward(std::string_view name) {
    if (name == "AchPass_Cash") {
        // The sum is made in double, since an int sum past the limit would be undefined. Cash of
        // 250 becomes 350.
        GameVars::cash = ToInt(static_cast<double>(GameVars::cash) + cashReward);
    } else if (!IsAmong(emptyRewards, name)) {
        Log::ErrorOnce(fmt::format("unknown achievement reward: {}", name));
    }
}

int AchievementTestFunctions::GetInt(std::string_view field) const {
    return Lookup<int>({{"num_hits", num_hits},
                        {"race_time", race_time},
                        {"race_place", race_place},
                        {"boost_times_used", boost_times_used},
                        {"num_crashes", num_crashes},
                        {"top_speed_int", top_speed_int},
                        {"numNitroOvertakes", numNitroOvertakes}},
                       field)
        .value_or(0);
}

// Stays an optional so that RunTest can tell an unknown flag from one that is false.
std::optional<bool> AchievementTestFunctions::GetFlag(std::string_view field) const {
    return Lookup<bool>({{"off_road_edge", off_road_edge},
                         {"at_full_boost", at_full_boost},
                         {"hit_another_car", hit_another_car},
                         {"used_brake", used_brake},
                         {"released_accelerator", released_accelerator},
                         {"caused_another_car_to_crash", caused_another_car_to_crash},
                         {"raining_when_crossed_line", raining_when_crossed_line},
                         {"crashed", crashed},
                         {"hit_cone", hit_cone}},
                        field);
}

}  // namespace quendral
