#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/edition/lic_def.h"

namespace quendral {

class DisplayObject;
class UIX_Instance;

// The sponsor layer: intros, tracked links, branded buttons and the portals' score services.
class Lic {
public:
    using Completion = std::function<void()>;

    static constexpr std::string_view unknownPage = "unknown_frompage_DoLink";
    static constexpr std::string_view unknownExtra = "DoLink_Extra_Undefined";

    static int GetLicensor() { return LicDef::GetLicensor(); }
    static LicSku* GetCurrentSku() { return LicDef::GetCurrentSku(); }
    // The maker's own web edition and the two Pelmora editions, which carry referrals and captions.
    static bool IsMakersWebEdition();

    static void InitFromMain();

    // Plays the edition's intros and then calls `onDone`; at once when it has none.
    static void ShowIntro(Completion onDone);
    static void ShowSecondaryIntro();

    // These open an address and log a "link" event; DoLink first adds the edition's referral. An empty address does
    // nothing.
    static void DoLink(std::string_view url, std::string_view fromPage = unknownPage,
                       std::string_view extra = unknownExtra);
    static void Tracked_Link(std::string_view url, std::string_view fromPage, std::string_view extra);

    // Display-list buttons. A missing one is ignored.
    static void AuthorButton(const std::shared_ptr<DisplayObject>& button);
    static void MainLogoButton(const std::shared_ptr<Clip>& holder);

    // The binders of a page's branded nodes. A missing node is ignored.
    static void UIX_MoreGamesButton(UIX_Instance* node, std::string_view page);
    static void UIX_SponsorLogo(UIX_Instance* node, std::string_view page);
    static void UIX_SponsorLogoHalvorn(UIX_Instance* node, std::string_view page);
    static void UIX_Walkthrough(UIX_Instance* node, std::string_view page);
    static void UIX_FacebookButton(UIX_Instance* node, std::string_view page);
    static void UIX_TwitterButton(UIX_Instance* node, std::string_view page);
    static void UIX_Qv7Logo(UIX_Instance* node);
    static void UIX_DownloadForYourSiteButton(UIX_Instance* node, std::string_view page);
    static void UIX_MobileGamesButton_iOS(UIX_Instance* node, std::string_view page);
    static void UIX_MobileGamesButton_Android(UIX_Instance* node, std::string_view page);
    static void UIX_MobileGamesButton_Amazon(UIX_Instance* node, std::string_view page);
    static void UIX_MobileGamesButton_All(UIX_Instance* node, std::string_view page);
    static void UIX_HighscoreButton(UIX_Instance* node);
    static void UIX_SubmitScoreButton(UIX_Instance* node);

    static bool HasMoreGamesButton();
    static void UIX_MoreGamesButtonMCPressedSimple(UIX_Instance* node);
    static void UIX_MoreGamesButtonMCPressed_Hessary(UIX_Instance* node);
    static void UIX_MoreGamesButtonMCPressedComplex(UIX_Instance* node);

    static void InitHighscores();
    // Dropped unless the game is served by the Pelmora portal and has connected to it.
    static void Pelmora_SubmitStat(int value, std::string_view statName);
    // `onDone` runs only when the portal has answered.
    static void SubmitScore_Tarnwick(int score, std::string_view name, Completion onDone = {});

    static constexpr std::array<std::string_view, 12> moreGamesText{
        "More Games",   "Play More",     "Free Games", "Other Games", "Great Games",   "Sport Games",
        "Racing Games", "Driving Games", "Car Games",  "Our Games",   "Halvorn Games", "Hessary Games"};

    static inline std::shared_ptr<Clip> intro;
    static inline bool kelvo_isLoaded = false;

private:
    static void InitHighScores_Pelmora();
    static void UIX_buttonSubmitPressed_Tarnwick(UIX_Instance* button);

    static inline Completion introsDone;
    static inline std::weak_ptr<UIX_Instance> highScore_inst;
    static inline std::weak_ptr<UIX_Instance> highscoreButtonInst;
};

}  // namespace quendral
