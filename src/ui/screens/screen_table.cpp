// Every screen that can be requested by name.
#include "ui/screens/achievements_screen.h"
#include "ui/screens/confirmation_screens.h"
#include "ui/screens/controls_screen.h"
#include "ui/screens/credits_screen.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/level_complete_screen.h"
#include "ui/screens/level_select_screen.h"
#include "ui/screens/preparing_screen.h"
#include "ui/screens/title_screen.h"
#include "ui/screens/ui.h"

namespace quendral {
namespace {

// Turns a screen type into a plain function that makes a fresh instance at every call, so no state
// carries over from an earlier visit within the object.
template <typename Screen>
std::shared_ptr<UIScreenInstance> Make() {
    return std::make_shared<Screen>();
}

// These names are what the screens pass to UI::StartTransition, so a name changed here must change
// there too. The entries hold function pointers, and no screen is built until one is called.
constexpr UIScreen screenTemplates[] = {
    {"title", Make<UI_TitleScreen>},
    {"achievements", Make<UI_Achievements>},
    {"levelselect", Make<UI_LevelSelect>},
    {"levelcomplete", Make<UI_LevelComplete>},
    {"areyousure_cleardata", Make<UI_AreYouSure_ClearData>},
    {"preparingscreen", Make<UI_PreparingScreen>},
    {"gamescreen", Make<UI_GameScreen>},
    {"credits", Make<UI_Credits>},
    {"controls", Make<UI_Controls>},
    {"areyousure", Make<UI_AreYouSure>},
};

}  // namespace

// The span refers to an array with static storage, so it stays valid for the whole run.
std::span<const UIScreen> UI::ScreenTemplates() {
    return screenTemplates;
}

}  // namespace quendral
