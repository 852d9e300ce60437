#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/edition/lic_sku.h"

namespace quendral {

class Clip;

// The editions of the program, one for each sponsor, portal or store, and the place that it is served from.
class LicDef {
public:
    static constexpr int LICENSOR_DEVELOPMENT = 0;
    static constexpr int LICENSOR_NOBRANDING = 1;
    static constexpr int LICENSOR_MIRTHWELL = 2;
    static constexpr int LICENSOR_CASKADEL = 4;
    static constexpr int LICENSOR_HALVORN = 5;
    static constexpr int LICENSOR_PELMORA = 6;
    static constexpr int LICENSOR_PELMORA_ONSITE = 7;
    static constexpr int LICENSOR_RIBBELO = 8;
    static constexpr int LICENSOR_DUNSTAVEL = 9;
    static constexpr int LICENSOR_DUNSTAVEL_VIRAL = 10;  // has no record
    static constexpr int LICENSOR_TARNWICK = 11;
    static constexpr int LICENSOR_CORVESSA = 12;
    static constexpr int LICENSOR_BASKEREL = 13;
    static constexpr int LICENSOR_UMBRIG = 14;
    static constexpr int LICENSOR_SORRELBY = 15;
    static constexpr int LICENSOR_MOBILE = 16;
    static constexpr int LICENSOR_TRESKA = 17;
    static constexpr int LICENSOR_GLIMMET = 18;
    static constexpr int LICENSOR_CORVESSA_HALVORN = 19;
    static constexpr int LICENSOR_PALLORA = 20;
    static constexpr int LICENSOR_HESSARY = 21;
    static constexpr int LICENSOR_DRUBBIN = 22;

    static constexpr int ADTYPE_NONE = 0;
    static constexpr int ADTYPE_SABREL = 1;     // a pre-game advert
    static constexpr int ADTYPE_SABREL_VC = 2;  // no advert either
    static constexpr int ADTYPE_CORRANT = 3;    // a content advert
    static constexpr int ADTYPE_VANTRELADS = 4;

    // Reads the deployment settings, builds the table afresh and lets the serving domain choose the edition.
    static void InitFromPreloader(const std::shared_ptr<Clip>& root);
    static void InitSkus();

    // The root display object, or the stage itself while there is none.
    static std::shared_ptr<Clip> GetStage();

    static int GetLicensor() { return licensor; }
    // Null for an id without a record. The current edition always has one.
    static LicSku* GetSku(int id);
    static LicSku* GetCurrentSku() { return GetSku(licensor); }

    // The host that the program was loaded from, and its last two labels.
    static std::string GetHost();
    static std::string GetDomain();
    // The setting "<portal>_domain", or else "<portal>.invalid".
    static std::string PortalDomain(std::string_view portal);
    static bool IsAt(std::string_view portal) { return GetDomain() == PortalDomain(portal); }
    static bool IsAtPelmora() { return domain == PortalDomain("pelmora"); }
    static bool IsAtCorvessa();
    static bool IsAtNorrel() { return IsAt("norrel"); }

    static bool AreOtherGamesAdsAllowed() { return false; }
    static bool IsRemoteAdLoadingAllowed() { return GetCurrentSku()->allowRemoteAdLoading; }

    static inline int licensor = LICENSOR_MOBILE;
    static inline bool localTest = false;     // the domain does not choose the edition
    static inline bool testCorvessa = false;  // behave as if served by the Corvessa portal
    static inline std::vector<LicSku> skus;
    static inline std::string domain;

    static constexpr std::string_view referralString = "?ref=quendral";
    static constexpr std::string_view referralStringAnd = "&ref=quendral";
    static constexpr std::string_view SabrelAdRes = "800x512";
    static constexpr int CorrantFixedTime = 6;  // seconds

    // From the deployment settings.
    static inline std::string makerSite;
    static inline std::vector<std::string> authorLinks;
    static inline std::string tarnwick_hiscore_url;
    static inline std::string AD_URL;
    static inline std::string SabrelAdID;
    static inline std::vector<std::string> CorrantContentSpotIDs;
    static inline std::vector<std::string> CorrantIntersitialsSpotIDs;

private:
    static void ReadSettings();
    static void SkuModify();

    static inline std::weak_ptr<Clip> rootClip;
};

}  // namespace quendral
