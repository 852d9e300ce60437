#include "services/service_helpers.h"

#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "platform/app/app.h"
#include "platform/core/numbers.h"
#include "platform/device/device.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "services/edition/lic_def.h"

namespace quendral {

void OpenLink(std::string_view address) {
    const std::string resolved = Http::Resolve(Device::Get().loadAddress, address);
    if (Http::IsWebAddress(resolved)) App::OpenUrl(resolved);
}

void OnClick(DisplayObject& object, std::function<void()> action) {
    object.useHandCursor = true;
    object.AddListener(DisplayEvent::Type::Click, &object, [action = std::move(action)](DisplayEvent&) { action(); });
}

void PlaceInDesignArea(DisplayObject& object, double x, double y, double scale) {
    object.x = ScreenSize::fullScreenScaleXOffset + x * ScreenSize::fullScreenScale;
    object.y = ScreenSize::fullScreenScaleYOffset + y * ScreenSize::fullScreenScale;
    object.scaleX = object.scaleY = scale * ScreenSize::fullScreenScale;
}

void ShowEditionLogo(const Clip& holder, std::function<void()> action) {
    const LicSku& sku = *LicDef::GetCurrentSku();
    for (const auto& child : holder.Children()) {
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        if (clip != nullptr && clip->IsButton()) child->visible = false;
    }
    const auto logo = sku.mainLogoName.empty() ? nullptr : holder.ChildClip(sku.mainLogoName);
    if (!logo) return;
    logo->visible = true;
    logo->useHandCursor = logo->mouseEnabled = !sku.linkURL.empty();
    if (!sku.linkURL.empty()) OnClick(*logo, std::move(action));
}

void BindAuthorButton(DisplayObject& button, std::function<void(const std::string&)> open) {
    if (!LicDef::GetCurrentSku()->allowAuthorLink || LicDef::authorLinks.empty()) {
        button.visible = false;
        return;
    }
    OnClick(button, [open = std::move(open)] {
        const auto& links = LicDef::authorLinks;
        if (!links.empty()) open(links[Utils::RandBetweenInt(0, Count(links) - 1)]);
    });
}

Http::Completion AsPicture(std::function<void(std::shared_ptr<BitmapData>)> done) {
    return [done = std::move(done)](const auto& body) { done(body ? BitmapData::Decode(*body) : nullptr); };
}

std::shared_ptr<Clip> MakePictureClip(std::shared_ptr<const BitmapData> picture, double width, double height) {
    const auto bitmap = std::make_shared<Bitmap>(std::move(picture));
    bitmap->scaleX = width / bitmap->Bounds().width;
    bitmap->scaleY = height / bitmap->Bounds().height;
    auto clip = std::make_shared<Clip>();
    clip->AddChild(bitmap);
    return clip;
}

std::string AddressUnder(std::string_view base, std::string_view path) {
    if (base.ends_with('/')) base.remove_suffix(1);
    return base.empty() ? "" : std::string(base).append(path);
}

}  // namespace quendral
