/*
 * Declares a page screen that sets itself up in InitScreen, helped by AddLink.
 */
#pragma once

#include "ui/core/ui_screen_instance.h"

namespace quendral {

class UI_Credits : public UIPageScreen {
public:
    void InitScreen() override;

private:
    void AddLink(std::string_view nodeName, const std::string& url, const char* label);
};

}  // namespace quendral
