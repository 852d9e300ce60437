// The page nodes and clips whose visibility, caption and link depend on the edition.

#include "frame/start/deployment.h"
#include "frame/utils.h"
#include "platform/core/numbers.h"
#include "services/edition/lic.h"
#include "services/edition/lic_drubbin.h"
#include "services/service_helpers.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

using Opener = void (*)(std::string_view address, std::string_view fromPage, std::string_view extra);

// Describes what a node does when pressed. The initialisers below rely on the order of the fields,
// and extra and caption may be left out.
struct Link {
    std::string address;  // empty hides the node
    Opener open;
    std::string extra{};
    std::string caption{};
};

// Has the shape of an Opener but drops page and extra, so links opened this way carry neither.
void OpenUntracked(std::string_view address, std::string_view, std::string_view) {
    OpenLink(address);
}

// Common path of the link buttons: it notes the page, hides the node if there is no address, and
// otherwise makes it a button. A hidden node gets no handler, so showing it later does not make it
// work.
void BindLink(UIX_Instance* node, std::string_view page, const Link& link) {
    if (node == nullptr) return;
    node->userData.fromPage = page;
    node->visible = !link.address.empty();
    if (!node->visible) return;
    // The link is captured by copy because callers pass a temporary. The page is read from the
    // node at the press, so a later change of fromPage counts.
    const auto onPress = [link](UIX_Instance* pressed) {
        link.open(link.address, pressed->userData.fromPage, link.extra);
    };
    UIX::AddAnimatedButton(node, onPress, link.caption);
}

// The logo's own link is preferred and reported under the given page; the fallback to linkURL is
// reported as "title" and "mainlogo" whatever the page.
void OpenMainLogoLink(std::string_view page) {
    const LicSku& sku = *Lic::GetCurrentSku();
    if (sku.mainLogoLinkURL.empty()) return Lic::DoLink(sku.linkURL, "title", "mainlogo");
    Lic::DoLink(sku.mainLogoLinkURL, page);
}

}  // namespace

void Lic::MainLogoButton(const std::shared_ptr<Clip>& holder) {
    if (holder) ShowEditionLogo(*holder, [] { OpenMainLogoLink(""); });
}

void Lic::UIX_SponsorLogo(UIX_Instance* node, std::string_view page) {
    if (node == nullptr) return;
    node->visible = true;
    const LicSku& sku = *GetCurrentSku();
    for (const auto& logo : node->childInstances) {
        // The node holds one child for each logo, and only the one named like the edition's logo
        // stays visible. The test for an empty name keeps an unnamed child from matching an
        // edition without a logo.
        logo->visible = !sku.mainLogoName.empty() && logo->GetInstanceName() == sku.mainLogoName;
        if (!logo->visible) continue;
        logo->userData.fromPage = page;
        // With neither link set the logo is still shown, but as a plain picture that takes no
        // clicks.
        if (sku.mainLogoLinkURL.empty() && sku.linkURL.empty()) continue;
        UIX::AddAnimatedButton(logo.get(), [](UIX_Instance* pressed) { OpenMainLogoLink(pressed->userData.fromPage); });
    }
}

void Lic::UIX_SponsorLogoHalvorn(UIX_Instance* node, std::string_view page) {
    if (node == nullptr) return;
    node->userData.fromPage = page;
    node->visible = GetLicensor() == LicDef::LICENSOR_HALVORN || GetLicensor() == LicDef::LICENSOR_CORVESSA_HALVORN;
    // Without a site for the maker the logo likewise stays visible and is not made a button.
    if (!node->visible || LicDef::makerSite.empty()) return;
    UIX::AddAnimatedButton(node, [](UIX_Instance*) { DoLink(LicDef::makerSite, "title", "mainlogo"); });
}

void Lic::UIX_Walkthrough(UIX_Instance* node, std::string_view page) {
    BindLink(node, page, {GetCurrentSku()->walkthroughURL, OpenUntracked});
}

void Lic::UIX_FacebookButton(UIX_Instance* node, std::string_view page) {
    BindLink(node, page, {GetCurrentSku()->facebookLinkURL, Tracked_Link, "facebook"});
}

void Lic::UIX_TwitterButton(UIX_Instance* node, std::string_view page) {
    BindLink(node, page, {GetCurrentSku()->twitterLinkURL, Tracked_Link, "twitter"});
}

