#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// Asks before all progress is cleared.
class UI_AreYouSure_ClearData : public UIPageScreen {
public:
    void InitScreen() override;
};

// A yes-or-no question in two lines, which the opener sets before the switch.
class UI_AreYouSure : public UIPageScreen {
public:
    void InitScreen() override;

    static inline std::string global_text1;
    static inline std::string global_text2;
    static inline bool global_result = false;
};

}  // namespace quendral
