// The screens that group the levels into matches of six. The campaign's own menus lead to none of them.
#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

class UI_SeasonScreen : public UIPageScreen {
public:
    void InitScreen() override;
};

class UI_MatchSelect : public UIPageScreen {
public:
    void InitScreen() override;

private:
    void AddMatchIcon(int matchIndex);
};

class UI_MatchComplete : public UIPageScreen {
public:
    void InitScreen() override;
};

// Counts the first, top-two and top-three places over all levels.
class UI_GameCompleteScreen : public UIPageScreen {
public:
    void InitScreen() override;
};

class UI_Practice : public UIPageScreen {
public:
    void InitScreen() override;
};

}  // namespace quendral
