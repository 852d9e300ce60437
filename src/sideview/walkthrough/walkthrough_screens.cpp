/*
 * Shows a paged list of level icons, and the view of the level picked from it. The list passes its
 * choice on through Levels::currentIndex, which OpenLevel sets before the transition and the view
 * relies on when it opens. The page number is kept in GameVars, not in the screen. The icons are
 * made once in InitScreen and refilled at each turn of the page.
 */
#include "sideview/walkthrough/walkthrough_screens.h"

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "frame/start/screen_size.h"
#include "platform/app/app.h"
#include "platform/core/numbers.h"
#include "platform/display/art.h"
#include "render/text/text_strings.h"
#include "services/edition/lic.h"
#include "sideview/walkthrough/walkthrough.h"
#include "ui/core/ui.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr Point firstIcon{145, 90};
constexpr Point iconSpacing{150, 130};
constexpr int iconsPerRow = 4;
constexpr double iconScale = 1.6;

// Without its art a screen is empty, but can still be left.
std::shared_ptr<Clip> ArtOrEmptyClip(std::string_view name) {
    const auto clip = Art::Create(name);
    return clip ? clip : std::make_shared<Clip>();
}

// Both InitScreen methods begin with this, so StartAddButtons runs before their first button is
// added.
std::shared_ptr<Clip> OpenScreenClip(std::string_view name) {
    UI::StartAddButtons();
    const auto clip = ArtOrEmptyClip(name);
    ScreenSize::ScaleClip(*clip);
    Lic::MainLogoButton(clip->ChildClip("mainLogo"));
    return clip;
}

// On page 2, slot 4 is level index 2 * 9 + 4 = 22, which its icon shows as number 23.
int LevelIndexOfSlot(int slot) {
    return GameVars::currentWalkthroughPage * UI_Walkthrough::numPerPage + slot;
}

void OpenLevel(int slot) {
    Levels::currentIndex = LevelIndexOfSlot(slot);
    UI::StartTransition("walkthrough_screen");
}

void FillIcon(Clip& icon, int levelIndex) {
    const Level* level = Levels::GetLevel(levelIndex);
    // Slots past the last level hide their icon and keep its old contents, which are refilled
    // before it shows again.
    icon.visible = level != nullptr;
    if (level == nullptr) return;
    SetChildText(icon, "levelNumber", std::to_string(levelIndex + 1));
    // The creator is written for debugging alone. Otherwise the field is emptied, so no text from
    // the art remains.
    SetChildText(icon, "textLevelCreator", Game::usedebug ? level->creator : "");
    SetChildText(icon, "coinpercent", std::to_string(level->totalCoins));
    SetChildVisible(icon, "greystar", false);
    SetChildVisible(icon, "gold", level->rating > 0);
    SetChildVisible(icon, "cup", level->hasTrophy);
    if (const auto cup = icon.ChildClip("cup")) cup->GotoAndStop(level->trophyIndex);
}

}  // namespace

void UI_Walkthrough::InitScreen() {
    titleMC = OpenScreenClip("screen_walkthrough");
    Lic::AuthorButton(titleMC->GetChildByName("halvornBtn"));
    UI::AddAnimatedMCButton(titleMC->ChildClip("prevPage"), [this](DisplayEvent&) { TurnPage(-1); });
    UI::AddAnimatedMCButton(titleMC->ChildClip("nextPage"), [this](DisplayEvent&) { TurnPage(1); });
    // FillPage dereferences every icon, so AddIcons has to come first.
    AddIcons();
    FillPage();
}

void UI_Walkthrough::ExitScreen() {
    UI::RemoveAllButtons();
}

void UI_Walkthrough::AddIcons() {
    for (int slot = 0; slot < numPerPage; ++slot) {
        const auto& icon = icons[slot] = ArtOrEmptyClip("walkthrough_level_icon");
        const int row = slot / iconsPerRow;
        // Slot 5 is column 1 of row 1, at x = 145 + 150 = 295 and y = 90 + 130 = 220. Nine icons
        // make rows of four, four and one.
        icon->x = firstIcon.x + iconSpacing.x * (slot % iconsPerRow);
        icon->y = firstIcon.y + iconSpacing.y * row;
        icon->scaleX = icon->scaleY = iconScale;
        titleMC->AddChild(icon);
        // The callback keeps the slot and not the level, so it works out the level from the page
        // shown at the press and needs no rebinding when the page turns.
        UI::AddAnimatedMCButton(icon, [slot](DisplayEvent&) { OpenLevel(slot); });
    }
}

void UI_Walkthrough::TurnPage(int step) {
    // Adding numPages keeps the left side of the remainder from going negative: from page 0, a
    // step of -1 gives (0 - 1 + 4) % 4 = 3.
    GameVars::currentWalkthroughPage = (GameVars::currentWalkthroughPage + step + numPages) % numPages;
    FillPage();
}

void UI_Walkthrough::FillPage() const {
    SetChildVisible(*titleMC, "prevPage", GameVars::currentWalkthroughPage != 0);
    SetChildVisible(*titleMC, "nextPage", GameVars::currentWalkthroughPage != numPages - 1);
    for (int slot = 0; slot < numPerPage; ++slot) FillIcon(*icons[slot], LevelIndexOfSlot(slot));
}

void UI_WalkthroughScreen::InitScreen() {
    titleMC = OpenScreenClip("screen_walkthrough_view");
    TextStrings::ReplaceTextFieldText(titleMC->ChildText("textTitle").get());
    UI::AddAnimatedMCButton(titleMC->ChildClip("buttonBack"),
                            [](DisplayEvent&) { UI::StartTransition("walkthrough"); });
    if (const Level* level = Levels::GetCurrent()) SetChildText(*titleMC, "textLevelName", level->name);

    // A playback outside the walkthrough mode also ends at the list, where no screens have been made.
    if (Walkthrough::CurrentScreen() == nullptr) Walkthrough::InitScreen();
    // Asked for again, because InitScreen may just have made the screen. If there is still none,
    // the view opens without a playback.
    if (WalkthroughScreen* screen = Walkthrough::CurrentScreen()) screen->InitPlayback(titleMC);
    App::SetFrameRate(Defs::fps);
}

void UI_WalkthroughScreen::ExitScreen() {
    // The level and the music are left alone if there was no screen to play on, but the buttons go
    // in either case.
    if (WalkthroughScreen* screen = Walkthrough::CurrentScreen()) {
        screen->StopPlayback();
        Game::StopLevel();
        Audio::PlayMusic("music_menus");
    }
    UI::RemoveAllButtons();
}

}  // namespace quendral
