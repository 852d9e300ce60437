// Intros and tracked links.

#include "services/edition/lic.h"

#include <utility>

#include "frame/defs.h"
#include "frame/utils.h"
#include "platform/app/app.h"
#include "platform/display/art.h"
#include "services/service_helpers.h"
#include "services/tracking.h"

namespace quendral {
namespace {

// Plays up to two intro clips one after the other and opens sponsor links with a log entry for
// each. ShowIntro stores the caller's callback in introsDone and plays the first intro, whose end
// starts ShowSecondaryIntro, whose end takes the callback out and runs it. An intro whose art
// cannot be made counts as finished at once, so the chain still reaches the callback. Links pass
// from DoLink, which may add a referral, to Tracked_Link, which opens and logs them.
struct IntroPlan {
    std::string artName;
    int frameRate;  // 0 keeps the present one
    std::string link;
    std::string linkPage;
    bool widen = false;
};

constexpr double narrowestIntroArea = 640;

void PlayIntro(const IntroPlan& plan, const Lic::Completion& onDone) {
    Lic::intro = Art::Create(plan.artName);
    if (!Lic::intro) {
        if (!plan.artName.empty()) Utils::traceerror("There is no art for the intro " + plan.artName);
        return onDone();
    }
    const double formerRate = App::FrameRate();
    if (plan.frameRate != 0) App::SetFrameRate(plan.frameRate);

    Clip* clip = Lic::intro.get();
    PlaceInDesignArea(*clip, Defs::displayarea_w2, Defs::displayarea_h2);
    // Both axes get the same factor, so the picture keeps its proportions: a clip 480 wide is
    // scaled by 640 / 480, about 1.33. The width test avoids a division by zero.
    if (plan.widen && Defs::displayarea_w < narrowestIntroArea && clip->Width() > 0) {
        const double scale = narrowestIntroArea / clip->Width();
        clip->scaleX *= scale;
        clip->scaleY *= scale;
    }
    LicDef::GetStage()->AddChild(Lic::intro);
    // The plan is captured by value because the caller's plan is a temporary that is gone before a
    // click can come.
    if (!plan.link.empty()) OnClick(*clip, [plan] { Lic::DoLink(plan.link, plan.linkPage); });
    clip->GotoAndPlay(1);
    clip->AddFrameListener(clip, [clip, formerRate, onDone] {
        if (clip->CurrentFrame() < clip->TotalFrames()) return;
        App::SetFrameRate(formerRate);
        clip->RemoveFrameListener(clip);
        clip->RemoveFromParent();
        // The frame rate and the intro are put back before onDone, which may start the next intro:
        // that one reads the rate as its own former rate and stores itself in Lic::intro, so a
        // later reset would drop it.
        Lic::intro.reset();
        onDone();
    });
}

}  // namespace

bool Lic::IsMakersWebEdition() {
    const int id = GetLicensor();
    return id == LicDef::LICENSOR_HALVORN || id == LicDef::LICENSOR_PELMORA || id == LicDef::LICENSOR_PELMORA_ONSITE;
}

void Lic::InitFromMain() {
    InitHighscores();
}

void Lic::ShowIntro(Completion onDone) {
    introsDone = std::move(onDone);
    const LicSku& sku = *GetCurrentSku();
    PlayIntro({sku.introName, sku.introFPS, sku.linkURL, "", sku.scaleIntroToStage}, ShowSecondaryIntro);
}

void Lic::ShowSecondaryIntro() {
    const LicSku& sku = *GetCurrentSku();
    PlayIntro({sku.secondaryIntroName, 0, sku.secondaryIntroLinkURL, "secondaryintro"}, [] {
        // The exchange empties introsDone before the call, so a callback that starts new intros
        // can store its own completion there.
        if (const Completion done = std::exchange(introsDone, nullptr)) done();
    });
}

void Lic::DoLink(std::string_view url, std::string_view fromPage, std::string_view extra) {
    // This test must precede the referral, which would make an empty address non-empty and get it
    // past the same test in Tracked_Link.
    if (url.empty()) return;
    std::string address(url);
    if (IsMakersWebEdition())
        address += url.find('?') != std::string_view::npos ? LicDef::referralStringAnd : LicDef::referralString;
    Tracked_Link(address, fromPage, extra);
}

void Lic::Tracked_Link(std::string_view url, std::string_view fromPage, std::string_view extra) {
    if (url.empty()) return;
    OpenLink(url);
    Tracking::LogLink(url, fromPage, extra);
}

void Lic::AuthorButton(const std::shared_ptr<DisplayObject>& button) {
    if (button) BindAuthorButton(*button, [](const std::string& link) { DoLink(link, "authorlink"); });
}

}  // namespace quendral
