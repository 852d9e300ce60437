#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// Stands for one attempt at the current level: entering it starts the level, and leaving it stops the level.
class UI_GameScreen : public UIScreenInstance {
public:
    void InitScreen() override;
    void ExitScreen() override;
};

}  // namespace quendral
