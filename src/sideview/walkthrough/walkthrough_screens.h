// The two screens of the walkthrough mode. They are clips, not pages of the UI layout.
#pragma once

#include <array>
#include <memory>

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// The list of levels.
class UI_Walkthrough : public UIScreenInstance {
public:
    static constexpr int numPages = 4;
    static constexpr int numPerPage = 9;

    void InitScreen() override;
    void ExitScreen() override;

    std::array<std::shared_ptr<Clip>, numPerPage> icons;

private:
    void AddIcons();
    void TurnPage(int step);
    void FillPage() const;
};

// The view of one level.
class UI_WalkthroughScreen : public UIScreenInstance {
public:
    void InitScreen() override;
    void ExitScreen() override;
};

}  // namespace quendral
