#pragma once

#include <string>

namespace quendral {

// How one edition is branded. An empty address hides the button that would open it.
struct LicSku {
    int id = 0;
    std::string name;
    int adtype = 0;  // one of LicDef::ADTYPE_*

    std::string mainLogoName{};     // the child to show in a logo holder
    std::string mainLogoLinkURL{};  // when set, the logo opens this instead of linkURL
    std::string linkURL{};
    std::string facebookLinkURL{};
    std::string twitterLinkURL{};
    std::string downloadLinkURL{};
    std::string walkthroughURL{};
    std::string mobileGamesLinkURL_Amazon{};
    std::string mobileGamesLinkURL_Android{};
    std::string mobileGamesLinkURL_iOS{};

    std::string introName{};
    int introFPS = 60;  // 0 keeps the frame rate
    std::string secondaryIntroName{};
    std::string secondaryIntroLinkURL{};
    bool scaleIntroToStage = false;  // widens the first intro on a design area narrower than 640

    bool allowAuthorLink = true;
    bool showMoreGamesButton = true;
    bool allowRemoteAdLoading = true;
    bool skipPreloaderContinueButton = false;
    bool skipPreloader = false;
    bool showDisclaimer = true;
};

}  // namespace quendral
