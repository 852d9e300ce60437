/*
 * Sets up two pickers that lead into the game and a page that reports a failed attempt. Both
 * pickers go through StartWithVehicle, which puts the choice into GameVars before the transition.
 * What they offer also comes from GameVars: the cars by an availability check, the vehicles by the
 * car upgrade. The failure page works out its percentage from the player's position and takes its
 * advert down again on leaving.
 */
#include "ui/screens/extra/race_screens.h"

#include <fmt/format.h>

#include "flow/game_vars.h"
#include "flow/missions.h"
#include "flow/save/save_data.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "services/adverts/ad_holder.h"
#include "services/edition/lic_def.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_game_obj.h"

namespace quendral {
namespace {

constexpr int numCars = 3;
constexpr int numObjectiveLines = 4;

constexpr const char* failureHeadlines[] = {"Ohhhhh Noooooooo", "Disaster!", "Boooooooom!", "Danger! Danger!"};

// The choice is stored before the transition starts, so that the game screen can find it there.
void StartWithVehicle(int index) {
    GameVars::playerBikeDefIndex = index;
    UI::StartTransition("gamescreen");
}

// The end flag reads 99, so that a failed level never claims the whole way.
int PercentOfCourse() {
    // Without a vehicle the answer is 0. The second test keeps the scaling from working on a
    // course of no length.
    if (GameVars::playerGO == nullptr || GameVars::endX == GameVars::startX) return 0;
    // With startX 0 and endX 990, a vehicle at 330 has covered a third, which gives 33.
    return ToInt(Utils::ScaleTo(0, 99, GameVars::startX, GameVars::endX, GameVars::playerGO->xpos));
}

}  // namespace

void UI_PreLevel::InitScreen() {
    StartPage("page_prelevel");
    AddButtonToScreen("btn_back", "levelselect");
    for (int carIndex = 0; carIndex < numCars; ++carIndex) AddCarButton(carIndex);

    MissionLevel* level = Missions::GetCurrentMissionLevel();
    // All four lines are written even without a level or with fewer objectives, so none keeps the
    // text that the page came with.
    for (int i = 0; i < numObjectiveLines; ++i) {
        const MissionObjective* objective = level != nullptr ? level->GetObjective(i) : nullptr;
        SetNodeText(Node(fmt::format("text{}", i + 1)), objective != nullptr ? objective->name : "");
    }
    // Without a current level the best score reads 0. Entry 0 goes with the difficulty of 0 that
    // the car buttons set.
    const int bestScore = level != nullptr ? level->levelDifficultyData[0].bestScore : 0;
    SetNodeText(Node("textBestScore"), fmt::format("Best Score: {}", bestScore));
    SetNodeText(Node("textTotalZombiesKilled"),
                fmt::format("Total zombies killed: {}", GameVars::overallNumZombiesKilled));
}

void UI_PreLevel::AddCarButton(int carIndex) {
    const std::string name = fmt::format("buttonCar{}", carIndex + 1);
    const int kills = GameVars::GetCarAvailableZombieKillAmount(carIndex);
    const bool available = GameVars::GetCarAvailable(carIndex);
    SetNodeFrame(Node(name + ".car"), carIndex);
    // An amount of 0 leaves the text blank, rather than asking for "0 zombies".
    SetNodeText(Node(name + ".textTime"), kills == 0 ? "" : fmt::format("{} zombies", kills));
    SetNodeVisible(Node(name + ".lock"), !available);
    SetNodeVisible(Node(name + ".newicon"), false);
    // A locked car keeps its picture and its lock but gets no button, so it can't start a game.
    if (!available) return;
    AddButton(name, [carIndex] {
        GameVars::difficulty = 0;
        StartWithVehicle(carIndex);
    });
}

void UI_PlayerSelect::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_playerselect");
    AddSavingButtonToScreen("btn_back", "matchselect");
    for (int playerIndex = 0; playerIndex < numPerPage; ++playerIndex) AddVehicleIcon(playerIndex);
    SetNodeText(Node("text_levelInfo2"), "");
    UIX::AddGeneric(Node("generic"));
    AddFeatureToggle();

