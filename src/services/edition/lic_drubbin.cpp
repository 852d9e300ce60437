/*
 * Adds the Drubbin logo and "more games" button, and builds the tracked address that both open.
 * The two public methods return whether this edition is active, not whether something was added,
 * so a caller can tell that the spot is taken care of. Their clicks meet in OpenBrandingLink,
 * which differs only in the content label that it is given.
 */
#include "services/edition/lic_drubbin.h"

#include <fmt/format.h>

#include "frame/start/deployment.h"
#include "frame/vars.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/display/art.h"
#include "services/edition/lic_def.h"
#include "services/service_helpers.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

bool IsActive() {
    return LicDef::GetLicensor() == LicDef::LICENSOR_DRUBBIN;
}

bool HasBrandingLink() {
    return !Deployment::Get("drubbin_branding").empty();
}

// The portal reads the source as ECMAScript's escape() writes it: by UTF-16 code units, not by UTF-8 bytes.
std::string Escape(std::string_view text) {
    // These characters pass unchanged. Others up to 0xff take two hex digits, so a space becomes
    // %20, and the rest of the 16-bit range takes four, so U+20AC becomes %u20AC.
    constexpr std::u32string_view plain = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@*_+-./";
    std::string escaped;
    for (const uint32_t code : DecodeUtf8(text)) {
        if (plain.find(code) != std::u32string_view::npos) {
            escaped += static_cast<char>(code);
        } else if (code <= 0xff) {
            escaped += fmt::format("%{:02X}", code);
        } else if (code <= 0xffff) {
            escaped += fmt::format("%u{:04X}", code);
        } else {
            // A code above 0xffff becomes a surrogate pair. The constant 0xd7c0 is 0xd800 less
            // 0x40, which takes off the 0x10000 offset in the same sum: U+1F600 gives 0xd7c0 +
            // 0x7d = 0xd83d and 0xdc00 + 0x200 = 0xde00.
            escaped += fmt::format("%u{:04X}%u{:04X}", 0xd7c0 + (code >> 10), 0xdc00 + (code & 0x3ff));
        }
    }
    return escaped;
}

}  // namespace

bool LicDrubbin::AddTitleLogo(const std::shared_ptr<Clip>& title) {
    if (!IsActive()) return false;
    const auto logo = Art::Create("button_drubbin");
    // Still true without art or a title, because the edition is active all the same.
    if (!logo || !title) return true;

    const auto overlay = logo->ChildClip("adobj_logo_click_overlay");
    // The logo stays a plain picture when there is no address to open or the host is a subdomain
    // of the portal. The leading dot keeps out hosts whose names merely end in the same letters.
    if (overlay && HasBrandingLink() && !LicDef::GetHost().ends_with("." + LicDef::PortalDomain("drubbin"))) {
        overlay->mouseChildren = false;
        OnClick(*overlay, [] { OpenBrandingLink("logo"); });
    }
    PlaceInDesignArea(*logo, ToInt(Vars::GetVarAsNumberWithDefault("drubbin_title_x")),
                      ToInt(Vars::GetVarAsNumberWithDefault("drubbin_title_y")),
                      Vars::GetVarAsNumberWithDefault("drubbin_title_scale"));
    title->AddChild(logo);
    return true;
}

bool LicDrubbin::AddAnimatedMoreGames(UIX_Instance* node) {
    if (!IsActive()) return false;
    if (LicDef::IsAt("drubbin") || !HasBrandingLink()) {
        SetNodeVisible(node, false);
    } else {
        UIX::AddAnimatedButton(node, [](UIX_Instance*) { OpenBrandingLink("more_button"); });
    }
    return true;
}

void LicDrubbin::OpenBrandingLink(std::string_view content) {
    // The setting must be an address without a query, since "?" is added here. Escaping turns "&"
    // in the load address into %26 and "=" into %3D, so its own query cannot split the utm_source
    // value.
    OpenLink(fmt::format("{}?utm_campaign=branding&utm_medium={}&utm_source={}&utm_content={}",
                         Deployment::Get("drubbin_branding"), Deployment::Get("drubbin_medium"),
                         Escape(Device::Get().loadAddress), content));
}

}  // namespace quendral
