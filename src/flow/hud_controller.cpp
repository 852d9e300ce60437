/*
 * Connects the HUD page to the rules state. InitForLevel starts the page, looks up its nodes by
 * name, binds the buttons and fills the objective rows; after that Update copies the clock, score,
 * lives and objective text into those nodes, and Render draws them. The stored node pointers
 * belong to the page in pageInst, so they have to be looked up again whenever a new page starts.
 * Buttons and keys act directly on Game, PauseMenu and GameVars, and a restart can replace the
 * page while a method here is still running.
 */
#include "flow/hud_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/missions.h"
#include "flow/pause_menu.h"
#include "frame/engine_debug.h"
#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "platform/app/app.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_game_obj.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// Indices of EngineDebug::mobileTest.
constexpr int skipDrawingSwitch = 0;
constexpr int skipUpdateSwitch = 3;

constexpr double touchAreaReach = 60;
constexpr double heldBrightness = 1.3;
constexpr int achievementSlidesIn = 1;
constexpr int achievementSlidesOut = 2;

// Ties a button's node to the touch area it places and to the flag on the driven object that
// lights it up.
struct TouchControl {
    std::string_view nodeName;
    Rect* area;
    bool GameObj::*held;
};

// mobileButtonInsts is filled and read by the same index, so the two must keep the same length and
// order.
constexpr TouchControl touchControls[] = {
    {"buttonAccel", &GameVars::touchRect_Accel, &GameObj::accelDown},
    {"buttonDecel", &GameVars::touchRect_Decel, &GameObj::decelDown},
    {"buttonLeft", &GameVars::touchRect_Left, &GameObj::leftDown},
    {"buttonRight", &GameVars::touchRect_Right, &GameObj::rightDown},
};

void Describe(UIX_Instance& node, std::string_view text, const MissionObjective& objective) {
    SetNodeText(node.Child("textInfo"), text);
    SetNodeFrame(node.Child("icon"), MissionType::GetIndex(objective.type));
}

}  // namespace

void HudController::InitOnce() {
    *this = {};
}

void HudController::InitForLevel() {
    if (!hudEnabled) return;
    if (pageInst) {
        // The editor starts a level without stopping the last, and a restart comes from inside the old page's own walk.
        pageInst->StopMouseHandlers();
        App::KeepUntilTickEnds(pageInst);
    }
    // From here until the calls below have run, the stored node pointers still refer to the old
    // page.
    pageInst = UIX::StartPage_Overlay(uix_pageName);
    FindNodes();
    BindButtons();
    PlaceTouchAreas();
    pageInst->gameObjects.Update();
    InitMissionObjectives();
}

// pageInst is kept, so the next InitForLevel still finds the old page and stops its mouse
// handlers.
void HudController::ExitForLevel() {
    if (!hudEnabled) return;
    UIX::StopPage_Overlay();
    MouseControl::Reset();
}

void HudController::Hide() {
    if (pageInst) pageInst->takesReleases = false;
}

void HudController::Show() {
    if (pageInst) pageInst->takesReleases = true;
}

// Gives null when the HUD is off or no page has started, so callers have to allow for a missing
// node.
UIX_Instance* HudController::Node(std::string_view name) const {
    return hudEnabled && pageInst ? pageInst->Child(name) : nullptr;
}

UIX_Instance* HudController::Row(int index) const {
    return HasIndex(missionInsts, index) ? missionInsts[index] : nullptr;
}

// Reuses the node's own game object if it has one, and otherwise adds one to the page's list,
// which Update steps. A page must exist.
UIX_GameObj& HudController::Animator(UIX_Instance& node) {
    return node.gameObj ? *node.gameObj : *pageInst->gameObjects.AddInstance(&node);
}

void HudController::FindNodes() {
    score = Node("score");
    time1 = Node("timer.time1");
    time2 = Node("timer.time2");
    time3 = Node("timer.time3");
    for (int i = 0; i < Count(lifeInsts); ++i) lifeInsts[i] = Node(fmt::format("life{}", i + 1));
    achievement_inst = nullptr;
}

void HudController::BindButtons() {
    BindCarButtons();
    UIX::AddAnimatedButton(Node("buttonPause"), [](UIX_Instance*) { PauseMenu::Pause(); });
    UIX::AddAnimatedButton(Node("buttonRetry"), [](UIX_Instance*) { Game::RestartLevel(); });
    UIX::AddAnimatedSFXMuteButton(Node("buttonMuteSFX"));
}

// Only the cars that the level itself places get a button, and a lone car gets none.
void HudController::BindCarButtons() {
    const Level* level = Levels::GetCurrent();
    std::vector<UIX_Instance*> offered;
    for (int slot = 0; slot < GameVars::numTeamSlots; ++slot) {
        UIX_Instance* button = Node(fmt::format("car{}", slot + 1));
        // Slots count from 0 and names from 1: slot 0 is button "car1" and type "playercar1". The
        // slot is captured by value, since the loop is over by the time the button is pressed.
        UIX::AddAnimatedButton(button, [slot](UIX_Instance*) { GameVars::Voskel_SwapToCar(slot); });
        if (level && level->GetObjectByType(fmt::format("playercar{}", slot + 1))) {
            offered.push_back(button);
        } else {
            SetNodeVisible(button, false);
        }
    }
    UIX::AddAnimatedButton(Node("carNext"), [](UIX_Instance*) { GameVars::Voskel_SwapToNextCar(); });
    if (offered.size() == 1) SetNodeVisible(offered.front(), false);
    // With none offered the team may stand in the background level, and then this is the only button for it.
    if (offered.size() == 1 || GameObj::SideViewVehicle()) SetNodeVisible(Node("carNext"), false);
}

