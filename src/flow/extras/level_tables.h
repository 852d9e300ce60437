#pragma once

#include <vector>

namespace quendral {

// Facts about levels for a map screen, which this game does not have. Levels are counted from 0.
class LevelTables {
public:
    // What a win in the level opens. A level outside the campaign opens nothing.
    static std::vector<int> GetUnlockedLevels(int level);
    // The frames of the help screen that introduce the level.
    static std::vector<int> GetHelpScreenPages(int level);

    // Between a level's place in the file and its place in the order of play, which are the same.
    static int ToOrderedIndex(int level) { return level; }
    static int FromOrderedIndex(int place) { return place; }
};

}  // namespace quendral
