/*
 * Prepares the graphics over many frames, so that the display can keep moving meanwhile. The frame
 * listener on titleMC drives it: every call takes up to twenty entries from preparingGraphicsIndex
 * onwards, and the call that reaches the end of the list runs Finish. When the texture pages
 * already exist, the listener goes straight to the next screen.
 */
#include "ui/screens/preparing_screen.h"

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "platform/core/memory.h"
#include "platform/core/numbers.h"
#include "platform/display/art.h"
#include "render/pages/preparing.h"
#include "render/pages/texture_pages.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

constexpr int entriesPerFrame = 20;

}  // namespace

void UI_PreparingScreen::InitScreen() {
    memoryAtStart = MemoryInUse();
    // Only baking takes long enough to need a progress bar.
    if (!Game::loadTextureFiles) titleMC = Art::Create("screen_preparing");
    if (titleMC) {
        ScreenSize::ScaleClip(*titleMC);
    } else {
        // The frame listener needs a clip to hang on, so an empty one stands in when there is no
        // picture.
        titleMC = std::make_shared<Clip>();
    }
    // The pages are made once a run, so a later visit only leads on.
    alreadyPrepared = !TexturePages::pages.empty();
    if (!alreadyPrepared) Preparing::Modify();
    titleMC->AddFrameListener(this, [this] { UpdatePreparingScreen(); });
    PreparingScreenSetBar();
}

void UI_PreparingScreen::ExitScreen() {
    // The listener captures this, so it has to go before the screen does.
    if (titleMC) titleMC->RemoveFrameListener(this);
}

void UI_PreparingScreen::UpdatePreparingScreen() {
    if (alreadyPrepared) return LeadOn();
    const auto& entries = Preparing::GetPreparingList();
    // A list of 45 entries is cut at 20, 40 and 45, and the third call finishes. An empty list
    // finishes at the first call.
    const int end = std::min(preparingGraphicsIndex + entriesPerFrame, Count(entries));
    for (; preparingGraphicsIndex < end; ++preparingGraphicsIndex) {
        Preparing::DoPreparingObject(entries[preparingGraphicsIndex]);
        PreparingScreenSetBar();
    }
    if (end == Count(entries)) Finish();
}

void UI_PreparingScreen::PreparingScreenSetBar() const {
    const auto holder = titleMC->ChildClip("loaderBar");
    if (const auto bar = holder ? holder->ChildClip("loadBar") : nullptr) {
        // The last index fills the bar: of 41 entries, index 20 gives 20 / 40 = 0.5 and index 40
        // gives 1. The lower limit of 1 avoids a division by zero for a single entry.
        bar->scaleX = preparingGraphicsIndex / std::max(1.0, Count(Preparing::GetPreparingList()) - 1.0);
    }
}

void UI_PreparingScreen::Finish() const {
    TexturePages::Create();
    TexturePages::LoadGraphicObjectsForPreparing();
    UIX::CreateDisplayObjs();
    GameVars::InitHierarchies();
    Preparing::RemoveAllUnwantedClips();
    // Measured after the unwanted clips are gone, so the figure counts what stays in memory.
    Utils::print(fmt::format("memory used for gfx: {}k", ToInt((MemoryInUse() - memoryAtStart) / 1024)));
    LeadOn();
}

void UI_PreparingScreen::LeadOn() {
    UI::StartTransition(Game::doWalkthrough ? "walkthrough" : "title");
}

}  // namespace quendral
