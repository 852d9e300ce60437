/*
 * Works out where the program was served from, and which edition that makes it. InitFromPreloader
 * must store the domain before SkuModify, which compares it with the configured portal domain and
 * may replace the licensor. Lookups by id go through GetSku, which fills the shared table on first
 * use.
 */
#include "services/edition/lic_def.h"

#include "frame/start/deployment.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"

namespace quendral {
namespace {

std::vector<std::string> SettingList(std::string_view name) {
    std::vector<std::string> values = Split(Deployment::Get(name), ' ');
    // Repeated spaces leave empty entries, which are dropped here, so an empty setting gives an
    // empty list.
    std::erase(values, "");
    return values;
}

}  // namespace

void LicDef::InitFromPreloader(const std::shared_ptr<Clip>& root) {
    ReadSettings();
    InitSkus();
    rootClip = root;
    domain = GetDomain();
    SkuModify();
}

void LicDef::ReadSettings() {
    makerSite = Deployment::Get("halvorn_site");
    authorLinks = SettingList("halvorn_site");
    tarnwick_hiscore_url = Deployment::Get("tarnwick_scores");
    AD_URL = Deployment::Get("advert_list");
    SabrelAdID = Deployment::Get("sabrel_game_id");
    CorrantContentSpotIDs = SettingList("corrant_spot_ids");
}

void LicDef::SkuModify() {
    if (!localTest && IsAtCorvessa()) licensor = LICENSOR_CORVESSA_HALVORN;
}

std::shared_ptr<Clip> LicDef::GetStage() {
    const auto root = rootClip.lock();
    return root ? root : Stage::Get().SharedClip();
}

LicSku* LicDef::GetSku(int id) {
    // The command line asks which ids exist before anything has started.
    if (skus.empty()) InitSkus();
    const auto found = std::ranges::find(skus, id, &LicSku::id);
    // The pointer leads into skus itself, so it holds only until the table is rebuilt or resized.
    return found != skus.end() ? &*found : nullptr;
}

std::string LicDef::GetHost() {
    constexpr std::string_view separator = "://";
    const std::string& address = Device::Get().loadAddress;
    const size_t scheme = address.find(separator);
    if (scheme == std::string::npos) return {};
    const size_t begin = scheme + separator.size();
    return address.substr(begin, address.find('/', begin) - begin);
}

std::string LicDef::GetDomain() {
    const std::vector<std::string> labels = Split(GetHost(), '.');
    return labels.size() < 2 ? labels.back() : labels[labels.size() - 2] + "." + labels.back();
}

std::string LicDef::PortalDomain(std::string_view portal) {
    const std::string configured = Deployment::Get(std::string(portal) + "_domain");
    // The reserved ending "invalid" matches no real host, and it keeps an unset setting from
    // equalling an empty domain.
    return configured.empty() ? std::string(portal) + ".invalid" : configured;
}

bool LicDef::IsAtCorvessa() {
    // The test flag overwrites the stored domain, so IsAtPelmora sees the change too, while IsAt
    // works the domain out afresh.
    if (testCorvessa) domain = PortalDomain("corvessa");
    return domain == PortalDomain("corvessa");
}

}  // namespace quendral
