// The shops, the choice of language and the help pages. The campaign's own menus lead to none of them.
#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

class UI_Shop : public UIPageScreen {
public:
    void InitScreen() override;
};

// Eight toggles, which are applied and saved however the screen is left.
class UI_GiftShop : public UIPageScreen {
public:
    void InitScreen() override;
    void ExitScreen() override;

private:
    UIX_Instance* Toggle(int featureIndex) const;
};

class UI_LanguageSelect : public UIPageScreen {
public:
    void InitScreen() override;
};

class UI_HelpScreen : public UIPageScreen {
public:
    void InitScreen() override;

private:
    void TurnPage(int step);
};

}  // namespace quendral
