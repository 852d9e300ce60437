#pragma once

#include <memory>

namespace quendral {

class Clip;

// What the Treska edition adds: its logo, and adverts run by the hosting page.
class TreskaStuff {
public:
    static bool Active();
    static void ShowMidRoll();

    // Downloads the portal's logo and puts it on the clip, at a place in design units, if the clip is still there.
    static void AddLogoAt(const std::shared_ptr<Clip>& clip, int x, int y, double scale);
};

}  // namespace quendral
