/*
 * Puts up the loading screen, picks one advert for it and holds the player until the waits that
 * apply are over. ShowLoadingScreen resets the shared static state and ShowAdvert picks a branch.
 * Except for Sabrel, each branch adds its waits to conditionsAwaited; ConditionMet counts them
 * down, then reveals the continue button or goes on by itself. The Sabrel branch counts nothing
 * and goes on from its own callback. Both ways end in buttonSkipCorrantAdPressed, which hands
 * control back through the stored callback.
 */
#include "services/adverts/lic_ads.h"

#include <utility>

#include "frame/start/deployment.h"
#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "platform/app/app.h"
#include "platform/core/numbers.h"
#include "platform/device/device.h"
#include "platform/display/art.h"
#include "services/adverts/ad_holder.h"
#include "services/edition/lic_ui.h"
#include "services/service_helpers.h"
#include "services/tracking.h"

namespace quendral {
namespace {

constexpr std::string_view continueButton = "buttonSkipCorrantAd";

constexpr std::string_view portalsWithoutAdverts[] = {"pelmora",  "dunstavel", "dunstavel-games", "ribbelo",
                                                      "tarnwick", "corvessa",  "baskerel",        "umbrig",
                                                      "sorrelby", "treska",    "pallora",         "drubbin"};
// Kept apart from the list above because the two rules differ: "dunstavel" bars network adverts
// but not the remote list, while "ostrevan" is named here alone.
constexpr std::string_view portalsWithoutAdvertList[] = {"pelmora",  "norrel",   "ribbelo", "ostrevan",
                                                         "quillory", "fennoway", "yarbeck", "zelmont"};

bool IsAtAnyOf(std::span<const std::string_view> portals) {
    return std::ranges::any_of(portals, LicDef::IsAt);
}

}  // namespace

void LicAds::ShowAd(std::function<void()> finished) {
    ShowLoadingScreen(std::move(finished));
    ShowAdvert();
}

void LicAds::ShowLoadingScreen(std::function<void()> finished) {
    const LicSku& sku = *LicDef::GetCurrentSku();
    // Returns before any state is touched, so with no screen up the ShowAdvert that follows in
    // ShowAd stops at its first test.
    if (sku.skipPreloader) return finished();

    showAdFinishedCallback = std::move(finished);
    // These resets have to come before the screen is built and ShowAdvert runs, or a second
    // loading screen would start with an old count and its advert marked as chosen.
    conditionsAwaited = 0;
    ad.reset();
    advertChosen = false;
    advertEndsAt = App::Milliseconds() + LicDef::CorrantFixedTime * 1000;
    AddIntroScreenAndSetUpButtons();
    // Only an edition with adverts shows the list's pre-ad, so only such an edition waits for it.
    if (sku.adtype == LicDef::ADTYPE_NONE) ShowAdvert();
}

void LicAds::ShowAdvert() {
    // The flag is set only when a screen exists, because the test stops at a missing intro; a call
    // made too early does not use up the choice.
    if (!intro || std::exchange(advertChosen, true)) return;
    const LicSku& sku = *LicDef::GetCurrentSku();
    // The first match wins. A loaded pre-ad goes before the network adverts and is not put to
    // FilterAdForSites, while a Corrant or Vantrel edition on a filtered portal falls through to
    // ShowNoAd and waits for the download alone.
    if (AdHolder::IsLoadedPreAdAvailable() && sku.adtype != LicDef::ADTYPE_NONE) return ShowHalvornAd();
    if (sku.adtype == LicDef::ADTYPE_SABREL) return ShowSabrelAd_Preload();
    if (sku.adtype == LicDef::ADTYPE_CORRANT && !FilterAdForSites()) return ShowCorrantAd();
    if (sku.adtype == LicDef::ADTYPE_VANTRELADS && !FilterAdForSites()) return ShowVantrelAd();
    ShowNoAd();
}

void LicAds::RemovePreloaderStuff() {
    // Emptying intro first lets callbacks that are still pending see that the screen is gone,
    // since ShowInAdBox and ConditionMet both test it. The local pointer keeps the clip alive
    // until it has been taken apart, and a second call does nothing.
    const auto screen = std::exchange(intro, nullptr);
    if (!screen) return;
    screen->RemoveFromParent();
    Utils::RemoveClipEntirely(screen.get());
}

void LicAds::AddIntroScreenAndSetUpButtons() {
    intro = Art::Create("preloader");
    // An empty clip stands in for missing art, so that the code after this can use intro without a
    // null check.
    if (!intro) intro = std::make_shared<Clip>();
    ScreenSize::ScaleClip(*intro);
    LicDef::GetStage()->AddChild(intro);

    MainLogoButton(intro->ChildClip("mainLogo"));
    LicUI::AddAnimatedMCButton(intro->ChildClip(continueButton), [](DisplayEvent&) { buttonSkipCorrantAdPressed(); });
    AuthorButton(intro->GetChildByName("halvornBtn"));
    SetChildVisible(*intro, continueButton, false);
}

void LicAds::ShowNoAd() {
    SetChildVisible(*intro, "adBox", false);
    WaitForDownload();
}

void LicAds::ShowCorrantAd() {
    ShowInAdBox(AdHolder::CreateContentAdvert(LicDef::CorrantContentSpotIDs));
    WaitForAdvert();
}

// The network is sent its user record and may answer with a picture.
void LicAds::ShowVantrelAd() {
    const Http::Form record{{"publisherCode", Deployment::Get("vantrel_publisher_code")},
                            {"gameId", Deployment::Get("vantrel_game_id")},
                            {"refURL", Device::Get().loadAddress},
                            {"bgSolid", "0"},
                            {"bgColor", "0"},
                            {"fadeIN", "1"},
                            {"fadeFrames", "24"}};
    const PictureRequest request = AsPicture([](std::shared_ptr<BitmapData> picture) {
        // The answer may come after the player has gone on; the callback is empty by then and the
        // picture is dropped. No condition waits for this answer, so a failed request cannot hold
        // up the screen.
        if (!picture || !showAdFinishedCallback) return;
        ShowInAdBox(MakePictureClip(std::move(picture), AdHolder::preAdWidth, AdHolder::preAdHeight));
    });
    Http::PostForm(Deployment::Get("vantrel_server"), record, request.completion, request.work);
    WaitForAdvert();
}

void LicAds::ShowHalvornAd() {
    if (const auto box = intro->ChildClip("adBox")) {
        ShowInAdBox(AdHolder::GetPreAdCustomMC(box.get()));
        // The item is read without a null check because ShowAdvert comes here only after
        // IsLoadedPreAdAvailable has said yes.
        if (!AdHolder::GetPreAdItem()->url.empty()) OnClick(*box, AdHolder::PreAdClicked);
    }
    WaitForAdvert();
}

void LicAds::ShowSabrelAd_Preload() {
    Device::Get().webAdverts->ShowPreGameAdvert(*LicDef::GetStage(), LicDef::SabrelAdID, LicDef::SabrelAdRes,
                                                SabrelAdFinished);
}

void LicAds::SabrelAdFinished() {
    // On this path the screen comes down before the finished callback runs; on the others it is
    // still up at that moment.
    RemovePreloaderStuff();
    buttonSkipCorrantAdPressed();
}

void LicAds::ShowInAdBox(std::shared_ptr<DisplayObject> advert) {
    const auto box = intro ? intro->ChildClip("adBox") : nullptr;
    if (!box || !advert) return;
    // Kept so that buttonSkipCorrantAdPressed can detach the advert even though the screen itself
    // stays.
    ad = std::move(advert);
    box->AddChild(ad);
}

void LicAds::WaitForDownload() {
    ++conditionsAwaited;
    // A plain pointer, so that the listener registered on the screen does not also own it.
    Clip* screen = intro.get();
    screen->AddFrameListener(screen, [screen] {
        const double fraction = Device::Get().LoadedFraction();
        if (const auto bar = screen->ChildClip("loaderBar"))
            bar->GotoAndStop(ToInt(1 + (bar->TotalFrames() - 1) * fraction));
        if (fraction < 1) return;
        // Without this, each later frame would count the same condition down again.
        screen->RemoveFrameListener(screen);
        ConditionMet();
    });
}

void LicAds::WaitForAdvert() {
    WaitForDownload();
    ++conditionsAwaited;
    // With the end at 15000 and the clock at 12000 the timer gets 3000 ms; once the end has passed
    // it gets 0 instead of a negative time.
    App::SetTimeout(std::max(0.0, advertEndsAt - App::Milliseconds()), ConditionMet);
}

void LicAds::ConditionMet() {
    // After WaitForAdvert the count goes from 2 to 1 to 0, so the later of download and timer does
    // the work, in whichever order they come.
    if (--conditionsAwaited > 0 || !intro) return;
    SetChildVisible(*intro, "loaderBar", false);
    SetChildVisible(*intro, continueButton, true);
    // Art without a continue button must not hold the player for ever.
    if (LicDef::GetCurrentSku()->skipPreloaderContinueButton || !intro->ChildClip(continueButton))
        buttonSkipCorrantAdPressed();
}

void LicAds::buttonSkipCorrantAdPressed() {
    if (const auto advert = std::exchange(ad, nullptr)) advert->RemoveFromParent();
    // The callback is taken out before it is called, so a second press, or one made from inside
    // it, finds nothing to run.
    if (const auto finished = std::exchange(showAdFinishedCallback, nullptr)) finished();
}

bool LicAds::FilterAdForSites() {
    return IsAtAnyOf(portalsWithoutAdverts) || IsAtNorrel() || IsAtKestrow();
}

bool LicAds::ShouldTryLoadAdXML() {
    return !IsAtAnyOf(portalsWithoutAdvertList);
}

void LicAds::MainLogoButton(const std::shared_ptr<Clip>& holder) {
    if (!holder) return;
    ShowEditionLogo(*holder, [] {
        const LicSku& sku = *LicDef::GetCurrentSku();
        DoLink(sku.mainLogoLinkURL.empty() ? sku.linkURL : sku.mainLogoLinkURL);
    });
}

void LicAds::AuthorButton(const std::shared_ptr<DisplayObject>& button) {
    if (button) BindAuthorButton(*button, DoLink);
}

// Unlike Lic::DoLink, this adds the same referral in every edition and to every address.
void LicAds::DoLink(std::string_view address) {
    if (address.empty()) return;
    // The log gets the bare address; the referral is added only to the one that is opened.
    Tracking::LogLink(address, "preloader", "mainlogo");
    OpenLink(std::string(address).append(LicDef::referralString));
}

}  // namespace quendral
