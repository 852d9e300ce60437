#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quendral {

class Clip;
class UIX_Instance;

// The Drubbin edition's branding. In any other edition these do nothing and give false.
class LicDrubbin {
public:
    static bool AddTitleLogo(const std::shared_ptr<Clip>& title);
    static bool AddAnimatedMoreGames(UIX_Instance* node);

private:
    static void OpenBrandingLink(std::string_view content);
};

}  // namespace quendral
