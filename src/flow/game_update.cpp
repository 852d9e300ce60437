// One update of the game, step by step.

#include "editor/shell/phys_editor.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/hud_controller.h"
#include "flow/missions.h"
#include "flow/pause_menu.h"
#include "flow/stats.h"
#include "frame/engine_debug.h"
#include "frame/input/key_reader.h"
#include "frame/vars.h"
#include "objects/core/game_objects.h"
#include "objects/core/render_grid.h"
#include "objects/particles/particles.h"
#include "sideview/bike_defs.h"
#include "sideview/bike_editor.h"
#include "sideview/walkthrough/walkthrough.h"
#include "ui/core/ui.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// How long a level that is won or lost stays on show.
constexpr int endPhaseUpdates = 60;
constexpr int numDebugBits = 4;

bool DeveloperPressed(int key) {
    return Game::usedebug && KeyReader::Pressed(key);
}

bool IsPlaying() {
    return Game::levelState == Game::levelState_Play;
}

bool IsComplete() {
    return Game::levelState == Game::levelState_Complete;
}

bool IsWorldMoving() {
    return IsPlaying() || IsComplete() || Game::levelState == Game::levelState_LevelStart ||
           Game::levelState == Game::levelState_BonusSectionStart || Game::levelState == Game::levelState_BonusSection;
}

void UpdateUnderScreen() {
    if (Game::levelState == Game::levelState_Editor) return PhysEditor::UpdateEditor();
    if (DeveloperPressed(KeyReader::KEY_SPACE)) return PhysEditor::OpenOverScreen();
    if (DeveloperPressed(KeyReader::KEY_R) && UI::currentScreen) UI::currentScreen->Restart();
}

void ReadDeveloperLevelKeys() {
    for (int bit = 0; bit < numDebugBits; ++bit) {
        if (DeveloperPressed(KeyReader::KEY_1 + bit)) EngineDebug::debugMode ^= 1 << bit;
    }
    if (DeveloperPressed(KeyReader::KEY_6)) {
        BikeDefs::StepSelectedBike(1);
        Game::RestartLevel();
    }
    if (DeveloperPressed(KeyReader::KEY_7)) Game::RestartLevel();
    if (DeveloperPressed(KeyReader::KEY_8)) {
        Levels::DecrementLevel();
        Game::RestartLevel();
    }
    if (DeveloperPressed(KeyReader::KEY_9)) Game::NextLevel();
}

void SweepObjects() {
    // Twice, because a removal function can both remove further objects and fill the slots just freed.
    GameVars::ForgetRemovedObjects();
    GameObjects::KillObjects();
    GameVars::ForgetRemovedObjects();
}

void StepWorld() {
    Stats::Add("Total Time Played", 1);
    GameObjects::PreUpdateGOsBeforePhysics();
    PhysicsBase::TimeStep();
    GameObjects::UpdateGOsFromPhysics_Phys();
    RenderGrid::Update();
    GameObjects::ClearAddList();
    GameObjects::Update();
    SweepObjects();
    GameObjects::DoAddList();
    Particles::Update();
    Game::hudController.Update();
    if (!IsComplete()) GameVars::UpdateRaceTimer();
}

void AdvanceObjectives() {
    ++Game::levelTimer;
    ++GameVars::stopwatch;
    --GameVars::bombTimer;
    if (DeveloperPressed(KeyReader::KEY_F)) GameVars::nextBayToGet = GameVars::totalBays;
    GameVars::UpdateMissions();
}

// Any step may end or restart the level, so each looks at the state anew. Running out of time comes before the
// objectives, and so wins a tie.
void UpdateLevel() {
    if (IsPlaying()) {
        Missions::Update();
        ++Game::levelStateTimer;
    }
    if (IsPlaying() || Game::levelState == Game::levelState_BonusSection) {
        Walkthrough::PlaySample();
        Game::UpdateControl();
    }
    Walkthrough::RecordSample();
    GameVars::UpdateForFrame();
    if (IsWorldMoving()) StepWorld();
    GameVars::UpdateLevelIntro();
    GameVars::UpdatePlayerPosition();
    if (IsPlaying()) AdvanceObjectives();
    if (IsComplete() && ++Game::levelStateTimer > endPhaseUpdates) Game::InitLevelState(Game::levelState_EndScreen);
    // After the level's stop the camera must stay unzoomed, ready for the next.
    if (Game::gameState == Game::gameState_UI) return;
    Game::UpdateScroll();
    Walkthrough::EndFinishedPlayback();
}

void UpdateOnce() {
    if (Game::gameState == Game::gameState_UI) return UpdateUnderScreen();
    // Reserved for a car tuning overlay; without one, the key only holds the level for this update.
    if (Game::levelState != Game::levelState_Editor && DeveloperPressed(KeyReader::KEY_C)) return;
    if (Game::usedebug && Game::levelState != Game::levelState_Editor && BikeEditor::active)
        return BikeEditor::Update();
    if (Game::gameState == Game::gameState_Walkthrough) {
        Game::UpdateScroll_Walkthrough();
        GameObjects::UpdateWalkthroughObjects();
        return;
    }
    if (Game::pause) return;
    if (DeveloperPressed(KeyReader::KEY_V)) {
        Vars::ReloadXML();
        Vars::TraceAll();
    }
    if (PauseMenu::IsPaused()) return;
    if (Game::levelState == Game::levelState_EndScreen || Game::levelState == Game::levelState_Null) return;
    if (Game::levelState == Game::levelState_Editor) return PhysEditor::UpdateEditor();
    ReadDeveloperLevelKeys();
    UpdateLevel();
}

}  // namespace

void Game::UpdateGameplay() {
    if (usedebug) EngineDebug::StartTimers();
    const int updates = GameVars::doingFastForward ? GameVars::fastForward_numskips : 1;
    for (int i = 0; i < updates; ++i) UpdateOnce();
}

}  // namespace quendral
