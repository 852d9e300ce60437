#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// The map with the levels of the campaign.
class UI_LevelSelect : public UIPageScreen {
public:
    void InitScreen() override;

private:
    void SetUpIcon(int levelIndex);
};

}  // namespace quendral
