// The times that a level's LevelInfo object gives, and the seconds that play takes for them. Play replaces a time
// outside its range, and the editor refuses one, both by these rules.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "frame/defs.h"
#include "platform/core/numbers.h"

namespace quendral {

struct LevelTimeRule {
    std::string_view name;
    double shortest;  // seconds
    double longest;

    bool Holds(double seconds) const { return seconds >= shortest && seconds <= longest; }
    // Worded for a line of the log or the console.
    std::string Range() const { return fmt::format("from {:.3g} to {}", shortest, NumberToText(longest)); }
};

// Eleven days is longer than anyone plays a level, and its updates are far from what an int holds, so a time outside
// this is a slip such as a stray exponent.
inline constexpr double longestLevelTime = 1e6;

inline constexpr LevelTimeRule levelTimeRule{"level_time", 1, longestLevelTime};
// A gold time that rounds to no update at all could never be beaten.
inline constexpr LevelTimeRule goldTimeRule{"gold_time", 1 / Defs::fps, longestLevelTime};

// The rule of a parameter, or none for a name that is no level time.
inline const LevelTimeRule* LevelTimeRuleOf(std::string_view name) {
    for (const LevelTimeRule* rule : {&levelTimeRule, &goldTimeRule}) {
        if (rule->name == name) return rule;
    }
    return nullptr;
}

}  // namespace quendral
