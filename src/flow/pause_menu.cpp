/*
 * Opens and closes the pause page and ties its three buttons to game actions. Pause swaps the HUD
 * for the page, and each button goes through Unpause, which brings the HUD back and clears the
 * mouse, before anything else happens to the level. The active flag makes repeated calls harmless,
 * and pageInst holds the page between the two.
 */
#include "flow/pause_menu.h"

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/hud_controller.h"
#include "flow/save/save_data.h"
#include "frame/engine_debug.h"
#include "frame/input/mouse_control.h"
#include "frame/sound/audio.h"
#include "platform/app/app.h"
#include "render/gpu/s3d.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

constexpr int numPageOptions = 8;

// Indices of EngineDebug::mobileTest.
constexpr int ringOfBuffersSwitch = 4;
constexpr int fastMemorySwitch = 6;
constexpr int muteEffectsSwitch = 14;
// This option cycles through its frames; those before it are ticks.
constexpr int cycleOption = 15;

UIX_Instance* Option(int index) {
    return PauseMenu::pageInst ? PauseMenu::pageInst->Child(fmt::format("option{}", index)) : nullptr;
}

void ReadTickOptions(int count) {
    for (int i = 0; i < count; ++i) EngineDebug::mobileTest[i] = UIX::GetTickButtonState(Option(i));
}

void UIX_buttonContinuePressed(UIX_Instance*) {
    PauseMenu::Unpause();
}

void UIX_buttonRestartPressed(UIX_Instance*) {
    SaveData::Save();
    // The page has to close before the restart, as the level does not run while it is open.
    PauseMenu::Unpause();
    Game::RestartLevel();
}

void UIX_buttonQuitPressed(UIX_Instance*) {
    PauseMenu::Unpause();
    UI::StartTransition("title");
}

}  // namespace

void PauseMenu::InitOnce() {
    active = false;
    pageInst = nullptr;
}

void PauseMenu::Pause() {
    // A second page would overwrite pageInst, and the first could then no longer be stopped.
    if (active) return;
    Game::hudController.Hide();
    pageInst = UIX::StartPage(nullptr, uix_pageName);
    active = true;

    UIX::AddAnimatedButton(pageInst->Child("buttonContinue"), UIX_buttonContinuePressed);
    UIX::AddAnimatedButton(pageInst->Child("buttonRestart"), UIX_buttonRestartPressed);
    UIX::AddAnimatedButton(pageInst->Child("buttonQuit"), UIX_buttonQuitPressed);
    for (int i = 0; i < numPageOptions; ++i) SetNodeVisible(Option(i), false);
    SetNodeVisible(pageInst->Child("prevLevel"), false);
    SetNodeVisible(pageInst->Child("nextLevel"), false);
    pageInst->InitTimelines();
}

void PauseMenu::Unpause() {
    if (!active) return;
    active = false;
    UIX::StopPage(nullptr, pageInst);
    // Unpause is called from the handlers of this page's own buttons, so the page must outlive the
    // call that closes it.
    App::KeepUntilTickEnds(std::move(pageInst));
    // The press that closed the page must not count as input to the resumed level.
    MouseControl::Reset();
    Game::mouseDown = false;
    Game::mouseReleased = false;
    Game::hudController.Show();
}

void PauseMenu::DebugClicked() {
    // As a count, cycleOption covers options 0 to 14 and leaves out option 15, whose frame is read
    // next.
    ReadTickOptions(cycleOption);
    if (const UIX_Instance* cycle = Option(cycleOption)) EngineDebug::mobileTestInt[0] = cycle->frame;
    s3d::useRingOfBuffers = EngineDebug::mobileTest[ringOfBuffersSwitch];
    s3d::useFastMemory = EngineDebug::mobileTest[fastMemorySwitch];
    // The sound offers a toggle here, so it is called only when the two states differ; otherwise
    // every call would flip it.
    if (Audio::IsMuteSFX() != EngineDebug::mobileTest[muteEffectsSwitch]) Audio::ToggleMuteSFX();
}

void PauseMenu::UIX_DebugClicked() {
    ReadTickOptions(numPageOptions);
}

}  // namespace quendral
