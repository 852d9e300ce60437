#include "support/game_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/modes/objects/edit_mode_adjust.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/edit_params.h"
#include "editor/widgets/editor_layers.h"
#include "flow/game.h"
#include "frame/engine_debug.h"
#include "frame/external_data.h"
#include "frame/sound/audio.h"
#include "objects/core/camera.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/display/art.h"
#include "platform/display/stage.h"
#include "platform/storage/package.h"
#include "services/edition/lic_def.h"
#include "sideview/bike_editor.h"
#include "ui/core/ui.h"

namespace quendral {
namespace {

// Each puts one static back to the value that it had when the program began.
std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

template <typename... T>
void Keep(T&... statics) {
    (Restorers().emplace_back([&value = statics, initial = statics] { value = initial; }), ...);
}

// For what cannot be copied, and is empty when the program begins.
template <typename... T>
void KeepEmpty(T&... statics) {
    (Restorers().emplace_back([&value = statics] { value = T{}; }), ...);
}

// The editor keeps its modes, panels and view from its first opening on.
void KeepEditorDefaults() {
    KeepEmpty(PhysEditor::modeObjects, PhysEditor::menuBar);
    Keep(PhysEditor::editMode, PhysEditor::oldEditMode, PhysEditor::currentModeObject, PhysEditor::editModeObj_Library,
         PhysEditor::editModeObj_Placement, PhysEditor::editModeObj_Adjust, PhysEditor::editModeObj_Markers,
         PhysEditor::editModeObj_Lines, PhysEditor::editModeObj_Map, PhysEditor::editModeObj_Joints,
         PhysEditor::editModeObj_ObjCol, PhysEditor::editModeObj_PickPieceForLink,
         PhysEditor::editModeObj_PickLineForLink, PhysEditor::editModeObj_Multi, PhysEditor::editModeObj_UI,
         PhysEditor::editModeObj_UILibrary, PhysEditor::editModeObj_LevelManager);
    Keep(PhysEditor::firstTime, PhysEditor::updateTimer, PhysEditor::isEntering, PhysEditor::editorMC,
         PhysEditor::infoMC, PhysEditor::cursorTF, PhysEditor::entryMC, PhysEditor::undoList,
         PhysEditor::currentPieceList, PhysEditor::guideLines, PhysEditor::currentLevel, PhysEditor::hoverLineIndex,
         PhysEditor::hoverPointIndex, PhysEditor::screenBD, PhysEditor::linesScreen, PhysEditor::screenGridMode_active,
         PhysEditor::renderLines);
    Keep(PhysEditor::scrollX, PhysEditor::scrollY, PhysEditor::zoom, PhysEditor::linZoom, PhysEditor::gridMode_active,
         PhysEditor::mx, PhysEditor::my, PhysEditor::sx, PhysEditor::sy, PhysEditor::mxs, PhysEditor::mys,
         PhysEditor::mxs_nogrid, PhysEditor::mys_nogrid);
    Keep(EditMode_Adjust::doRandomXflipsWhenPlacingRandom, EdConsole::lineList, EdConsole::fullText, EdConsole::showAll,
         EdConsole::mc, EditParams::objParameters, EditParams::parameterChangedCallback, EditParams::listBoxContainer,
         EditorLayers::layers, EdModalDialog::mc, EdModalDialog::box);
}

// What the command line, the tests and the play itself change, and start-up does not set again.
void KeepDefaults() {
    Keep(Game::usedebug, Game::debugPrint, Game::debugPrintError, Game::unlockEverything, Game::loadTextureFiles,
         Game::saveTextureFiles, Game::load_vars_data, Game::use_localisation, Game::using30fps, Game::doWalkthrough,
         Game::recordWalkthrough, Game::playbackWalkthrough, Game::record_player, Game::useLocalRuns, Game::usingTilt,
         Game::usingTiltAccelerometer, Game::is_11_3);
    Keep(EngineDebug::useTimers, EngineDebug::debugMode, ExternalData::copyOutputToClipboard);
    Keep(LicDef::licensor, LicDef::localTest, LicDef::testCorvessa);
    Keep(Audio::muteSFX, Audio::muteMusic, Audio::playingLocalFile);
    Keep(Game::camera, Camera::shakeCamToX, Camera::shakeCamToY, Camera::shakeCamX, Camera::shakeCamY,
         Camera::shakeCamDX, Camera::shakeCamDY, Camera::shakeCamTimer, Camera::shakeCamTimerMax);
    Keep(BikeEditor::hudMC, BikeEditor::active, BikeEditor::wheelIndex, BikeEditor::currentStat);
    KeepEditorDefaults();
}

// The stage that tests without a game draw on, or the display tree that the last game left.
void FreshStage() {
    static const int width = Stage::Get().StageWidth();
    static const int height = Stage::Get().StageHeight();
    Stage::Reset(width, height);
}

// The values are taken before the first test, and put back before each one: before its fixture, which may set
// some of them before it starts the game.
class FreshStart : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest&) override {
        KeepDefaults();
        FreshStage();
    }
    void OnTestStart(const testing::TestInfo&) override { ResetGameState(); }
};

[[maybe_unused]] const bool listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

}  // namespace

void ResetGameState() {
    for (const auto& restore : Restorers()) restore();
    Log::Reset();
    Package::Reset();
    Art::Reset();
    Device::Reset();
    UI::InitOnce();
    FreshStage();
}

}  // namespace quendral
