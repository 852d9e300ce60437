// The level-info object: it carries the level's times, and turns the swap keys into a change of vehicle.

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"

namespace quendral {

void GameObj::InitLevelInfo() {
    updateFunction = &GameObj::UpdateLevelInfo;
    visible = Game::usedebug;
    Utils::GetParams(initParams);
    GameVars::goldTime = ToInt(Utils::GetParamNumber("gold_time", 1) * Defs::fps);
    GameVars::raceTimerMax = ToInt(Utils::GetParamNumber("level_time", 1) * Defs::fps);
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
