#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// The main menu.
class UI_TitleScreen : public UIPageScreen {
public:
    void InitScreen() override;
};

}  // namespace quendral
