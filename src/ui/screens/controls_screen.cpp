/*
 * Builds the controls page, where picking a layout stores its index and goes straight back to the
 * title.
 */
#include "ui/screens/controls_screen.h"

#include <fmt/format.h>

#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_game_obj.h"

namespace quendral {

void UI_Controls::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_controls");
    AddButtonToScreen("btn_back", "title");
    pageInst->gameObjects.AddInstance(Node("btn_back"))->InitAppear(UIX_GameObj::EDGE_TOP, 0);

    for (int i = 0; i < GameVars::NumCurrentControlLayouts; ++i) {
        // Node names count from 1 and indices from 0, so "layout1" selects 0. The index is
        // captured by value because the click comes after the loop has ended.
        AddButton(fmt::format("layout{}", i + 1), [i] {
            GameVars::CurrentControlLayoutIndex = i;
            UI::StartTransition("title");
        });
    }
}

}  // namespace quendral
