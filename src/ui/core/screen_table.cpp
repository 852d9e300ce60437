// Every screen that can be requested by name.
#include "sideview/runs/run_explorer_screen.h"
#include "sideview/walkthrough/walkthrough_screens.h"
#include "ui/core/ui.h"
#include "ui/screens/achievements_screen.h"
#include "ui/screens/confirmation_screens.h"
#include "ui/screens/controls_screen.h"
#include "ui/screens/credits_screen.h"
#include "ui/screens/extra/high_scores_screen.h"
#include "ui/screens/extra/match_screens.h"
#include "ui/screens/extra/option_screens.h"
#include "ui/screens/extra/race_screens.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/level_complete_screen.h"
#include "ui/screens/level_select_screen.h"
#include "ui/screens/preparing_screen.h"
#include "ui/screens/title_screen.h"

namespace quendral {
namespace {

// Each instantiation is a plain function of one and the same type, whatever the screen class, so
// its address fits the `theClass` pointer and the table can be constexpr. The result is already
// widened to the base class. Each call makes a fresh screen, so no state carries over from an
// earlier visit.
template <typename Screen>
std::shared_ptr<UIScreenInstance> Make() {
    return std::make_shared<Screen>();
}

// Names are matched exactly, case included, and the search stops at the first match, so a second
// row with the same name would never be reached. The "title" row has to stay, because
// StartTransitionToReturnScreen falls back on that name.
constexpr UIScreen screenTemplates[] = {
    {"title", Make<UI_TitleScreen>},
    {"achievements", Make<UI_Achievements>},
    {"levelselect", Make<UI_LevelSelect>},
    {"levelcomplete", Make<UI_LevelComplete>},
    {"areyousure_cleardata", Make<UI_AreYouSure_ClearData>},
    {"preparingscreen", Make<UI_PreparingScreen>},
    {"gamescreen", Make<UI_GameScreen>},
    {"walkthrough", Make<UI_Walkthrough>},
    {"walkthrough_screen", Make<UI_WalkthroughScreen>},
    {"runexplorer", Make<UI_RunExplorer>},
    {"highscores", Make<UI_HighScores>},
    {"levelfailed", Make<UI_LevelFailedScreen>},
    {"prelevel", Make<UI_PreLevel>},
    {"playerselect", Make<UI_PlayerSelect>},
    {"seasonscreen", Make<UI_SeasonScreen>},
    {"matchselect", Make<UI_MatchSelect>},
    {"matchcomplete", Make<UI_MatchComplete>},
    {"gamecomplete", Make<UI_GameCompleteScreen>},
    {"practice", Make<UI_Practice>},
    {"shop", Make<UI_Shop>},
    {"giftshop", Make<UI_GiftShop>},
    {"language", Make<UI_LanguageSelect>},
    {"helpscreen", Make<UI_HelpScreen>},
    {"credits", Make<UI_Credits>},
    {"controls", Make<UI_Controls>},
    {"areyousure", Make<UI_AreYouSure>},
};

}  // namespace

// The span covers a static array, so a pointer to a row stays valid for the whole run. Screens
// rely on this, as they keep such a pointer in `screenTemplate`.
std::span<const UIScreen> UI::ScreenTemplates() {
    return screenTemplates;
}

}  // namespace quendral
