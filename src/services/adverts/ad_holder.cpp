/*
 * Runs the rotation of in-game adverts and the single pre-ad, from fetching their list to building
 * the clips that show them. The list's answer goes to ReadList, which queues pictures in
 * `loadList`; LoadNextPicture then fetches them one at a time, each answer starting the next. The
 * end of the queue, a failure or the time limit leads to DoCompletedCallback, which lets start-up
 * go on. `generation` marks which run a request belongs to, so whatever ends or restarts a run
 * must raise it before late answers arrive.
 */
#include "services/adverts/ad_holder.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "frame/defs.h"
#include "frame/start/deployment.h"
#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/device/device.h"
#include "platform/display/art.h"
#include "platform/display/bitmap_data.h"
#include "platform/storage/xml.h"
#include "services/adverts/lic_ads.h"
#include "services/adverts/other_games.h"
#include "services/service_helpers.h"

namespace quendral {
namespace {

constexpr double customAdWidth = 240;
constexpr double customAdHeight = 230;
constexpr double fullScreenMargin = 45;  // above and below a full-screen pre-ad

// The list and all its pictures have as long as the loading screen shows its advert; start-up goes on without what has
// not come by then.
constexpr double loadingTimeLimit = LicDef::CorrantFixedTime * 1000;  // milliseconds
constexpr int maxRotationItems = 10;
constexpr int64_t maxKeptPictureBytes = int64_t{32} << 20;  // decoded, of all the adverts together

std::shared_ptr<AdItem> MakeItem(std::string_view name, std::string_view type, const std::string& url = {}) {
    return std::make_shared<AdItem>(AdItem{std::string(name), std::string(type), url, url});
}

// Null for an id that names no built-in advert.
std::shared_ptr<AdItem> MakeBuiltInItem(std::string_view id) {
    if (id == "OtherGames") return MakeItem(id, "othergames");
    if (id == "OtherGamesText") return MakeItem(id, "othergamestext");
    if (id == "Prequel") return MakeItem(id, "prequel", Deployment::Get("prequel_page"));
    if (id == "TavrinRacers") return MakeItem(id, "tavrinracers", Deployment::Get("tavrinracers_page"));
    if (id != "Intersitial") return nullptr;
    // When the advert type or the site filter rules this one out, OtherGames takes its place, so
    // the entry keeps its turn in the rotation. A current SKU must exist by now.
    const bool allowed = LicDef::GetCurrentSku()->adtype == LicDef::ADTYPE_CORRANT && !LicAds::FilterAdForSites();
    return allowed ? MakeItem(id, "intersitial") : MakeBuiltInItem("OtherGames");
}

// Null for an entry without a picture.
std::shared_ptr<AdItem> ReadRemoteItem(const XmlNode& element) {
    // Pairs each attribute with the field it fills. An absent attribute leaves its field empty,
    // and a new one needs only a row here.
    static constexpr std::pair<const char*, std::string AdItem::*> attributes[] = {
        {"swfurl", &AdItem::swfurl},
        {"clickurl", &AdItem::original_url},
        {"clickurl_mobile_google", &AdItem::url_mobile_google},
        {"clickurl_mobile_ios", &AdItem::url_mobile_ios},
        {"clickurl_mobile_amazon", &AdItem::url_mobile_amazon},
        {"swfurl_mobile_google", &AdItem::swfurl_mobile_google},
        {"swfurl_mobile_ios", &AdItem::swfurl_mobile_ios},
        {"swfurl_mobile_amazon", &AdItem::swfurl_mobile_amazon},
        {"adtype1", &AdItem::adtype1},
        {"adtype2", &AdItem::adtype2},
    };
    // The type is provisional: MarkLoaded makes it "custom" once the picture is there.
    const auto item = MakeItem(element.Attribute("id").value_or(""), "othergames");
    for (const auto& [name, field] : attributes) (*item).*field = element.Attribute(name).value_or("");
    item->fullScreen = element.Attribute("fullscreen") == "true";
    return item->swfurl.empty() ? nullptr : item;
}

// Turns a remote entry into one that can be shown. Its `url` is filled only here, and GetAd makes
// an advert clickable only if it has one, so an entry still without its picture takes no clicks.
void MarkLoaded(AdItem& item, std::shared_ptr<const BitmapData> picture) {
    item.picture = std::move(picture);
    item.urlLoaded = true;
    item.type = "custom";
    item.url = item.original_url;
}

// The list comes from outside, so only whole web addresses count.
void OpenClickAddress(std::string_view address) {
    if (Http::IsWebAddress(address)) OpenLink(address);
}

}  // namespace

void AdHolder::InitOnce(std::function<void()> done) {
    // This has to come first, as it empties `items` and stores the callback that the steps below
    // may use.
    Restart(std::move(done));
    items = {MakeBuiltInItem("OtherGames")};
    // Restart leaves the pre-ads alone, so ReloadIngameAds keeps the one it finds and only a fresh
    // start drops it.
    pread_items.clear();
    // When no request is started, `done` runs before this function returns.
    if (LicDef::IsAtPelmora() || !LoadCustomAdXML()) DoCompletedCallback();
}

void AdHolder::ReloadIngameAds() {
    // The rotation is empty from here until a new list arrives. GetAd fills the gap with
    // OtherGames.
    Restart(nullptr);
    LoadCustomAdXML();
}

void AdHolder::Restart(std::function<void()> done) {
    // Answers and timers still on their way compare their copy of the old number and drop out.
    ++generation;
    initOnceCompleteCallback = std::move(done);
    items.clear();
    adIndex = 0;
    currentAd.reset();
}

// False means that no request is under way, so the caller has to complete start-up itself.
bool AdHolder::LoadCustomAdXML() {
    if (!LicDef::IsRemoteAdLoadingAllowed() || !LicAds::ShouldTryLoadAdXML()) return false;
    const bool started = Http::Get(LicDef::AD_URL + "?mobile=1", [asked = generation](const auto& body) {
        if (asked != generation) return;
        const XmlDocument list = body ? XmlDocument::TryParse(*body) : XmlDocument();
        // Without a readable list, `items` stays as it was, which after InitOnce is the OtherGames
        // advert.
        if (!list) return DoCompletedCallback();
        ReadList(list.Root());
        LoadNextPicture();
    });
    if (!started) return false;
    // The timer is not cancelled when loading ends early. It then raises `generation` and finds no
    // callback left to run.
    App::SetTimeout(loadingTimeLimit, [asked = generation] {
        if (asked == generation) StopLoading();
    });
    return true;
}

void AdHolder::StopLoading() {
    // Pictures that come later are ignored; their adverts stay in the rotation without one.
    ++generation;
    if (initOnceCompleteCallback) Log::Info("Start-up goes on without the adverts that have not come in time.");
    DoCompletedCallback();
}

void AdHolder::ReadList(const XmlNode& root) {
    items.clear();
    loadList.clear();
    loadIndex = 0;
    int leftOut = 0;
    for (const XmlNode& element : root.Children("ad")) {
        // A built-in id takes precedence: the picture and click attributes of such an entry are
        // not read.
        auto item = MakeBuiltInItem(element.Attribute("id").value_or(""));
        const bool remote = !item;
        if (remote) item = ReadRemoteItem(element);
        if (!item) continue;
        // Built-in and remote adverts share the limit, and entries without a picture are skipped
        // before it. Of 13 usable entries, 10 are kept and 3 are reported.
        if (Count(items) == maxRotationItems) {
            ++leftOut;
        } else {
            items.push_back(item);
            // The queue and the rotation share the item, so a picture that arrives shows up in
            // both.
            if (remote) loadList.push_back({item, item->swfurl_mobile_google});
        }
    }
    if (leftOut > 0) {
        Log::Info(fmt::format("The rotation holds {} adverts; {} more were left out.", items.size(), leftOut));
    }
    // Only the first pre-ad is ever shown.
    for (const XmlNode& element : root.Children("pread")) {
        // Also true when a reload finds the pre-ad of an earlier list, which then stays.
        if (!pread_items.empty()) break;
        if (const auto item = ReadRemoteItem(element)) {
            pread_items.push_back(item);
            loadList.push_back({item, item->swfurl});
        }
    }
}

void AdHolder::LoadNextPicture() {
    for (; loadIndex < Count(loadList); ++loadIndex) {
        const Download& next = loadList[loadIndex];
        const auto twin =
            std::ranges::find_if(loadList, [&](const Download& d) { return d.item->CompareSwfUrlWith(*next.item); });
        // The search runs from the front, so it finds the first entry with the same picture, and
        // at the latest this one, provided an item compares equal to itself. Finding itself means
        // that the picture still has to be fetched. In a queue A, B, A the third entry finds the
        // first, whose outcome is already known.
        if (twin->item == next.item) break;
        if (twin->item->urlLoaded) {
            // Both adverts hold the same bitmap, so it is neither fetched nor counted twice.
            MarkLoaded(*next.item, twin->item->picture);
        } else {
            LeaveOut(next.item);  // with its twin, which was refused
        }
    }
    if (loadIndex == Count(loadList)) return DoCompletedCallback();
    // A late answer is dropped.
    const auto onPicture = [asked = generation](DownloadedPicture download) {
        if (asked != generation || !HasIndex(loadList, loadIndex)) return;
        LogRefusal(download);
        // A failed download ends the whole queue, and the adverts behind it stay without pictures.
        // A picture that is too large costs only its own advert.
        if (!download.picture && !download.tooLarge) return DoCompletedCallback();
        // The index has to move on before the next call, or the same entry would be fetched again.
        const auto& item = loadList[loadIndex++].item;
        if (download.tooLarge) {
            LeaveOut(item);
        } else {
            MarkLoaded(*item, std::move(download.picture));
        }
        LoadNextPicture();
    };
    // What is left of the common budget, at 4 bytes a pixel. With one picture of 1024 x 1024 kept,
    // 4 of the 32 MiB are gone, and the next may have 7,340,032 pixels unless `maxPicturePixels`
    // is lower.
    const int64_t pixelsLeft = std::min(maxPicturePixels, (maxKeptPictureBytes - KeptPictureBytes()) / 4);
    const PictureRequest request = AsDownload(onPicture, pixelsLeft);
    if (!Http::Get(loadList[loadIndex].address, request.completion, request.work)) DoCompletedCallback();
}

// The item stays in `loadList`, where later entries with the same picture find it not loaded and
// are left out too. The reference must not point into `items` or `pread_items`, since erasing
// moves their elements about.
void AdHolder::LeaveOut(const std::shared_ptr<AdItem>& item) {
    std::erase(items, item);
    std::erase(pread_items, item);
}

int64_t AdHolder::KeptPictureBytes() {
    // A set, so that a picture shared by several adverts counts once. Items without a picture add
    // a null, which has to go before the sizes are read.
    std::set<const BitmapData*> pictures;
    for (const Items* list : {&items, &pread_items}) {
        for (const auto& item : *list) pictures.insert(item->picture.get());
    }
    pictures.erase(nullptr);
    int64_t bytes = 0;
    for (const BitmapData* picture : pictures) bytes += int64_t{picture->Width()} * picture->Height() * 4;
    return bytes;
}

void AdHolder::DoCompletedCallback() {
    // The callback is taken out before it runs, so a second call does nothing, and the callback
    // may itself start a new load.
    if (const auto done = std::exchange(initOnceCompleteCallback, nullptr)) done();
}

std::shared_ptr<Clip> AdHolder::GetAd() {
    if (items.empty()) items.push_back(MakeBuiltInItem("OtherGames"));
    // Moves on before showing, so three adverts after a restart come as 1, 2, 0. The index then
    // stays on the advert shown, which AdClicked relies on.
    adIndex = adIndex + 1 < Count(items) ? adIndex + 1 : 0;
    const AdItem& item = *items[adIndex];
    auto display = MakeDisplay(item);
    if (display && !item.url.empty()) {
        display->mouseChildren = false;
        OnClick(*display, AdClicked);
    }
    return display;
}

std::shared_ptr<Clip> AdHolder::MakeDisplay(const AdItem& item) {
    if (item.type == "othergamestext") return OtherGames::GetOtherGamesMC(4, OtherGames::Kind::Text);
    if (item.type == "intersitial") return GetIntersitialMC();
    if (item.type == "prequel") return Art::Create("PrequelAd");
    // Whatever has no branch above and no picture gives an empty clip, not null.
    if (!item.urlLoaded) return std::make_shared<Clip>();
    auto holder = MakePictureClip(item.picture, customAdWidth, customAdHeight);
    ScreenSize::ScaleClip(*holder);
    return holder;
}

std::shared_ptr<Clip> AdHolder::GetIntersitialMC() {
    auto holder = std::make_shared<Clip>();
    // Kept in `ad` so that RemoveAd can take it out of its holder again.
    ad = CreateContentAdvert(LicDef::CorrantIntersitialsSpotIDs);
    holder->AddChild(ad);
    return holder;
}

std::shared_ptr<DisplayObject> AdHolder::CreateContentAdvert(const std::vector<std::string>& spotIds) {
    // With neither one nor two ids the spot stays unset. Two ids get about half the picks each.
    std::optional<std::string> spot;
    if (spotIds.size() == 1) spot = spotIds.front();
    if (spotIds.size() == 2) spot = Utils::RandBetweenInt(0, 1000) < 500 ? spotIds.front() : spotIds.back();
    return Device::Get().webAdverts->CreateContentAdvert(spot);
}

void AdHolder::AddAd(Clip& parent) {
    currentAd = GetAd();
    parent.AddChild(currentAd);
}

void AdHolder::RemoveAd(Clip& parent) {
    // A second call finds null and returns. The local keeps the clip alive until it has left its
    // parent.
    const auto display = std::exchange(currentAd, nullptr);
    if (!display) return;
    display->RemoveChild(std::exchange(ad, nullptr));
    display->RemoveListener(DisplayEvent::Type::Click, display.get());
    parent.RemoveChild(display);
}

void AdHolder::AdClicked() {
    // The list may have been replaced or shortened since the advert was shown, hence the check on
    // the index.
    if (HasIndex(items, adIndex)) OpenClickAddress(items[adIndex]->url_mobile_google);
}

// The caller borrows the item: the pointer is good only while the rotation or the loading queue
// holds it.
AdItem* AdHolder::GetAdItemByName(std::string_view name) {
    const auto found = std::ranges::find(items, name, &AdItem::name);
    return found != items.end() ? found->get() : nullptr;
}

AdItem* AdHolder::GetPreAdItem() {
    return pread_items.empty() ? nullptr : pread_items.front().get();
}

bool AdHolder::IsLoadedPreAdAvailable() {
    return GetPreAdItem() != nullptr && GetPreAdItem()->urlLoaded;
}

std::shared_ptr<Clip> AdHolder::GetPreAdCustomMC(const Clip* holder) {
    if (!IsLoadedPreAdAvailable()) return std::make_shared<Clip>();
    auto clip = MakePictureClip(GetPreAdItem()->picture, preAdWidth, preAdHeight);
    if (GetPreAdItem()->fullScreen && holder != nullptr) {
        // The advert is narrower than the design area, so its height decides.
        const double scale = (Defs::displayarea_h - 2 * fullScreenMargin) / preAdHeight;
        // If the design area were 490 high and the advert 200, the scale would be (490 - 90) / 200
        // = 2.
        clip->scaleX = clip->scaleY = scale;
        // The position is worked out in the design area, then made relative to the holder. With an
        // area 700 wide and an advert of 300 at scale 2, the left edge is at 50; for a holder at
        // 20 that becomes 30.
        clip->x = (Defs::displayarea_w - preAdWidth * scale) / 2 - holder->x;
        clip->y = fullScreenMargin - holder->y;
    }
    return clip;
}

void AdHolder::PreAdClicked() {
    if (const AdItem* item = GetPreAdItem()) OpenClickAddress(item->url);
}

}  // namespace quendral
