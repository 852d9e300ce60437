/*
 * Builds the credits page and turns its logos into links where the current edition allows it and
 * an address is configured.
 */
#include "ui/screens/credits_screen.h"

#include "frame/sound/audio.h"
#include "frame/start/deployment.h"
#include "services/edition/lic.h"
#include "services/edition/lic_def.h"

namespace quendral {

void UI_Credits::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_credits");
    AddButtonToScreen("btn_back", "title");
    if (LicDef::GetCurrentSku()->allowAuthorLink) {
        const std::string studio = Deployment::Get("mirthwell_site");
        AddLink("buttonMirthwell", studio, "mirthwell");
        AddLink("buttonCaskadel", Deployment::Get("caskadel_site"), "caskadel");
        // Checked here because the joined address would never be empty, so AddLink could not tell
        // that the site is missing.
        if (!studio.empty()) {
            AddLink("buttonTollgrave", studio + (studio.ends_with('/') ? "" : "/") + "Tollgrave.php", "tollgrave");
        }
    }
    StartEntryAnimations();
}

// Without an address the logo stays a plain picture.
void UI_Credits::AddLink(std::string_view nodeName, const std::string& url, const char* label) {
    // The address is copied into the click function, but the label is kept as a bare pointer, so
    // pass a string literal.
    if (!url.empty()) AddButton(nodeName, [url, label] { Lic::DoLink(url, "credits", label); });
}

}  // namespace quendral
