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

// The largest downloaded picture, 2048 x 2048 (16 MiB decoded).
constexpr int maxPictureSide = 2048;
constexpr int64_t maxPicturePixels = int64_t{maxPictureSide} * maxPictureSide;

struct PictureSize {
    uint64_t width;  // as the file states it, up to 32 bits each
    uint64_t height;
    uint64_t Pixels() const { return width * height; }  // cannot overflow
};

// The size that a PNG or JPEG file states, read from its header alone; nothing for any other data and for a header
// that leaves a side open.
std::optional<PictureSize> PictureSizeOf(std::string_view bytes);

struct DownloadedPicture {
    std::shared_ptr<BitmapData> picture;  // null for a picture that was refused and for anything else
    bool tooLarge = false;
    std::string problem{};  // why it was refused, for the log
};

// A downloaded PNG or JPEG picture. One with a side above 2048, or with more pixels than `maxPixels`, what is left of
// the caller's budget for such pictures, is refused before it is decoded, as is a damaged file or one whose decode
// would take too much work. The problem names the limit that it passed. Safe on any thread; it logs nothing.
DownloadedPicture DecodeDownload(std::string_view bytes, int64_t maxPixels = maxPicturePixels);

// Says why a download was refused, in a line that names no address.
void LogRefusal(const DownloadedPicture& download);

// The two halves of a request for a picture: the download is decoded beside the game, and `done` gets it on the
// game's thread. A failed request gives an empty download.
struct PictureRequest {
    Http::Completion completion;
    Http::Work work;
};
PictureRequest AsDownload(std::function<void(DownloadedPicture)> done, int64_t maxPixels = maxPicturePixels);
// The same for a caller that needs only the picture, or null; a refusal is logged.
PictureRequest AsPicture(std::function<void(std::shared_ptr<BitmapData>)> done);

// A clip that shows the picture stretched to this size.
std::shared_ptr<Clip> MakePictureClip(std::shared_ptr<const BitmapData> picture, double width, double height);

// The empty text where the base address is not configured.
std::string AddressUnder(std::string_view base, std::string_view path);

}  // namespace quendral
