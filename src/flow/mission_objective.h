#pragma once

#include <string>
#include <string_view>

namespace quendral {

// The names of the objective kinds.
struct MissionType {
    // These pass at once.
    static constexpr std::string_view FINISH = "finish";
    static constexpr std::string_view HEALTH = "health";
    static constexpr std::string_view JUMPS = "jumps";
    static constexpr std::string_view TIME = "time";

    // These never pass.
    static constexpr std::string_view SMASHES = "smashes";
    static constexpr std::string_view KILLS = "kills";
    static constexpr std::string_view TREASURE = "treasure";

    // These pass when their counter in GameVars reaches the target.
    static constexpr std::string_view PARK = "park";
    static constexpr std::string_view SCOREGOALS = "scoregoals";
    static constexpr std::string_view BURSTBEACHBALLS = "burstbeachball";
    static constexpr std::string_view SMASHCRATES = "smashcrates";
    static constexpr std::string_view HITCONES = "hitcones";
    static constexpr std::string_view SMASHMELONS = "smashmelons";
    static constexpr std::string_view GOLFBALLS = "golfballs";
    static constexpr std::string_view MOLEHUNT = "molehunt";
    static constexpr std::string_view RESCUE = "rescue";
    static constexpr std::string_view KILLZOMBIES = "killzombies";
    static constexpr std::string_view CAPTURETHEFLAG = "capturetheflag";

    // The frame of the kind's icon on the HUD; 0 for a kind that is not counted.
    static int GetIndex(std::string_view name);
};

struct MissionObjective {
    // As a target: every object of the kind that the level holds at the time of the test.
    static constexpr int all = -1;

    // The title that the HUD shows.
    std::string name;
    // One of MissionType's names.
    std::string type;
    // The target count.
    double value = all;
    bool isComplete = false;

    bool TestPass() const;
    // No kind can be failed: only the clock ends a level badly.
    bool TestFail() const { return false; }
    // "2/3", or the empty text for a kind that is not counted.
    std::string GetHudString() const;
};

}  // namespace quendral