void HudController::PlaceTouchAreas() {
    for (int i = 0; i < Count(touchControls); ++i) {
        const UIX_Instance* node = mobileButtonInsts[i] = Node(touchControls[i].nodeName);
        // The area grows outwards from the button's position. If the page lacks the node, the area
        // keeps the value it had.
        if (node) *touchControls[i].area = Rect{node->x, node->y}.Inflated(touchAreaReach, touchAreaReach);
    }
}

void HudController::InitMissionObjectives() {
    MissionLevel* level = Missions::GetCurrentMissionLevel();
    for (int i = 0; i < Count(missionInsts); ++i) {
        UIX_Instance* row = Node(fmt::format("mission{}", i + 1));
        const MissionObjective* objective = level ? level->GetObjective(i) : nullptr;
        SetNodeVisible(row, objective != nullptr);
        // Null for a row without an objective as well as for a missing node, so Row gives null for
        // both. With two objectives, rows 3 and 4 are hidden and later calls for them do nothing.
        missionInsts[i] = objective ? row : nullptr;
        if (!missionInsts[i]) continue;
        Describe(*row, objective->GetHudString(), *objective);
        SetNodeVisible(row->Child("tick"), false);
        Animator(*row).InitMissionObjectiveNotCurrent();
    }
    // Every row has just been set to not current, so the first is now marked; without objectives
    // this does nothing.
    NewMissionObjective(0);
}

void HudController::InitMissionObjective() {
    UIX_Instance* title = Node("mission");
    const MissionObjective* objective = Missions::GetCurrentMissionLevelObjective();
    if (!title || !objective) return;
    Describe(*title, objective->name, *objective);
    Animator(*title).InitMissionTitleObjective();
}

void HudController::NewMissionObjective(int row) {
    if (UIX_Instance* node = Row(row)) Animator(*node).InitMissionObjectiveCurrent();
}

// Ticks the row but does not mark the next one; that takes a separate call to NewMissionObjective.
void HudController::MissionObjectiveComplete(int row) {
    UIX_Instance* node = Row(row);
    if (!node) return;
    SetNodeVisible(node->Child("tick"), true);
    Animator(*node).InitMissionObjectiveNotCurrent();
}

void HudController::ShowAchievement(std::string_view text) {
    if (!achievement_inst) return;
    SetNodeText(achievement_inst->Child("text1"), text);
    Animator(*achievement_inst).InitAchievementsPopup(achievementSlidesIn);
}

void HudController::HideAchievement() {
    if (achievement_inst) Animator(*achievement_inst).InitAchievementsPopup(achievementSlidesOut);
}

void HudController::SetTiltControlMarkerPos(double x) {
    UIX_Instance* marker = Node("buttonTilt");
    if (!marker) return;
    marker->x = x;
    // x is written directly, so a matrix cached for the old position has to be dropped.
    marker->ClearMatrixCache();
}

void HudController::Update() {
    // Everything below reads the driven object, so nothing is updated until there is one.
    if (!hudEnabled || !pageInst || !GameVars::playerGO || EngineDebug::mobileTest[skipUpdateSwitch]) return;
    if (KeyReader::Pressed(KeyReader::KEY_P)) PauseMenu::Pause();
    if (KeyReader::Pressed(KeyReader::KEY_R)) Game::RestartLevel();
    // After a restart this is another page, and another car or none.
    if (!GameVars::playerGO) return;

    UpdateTouchHighlights();
    UpdateClockAndScore();
    UpdateLives();
    UpdateMissionObjectives();
    pageInst->gameObjects.Update();
}

void HudController::UpdateTouchHighlights() {
    for (int i = 0; i < Count(touchControls); ++i) {
        // Set on every update, held or not, so a released button returns to normal brightness by
        // itself.
        const double brightness = GameVars::playerGO->*touchControls[i].held ? heldBrightness : 1;
        if (mobileButtonInsts[i]) mobileButtonInsts[i]->SetColorMultiply(brightness, brightness, brightness);
    }
}

void HudController::UpdateClockAndScore() {
    // A penalty can have carried the timer past the limit, which is tested only later in the update.
    const double remaining = static_cast<double>(GameVars::raceTimerMax) - GameVars::raceTimer;
    // The result is left in shared strings of Utils, which must be read before anything else
    // converts a time. With a limit of 3600 and a timer of 3650 the clock shows 0, not -50; a
    // timer of -120 shows 3720 updates.
    Utils::CounterToMinutesSecondsMilisecondsString(ToInt(std::max(remaining, 0.0)), false);
    SetNodeText(time1, Utils::minutesString);
    SetNodeText(time2, Utils::secondsString);
    SetNodeText(time3, Utils::miliString);
    SetNodeText(score, fmt::format("Score: {}", GameVars::Voskel_GetLevelScore()));
}

void HudController::UpdateLives() {
    // With 3 lives the first three nodes get frame 0 and the other two frame 1. More than five
    // lives look the same as five.
    for (int i = 0; i < Count(lifeInsts); ++i) SetNodeFrame(lifeInsts[i], i < GameVars::playerGO->lives ? 0 : 1);
}

void HudController::UpdateMissionObjectives() {
    // Only the current row is refreshed, since its text may change during play. A fifth objective
    // has no row and is skipped.
    const UIX_Instance* row = Row(Missions::currentMissionObjective);
    const MissionObjective* objective = Missions::GetCurrentMissionLevelObjective();
    if (row && objective) SetNodeText(row->Child("textInfo"), objective->GetHudString());
}

void HudController::Render() {
    // Unlike Update, this needs no driven object, so the page is still drawn without one.
    if (hudEnabled && pageInst && !EngineDebug::mobileTest[skipDrawingSwitch]) pageInst->RenderWithoutReset();
}

}  // namespace quendral
