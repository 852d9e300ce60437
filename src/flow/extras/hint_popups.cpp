/*
 * Keeps a list of hints with a flag for those already shown, and shows them one at a time in a
 * box. ShowNext copies the next hint into displayQueue, and UpdateDisplayQueue takes the front
 * copy through opening, waiting, leaving and removal. The flags live in the list and the timers
 * and boxes in the queue, so clearing the queue does not make a hint new again. The active switch
 * stops further hints from being queued, and is stored together with the flags.
 */
#include "flow/extras/hint_popups.h"

#include <algorithm>

#include "flow/game.h"
#include "frame/main.h"
#include "frame/start/screen_size.h"
#include "platform/display/art.h"
#include "platform/display/text_field.h"
#include "ui/core/ui.h"

namespace quendral {
namespace {

constexpr int updatesShown = 300;
constexpr int updatesLeaving = 10;

constexpr std::string_view hints[] = {
    "Achieve a certain place in the level to unlock the next level",
    "Collect NITRO pickups to fill your nitro bar.",
    "Hold X to use your nitro.",
    "Aim your car in the air when using nitro.",
    "Small wheels are lighter thereby increasing your top speed.",
    "Scraping your car body on the floor slows you down.",
    "Try not to crash. This slows you down a lot!",
    "Perform a spin to get extra nitro.",
    "Higher suspension can help you on rough ground.",
    "Use the RANDOM button in the workshop for some funny cars.",
    "In the Workshop you can save and load your favourite setups",
    "Big chunky wheels operate better on rough ground.",
    "You lose speed rapidly while in the air.",
    "For the Law Abider award, check which color the lights are when you finish a race.",
};

// Null when the box or its inner clip is missing; the helpers below pass that on, and their
// callers skip the step.
std::shared_ptr<Clip> Inner(const HintPopup& popup) {
    return popup.box ? popup.box->ChildClip("inner") : nullptr;
}

std::shared_ptr<Clip> NoMoreButton(const HintPopup& popup) {
    const std::shared_ptr<Clip> inner = Inner(popup);
    return inner ? inner->ChildClip("buttonNoMore") : nullptr;
}

void WriteText(const HintPopup& popup) {
    const std::shared_ptr<Clip> inner = Inner(popup);
    const std::shared_ptr<TextField> field = inner ? inner->ChildText("hint_text") : nullptr;
    if (!field) return;
    field->wordWrap = true;
    field->SetText(popup.text);
}

void OpenBox(HintPopup& popup) {
    popup.box = Art::Create("HintPopup");
    // Without the graphic the popup still runs through its timer, only with nothing on screen.
    if (!popup.box) return;
    if (const auto button = NoMoreButton(popup)) {
        UI::AddAnimatedMCButton(button, [](DisplayEvent&) { HintPopups::buttonNoMorePressed(); });
    }
    WriteText(popup);
    ScreenSize::ScaleClip(*popup.box);
    Game::main->AddChild(popup.box);
    popup.box->GotoAndStop("on");
}

void CloseBox(HintPopup& popup) {
    // Hints that are still waiting have no box, so the whole queue can be passed through here.
    if (!popup.box) return;
    if (const auto button = NoMoreButton(popup)) UI::RemoveAnimatedMCButton(button);
    popup.box->RemoveFromParent();
    popup.box = nullptr;
}

}  // namespace

void HintPopups::InitOnce() {
    // The old boxes are closed first; the list is then rebuilt with every hint unshown, which is
    // what makes this serve as a full reset too.
    InitForLevel();
    active = true;
    list.clear();
    for (const std::string_view text : hints) list.push_back({text});
}

void HintPopups::InitForLevel() {
    // Boxes have to go before the queue is cleared, because only CloseBox takes them off the
    // display and unregisters their buttons.
    ExitForLevel();
    displayQueue.clear();
}

void HintPopups::ExitForLevel() {
    for (HintPopup& popup : displayQueue) CloseBox(popup);
}

void HintPopups::ShowNext() {
    const auto hint = std::ranges::find(list, false, &HintPopup::shown);
    if (!active || hint == list.end()) return;
    // The original is marked as soon as it is queued, so a second call before the box opens moves
    // on to the next hint.
    hint->shown = true;
    displayQueue.push_back({.text = hint->text, .timer = updatesShown});
}

bool HintPopups::UpdateDisplayQueue() {
    if (displayQueue.empty()) return false;
    HintPopup& popup = displayQueue.front();
    if (!popup.active) {
        popup.active = true;
        OpenBox(popup);
    } else if (--popup.timer == 0) {
        if (popup.box) popup.box->GotoAndStop("off");
    } else if (popup.timer < -updatesLeaving) {
        CloseBox(popup);
        displayQueue.erase(displayQueue.begin());
    }
    return true;
}

void HintPopups::buttonNoMorePressed() {
    active = false;
    // A timer of 1 reaches 0 at the next update, so the open box starts to leave then.
    for (HintPopup& popup : displayQueue) popup.timer = 1;
}

HintPopups::StoreObject HintPopups::ToStoreObject() {
    std::vector<bool> shown;
    for (const HintPopup& hint : list) shown.push_back(hint.shown);
    return {active, shown};
}

void HintPopups::FromStoreObject(const std::optional<StoreObject>& stored) {
    if (!stored || !stored->shown) return;
    active = stored->active;
    const std::vector<bool>& shown = *stored->shown;
    // Flags are matched by position, so the order of the hints must stay the same for stored data
    // to fit. The list has to be filled first; hints beyond the stored flags keep their present
    // state.
    for (size_t i = 0; i < std::min(shown.size(), list.size()); ++i) list[i].shown = shown[i];
}

}  // namespace quendral
