#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/device/advert_networks.h"

namespace quendral {

struct InputEvent;

// The account ids of the advert networks are deployment settings.
struct MobileSpecificData {
    static inline bool useAccelerometer = false;
    static inline bool RATEBOX_USETESTMODE = false;
    static constexpr std::string_view RATEBOX_TITLE = "Please Rate Quendral";
    static constexpr std::string_view RATEBOX_TEXT = "If you're enjoying this, please give us 5 stars.";
};

// The game's side of the device: back key, pause in the background, tilt, rate prompt and interstitial networks.
class MobileSpecific {
public:
    static void Init();
    static void SetBackCB(std::function<void()> callback) { backButtonCB = std::move(callback); }

    static void Pomrell_ShowIntersitial();
    static void Trellow_ShowIntersitial();
    static void Verrick_ShowIntersitial();
    // No network in use shows banners.
    static void HideAd() {}

    static void RateBoxIncrementEvent();

    static inline double accelX = 0;
    static inline double accelY = 0;
    static inline double accelZ = 0;
    static inline bool useRewardAd = false;

private:
    static void NativeBackButtonPressed(const InputEvent& event);
    static void InitAccelerometer();
    static void InitRateBox();
    static void InitVerrick();
    static void ReloadVerrick();
    static void InitPomrell();
    static void PomrellEventCB(AdvertEvent event);
    static void InitTrellow();
    static void handleDeactivate();
    static void handleActivate();

    static inline std::vector<void (*)()> onActivateEvents;
    static inline std::function<void()> backButtonCB;
    static inline std::unique_ptr<AdvertSource> verrickAdvert;
    static inline std::unique_ptr<AdvertSource> verrickRewardAdvert;
    static inline bool paused = false;
};

}  // namespace quendral
