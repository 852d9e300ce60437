/*
 * Switches between named screens by storing a request in static fields and then swapping the
 * current screen for the one requested. Without a page on the current screen, request and swap
 * happen in one call. With a page, StartTransition only stores the request and starts the fade,
 * and the swap waits until StartTransitionIn is called. Overlays sit beside this in `nextScreen`
 * and leave the stored request alone. The button list is independent of both.
 */
#include "ui/core/ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "flow/game.h"
#include "frame/defs.h"
#include "frame/main.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

constexpr int delayedSwitchFrames = 4;

bool CheckScreenName(std::string_view name) {
    if (UI::FindScreen(name) != nullptr) return true;
    Log::Error(fmt::format("There is no screen named {}", name));
    return false;
}

// Notes the request, unless it names no screen of the table.
bool AcceptRequest(std::optional<std::string_view> name, UI::Completion onDone, std::string_view returnName) {
    // The check comes before any field is written, so a refused request leaves the previous one
    // whole. A request without a name passes.
    if (name && !CheckScreenName(*name)) return false;
    // The target may be a view of the return name, so it is copied first.
    UI::toScreenName = std::optional<std::string>(name);
    // Overwritten by every accepted request, so one that gives no return name also wipes the name
    // left by an earlier request.
    UI::returnScreenName = std::string(returnName);
    UI::trans_completeFunction = std::move(onDone);
    return true;
}

// Whoever asked for the switch may be a handler of this very screen, so it stays in memory until the tick ends.
void TearDown(const std::shared_ptr<UIScreenInstance>& screen) {
    // StopCurrent leaves `currentScreen` set, so the next swap tears the same screen down again.
    // ExitScreen must therefore bear a second call, while the container is detached only once
    // because the exchange empties `titleMC`.
    if (!screen) return;
    App::KeepUntilTickEnds(screen);
    // Stop runs while `titleMC` is still set, since a page screen's ExitScreen passes it on.
    screen->Stop();
    if (const auto container = std::exchange(screen->titleMC, nullptr)) {
        App::KeepUntilTickEnds(container);
        container->RemoveFromParent();
        UI::StopAllClips(*container);
    }
}

// A screen with a page is up once the page has come to rest, when its buttons stand where they are clicked.
void Show(const UIScreenInstance& screen) {
    if (screen.titleMC && Game::main != nullptr) Game::main->AddChild(screen.titleMC);
    // The callback copies the name and does not hold the screen: the screen owns the page and the
    // page owns the callback, so holding the screen would close an ownership cycle.
    auto announce = [name = std::string(screen.screenTemplate->name)] { App::Announce("Showing " + name); };
    if (screen.pageInst) {
        screen.pageInst->onRest = std::move(announce);
    } else {
        announce();
    }
}

// Replaces the current screen by the one requested. False when the request named none.
bool Swap() {
    // Copied because the old screen's ExitScreen runs next and could store another request.
    const auto name = UI::toScreenName;
    // A temporary copy is passed, so the reference inside TearDown stays good even if ExitScreen
    // changes `currentScreen`.
    TearDown(std::shared_ptr(UI::currentScreen));
    UI::currentScreen.reset();
    if (!name) {
        // Called through a copy, as the function may itself start a switch and so replace
        // `trans_completeFunction`. No screen is current by then, so such a switch takes the
        // immediate way.
        if (const auto onDone = UI::trans_completeFunction) onDone();
        return false;
    }
    // While the new screen's InitScreen runs, `currentScreen` is still empty, although
    // `currentScreenName` already has the new name.
    UI::currentScreen = UI::TransitionMakeInstance(*name);
    if (!UI::currentScreen) return false;
    Show(*UI::currentScreen);
    UI::currentScreen->OnComplete();
    return true;
}

}  // namespace

void UI::InitOnce() {
    currentScreen.reset();
    nextScreen.reset();
    currentScreenName.clear();
    toScreenName.reset();
    returnScreenName.clear();
    trans_completeFunction = {};
    addButtonList.reset();
    exitScreenTimer = 0;
}

const UIScreen* UI::FindScreen(std::string_view name) {
    const auto screens = ScreenTemplates();
    const auto found = std::ranges::find(screens, name, &UIScreen::name);
    return found == screens.end() ? nullptr : &*found;
}

