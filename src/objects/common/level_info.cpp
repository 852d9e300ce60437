// The level-info object: it carries the level's times, and turns the swap keys into a change of vehicle.

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "frame/utils.h"
#include "objects/common/level_times.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "world/definitions/phys_obj.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// The level's time in updates. A value that is no number, or out of range, gives way to the definition's default, and
// without a usable one to the reader's own default of one second.
int ReadTime(const LevelTimeRule& rule, const PhysObj* definition) {
    if (!Utils::GetParamExists(rule.name)) return ToInt(1.0 * Defs::fps);
    const std::string given = Utils::GetParam(rule.name);
    double seconds = TextToNumber(given);
    if (rule.Holds(seconds)) return ToInt(seconds * Defs::fps);
    const double fallback = definition ? TextToNumber(definition->GetInstanceParamDefault(rule.name)) : notANumber;
    seconds = rule.Holds(fallback) ? fallback : 1;
    Utils::traceerror(fmt::format("ERROR level {}: {} \"{}\" is no number of seconds {}; {} s are taken",
                                  Levels::currentIndex + 1, rule.name, given, rule.Range(), NumberToText(seconds)));
    return ToInt(seconds * Defs::fps);
}

}  // namespace

void GameObj::InitLevelInfo() {
    updateFunction = &GameObj::UpdateLevelInfo;
    visible = Game::usedebug;
    Utils::GetParams(initParams);
    GameVars::goldTime = ReadTime(goldTimeRule, physobj);
    GameVars::raceTimerMax = ReadTime(levelTimeRule, physobj);
    Game::currentBackground = ToInt(Utils::GetParamInt("level_background", 1) - 1.0);
    Game::InitBackground();
}

void GameObj::UpdateLevelInfo() {
    // With the developer setting on, the space bar belongs to the editor.
    if (KeyReader::Pressed(KeyReader::KEY_X) || (KeyReader::Pressed(KeyReader::KEY_SPACE) && !Game::usedebug)) {
        GameVars::Voskel_SwapToNextCar();
        return;
    }
    constexpr int slotKeys[] = {KeyReader::KEY_F1, KeyReader::KEY_F2, KeyReader::KEY_F3};
    for (int slot = 0; slot < Count(slotKeys); ++slot) {
        if (KeyReader::Pressed(slotKeys[slot])) GameVars::Voskel_SwapToCar(slot);
    }
}

void AddLevelInfoBehaviours(BehaviourTable& table) {
    table.Add("InitLevelInfo", &GameObj::InitLevelInfo);
}

}  // namespace quendral
