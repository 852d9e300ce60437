#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// Shows the keys and offers the touch layouts. The choice reaches storage with the next save of the game.
class UI_Controls : public UIPageScreen {
public:
    void InitScreen() override;
};

}  // namespace quendral
