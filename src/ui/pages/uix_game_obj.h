// Animators: each moves, scales, turns, fades or retypes one node of a running page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/tweener.h"

namespace quendral {

class UIX_Instance;

class UIX_GameObj {
public:
    static constexpr std::string_view EDGE_TOP = "top";
    static constexpr std::string_view EDGE_RIGHT = "right";
    static constexpr std::string_view EDGE_BOTTOM = "bottom";
    static constexpr std::string_view EDGE_LEFT = "left";
    static constexpr std::string_view EDGE_NONE = "none";

    // Takes over the node's present values and holds it still until an animation is started.
    void Bind(UIX_Instance* node);
    void Update();
    void WriteBack() const;

    // The animations that a layout can name. An unknown name starts nothing.
    void StartByName(std::string_view name, std::string_view edge, double delay);
    void InitAppear(std::string_view edge, double delayTenths);
    void InitAppearOld(std::string_view edge, double delayTenths);
    void InitTeletype(std::string_view edge, double delaySeconds);

    // Endless movements.
    void InitWobble();
    void InitDropOn(double startY);
    void InitScaleWobble();
    void InitTest1();
    void InitX();

    // The HUD.
    void InitMissionTitleObjective();
    void InitMissionObjective(double delaySeconds);
    void InitMissionObjectiveNotCurrent();
    void InitMissionObjectiveCurrent();
    void InitAchievementsPopup(int mode);  // 0 remembers the resting place, 1 slides in, 2 slides out
    void InitPlaceRequirement();
    void InitCountdown();

    // Menus.
    void InitTextAppear(double delayTenths, int style = 0);
    void InitComeOnFromSide(double delayTenths);
    void InitTrophyAppear(double delayTenths);
    void InitLeaderboardItem(double row);
    void InitLevelCarousel(int index, int current, int count);
    void InitLevelUnlocked();
    void InitLevelInfo();
    void InitLevelInfoOut();
    void InitUpgradePopup(double delaySeconds);

    bool active = false;
    bool settled = true;  // false while a tween that comes to an end, such as an entry, is on its way
    int listIndex = 0;
    UIX_Instance* uixInstance = nullptr;
    double xpos = 0;
    double ypos = 0;
    double startx = 0;
    double starty = 0;
    double scaleX = 1;
    double scaleY = 1;
    double dir = 0;  // degrees
    double alpha = 1;
    double frame = 0;

private:
    using UpdateFunction = void (UIX_GameObj::*)();

    void Begin(UpdateFunction function);
    TweenTrack& Track(double& field);
    TweenTrack& DelayedTrack(double& field, double heldValue, double seconds);
    void TweenScale(double from, double to, double seconds, std::string_view curve);
    void Announce(double seconds, std::string_view inCurve, std::string_view outCurve,
                  std::optional<double> delaySeconds = std::nullopt);

    void UpdateTweener();
    void UpdateTweenerThenHide();
    void UpdateTeletype();
    void UpdateWobble();
    void UpdateScaleWobble();
    void UpdateTest1();
    void UpdateCountdown();
    void UpdateAchievementsPopup();

    UpdateFunction updateFunction = nullptr;
    Tweener tweener;
    int timer = 0;
    int waitTimer = 0;
    std::string fullText;
    size_t shownBytes = 0;
    double startScale = 1;
    double origy = 0;
};

}  // namespace quendral
