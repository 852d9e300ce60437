// The records of all editions.

#include "flow/game_settings.h"
#include "frame/start/deployment.h"
#include "services/edition/lic_def.h"

namespace quendral {
namespace {

// The answer is good until the next record is added.
LicSku& Add(int id, const char* name, const char* logo = "", const char* intro = "", int introFPS = 60) {
    LicSku& sku = LicDef::skus.emplace_back(LicSku{.id = id, .name = name, .mainLogoName = logo});
    sku.introName = intro;
    sku.introFPS = introFPS;
    // The logo name doubles as a settings key: "caskadel" reads "caskadel_site". Both Pelmora
    // records use the logo "halvorn" and therefore link to halvorn_site. Renaming a logo changes
    // the link too.
    if (!sku.mainLogoName.empty()) sku.linkURL = Deployment::Get(sku.mainLogoName + "_site");
    return sku;
}

// Separate from UseMakersStores because some editions, such as Pelmora and Mobile, take these
// pages without the store links. It overwrites all three fields, so an edition's own values have
// to be set after it.
void UseMakersPages(LicSku& sku) {
    sku.facebookLinkURL = Deployment::Get("halvorn_facebook");
    sku.twitterLinkURL = Deployment::Get("halvorn_twitter");
    sku.downloadLinkURL = Deployment::Get("halvorn_download");
}

void UseMakersStores(LicSku& sku) {
    sku.mobileGamesLinkURL_iOS = Deployment::Get("halvorn_store_ios");
    sku.mobileGamesLinkURL_Android = Deployment::Get("halvorn_store_android");
    sku.mobileGamesLinkURL_Amazon = Deployment::Get("halvorn_store_amazon");
}

void AddStudioEditions() {
    // The returned reference is used at once, which is why the single-setting editions can be
    // written as one chained line.
    Add(LicDef::LICENSOR_DEVELOPMENT, "Development").skipPreloaderContinueButton = true;
    Add(LicDef::LICENSOR_NOBRANDING, "No branding");
    Add(LicDef::LICENSOR_MIRTHWELL, "Mirthwell", "mirthwell").adtype = LicDef::ADTYPE_CORRANT;

    LicSku& caskadel = Add(LicDef::LICENSOR_CASKADEL, "Caskadel", "caskadel", "Intro_Caskadel");
    caskadel.adtype = LicDef::ADTYPE_CORRANT;
    caskadel.scaleIntroToStage = true;
}

void AddMakersWebEditions() {
    // Read while the table is built, so a later change of usedebug has no effect until InitSkus
    // runs again.
    const bool debug = GameSettings::usedebug;
    LicSku& halvorn = Add(LicDef::LICENSOR_HALVORN, "Halvorn", "halvorn", debug ? "" : "Intro_Halvorn");
    UseMakersPages(halvorn);
    UseMakersStores(halvorn);
    halvorn.adtype = debug ? LicDef::ADTYPE_NONE : LicDef::ADTYPE_CORRANT;
    // In a debug build ShowLoadingScreen then goes straight on, with no screen and no advert.
    halvorn.skipPreloaderContinueButton = halvorn.skipPreloader = debug;

    // Both records get the same contents and differ only in their id, which is what
    // HasMoreGamesButton tests to hide the button on the portal itself.
    for (const int id : {LicDef::LICENSOR_PELMORA, LicDef::LICENSOR_PELMORA_ONSITE}) {
        LicSku& pelmora = Add(id, "Pelmora", "halvorn", "Intro_Halvorn");
        UseMakersPages(pelmora);
        // Clears what UseMakersPages has just set, so the order matters; the Twitter button is
        // hidden by the missing address.
        pelmora.twitterLinkURL.clear();
        pelmora.walkthroughURL = Deployment::Get("halvorn_walkthrough");
        pelmora.allowAuthorLink = false;
    }
}

void AddStoreEditions() {
    LicSku& mobile = Add(LicDef::LICENSOR_MOBILE, "Mobile", "halvorn");
    UseMakersPages(mobile);
    mobile.allowRemoteAdLoading = mobile.showDisclaimer = false;
    mobile.skipPreloaderContinueButton = true;

    LicSku& glimmet = Add(LicDef::LICENSOR_GLIMMET, "Glimmet", "halvorn");
    // Add has filled the link in from the logo name. Clearing it keeps the logo but takes away its
    // fallback link.
    glimmet.linkURL.clear();
    glimmet.showMoreGamesButton = glimmet.allowRemoteAdLoading = glimmet.showDisclaimer = false;
    glimmet.skipPreloaderContinueButton = true;
}

// Portals that want no link to the maker.
void AddClosedPortalEditions() {
    // Marks where this group begins, as an index because the vector may move its records while it
    // grows. Nine records come before it, so the loop at the end covers 9 to 15.
    const size_t first = LicDef::skus.size();

    LicSku& ribbelo = Add(LicDef::LICENSOR_RIBBELO, "Ribbelo", "ribbelo", "Intro_Ribbelo");
    ribbelo.walkthroughURL = "walkthrough.html";
    ribbelo.allowRemoteAdLoading = false;

    LicSku& tarnwick = Add(LicDef::LICENSOR_TARNWICK, "Tarnwick", "tarnwick", "Intro_Tarnwick", 30);
    tarnwick.linkURL.clear();
    tarnwick.showMoreGamesButton = tarnwick.allowRemoteAdLoading = tarnwick.showDisclaimer = false;

    Add(LicDef::LICENSOR_BASKEREL, "Baskerel", "", "Intro_Baskerel");
    // Again the logo stays and only the link derived from it goes; UIX_MoreGamesButton hides its
    // button as well when linkURL is empty.
    Add(LicDef::LICENSOR_UMBRIG, "Umbrig", "umbrig", "Intro_Umbrig").linkURL.clear();
    Add(LicDef::LICENSOR_SORRELBY, "Sorrelby", "sorrelby").showMoreGamesButton = false;

    LicSku& treska = Add(LicDef::LICENSOR_TRESKA, "Treska");
    treska.walkthroughURL = Deployment::Get("treska_walkthrough");
    treska.skipPreloaderContinueButton = true;

    LicSku& drubbin = Add(LicDef::LICENSOR_DRUBBIN, "Drubbin", "", "Intro_Drubbin", 30);
    drubbin.skipPreloaderContinueButton = true;
    drubbin.showDisclaimer = false;

    // Applies to each record added since `first`, so a new portal in this function gets the rule
    // without setting it, and one placed elsewhere does not.
    for (size_t i = first; i < LicDef::skus.size(); ++i) LicDef::skus[i].allowAuthorLink = false;
}

void AddOpenPortalEditions() {
    LicSku& dunstavel = Add(LicDef::LICENSOR_DUNSTAVEL, "Dunstavel", "dunstavel", "Intro_Dunstavel");
    dunstavel.facebookLinkURL = Deployment::Get("dunstavel_social");
    dunstavel.skipPreloaderContinueButton = true;

    LicSku& corvessa = Add(LicDef::LICENSOR_CORVESSA, "Corvessa", "corvessa", "Intro_Corvessa", 24);
    corvessa.skipPreloaderContinueButton = true;
    corvessa.showDisclaimer = false;

    // Takes the maker's logo, and with it the maker's site as linkURL, but opens with the Corvessa
    // intro; the maker's own intro comes second.
    LicSku& joint = Add(LicDef::LICENSOR_CORVESSA_HALVORN, "Corvessa and Halvorn", "halvorn", "Intro_Corvessa", 24);
    UseMakersPages(joint);
    UseMakersStores(joint);
    joint.secondaryIntroName = "Intro_Halvorn";
    joint.secondaryIntroLinkURL = Deployment::Get("corvessa_site");
    joint.skipPreloaderContinueButton = true;

    LicSku& pallora = Add(LicDef::LICENSOR_PALLORA, "Pallora", "pallora", "Intro_Pallora", 30);
    pallora.allowRemoteAdLoading = pallora.showDisclaimer = false;
    pallora.skipPreloaderContinueButton = true;

    const bool debug = GameSettings::usedebug;
    LicSku& hessary = Add(LicDef::LICENSOR_HESSARY, "Hessary", "hessary", debug ? "" : "Intro_Hessary", 24);
    UseMakersPages(hessary);
    // Unlike Halvorn, this edition goes without the loading screen in every build, not just in
    // debug, so no preloader advert is shown either.
    hessary.skipPreloader = true;
    hessary.skipPreloaderContinueButton = debug;
    hessary.showDisclaimer = false;
}

}  // namespace

void LicDef::InitSkus() {
    // Makes a repeated call rebuild the table instead of doubling it. References and pointers to
    // records from an earlier build are invalid from here on.
    skus.clear();
    AddStudioEditions();
    AddMakersWebEditions();
    AddStoreEditions();
    AddClosedPortalEditions();
    AddOpenPortalEditions();
}

}  // namespace quendral
