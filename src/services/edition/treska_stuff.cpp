/*
 * Shows the Treska logo and asks the hosting page for its mid-roll advert, both only while the
 * Treska edition is active.
 */
#include "services/edition/treska_stuff.h"

#include "frame/start/deployment.h"
#include "platform/device/device.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "services/edition/lic_def.h"
#include "services/service_helpers.h"

namespace quendral {

bool TreskaStuff::Active() {
    return LicDef::GetLicensor() == LicDef::LICENSOR_TRESKA;
}

void TreskaStuff::ShowMidRoll() {
    HostingPage& page = *Device::Get().hostingPage;
    if (Active() && page.IsAvailable()) page.Call("showMidRoll", std::nullopt);
}

void TreskaStuff::AddLogoAt(const std::shared_ptr<Clip>& clip, int x, int y, double scale) {
    // The download may end after the clip has gone, so the callback holds a weak pointer, which
    // does not keep the clip alive. A null picture adds nothing either.
    const auto place = [weak = std::weak_ptr(clip), x, y, scale](std::shared_ptr<BitmapData> picture) {
        const auto target = weak.lock();
        if (!picture || !target) return;
        const auto logo = std::make_shared<Bitmap>(std::move(picture));
        PlaceInDesignArea(*logo, x, y, scale);
        target->AddChild(logo);
    };
    // Tested before the request, so other editions download nothing.
    if (!Active()) return;
    const PictureRequest request = AsPicture(place);
    Http::Get(Deployment::Get("treska_logo"), request.completion, request.work);
}

}  // namespace quendral
