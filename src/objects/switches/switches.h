// Switches, and what their targets need to obey them.
#pragma once

#include <string>
#include <vector>

namespace quendral {

class GameObj;

struct SwitchFields {
    std::string switchName;  // id of the switch that this object obeys through Game::DoGameObjSwitch
    std::string switchType;  // "once", "timed", "2way" or "timer"
    int switch_timer = 0;    // updates that a timed run lasts
    std::vector<GameObj*> switchContactList;
    int pathSwitchTimer = 0;
    int pathSwitchControlMode = 0;
    bool pathSwitchDoneOnce = false;
};

}  // namespace quendral
