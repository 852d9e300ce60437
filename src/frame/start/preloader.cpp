/*
 * Waits for loading and then creates Main, on one of two paths that Start picks by licensor. The
 * usual path shows a loading screen and polls the loaded percentage each frame. The hosted path
 * reports that percentage to the page and waits for its callback. Both end in CreateMain, which
 * acts only once.
 */
#include "frame/start/preloader.h"

#include <utility>

#include "frame/main.h"
#include "frame/start/screen_size.h"
#include "platform/app/app.h"
#include "platform/device/device.h"
#include "services/adverts/ad_holder.h"
#include "services/adverts/lic_ads.h"
#include "services/edition/lic_def.h"
#include "services/tracking.h"

namespace quendral {
namespace {

constexpr double hostlessStartDelay = 1000;  // milliseconds

int LoadedPercent() {
    return ToInt(Device::Get().LoadedFraction() * 100);
}

}  // namespace

void Preloader::Start() {
    LicDef::InitFromPreloader(SharedClip());
    ScreenSize::Calculate(App::ScreenWidth(), App::ScreenHeight());
    if (LicDef::GetLicensor() == LicDef::LICENSOR_TRESKA) return StartHosted();
    Tracking::InitOnce();
    // The loading screen shows at once, whatever the advert server does.
    LicAds::ShowLoadingScreen([this] { AddFrameListener(this, [this] { checkFrame(); }); });
    AdHolder::InitOnce(LicAds::ShowAdvert);
}

void Preloader::checkFrame() {
    if (LoadedPercent() < 100) return;
    Stop();
    RemoveFrameListener(this);
    // The child count as index puts Main above whatever is already here; the hosted path puts it
    // at the bottom.
    CreateMain(NumChildren());
}

void Preloader::StartHosted() {
    AddFrameListener(this, [this] { updateProgress_Treska(); });
    HostingPage& page = *Device::Get().hostingPage;
    // The page may call this before loading has ended; the frame listener still reports progress
    // until 100.
    if (page.IsAvailable()) page.AddCallback("startGame", [this] { startGame_Treska(); });
}

void Preloader::updateProgress_Treska() {
    const int percent = LoadedPercent();
    HostingPage& page = *Device::Get().hostingPage;
    if (page.IsAvailable()) page.Call("setPreloaderProgress", percent);
    if (percent < 100) return;
    RemoveFrameListener(this);
    // With no page nothing would call startGame, so a timer does. The listener is already removed,
    // so only one timer is set.
    if (!page.IsAvailable()) App::SetTimeout(hostlessStartDelay, [this] { startGame_Treska(); });
}

void Preloader::startGame_Treska() {
    CreateMain(0);
}

void Preloader::CreateMain(int childIndex) {
    // A hosting page may ask twice, and two main loops would run the game at double speed.
    if (std::exchange(mainCreated, true)) return;
    const auto main = std::make_shared<Main>();
    AddChildAt(main, childIndex);
    main->Start();
}

}  // namespace quendral
