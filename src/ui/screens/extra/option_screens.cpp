/*
 * Sets up two shops, a language picker and a set of help pages. The gift shop lets its tick
 * buttons hold the choices: InitScreen fills them from GameVars, and ExitScreen reads them back
 * and saves. The language picker instead applies and saves a choice at the press of a flag. The
 * help screen turns its pages by changing the frame of one node.
 */
#include "ui/screens/extra/option_screens.h"

#include <fmt/format.h>

#include "flow/game_vars.h"
#include "flow/save/save_data.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "render/text/text_strings.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_game_obj.h"

namespace quendral {
namespace {

constexpr int numFeatures = 8;
constexpr int numHelpPages = 3;

// The flags' pictures in order, from frame 1.
constexpr std::string_view availableFlags[] = {"en", "es", "de", "fr", "nl", "pt", "tr", "se", "it"};

// Looks up the language's label among the pictures: "en" gives frame 1 and "de" gives 3. A label
// without a picture falls back to frame 1.
int FlagFrame(int language) {
    const auto* flag = std::ranges::find(availableFlags, TextStrings::languageLabels[language]);
    return flag == std::end(availableFlags) ? 1 : static_cast<int>(flag - availableFlags) + 1;
}

}  // namespace

void UI_Shop::InitScreen() {
    StartPage("page_upgrades");
    AddSavingButtonToScreen("buttonNext", "levelselect");
    UIX::AddGeneric(Node("generic"));
}

void UI_GiftShop::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_shop");
    AddButtonToScreen("btn_back", "levelselect");
    UIX::AddGeneric(Node("generic"));
    for (int i = 0; i < numFeatures; ++i) {
        // The press handler does nothing, because ExitScreen collects the states of all the
        // toggles.
        UIX::AddTickButton(
            Toggle(i), [](UIX_Instance*) {}, {}, {}, {}, GameVars::GetFeatureActive(i));
    }
}

void UI_GiftShop::ExitScreen() {
    // The toggles are read before the base class does its part of leaving. A toggle that the page
    // lacks leaves its stored feature as it was.
    for (int i = 0; i < numFeatures; ++i) {
        if (const UIX_Instance* toggle = Toggle(i)) GameVars::SetFeatureActive(i, UIX::GetTickButtonState(toggle));
    }
    SaveData::Save();
    UIPageScreen::ExitScreen();
}

UIX_Instance* UI_GiftShop::Toggle(int featureIndex) const {
    return Node(fmt::format("feature{}", featureIndex + 1));
}

void UI_LanguageSelect::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_language");
    AddButtonToScreen("btn_back", "title");
    SetNodeText(Node("textTitle"), "languages");
    TextStrings::ReplaceInstText(Node("textTitle"));

    for (const int language : TextStrings::supportedLanguages) {
        // Node names count from 1, so language 2 uses flag3, while its picture depends on the
        // label and may have another number.
        const std::string name = fmt::format("flag{}", language + 1);
        SetNodeFrame(Node(name), FlagFrame(language));
        AddButton(name, [this, language] {
            // The language changes first, so that the title is replaced under the new choice and
            // the save includes it.
            TextStrings::currentLanguage = language;
            TextStrings::ReplaceInstText(Node("textTitle"), "languages");
            SaveData::Save();
        });
    }
}

void UI_HelpScreen::InitScreen() {
    StartPage("page_helpscreen");
    AddButton("buttonPrevPage", [this] { TurnPage(-1); });
    AddButton("buttonNextPage", [this] { TurnPage(1); });
    AddButton("buttonContinue", UI::StartTransitionToReturnScreen);
    SetNodeFrame(Node("page"), 0);
    Appear("buttonContinue", UIX_GameObj::EDGE_BOTTOM, 0);
    pageInst->gameObjects.Update();
}

void UI_HelpScreen::TurnPage(int step) {
    // Frames run from 0 to 2 and wrap: a step of 1 from frame 2 leads to 0, and a step of -1 from
    // 0 leads to 2.
    if (UIX_Instance* page = Node("page")) page->frame = Utils::AddIntAndLoop(0, numHelpPages - 1, page->frame, step);
}

}  // namespace quendral
