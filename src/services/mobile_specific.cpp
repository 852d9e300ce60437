/*
 * Connects the game to the device: it pauses and resumes with the app, passes on the back key and
 * the tilt, and keeps interstitial adverts loaded. Init sets everything up and registers the
 * activate and deactivate handlers last. Deactivation stops the game loop, rendering and sound;
 * activation restarts them, runs the steps in onActivateEvents and then reloads the in-game
 * adverts. Each network fetches ahead of time, so that an advert can be ready when a Show method
 * is called.
 */
#include "services/mobile_specific.h"

#include "flow/game.h"
#include "frame/main.h"
#include "frame/sound/audio.h"
#include "frame/start/deployment.h"
#include "platform/app/app.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/input/key_codes.h"
#include "render/gpu/s3d.h"
#include "services/adverts/ad_holder.h"

namespace quendral {
namespace {

constexpr int accelerometerIntervalMilliseconds = 100;

void SetGamePaused(bool paused) {
    // The app may be paused or resumed while there is no game, and rendering must follow even
    // then.
    if (Game::main != nullptr) Game::main->pauseMainLoop = paused;
    s3d::pauseRender = paused;
}

void ShowIfReady(AdvertSource* advert) {
    if (advert != nullptr && advert->IsReady()) advert->Show();
}

}  // namespace

void MobileSpecific::Init() {
    paused = false;
    // Emptied before InitVerrick appends its reload step, or a second Init would make each
    // activation reload Verrick twice.
    onActivateEvents.clear();
    Stage::Get().keyDown.Add(NativeBackButtonPressed);
    InitAccelerometer();
    InitRateBox();
    InitVerrick();
    InitPomrell();
    InitTrellow();
    App::activated.Add(handleActivate);
    App::deactivated.Add(handleDeactivate);
}

void MobileSpecific::NativeBackButtonPressed(const InputEvent& event) {
    if (event.keyCode != KeyCodes::KEY_DEVICE_BACK) return;
    // The callback is copied first, so it may call SetBackCB and replace the stored one while it
    // is still running.
    if (const auto callback = backButtonCB) callback();
}

void MobileSpecific::handleDeactivate() {
    // A second pause would forget which music to bring back.
    if (paused) return;
    paused = true;
    SetGamePaused(true);
    Audio::PauseEverything();
}

void MobileSpecific::handleActivate() {
    // Clearing the flag lets the next deactivation pause again. There is no test here, so an
    // activation without an earlier pause also runs all the steps.
    paused = false;
    SetGamePaused(false);
    Audio::UnPauseEverything();
    for (const auto step : onActivateEvents) step();
    AdHolder::ReloadIngameAds();
}

void MobileSpecific::InitAccelerometer() {
    // The readings stay at zero when the accelerometer is unused or muted, so the tilt can be read
    // in either case.
    accelX = accelY = accelZ = 0;
    Accelerometer& sensor = *Device::Get().accelerometer;
    if (!MobileSpecificData::useAccelerometer || sensor.IsMuted()) return;
    // An interval of 100 milliseconds asks for about ten readings a second.
    sensor.Start(accelerometerIntervalMilliseconds, [](double x, double y, double z) {
        accelX = x;
        accelY = y;
        accelZ = z;
    });
}

void MobileSpecific::InitRateBox() {
    RatePrompt& prompt = *Device::Get().ratePrompt;
    if (!prompt.IsSupported()) return;
    prompt.Create({.storeId = "",
                   .title = std::string(MobileSpecificData::RATEBOX_TITLE),
                   .message = std::string(MobileSpecificData::RATEBOX_TEXT),
                   .buttons = {"Rate Now", "Not now", "Don't ask again"},
                   .thresholds = {0, 1, 0}});
    if (MobileSpecificData::RATEBOX_USETESTMODE) prompt.UseTestMode();
}

void MobileSpecific::RateBoxIncrementEvent() {
    RatePrompt& prompt = *Device::Get().ratePrompt;
    if (prompt.IsSupported()) prompt.IncrementEventCount();
}

void MobileSpecific::InitVerrick() {
    onActivateEvents.push_back(ReloadVerrick);
    ReloadVerrick();
}

void MobileSpecific::ReloadVerrick() {
    VerrickNetwork& network = *Device::Get().verrick;
    // The new advert replaces the old one, which the unique_ptr destroys, so each activation
    // starts again with a fresh fetch.
    verrickAdvert = network.CreateAdvert(Deployment::Get("verrick_zone_id"), std::nullopt);
    verrickAdvert->Fetch();
    // The flag is read at every reload, so setting it after Init takes effect at the next
    // activation.
    if (!useRewardAd) return;
    verrickRewardAdvert = network.CreateAdvert(Deployment::Get("verrick_reward_zone_id"), "");
    verrickRewardAdvert->Fetch();
}

void MobileSpecific::Verrick_ShowIntersitial() {
    ShowIfReady(verrickAdvert.get());
}

void MobileSpecific::InitPomrell() {
    using enum AdvertEvent;
    PomrellNetwork& network = *Device::Get().pomrell;
    network.Start(Deployment::Get("pomrell_publisher_id"), false);
    for (const auto event :
         {Shown, Clicked, Hidden, FailedToShow, Available, FetchFailed, RewardMissed, RewardEarned}) {
        // The listeners are in place before the first fetch, so its outcome reaches
        // PomrellEventCB.
        network.Listen(event, PomrellEventCB);
    }
    network.Fetch();
}

void MobileSpecific::PomrellEventCB(AdvertEvent event) {
    // Available and FetchFailed report the outcome of a fetch. Fetching again on them would set
    // off an endless round, at its worst while the device is offline. The other events, such as
    // Shown or Hidden, load the next advert.
    if (event != AdvertEvent::Available && event != AdvertEvent::FetchFailed) Device::Get().pomrell->Fetch();
}

void MobileSpecific::Pomrell_ShowIntersitial() {
    ShowIfReady(Device::Get().pomrell.get());
}

void MobileSpecific::InitTrellow() {
    TrellowNetwork& network = *Device::Get().trellow;
    // The key is set before the fetch, so the request is already made for this publisher.
    network.SetAndroidPublisherKey(Deployment::Get("trellow_publisher_key"));
    network.Fetch();
}

void MobileSpecific::Trellow_ShowIntersitial() {
    Device::Get().trellow->Show();
}

}  // namespace quendral