    Appear("btn_back", UIX_GameObj::EDGE_TOP, 0);
    Appear("moregames", UIX_GameObj::EDGE_BOTTOM, 5);
    Appear("generic", UIX_GameObj::EDGE_BOTTOM, 6);
    Appear("text_title", UIX_GameObj::EDGE_TOP, 3);
    pageInst->gameObjects.Update();
}

void UI_PlayerSelect::AddVehicleIcon(int playerIndex) {
    const std::string name = fmt::format("icon{}", playerIndex + 1);
    // The upgrade level is the highest open index: at 0 only icon1 is open, and at 3 icon1 to
    // icon4 are.
    const bool unlocked = playerIndex <= GameVars::GetUpgrade(GameVars::UPGRADE_CAR);
    UIX_Instance* picture = Node(name + ".cars");
    UIX_Instance* silhouette = Node(name + ".blackCars");
    // Both nodes get the same frame, and the opposite visibilities below show exactly one of them,
    // so a locked vehicle appears as its own outline.
    SetNodeFrame(picture, playerIndex);
    SetNodeFrame(silhouette, playerIndex);
    SetNodeVisible(picture, unlocked);
    SetNodeVisible(silhouette, !unlocked);
    if (unlocked) AddButton(name, [playerIndex] { StartWithVehicle(playerIndex); });
}

void UI_PlayerSelect::AddFeatureToggle() {
    // The setting is applied and saved at the press itself, so leaving the screen has nothing to
    // collect.
    const auto onToggle = [](UIX_Instance* node) {
        GameVars::useFeature1 = UIX::GetTickButtonState(node);
        SaveData::Save();
    };
    const bool locked = GameVars::IsFeatureLocked(0);
    // A locked feature still shows its stored state, but the tick button can't be pressed and the
    // lock lies on it.
    UIX::AddTickButton(Node("haddock"), onToggle, {}, {}, {}, GameVars::useFeature1);
    UIX::SetButtonCanPress(Node("haddock"), !locked);
    SetNodeVisible(Node("haddock.lock"), locked);
}

void UI_LevelFailedScreen::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_levelfailed");
    AddButton("btn_tryagain", [] {
        GameVars::nextScreenName = "gamescreen";
        UI::StartTransition("gamescreen");
    });
    AddButtonToScreen("buttonLevelSelect", "matchselect");
    UIX::AddGeneric(Node("generic"));

    if (UIX_Instance* box = Node("adBox")) {
        box->visible = LicDef::AreOtherGamesAdsAllowed();
        // An advert is requested only when the box may show, and a null one attaches nothing.
        if (const auto advert = box->visible ? AdHolder::GetAd() : nullptr) box->AddClipDisplayChild(advert, 0, 0);
    }

    // The order matches the nodes text1 to text5, so the blank third entry has to stay to keep the
    // later lines in their places. The headline is picked anew on every visit, with the last
    // index, 3, as the upper bound.
    const std::string lines[] = {
        failureHeadlines[Utils::RandBetweenInt(0, Count(failureHeadlines) - 1)],
        "You didn't disarm the bomb.",
        "",
        fmt::format("You reached {}% of the way.", PercentOfCourse()),
        "Try Again!",
    };
    // The number counts from 1 for the node names and is also handed to the text animation. A
    // missing node is skipped without moving the other lines.
    for (int number = 1; number <= Count(lines); ++number) {
        UIX_Instance* node = Node(fmt::format("text{}", number));
        if (node == nullptr) continue;
        node->SetText(lines[number - 1]);
        pageInst->gameObjects.AddInstance(node)->InitTextAppear(number);
    }
    Appear("adBox", UIX_GameObj::EDGE_RIGHT, 1);
}

void UI_LevelFailedScreen::ExitScreen() {
    // The advert came from AdHolder and not from the page, so it is taken off the box before the
    // base class leaves the screen.
    if (UIX_Instance* box = Node("adBox")) box->RemoveClipDisplayChild();
    UIPageScreen::ExitScreen();
}

}  // namespace quendral
