// Small things that several services do alike.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/http.h"

namespace quendral {

class BitmapData;
class Clip;
class DisplayObject;

// In the browser. A relative address counts from where the game was loaded; all but web addresses are ignored.
void OpenLink(std::string_view address);

// With the pointing hand.
void OnClick(DisplayObject& object, std::function<void()> action);

// Puts a child of an unscaled parent at a point of the design area.
void PlaceInDesignArea(DisplayObject& object, double x, double y, double scale = 1);

// Hides the holder's logo buttons but the edition's own, which gets the action if the edition has a site.
void ShowEditionLogo(const Clip& holder, std::function<void()> action);

// Hides the button where there is no author link to open; otherwise a click hands `open` one of the links.
void BindAuthorButton(DisplayObject& button, std::function<void(const std::string&)> open);

// The most pixels that a downloaded picture may have, 2048 x 2048 (16 MiB decoded).
constexpr int64_t maxPicturePixels = int64_t{2048} * 2048;

// The pixels that a PNG or JPEG file says it holds, read from its header alone; nothing for any other data and for a
// header that leaves a side open.
std::optional<int64_t> PicturePixels(std::string_view bytes);

struct DownloadedPicture {
    std::shared_ptr<BitmapData> picture;  // null for a picture that was refused and for anything else
    bool tooLarge = false;
};

// A downloaded PNG or JPEG picture; one of more than `maxPixels` is logged and refused before it is decoded.
DownloadedPicture DecodeDownload(std::string_view bytes, int64_t maxPixels = maxPicturePixels);

// A completion that takes a download for a picture and for nothing else. Null stands for any failure.
Http::Completion AsPicture(std::function<void(std::shared_ptr<BitmapData>)> done);

// A clip that shows the picture stretched to this size.
std::shared_ptr<Clip> MakePictureClip(std::shared_ptr<const BitmapData> picture, double width, double height);

// The empty text where the base address is not configured.
std::string AddressUnder(std::string_view base, std::string_view path);

}  // namespace quendral
