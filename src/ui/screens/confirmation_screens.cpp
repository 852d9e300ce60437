/*
 * Wires up two yes-or-no pages, one that clears the progress itself and one that leaves its answer
 * in global_result for others to read.
 */
#include "ui/screens/confirmation_screens.h"

#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/save/save_data.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"

namespace quendral {

void UI_AreYouSure_ClearData::InitScreen() {
    StartPage("page_clearsave_areyousure");
    AddButton("buttonYes", [] {
        Game::ResetEverything();
        // Saved at once, so that storage doesn't keep the old progress if the game is closed now.
        SaveData::Save();
        UI::StartTransition("title");
    });
    AddButtonToScreen("buttonNo", "title");
    StartEntryAnimations();
}

void UI_AreYouSure::InitScreen() {
    StartPage("page_areyousure");
    AddButton("buttonYes", [] {
        // Set before the transition, so the next screen can already read it.
        global_result = true;
        GameVars::gameMode.clear();
        UI::StartTransition("levelselect");
    });
    AddButton("buttonNo", [] {
        global_result = false;
        UI::StartTransitionToReturnScreen();
    });
    SetNodeText(Node("text1"), global_text1);
    SetNodeText(Node("text2"), global_text2);
    StartEntryAnimations();
}

}  // namespace quendral
