// Starting and stopping a level, and the states that it passes through in between.

#include <fmt/format.h>

#include "editor/shell/phys_editor.h"
#include "flow/achievements/achievements.h"
#include "flow/extras/hint_popups.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/hud_controller.h"
#include "flow/missions.h"
#include "flow/pause_menu.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"
#include "frame/input/multi_touch_handler.h"
#include "frame/sound/audio.h"
#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/camera.h"
#include "objects/core/game_objects.h"
#include "objects/core/render_grid.h"
#include "objects/lines/grass.h"
#include "objects/particles/particles.h"
#include "platform/display/stage.h"
#include "render/gpu/s3d.h"
#include "render/level_dobj_cache.h"
#include "sideview/walkthrough/walkthrough.h"
#include "ui/core/ui.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr Rect wholeWorld{-100000, -100000, 200000, 200000};
constexpr double defaultIntroSeconds = 0.3;
constexpr int bombTimerAtStart = 600;
constexpr int numGrassVariants = 4;
constexpr int numDirtVariants = 3;

constexpr int bonusSectionUpdates = 600;
constexpr int playerDeadUpdates = 90;

// What a frame draws besides the level's polygons and objects: the HUD, its text and the pieces that objects make.
constexpr size_t otherDraws = 128;
constexpr size_t otherQuads = 1024;
constexpr size_t quadsAnObject = 2;  // with its shadow

void OnMouseMove(const InputEvent& event) {
    if (!GameVars::footballGO) return;
    Game::mousePos = {ScreenSize::GetScaledMousePosX(event.x), ScreenSize::GetScaledMousePosY(event.y)};
}

void OnMouseDown(const InputEvent&) {
    Game::mouseDown = true;
}

void OnMouseUp(const InputEvent&) {
    if (Game::mouseDown) Game::mouseReleased = true;
    Game::mouseDown = false;
}

// Nothing that was pressed before the level counts in it.
void StartInput() {
    MultiTouchHandler::Init();
    KeyReader::InitOnce();
    MouseControl::Reset();
    MouseControl::active = true;
    Utils::print("MouseControl activated");

    Stage& stage = Stage::Get();
    stage.mouseMove.Add(OnMouseMove);
    stage.mouseDown.Add(OnMouseDown);
    stage.mouseUp.Add(OnMouseUp);
    Game::mouseDown = false;
    Game::mouseReleased = false;
}

// Drops all that the last level left. No removal function runs: the old bodies go with their space.
void ClearWorld() {
    LevelDobjCache::InitForLevel();
    s3d::ReleaseTriangleLists();
    Grass::InitForLevel();
    Particles::Reset();
    PhysicsBase::Init();
    PhysicsBase::SetGravity(Vars::GetVarAsNumber("gravity"));
    Game::boundingRectangle = wholeWorld;
    Game::camera.ResetBounds();
    GameVars::InitForLevel();
    GameObjects::ClearAll();
}

// A polygon draws its fill and its edge. Room for the largest frame that the level can be expected to draw spares its
// frames of play from allocating.
void ReserveDrawList(const Level* level) {
    if (level == nullptr) return;
    const size_t quads = quadsAnObject * level->instances.size() + Defs::maxParticles + otherQuads;
    Gpu::ReserveFrames(2 * level->lines.size() + otherDraws, 4 * quads, 6 * quads);
}

void StartClocks() {
    Game::pause = false;
    // The last level's result is read only at its own end, and must not stand for this one.
    Game::levelSuccessFlag = false;
    Game::levelTimer = 0;
    Game::levelScore = 0;
    GameVars::raceTimer = 0;
    GameVars::stopwatch = 0;
    GameVars::bombTimer = bombTimerAtStart;
    GameVars::brakeLevel = 1;
    GameVars::StartLevelIntro(defaultIntroSeconds);
}

void MarkAsPlayed(Level* level) {
    GameVars::firstTime = false;
    if (!level) return;
    level->beenPlayed = true;
    level->newlyAvailable = false;
}

}  // namespace

void Game::StartLevel(bool walkthrough) {
    doingWalkthrough = walkthrough;
    gameState = gameState_Play;
    s3d::SetVisible(true);
    StartInput();
    MarkAsPlayed(Levels::GetCurrent());
    for (Level* level : {Levels::GetCurrentBackgroundLevel(), Levels::GetCurrent()}) {
        if (level != nullptr) Levels::SetAsideBeyondBudget(*level);
    }
    ClearWorld();
    ReserveDrawList(Levels::GetCurrent());
    if (const Level* level = Levels::GetCurrent()) PhysicsBase::ReserveRecordsFor(*level);
    // A page that the menus began to upload would otherwise arrive in a frame of play, and on a software renderer
    // handing a large page to the GPU takes longer than a frame.
    s3d::FinishTextureUploads();
    InitLevelState(levelState_LevelStart);
    StartClocks();
    InitBallPath();

    PhysicsBase::InitNonStaticLines(Levels::GetCurrent());
    InitLevelPlayFromEditorObjects_NoMissionObjects();
    PhysicsBase::InitJoints();

    hudController.InitForLevel();
    Audio::PlayMusic("music_ingame1");
    GameVars::StartVoskelSounds();
    InitScrollForLevel();
    InitBackground();
    Achievements::ResetForLevel();
    HintPopups::InitForLevel();
    RenderGrid::InitForLevel();

    GameVars::grassFrame = Levels::currentIndex % numGrassVariants;
    GameVars::dirtFrame = Levels::currentIndex % numDirtVariants;
    Walkthrough::InitForLevel();
    GameVars::InitForLevel_PostObjects();
    Missions::InitForLevel();

    // Such a level still runs, until its time is out.
    if (!GameVars::playerGO) {
        Utils::traceerror(fmt::format("ERROR: level {} has no player vehicle", Levels::currentIndex + 1));
    }
}

void Game::StopLevel() {
    // The page can have opened in the very update in which the level runs out or restarts.
    PauseMenu::Unpause();
    camera.z = 0;
    MouseControl::active = false;
    Utils::print("MouseControl deactivated");
    hudController.ExitForLevel();
    MultiTouchHandler::Exit();
    HintPopups::ExitForLevel();
    LevelDobjCache::ExitForLevel();
    Audio::StopAllSFX();
    gameState = gameState_UI;
    s3d::SetVisible(false);
}

void Game::InitLevelState(int state) {
    levelState = state;
    levelStateTimer = 0;
    switch (state) {
        case levelState_LevelStart:
            InitLevelState(levelState_Play);
            break;
        case levelState_Complete:
            Walkthrough::StoreRecording();
            DoEndLevelStuff();
            break;
        case levelState_EndScreen:
            InitLevelState(levelState_Null);
            UI::StartTransitionImmediate("levelcomplete");
            break;
        case levelState_Editor:
            PhysEditor::InitEditor(camera.x, camera.y);
            break;
        case levelState_BonusSection:
            levelTimer = bonusSectionUpdates;
            break;
        case levelState_PlayerDead:
            levelTimer = playerDeadUpdates;
            break;
        default:
            break;
    }
}

void Game::RestartLevel() {
    UI::StartTransition("gamescreen");
}

void Game::NextLevel() {
    Audio::StopAllSFX();
    Levels::IncrementLevel();
    RestartLevel();
}

}  // namespace quendral
