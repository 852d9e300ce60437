// The keywords by which a layout hands its top-level nodes to the sponsor layer.
#include "services/edition/lic.h"
#include "services/edition/lic_def.h"
#include "ui/pages/uix_page_instance.h"

namespace quendral {
namespace {

using PageName = std::string_view;

// The keyword is compared as a whole and by case, and the bound function gets the node and the
// page's name. The last four rows wrap code that has no use for the name in a lambda of the shared
// signature; such a lambda must not capture, or it no longer converts to a plain function pointer.
constexpr struct {
    std::string_view keyword;
    void (*bind)(UIX_Instance*, PageName);
} autoTypes[] = {
    {"moregames", Lic::UIX_MoreGamesButton},
    {"sponsorlogo", Lic::UIX_SponsorLogo},
    {"walkthrough", Lic::UIX_Walkthrough},
    {"facebook", Lic::UIX_FacebookButton},
    {"twitter", Lic::UIX_TwitterButton},
    {"download", Lic::UIX_DownloadForYourSiteButton},
    {"mobilegames_ios", Lic::UIX_MobileGamesButton_iOS},
    {"mobilegames_android", Lic::UIX_MobileGamesButton_Android},
    {"mobilegames_amazon", Lic::UIX_MobileGamesButton_Amazon},
    {"mobilegames_all", Lic::UIX_MobileGamesButton_All},
    {"qv7", [](UIX_Instance* node, PageName) { Lic::UIX_Qv7Logo(node); }},
    {"highscore", [](UIX_Instance* node, PageName) { Lic::UIX_HighscoreButton(node); }},
    {"submitscore", [](UIX_Instance* node, PageName) { Lic::UIX_SubmitScoreButton(node); }},
    {"disclaimer", [](UIX_Instance* node, PageName) { node->visible = LicDef::GetCurrentSku()->showDisclaimer; }},
};

}  // namespace

void UIX_PageInstance::InitAutoTypes() {
    // Visits direct children of the page only, so a keyword on a component nested deeper binds
    // nothing. Nodes with no component, and keywords without a row, are passed over.
    for (const auto& node : pageInstance->childInstances) {
        for (const auto& [keyword, bind] : autoTypes) {
            if (node->component && node->component->autoType == keyword) bind(node.get(), pageName);
        }
    }
}

}  // namespace quendral
