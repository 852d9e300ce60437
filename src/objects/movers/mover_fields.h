// The fields of things that move or animate by themselves.
#pragma once

#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

struct PathMoverFields {
    int lineIndex = -1;        // among the current level's lines
    double lineLinearPos = 0;  // from 0 at the first point to 1
    double lineSpeed = 0;      // its change in one update
    bool lineLoop = false;
    bool lineSpline = false;
    bool lineResetAtEnd = false;
    bool lineRotateToPath = false;
    int pathControlMode = 0;
    Point pathPos;  // where the body was last sent
    std::string pathEaseName;
    double pathEaseValue = 1;
    std::string path_startmode;
    std::string path_endmode;
    std::string path_switchmode;
    std::string path_pointtoobjectName;
};

struct AnimatorFields {
    int numAnims = 0;
    int currentAnim = 0;
};

struct SpawnerFields {
    int spawner_initialdelay = 0;  // updates
    int spawner_frequency = 0;
    int spawner_total = 0;  // 0 for no limit
    int spawner_spawncount = 0;
    std::vector<std::string> spawner_spawnobjectList;
};

}  // namespace quendral
