#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// The first screen of a run: works through the bake list a slice a frame, then opens the title.
class UI_PreparingScreen : public UIScreenInstance {
public:
    void InitScreen() override;
    void ExitScreen() override;

private:
    void UpdatePreparingScreen();
    void PreparingScreenSetBar() const;
    void Finish() const;
    static void LeadOn();

    int preparingGraphicsIndex = 0;
    bool alreadyPrepared = false;  // by an earlier visit in this run
    double memoryAtStart = 0;      // bytes
};

}  // namespace quendral
