/*
 * Gives the services common ways to open links, handle clicks, place objects and take in
 * downloaded pictures. A picture request has two halves that share one result on the heap: the
 * work half decodes the body into it, and the completion half hands it on, so the work must be
 * finished first. Decoding starts from the size stated in the file's header, and the pixels are
 * touched only after that size has passed the limits.
 */
#include "services/service_helpers.h"

#include <fmt/format.h>

#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/device/device.h"
#include "platform/display/bitmap.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/clip.h"
#include "services/edition/lic_def.h"

namespace quendral {

void OpenLink(std::string_view address) {
    const std::string resolved = Http::Resolve(Device::Get().loadAddress, address);
    // The check comes after resolving, so a relative address is judged by its full form.
    if (Http::IsWebAddress(resolved)) App::OpenUrl(resolved);
}

void OnClick(DisplayObject& object, std::function<void()> action) {
    object.useHandCursor = true;
    object.AddListener(DisplayEvent::Type::Click, &object, [action = std::move(action)](DisplayEvent&) { action(); });
}

// With an offset of 40 and a full-screen scale of 0.5, x = 100 lands at 40 + 100 * 0.5 = 90. The
// object's earlier scale is overwritten, not multiplied.
void PlaceInDesignArea(DisplayObject& object, double x, double y, double scale) {
    object.x = ScreenSize::fullScreenScaleXOffset + x * ScreenSize::fullScreenScale;
    object.y = ScreenSize::fullScreenScaleYOffset + y * ScreenSize::fullScreenScale;
    object.scaleX = object.scaleY = scale * ScreenSize::fullScreenScale;
}

void ShowEditionLogo(const Clip& holder, std::function<void()> action) {
    const LicSku& sku = *LicDef::GetCurrentSku();
    for (const auto& child : holder.Children()) {
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        // Only clips that are buttons are hidden; other art in the holder stays as it is.
        if (clip != nullptr && clip->IsButton()) child->visible = false;
    }
    // Looked up after the loop, which may just have hidden this very clip; it is shown again
    // below.
    const auto logo = sku.mainLogoName.empty() ? nullptr : holder.ChildClip(sku.mainLogoName);
    if (!logo) return;
    logo->visible = true;
    // Without a link the logo is still shown, but it takes no clicks.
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
        // The list is read again at the click, so a list that was emptied since then does nothing.
        // Three links give the bounds 0 and 2.
        if (!links.empty()) open(links[Utils::RandBetweenInt(0, Count(links) - 1)]);
    });
}

namespace {

// Big-endian, as both formats write their numbers; 0 past the end.
uint64_t NumberAt(std::string_view bytes, size_t at, size_t length) {
    if (at + length > bytes.size()) return 0;
    uint64_t number = 0;
    // The bytes 00 00 01 00 give 256. Without the unsigned cast, a byte above 0x7f could be
    // sign-extended and set all the higher bits.
    for (size_t i = at; i < at + length; ++i) number = number << 8 | static_cast<unsigned char>(bytes[i]);
    return number;
}

// Nothing for a side of 0, which a file may state and fill in later.
std::optional<PictureSize> Size(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 ? std::optional(PictureSize{width, height}) : std::nullopt;
}

// The header chunk comes first: its length and name, then the width and height.
std::optional<PictureSize> PngSize(std::string_view bytes) {
    // The signature takes 8 bytes and the chunk length 4, so the name stands at 12, the width at
    // 16 and the height at 20, which makes 24 bytes the least that will do.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Size(NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4));
}

// Walks the segments up to the first frame header, which holds the height and width after the sample precision.
std::optional<PictureSize> JpegSize(std::string_view bytes) {
    // Starts behind the two-byte start marker. Each round needs four bytes, a marker and a segment
    // length, and each path either returns or moves forward, so the loop ends.
    for (size_t at = 2; at + 4 <= bytes.size();) {
        if (bytes[at] != '\xff') return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {  // padding before a marker
            ++at;
        } else if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a segment
            at += 2;
        } else if (marker == 0xda || marker == 0xd9) {  // the picture data, or its end, before any frame
            return std::nullopt;
        } else if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            // Codes c4, c8 and cc lie in the same range but start no frame. From the marker on,
            // the length is at 2, the precision at 4, the height at 5 and the width at 7, so 9
            // bytes are needed.
            if (at + 9 > bytes.size()) return std::nullopt;
            return Size(NumberAt(bytes, at + 7, 2), NumberAt(bytes, at + 5, 2));
        } else {
            const uint64_t length = NumberAt(bytes, at + 2, 2);
            // The length counts its own two bytes, so a smaller value is malformed. A segment at 2
            // with length 16 puts the next marker at 2 + 2 + 16 = 20.
            if (length < 2) return std::nullopt;
            at += 2 + length;
        }
    }
    return std::nullopt;
}

}  // namespace

