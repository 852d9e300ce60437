/*
 * Shows the front popup on the HUD, counts it down and then removes it, one step an update, so
 * that the next can follow.
 */
#include "flow/achievements/achievement_display_queue.h"

#include "flow/achievements/achievement.h"
#include "flow/game.h"
#include "flow/hud_controller.h"
#include "frame/sound/audio.h"
#include "platform/core/text.h"

namespace quendral {
namespace {

constexpr int updatesShown = 180;
constexpr int updatesLeaving = 50;

}  // namespace

void AchievementDisplayQueue::AddUnlockedList(const std::vector<Achievement*>& unlocked) {
    for (const Achievement* achievement : unlocked) popups.push_back({achievement, updatesShown});
}

bool AchievementDisplayQueue::Update() {
    if (popups.empty()) return false;
    AchievementPopup& popup = popups.front();
    // With 180 and 50, the first update shows the popup, the 181st hides it and the 232nd erases
    // it. The next one starts on the update after that.
    if (!popup.active) {
        popup.active = true;
        Game::hudController.ShowAchievement(ToUpper(popup.achievement->name));
        Audio::OneShot("sfx_got_achievement");
    } else if (--popup.timer == 0) {
        Game::hudController.HideAchievement();
    } else if (popup.timer < -updatesLeaving) {
        popups.erase(popups.begin());
    }
    return true;
}

}  // namespace quendral
