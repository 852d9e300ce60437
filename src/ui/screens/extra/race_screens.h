// The screens around a race or a chosen car. The campaign's own menus lead to none of them.
#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// Lists a level's objectives and offers the cars that zombie kills have unlocked.
class UI_PreLevel : public UIPageScreen {
public:
    void InitScreen() override;

private:
    void AddCarButton(int carIndex);
};

// Offers the side-view vehicles up to the first upgrade level.
class UI_PlayerSelect : public UIPageScreen {
public:
    static constexpr int numPerPage = 16;

    void InitScreen() override;

private:
    void AddVehicleIcon(int playerIndex);
    void AddFeatureToggle();
};

// Tells how far along the course the driven vehicle got.
class UI_LevelFailedScreen : public UIPageScreen {
public:
    void InitScreen() override;
    void ExitScreen() override;
};

}  // namespace quendral