// The leading bytes alone decide the format.
std::optional<PictureSize> PictureSizeOf(std::string_view bytes) {
    if (bytes.starts_with(pngSignature)) return PngSize(bytes);
    if (bytes.starts_with(jpegSignature)) return JpegSize(bytes);
    return std::nullopt;
}

DownloadedPicture DecodeDownload(std::string_view bytes, int64_t maxPixels) {
    const std::optional<PictureSize> size = PictureSizeOf(bytes);
    if (!size) return {.problem = "it is no PNG or JPEG file"};
    const uint64_t sideLimit = maxPictureSide;
    if (size->width > sideLimit || size->height > sideLimit) {
        return {.tooLarge = true,
                .problem = fmt::format("its size of {} x {} pixels is above {} x {}", size->width, size->height,
                                       maxPictureSide, maxPictureSide)};
    }
    // A negative budget counts as 0; cast directly, -1 would become an enormous allowance.
    const auto pixelsLeft = static_cast<uint64_t>(std::max<int64_t>(maxPixels, 0));
    // A budget of 1000000 admits 1000 x 1000 exactly and refuses 1024 x 1024, which is 1048576
    // pixels.
    if (size->Pixels() > pixelsLeft) {
        return {.tooLarge = true,
                .problem = pixelsLeft == 0 ? "the budget for downloaded pictures is full"
                                           : fmt::format("its {} x {} pixels are more than the {} left in the budget "
                                                         "for downloaded pictures",
                                                         size->width, size->height, pixelsLeft)};
    }
    PictureDecode decode = BitmapData::DecodeFile(bytes, {.maxSide = maxPictureSide});
    // When the decoder refuses, tooLarge stays false, so callers can tell a picture over the
    // limits from one that could not be decoded.
    return {.picture = std::move(decode.picture), .problem = std::move(decode.refusal)};
}

void LogRefusal(const DownloadedPicture& download) {
    if (!download.picture) Log::Info(fmt::format("A downloaded picture was refused: {}.", download.problem));
}

PictureRequest AsDownload(std::function<void(DownloadedPicture)> done, int64_t maxPixels) {
    // Both lambdas own this result, so it lives until the later of them is gone.
    auto decoded = std::make_shared<DownloadedPicture>();
    return {
        .completion =
            [done = std::move(done), decoded](const auto& body) {
                // The result is moved out, so the completion is meant to run once. After a failure
                // the shared result is ignored.
                done(body ? std::move(*decoded) : DownloadedPicture{.problem = "the download failed"});
            },
        .work = [decoded, maxPixels](const std::string& body) { *decoded = DecodeDownload(body, maxPixels); },
    };
}

PictureRequest AsPicture(std::function<void(std::shared_ptr<BitmapData>)> done) {
    return AsDownload([done = std::move(done)](DownloadedPicture download) {
        LogRefusal(download);
        // Runs after a refusal too, then with null.
        done(std::move(download.picture));
    });
}

std::shared_ptr<Clip> MakePictureClip(std::shared_ptr<const BitmapData> picture, double width, double height) {
    const auto bitmap = std::make_shared<Bitmap>(std::move(picture));
    // A picture 200 wide shown at 50 gets the factor 0.25, so its sides must not be 0. The bitmap
    // is scaled and not the clip, which leaves the clip's own scale to the caller.
    bitmap->scaleX = width / bitmap->Bounds().width;
    bitmap->scaleY = height / bitmap->Bounds().height;
    auto clip = std::make_shared<Clip>();
    clip->AddChild(bitmap);
    return clip;
}

std::string AddressUnder(std::string_view base, std::string_view path) {
    // One trailing slash is dropped because the path brings its own: "base/" and "/api" give
    // "base/api". A base of just "/" counts as empty.
    if (base.ends_with('/')) base.remove_suffix(1);
    return base.empty() ? "" : std::string(base).append(path);
}

}  // namespace quendral
