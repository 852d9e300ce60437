#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "services/edition/lic_def.h"

namespace quendral {

class DisplayObject;

// The loading screen with its advert, and the rules on where adverts may be shown.
class LicAds {
public:
    // Calls `finished` once, when the player goes on. The screen stays until RemovePreloaderStuff.
    static void ShowAd(std::function<void()> finished);
    // The same in two steps, so that the screen shows while the remote advert list and its pictures load: the
    // advert is chosen by ShowAdvert, once they have come or their time is up. The advert's own time runs from the
    // screen's first frame, so that the list's wait and the advert's are one. An edition without adverts chooses at
    // once, and later calls change nothing.
    static void ShowLoadingScreen(std::function<void()> finished);
    static void ShowAdvert();
    static void RemovePreloaderStuff();

    // True on the portals that allow no network advert.
    static bool FilterAdForSites();
    // False on the portals that allow no remote advert list.
    static bool ShouldTryLoadAdXML();
    static bool IsAtNorrel() { return LicDef::IsAtNorrel(); }
    static bool IsAtKestrow() { return LicDef::IsAt("kestrow"); }
    static bool IsAtWrenfold() { return LicDef::IsAt("wrenfold"); }

    static void MainLogoButton(const std::shared_ptr<Clip>& holder);
    static void AuthorButton(const std::shared_ptr<DisplayObject>& button);
    static void DoLink(std::string_view address);

    static inline std::shared_ptr<Clip> intro;  // the loading screen
    static inline std::shared_ptr<DisplayObject> ad;

private:
    static void AddIntroScreenAndSetUpButtons();
    static void ShowNoAd();
    static void ShowCorrantAd();
    static void ShowVantrelAd();
    static void ShowHalvornAd();
    static void ShowSabrelAd_Preload();
    static void SabrelAdFinished();
    static void ShowInAdBox(std::shared_ptr<DisplayObject> advert);
    static void WaitForDownload();
    static void WaitForAdvert();
    static void ConditionMet();
    static void buttonSkipCorrantAdPressed();

    static inline std::function<void()> showAdFinishedCallback;
    static inline int conditionsAwaited = 0;
    static inline bool advertChosen = false;
    static inline double advertEndsAt = 0;  // on the game's clock, in milliseconds
};

}  // namespace quendral