void Lic::UIX_Qv7Logo(UIX_Instance* node) {
    BindLink(node, "", {Deployment::Get("qv7_site"), OpenUntracked});
    // Has to follow BindLink, which sets visibility from the address; here the portal has the last
    // word.
    SetNodeVisible(node, LicDef::IsAt("qv7"));
}

void Lic::UIX_DownloadForYourSiteButton(UIX_Instance* node, std::string_view page) {
    BindLink(node, page,
             {LicDef::IsAtNorrel() ? "" : GetCurrentSku()->downloadLinkURL, DoLink, "download", "DOWNLOAD"});
}

void Lic::UIX_MobileGamesButton_iOS(UIX_Instance* node, std::string_view page) {
    BindLink(node, page, {GetCurrentSku()->mobileGamesLinkURL_iOS, Tracked_Link, "mobilegames"});
}

void Lic::UIX_MobileGamesButton_Android(UIX_Instance* node, std::string_view page) {
    BindLink(node, page, {GetCurrentSku()->mobileGamesLinkURL_Android, Tracked_Link, "mobilegames"});
}

void Lic::UIX_MobileGamesButton_Amazon(UIX_Instance* node, std::string_view page) {
    BindLink(node, page, {GetCurrentSku()->mobileGamesLinkURL_Amazon, Tracked_Link, "mobilegames"});
}

void Lic::UIX_MobileGamesButton_All(UIX_Instance* node, std::string_view) {
    // Hidden whatever store links the edition has; those belong to the three buttons above.
    SetNodeVisible(node, false);
}

bool Lic::HasMoreGamesButton() {
    // The on-site edition is ruled out by its licensor, since its record does not switch the
    // button off.
    return GetLicensor() != LicDef::LICENSOR_PELMORA_ONSITE && GetCurrentSku()->showMoreGamesButton;
}

void Lic::UIX_MoreGamesButton(UIX_Instance* node, std::string_view page) {
    // When LicDrubbin answers true, the node is left as it set it and none of the rules below
    // apply.
    if (node == nullptr || LicDrubbin::AddAnimatedMoreGames(node)) return;
    if (!HasMoreGamesButton() || GetCurrentSku()->linkURL.empty()) return SetNodeVisible(node, false);

    node->userData.fromPage = page;
    const bool plainOnly = LicDef::IsAtNorrel();
    if (!plainOnly && GetLicensor() == LicDef::LICENSOR_HESSARY) {
        UIX::AddAnimatedButton(node, UIX_MoreGamesButtonMCPressed_Hessary);
    } else if (!plainOnly && IsMakersWebEdition()) {
        const int caption = Utils::RandBetweenInt(0, Count(moreGamesText) - 1);
        // The index is stored on the node so that the press reports the caption the player saw;
        // the node's frame follows the same index.
        node->userData.moreGamesOverrideIndex = node->frame = caption;
        UIX::AddAnimatedButton(node, UIX_MoreGamesButtonMCPressedComplex, moreGamesText[caption]);
    } else {
        UIX::AddAnimatedButton(node, UIX_MoreGamesButtonMCPressedSimple);
    }
}

void Lic::UIX_MoreGamesButtonMCPressedSimple(UIX_Instance*) {
    DoLink(GetCurrentSku()->linkURL, "more_games_simple");
}

void Lic::UIX_MoreGamesButtonMCPressed_Hessary(UIX_Instance*) {
    // An even split in effect: a draw of 499 opens the maker's site, a draw of 500 the edition's
    // own link.
    DoLink(Utils::RandBetweenInt(0, 1000) < 500 ? LicDef::makerSite : GetCurrentSku()->linkURL);
}

void Lic::UIX_MoreGamesButtonMCPressedComplex(UIX_Instance* node) {
    const int caption = node->userData.moreGamesOverrideIndex;
    // A node whose stored index lies outside the texts is treated as a simple button, so the
    // lookup below cannot run past the end.
    if (!HasIndex(moreGamesText, caption)) return UIX_MoreGamesButtonMCPressedSimple(node);
    DoLink(LicDef::makerSite, node->userData.fromPage, moreGamesText[caption]);
}

}  // namespace quendral
