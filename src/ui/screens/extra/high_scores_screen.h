#pragma once

#include <string>
#include <vector>

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// The best scores of the online leaderboard. Until they arrive, and if they never do, the board stays empty.
class UI_HighScores : public UIPageScreen {
public:
    void InitScreen() override;

    // One for each place; empty where the reply has no score.
    std::vector<std::string> lines;

private:
    void RenderScores(BitmapData* target) const;
};

}  // namespace quendral
