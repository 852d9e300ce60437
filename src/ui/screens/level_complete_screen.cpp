/*
 * Serves both outcomes of an attempt with a single page. InitScreen wires the exits, adjusts the
 * layout to the edition and lets ShowResult fill in the texts by Game::levelSuccessFlag. The exit
 * buttons made by AddExitButton also record their target in GameVars::nextScreenName. The mid-roll
 * and the advert update come last, once the page is complete and its entry animations have
 * started.
 */
#include "ui/screens/level_complete_screen.h"

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/missions.h"
#include "frame/defs.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "platform/core/numbers.h"
#include "services/adverts/ad_mediator.h"
#include "services/edition/lic_def.h"
#include "services/edition/treska_stuff.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

void SwapPlaces(UIX_Instance* first, UIX_Instance* second) {
    // With either node missing, both stay put, so no node ends up on top of another through half a
    // swap.
    if (first == nullptr || second == nullptr) return;
    std::swap(first->x, second->x);
    std::swap(first->y, second->y);
    // The position was changed directly, so a matrix cached for the old place has to be dropped.
    first->ClearMatrixCache();
    second->ClearMatrixCache();
}

bool IsNextLevelOpen() {
    const Mission* campaign = Missions::GetMission(0);
    const int next = Missions::currentMissionLevelIndex + 1;
    // After the last level, next equals the size of the list, and HasIndex stops the lookup before
    // it reads past the end.
    return campaign != nullptr && HasIndex(campaign->missionLevels, next) &&
           campaign->missionLevels[next].levelDifficultyData[0].available;
}

}  // namespace

void UI_LevelComplete::InitScreen() {
    Audio::PlayMusic("music_menus");
    StartPage("page_levelcomplete");
    AddExitButton("btn_tryagain", "gamescreen");
    AddExitButton("btn_levels", "levelselect");
    AddExitButton("btn_continue", "levelselect");
    AddButtonToScreen("buttonAwards", "achievements");
    if (LicDef::IsAtNorrel()) {
        // The other-games node trades places with the continue button after a win and with the
        // try-again button after a loss.
        SwapPlaces(Node(Game::levelSuccessFlag ? "btn_continue" : "btn_tryagain"), Node("moregames"));
    }
    UIX::AddGeneric(Node("generic"));

    // With no advert beside it, the panel stands in the middle.
    SetNodeVisible(Node("adBox"), false);
    if (UIX_Instance* panel = Node("infoPanel")) panel->x = Defs::displayarea_w2;
    ShowResult();
    // This depends on the next level being open and not on the outcome, so a lost replay can still
    // offer the way on.
    SetNodeVisible(Node("btn_continue"), IsNextLevelOpen());
    StartEntryAnimations();

    TreskaStuff::ShowMidRoll();
    AdMediator::Update();
}

void UI_LevelComplete::AddExitButton(std::string_view nodeName, const std::string& screenName) {
    // The name is copied into the handler, because the reference may be to a temporary string that
    // is gone after this call.
    AddButton(nodeName, [screenName] {
        GameVars::nextScreenName = screenName;
        UI::StartTransition(screenName);
    });
}

void UI_LevelComplete::ShowResult() {
    const bool won = Game::levelSuccessFlag;
    const std::string time = "Your Time: " + Utils::CounterToMinutesSecondsMilisecondsString(GameVars::raceTimer);
    // Frame 0 is the picture for a win and 1 the one for a loss. The four texts are set in both
    // cases, blank where they don't apply.
    SetNodeFrame(Node("result"), won ? 0 : 1);
    SetNodeText(Node("infoPanel.text1"), "");
    SetNodeText(Node("infoPanel.text2"), won ? time : Game::levelFailReasonText);
    SetNodeText(Node("infoPanel.text3"), won ? "" : "Please Try Again");
    SetNodeText(Node("infoPanel.text4"), won ? fmt::format("Level Score: {}", GameVars::levelScore) : "");
}

}  // namespace quendral
