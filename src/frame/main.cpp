/*
 * Brings the program up in stages and then drives it once per display frame. Start shows the
 * intro, whose callback sets up the subsystems; loading the data then leads to the last stage,
 * which starts the game and registers MainLoop. Each turn of the loop updates, renders and
 * measures the frame rate, unless pauseMainLoop stops all three.
 */
#include "frame/main.h"

#include <utility>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/pause_menu.h"
#include "frame/defs.h"
#include "frame/engine_debug.h"
#include "frame/external_data.h"
#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "objects/core/game_objects.h"
#include "objects/particles/particles.h"
#include "platform/app/app.h"
#include "platform/display/stage.h"
#include "render/graphic_objects.h"
#include "render/pages/texture_pages.h"
#include "services/adverts/ad_mediator.h"
#include "services/edition/lic.h"
#include "services/mobile_specific.h"
#include "ui/core/ui.h"

namespace quendral {
namespace {

// Milliseconds.
constexpr double second = 1000;
constexpr double frameOfBackwardClock = 100;

// The key tables move on first, so that gameplay sees the presses meant for this update. A
// walkthrough skips gameplay but still opens and closes the frame.
void RunUpdate() {
    KeyReader::UpdateOncePerFrame();
    Audio::UpdateOncePerFrame();
    GameVars::InitForFrame();
    if (!Game::doWalkthrough) Game::UpdateGameplay();
    GameVars::ExitForFrame();
}

}  // namespace

// A new start of the app replaces the display tree, and this with it.
Main::~Main() {
    // Another Main may already be registered, and its pointer must survive.
    if (Game::main == this) Game::main = nullptr;
}

void Main::Start() {
    Lic::InitFromMain();
    Utils::GetRuntime11_3();
    Lic::ShowIntro([this] { SetEverythingUpOnce2(); });
}

void Main::SetEverythingUpOnce2() {
    MobileSpecific::Init();
    TexturePages::InitOnce();
    GraphicObjects::InitOnce();
    EngineDebug::InitOnce();
    KeyReader::InitOnce(Stage::Get());
    MouseControl::InitOnce(Stage::Get());
    Audio::InitOnce();
    PauseMenu::InitOnce();
    Particles::InitOnce(Defs::maxParticles);
    GameObjects::InitOnce(Defs::maxGameObjects);
    UI::InitOnce();
    AdMediator::InitOnce();
    // Load calls back before it returns, so every subsystem that the game's start needs has to be
    // set up above this line.
    ExternalData::Load([this] { SetEverythingUpOnce4(); });
}

void Main::SetEverythingUpOnce4() {
    ClearStage();
    Game::InitOnce(this);
    mainCounter = 0;
    AddFrameListener(this, [this] { MainLoop(); });
}

void Main::ClearStage() {
    while (NumChildren() > 0) RemoveChildAt(NumChildren() - 1);
}

void Main::DisplayStageNames() const {
    for (int i = NumChildren() - 1; i >= 0; --i) Utils::print(GetChildAt(i)->name);
}

void Main::MainLoop() {
    if (pauseMainLoop) return;
    ++mainCounter;
    RunUpdate();
    // A second full update keeps game speed: 30 frames with 2 updates each make the 60 a second of
    // Defs::fps.
    if (Game::using30fps) RunUpdate();
    Render();
    calcFrameTime();
}

void Main::Render() {
    x = y = 0;
    Game::Render();
}

void Main::calcFrameTime() {
    const double previous = std::exchange(currentTime, App::Milliseconds());
    // A long gap counts as one second at most, so a stall of 5000 ms adds 1000.
    secondCounter += currentTime < previous ? frameOfBackwardClock : std::min(currentTime - previous, second);
    ++framecounter;
    if (secondCounter > second) {
        // For example, 61 frames in 1016 ms give about 60.
        fps = framecounter / secondCounter * second;
        framecounter = 0;
        secondCounter = 0;
    }
}

}  // namespace quendral
