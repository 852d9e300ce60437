#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class DisplayObject;

enum class BlendMode { Normal, Layer, Add, Multiply, Overlay };

struct DrawOptions {
    Matrix matrix{};
    ColorTransform colorTransform{};
    BlendMode blendMode = BlendMode::Normal;
    std::optional<Rect> clipRect{};  // in the target's pixels
    bool smoothing = false;          // of a source bitmap; shapes, art and text are always smooth
};

class BitmapData;

// How the files of the two kinds of picture that are read begin.
inline constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
inline constexpr std::string_view jpegSignature = "\xff\xd8\xff";

// What a decode of a file from an untrusted source may cost.
struct PictureLimits {
    int maxSide = 4096;  // pixels, each way
    // A progressive JPEG goes over the whole picture once a scan; common files have about ten.
    int maxScans = 32;
};

struct PictureDecode {
    std::shared_ptr<BitmapData> picture;  // null when the file was refused
    std::string refusal{};                // why, in a few words
    int scans = 0;                        // of a JPEG file, those that were read
};

// A picture in memory. Colours go in and out as straight 0xAARRGGBB. Whatever falls outside the picture is ignored.
class BitmapData {
public:
    // A side below 1 counts as 1. A bitmap that is not transparent keeps every alpha at 255.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0);

    // Reads a PNG or JPEG file from an untrusted source. Null for anything else, for a side above 4096, and for a file
    // that is damaged or would take too much work. Safe on any thread.
    static std::shared_ptr<BitmapData> Decode(std::string_view bytes);
    static PictureDecode DecodeFile(std::string_view bytes, const PictureLimits& limits = {});
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Rect Bounds() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
    bool IsTransparent() const { return transparent; }

    uint32_t GetPixel32(int x, int y) const;
    uint32_t GetPixel(int x, int y) const { return GetPixel32(x, y) & 0xffffff; }
    void SetPixel32(int x, int y, uint32_t color);
    void FillRect(const Rect& rect, uint32_t color);

    // Replaces the pixels, or with `mergeAlpha` lays the source over them.
    void CopyPixels(const BitmapData& source, const Rect& sourceRect, Point destination, bool mergeAlpha = false);

    void Draw(const BitmapData& source, const DrawOptions& options = {});

    // Draws the object in its own coordinates: its position, scale, visibility and effects are not applied.
    void Draw(const DisplayObject& source, const DrawOptions& options = {});

    // Whether, with the other's corner at `offset`, some place has an alpha of at least `threshold` in both.
    bool HitTest(const BitmapData& other, Point offset, int threshold = 255) const;

    // The pixels as they are stored: premultiplied 0xAARRGGBB, row after row with no gaps.
    std::span<const uint32_t> Pixels() const { return pixels; }
    std::span<uint32_t> EditPixels();

    // Changes with every write. Two bitmaps share a revision only when one is a copy of the other.
    uint64_t Revision() const { return revision; }

private:
    uint32_t ToStored(uint32_t color) const;

    int width;
    int height;
    bool transparent;
    std::vector<uint32_t> pixels;
    uint64_t revision;
};

}  // namespace quendral
