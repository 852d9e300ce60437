#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace quendral {

class UIX_GameObj;
class UIX_Instance;
class UIX_PageInstance;

// Runs the page drawn over a level: the clock, score, lives and objectives, the car, pause and retry buttons, and the
// touch areas. It also reads the keys P and R. Any node that the page lacks is skipped.
class HudController {
public:
    static constexpr std::string_view uix_pageName = "page_hud_mobile";

    std::shared_ptr<UIX_PageInstance> pageInst;
    bool hudEnabled = true;
    // Where achievements would be announced. The HUD page has no such node.
    UIX_Instance* achievement_inst = nullptr;

    void InitOnce();
    void InitForLevel();
    void ExitForLevel();
    void Update();
    // Draws into the level's open frame. A button whose press ends acts inside this call.
    void Render();
    // While the pause page covers the HUD, a tap must not reach the buttons under it.
    void Hide();
    void Show();

    // Shows the title of the current objective.
    void InitMissionObjective();
    void NewMissionObjective(int row);
    void MissionObjectiveComplete(int row);

    // Both do nothing without achievement_inst.
    void ShowAchievement(std::string_view text);
    void HideAchievement();

    void SetTiltControlMarkerPos(double x);
    // Draws GameVars::bombTimer in large digits. The level frame does not call it.
    void RenderBombTimer();

private:
    UIX_Instance* Node(std::string_view name) const;
    UIX_GameObj& Animator(UIX_Instance& node);
    UIX_Instance* Row(int index) const;
    void FindNodes();
    void BindButtons();
    void BindCarButtons();
    void PlaceTouchAreas();
    void InitMissionObjectives();
    void UpdateTouchHighlights();
    void UpdateClockAndScore();
    void UpdateLives();
    void UpdateMissionObjectives();

    // Nodes of pageInst. The touch controls are in the order accelerate, brake, left, right.
    std::array<UIX_Instance*, 4> mobileButtonInsts{};
    UIX_Instance* score = nullptr;
    UIX_Instance* time1 = nullptr;
    UIX_Instance* time2 = nullptr;
    UIX_Instance* time3 = nullptr;
    std::array<UIX_Instance*, 5> lifeInsts{};
    // One row for each of the first objectives; null past the last.
    std::array<UIX_Instance*, 4> missionInsts{};

    double bombPulseScale = 1;
};

}  // namespace quendral
