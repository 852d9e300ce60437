/*
 * Builds five page screens, of which the match picker and the closing tally work from the level
 * list. The picker counts level flags over blocks of six to choose the marks on an icon and to
 * decide whether it can be pressed. Pressing an open match stores its index in GameVars before the
 * move to the level selection. The other three play or keep the music, start their page and wire
 * its buttons.
 */
#include "ui/screens/extra/match_screens.h"

#include <fmt/format.h>

#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "platform/core/numbers.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_game_obj.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr int numMatches = 3;
constexpr int levelsInAMatch = 6;
constexpr int placesOnThePodium = 3;

// A level that the list lacks does not count.
int CountLevels(int matchIndex, bool Level::*flag) {
    int count = 0;
    for (int i = 0; i < levelsInAMatch; ++i) {
        // Match 0 covers the indexes 0 to 5 and match 2 covers 12 to 17. The flag is a pointer to
        // a member, so this one loop serves complete, newlyAvailable and available alike.
        const Level* level = Levels::GetLevel(matchIndex * levelsInAMatch + i);
        if (level != nullptr && level->*flag) ++count;
    }
    return count;
}

}  // namespace

void UI_SeasonScreen::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_season");
    AddButtonToScreen("buttonPlay", "levelselect");
    // Its own picture, drawn by hand.
    if (UIX_Instance* background = Node("bg")) {
        background->renderFunction = [](UIX_Instance* node, int, BitmapData* target, const Matrix3D& matrix,
                                        const ColorTransform& color) { node->RenderGraphic(target, matrix, color); };
    }
    StartEntryAnimations();
}

void UI_MatchSelect::InitScreen() {
    StartPage("page_matchselect");
    AddSavingButtonToScreen("btn_back", "title");
    for (int matchIndex = 0; matchIndex < numMatches; ++matchIndex) AddMatchIcon(matchIndex);
    UIX::AddGeneric(Node("generic"));
    StartEntryAnimations();
}

void UI_MatchSelect::AddMatchIcon(int matchIndex) {
    const std::string name = fmt::format("icon{}", matchIndex + 1);
    SetNodeText(Node(name + ".text_info1"), "");
    SetNodeFrame(Node(name + ".series"), matchIndex);
    // All six levels have to be complete, so a match with a level missing from the list never gets
    // this mark.
    SetNodeVisible(Node(name + ".complete"), CountLevels(matchIndex, &Level::complete) == levelsInAMatch);

    if (UIX_Instance* mark = Node(name + ".newicon")) {
        // One new level is enough for the mark, and the wobble is added only when the mark shows.
        mark->visible = CountLevels(matchIndex, &Level::newlyAvailable) > 0;
        if (mark->visible) pageInst->gameObjects.AddInstance(mark)->InitWobble();
    }

    const bool open = CountLevels(matchIndex, &Level::available) > 0;
    SetNodeVisible(Node(name + ".lock"), !open);
    // A locked match returns before AddButton, so its icon gets no press handler here.
    if (!open) return;
    // The index is captured by value, because the handler runs long after the loop that supplied
    // it has ended.
    AddButton(name, [matchIndex] {
        GameVars::currentMatchIndex = matchIndex;
        UI::StartTransition("levelselect");
    });
}

void UI_MatchComplete::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_matchcomplete");
    AddButtonToScreen("buttonPlay", "matchselect");
    pageInst->gameObjects.Update();
}

void UI_GameCompleteScreen::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_gamecomplete");
    AddButtonToScreen("buttonPlay", "matchselect");
    Appear("buttonPlay", UIX_GameObj::EDGE_BOTTOM, 0);
    Appear("bg", UIX_GameObj::EDGE_NONE, 0);
    for (int place = 0; place < placesOnThePodium; ++place) {
        // Places count from 0 and the tallies are cumulative: a level with bestPlace 1 is left out
        // of text1 but counted in both text2 and text3.
        const auto count =
            std::ranges::count_if(Levels::list, [place](const auto& level) { return level->bestPlace <= place; });
        const std::string name = fmt::format("text{}", place + 1);
        SetNodeText(Node(name), fmt::format("{}/{}", count, Levels::list.size()));
        Appear(name, UIX_GameObj::EDGE_NONE, 5 + 2 * place);
    }
    pageInst->gameObjects.Update();
}

void UI_Practice::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_practice");
    AddSavingButtonToScreen("btn_back", "title");
    UIX::AddGeneric(Node("generic"));
    StartEntryAnimations();
}

}  // namespace quendral
