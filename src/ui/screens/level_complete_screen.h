#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// The result of an attempt, won or lost.
class UI_LevelComplete : public UIPageScreen {
public:
    void InitScreen() override;

private:
    void AddExitButton(std::string_view nodeName, const std::string& screenName);
    void ShowResult();
};

}  // namespace quendral
