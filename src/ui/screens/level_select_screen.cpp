/*
 * Lays out the campaign's levels as icons and starts the one that is pressed. SetUpIcon leaves the
 * level's index in the icon's userData, where OnLevelPressed picks it up, so one plain function
 * serves all the icons. Two lists are involved: the mission level holds the progress and a name,
 * and the number in that name finds the entry in Levels::list.
 */
#include "ui/screens/level_select_screen.h"

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/missions.h"
#include "frame/sound/audio.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "services/edition/lic_def.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_game_obj.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr int iconCount = 18;

// Gives null without a campaign or for an index outside it. The pointer leads into missionLevels
// itself, so it must not be kept across a change to that list.
const MissionLevel* CampaignLevel(int index) {
    const Mission* campaign = Missions::GetMission(0);
    return campaign != nullptr && HasIndex(campaign->missionLevels, index) ? &campaign->missionLevels[index] : nullptr;
}

void OnLevelPressed(UIX_Instance* icon) {
    const MissionLevel* level = CampaignLevel(icon->userData.levelIndex);
    // The name holds a number that counts from 1, so "7" gives index 6. A missing level gives -1,
    // which the range check below turns away like a number past the end.
    const int indexInFile = level != nullptr ? TextToInt(level->levelName) - 1 : -1;
    if (!HasIndex(Levels::list, indexInFile)) {
        Log::Error(fmt::format("The levels file has no level {}", icon->userData.levelIndex + 1));
        return;
    }
    // These are set only after the check, so a failed lookup leaves the current level as it was.
    // All three must be in place before the game screen starts.
    Missions::currentMissionIndex = 0;
    Missions::currentMissionLevelIndex = icon->userData.levelIndex;
    Levels::currentIndex = indexInFile;
    UI::StartTransition("gamescreen");
}

}  // namespace

void UI_LevelSelect::InitScreen() {
    Audio::PlayMusic("music_menus");
    StartPage("page_levelselect");

    const bool atNorrel = LicDef::IsAtNorrel();
    SetNodeVisible(Node("btn_back"), !atNorrel);
    SetNodeVisible(Node("btn_back_vintrel"), atNorrel);
    // Only the back button that is shown gets the handler.
    AddSavingButtonToScreen(atNorrel ? "btn_back_vintrel" : "btn_back", "title");

    for (int i = 0; i < iconCount; ++i) SetUpIcon(i);
    UIX::AddGeneric(Node("generic"));
    StartEntryAnimations();
}

void UI_LevelSelect::SetUpIcon(int levelIndex) {
    UIX_Instance* icon = Node(fmt::format("icon{}", levelIndex + 1));
    const MissionLevel* level = CampaignLevel(levelIndex);
    // An icon beyond the campaign's last level is left just as the page has it, with no handler.
    if (icon == nullptr || level == nullptr) return;
    const MissionLevelData& progress = level->levelDifficultyData[0];

    icon->userData.levelIndex = levelIndex;
    SetNodeText(icon->Child("levelNumberText"), std::to_string(levelIndex + 1));
    SetNodeText(icon->Child("levelText"), fmt::format("Best: {}", progress.bestScore));
    SetNodeVisible(icon->Child("levelText"), progress.available);

    // The debug flag opens a level without touching its progress, so the best score of a level not
    // yet available stays hidden.
    const bool playable = progress.available || Game::usedebug;
    SetNodeVisible(icon->Child("lock"), !playable);
    if (playable) UIX::AddAnimatedButton(icon, OnLevelPressed);

    if (UIX_Instance* marker = icon->Child("newicon")) {
        marker->visible = progress.newlyAvailable;
        if (marker->visible) pageInst->gameObjects.AddInstance(marker)->InitWobble();
    }
    for (const char* name : {"levelStarText1", "levelStarText2", "levelStarText3", "cup1", "cup2", "cup3"}) {
        SetNodeVisible(icon->Child(name), false);
    }
}

}  // namespace quendral