std::shared_ptr<UIScreenInstance> UI::TransitionMakeInstance(std::string_view name) {
    if (!CheckScreenName(name)) return nullptr;
    const UIScreen* row = FindScreen(name);
    currentScreenName = row->name;
    auto screen = row->theClass();
    screen->active = true;
    // Set ahead of Start, so that InitScreen can already read its row.
    screen->screenTemplate = row;
    screen->Start();
    return screen;
}

// The request is stored before OnExitBeforeFade, so that hook can already see the target. If
// another request is accepted during the fade, it overwrites the target and the swap goes to the
// latest one.
void UI::StartTransition(std::optional<std::string_view> name, Completion onDone, std::string_view returnName) {
    if (!currentScreen || !currentScreen->pageInst) {
        StartTransitionImmediate(name, std::move(onDone), returnName);
    } else if (AcceptRequest(name, std::move(onDone), returnName)) {
        currentScreen->OnExitBeforeFade();
        UIX::StartTransitionOut();
    }
}

void UI::StartTransitionImmediate(std::optional<std::string_view> name, Completion onDone,
                                  std::string_view returnName) {
    if (!AcceptRequest(name, std::move(onDone), returnName)) return;
    // Set before the swap, so a rate that the new screen chooses while starting is not
    // overwritten.
    App::SetFrameRate(Defs::ui_fps);
    Swap();
}

void UI::StartTransitionIn() {
    // The swap has to come first, because the fade acts on the page of whichever screen is
    // current. After a request without a name there is nothing to fade in.
    if (Swap()) UIX::StartTransitionIn();
}

void UI::StartTransitionToReturnScreen() {
    // This request carries no return name and so clears the stored one: a second return in a row
    // leads to the title.
    StartTransition(returnScreenName.empty() ? "title" : returnScreenName);
}

void UI::WaitAndStartTransition(const std::shared_ptr<Clip>& clip, std::string_view name) {
    // A non-zero timer means that a wait is already counting, and further calls are then ignored.
    if (!clip || exitScreenTimer != 0) return;
    clip->RemoveFrameListener(&exitScreenTimer);
    clip->AddFrameListener(&exitScreenTimer, [owner = clip.get(), target = std::string(name)] {
        // The counter goes 1, 2, 3 and returns each time; at 4 the test fails and the switch is
        // made. The counter's address also serves as the listener's key.
        if (++exitScreenTimer < delayedSwitchFrames) return;
        exitScreenTimer = 0;
        owner->RemoveFrameListener(&exitScreenTimer);
        StartTransition(target);
    });
}

void UI::StopCurrent() {
    TearDown(currentScreen);
}

void UI::StartOverlay(std::string_view name) {
    // The old overlay goes even if the new name turns out to be unknown.
    RemoveOverlay();
    nextScreen = TransitionMakeInstance(name);
    if (nextScreen) Show(*nextScreen);
}

void UI::RemoveOverlay() {
    // `nextScreen` is emptied before the teardown, so an ExitScreen that calls RemoveOverlay finds
    // nothing left to remove.
    TearDown(std::exchange(nextScreen, nullptr));
}

void UI::StopAllClips(Clip& clip) {
    clip.Stop();
    // Counts down because removing child i shifts only the children above it, which have been
    // visited. Children that are not clips stay in place.
    for (int i = clip.NumChildren() - 1; i >= 0; --i) {
        if (const auto child = std::dynamic_pointer_cast<Clip>(clip.GetChildAt(i))) {
            StopAllClips(*child);
            clip.RemoveChild(child.get());
        }
    }
}

void UI::StartAddButtons() {
    // Opens an empty list. Entries of a list still open are dropped without running their
    // removers.
    addButtonList.emplace();
}

void UI::AddToButtonList(std::shared_ptr<Clip> clip, ButtonRemover remover) {
    if (addButtonList) addButtonList->push_back({std::move(clip), std::move(remover)});
}

void UI::RemoveAllButtons() {
    // The list is taken out before the removers run, so one that adds or removes buttons cannot
    // disturb the loop. Afterwards additions are ignored until StartAddButtons opens a new list.
    const auto buttons = std::exchange(addButtonList, std::nullopt);
    if (!buttons) return;
    for (const auto& [clip, remover] : *buttons) remover(clip);
}

void UI::ReorderButtonList(const std::shared_ptr<Clip>& clip) {
    if (addButtonList && clip && clip->Parent() != nullptr) clip->Parent()->AddChild(clip);
}

}  // namespace quendral
