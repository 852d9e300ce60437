#pragma once

#include <vector>

namespace quendral {

struct Achievement;

struct AchievementPopup {
    const Achievement* achievement = nullptr;
    // Updates until it slides away; it runs on below 0 while it does.
    int timer = 0;
    bool active = false;
};

// Announces achievements on the HUD, one after another.
class AchievementDisplayQueue {
public:
    // The first is the one on screen.
    std::vector<AchievementPopup> popups;

    void AddUnlockedList(const std::vector<Achievement*>& unlocked);
    // One update. False when the queue was empty.
    bool Update();
    bool IsDisplayQueueActive() const { return !popups.empty(); }
};

}  // namespace quendral
