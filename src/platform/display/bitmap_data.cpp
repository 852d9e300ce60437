/*
 * Stores a picture as premultiplied pixels and edits it in two ways. Single pixels, fills and hit
 * tests work on the array directly, while copies and drawings go through a Canvas over the target.
 * Colours pass through ToStored on the way in and Unpremultiply on the way out, and direct writes
 * go through EditPixels so that the revision changes.
 */
#include "platform/display/bitmap_data.h"

#include "platform/core/numbers.h"
#include "platform/display/detail/canvas.h"
#include "platform/display/detail/fingerprint.h"
#include "platform/display/detail/pixel_effects.h"

namespace quendral {
namespace {

constexpr uint32_t opaque = 0xff000000;

// The pixels from `begin` up to `end` of one axis.
struct Span {
    int begin;
    int end;
};

// Clamps both ends to the axis before cutting to whole pixels: start -3 and length 10 on a size of
// 8 give 0 to 7.
Span Limit(double start, double length, int size) {
    const auto limit = [size](double value) { return ToInt(std::clamp<double>(value, 0, size)); };
    return {limit(start), limit(start + length)};
}

void DrawWithOptions(BitmapData& target, const Rect& bounds, const DrawOptions& options,
                     const std::function<void(Canvas&)>& paint) {
    Canvas canvas(target);
    // Clipping comes before the matrix, which keeps clipRect in the target's pixels.
    if (options.clipRect) canvas.ClipTo(*options.clipRect);
    if (!canvas.Concat(options.matrix)) return;
    canvas.PaintWithEffects(bounds, {.colorTransform = options.colorTransform, .blendMode = options.blendMode}, paint);
}

}  // namespace

// The pixel count needs the clamped members, hence this->width, and ToStored reads `transparent`,
// so both must be initialised before `pixels`.
BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width(std::max(width, 1)),
      height(std::max(height, 1)),
      transparent(transparent),
      pixels(static_cast<size_t>(this->width) * this->height, ToStored(fillColor)),
      revision(NewRevision()) {}

std::string BitmapData::EncodePng() const {
    std::string file;
    // Cairo calls this for each piece of the file, with the string as its closure pointer.
    const auto append = [](void* target, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(SurfaceOf(*this).get(), append, &file);
    return file;
}

uint32_t BitmapData::ToStored(uint32_t color) const {
    // At alpha 255 premultiplied and straight colours are equal, so the opaque case needs no
    // conversion: 0x80ff0000 is stored as 0xffff0000.
    return transparent ? Premultiply(color) : color | opaque;
}

// The revision changes when the span is handed out, not when it is written to. Ask for a new span
// for each batch of edits rather than keeping one.
std::span<uint32_t> BitmapData::EditPixels() {
    revision = NewRevision();
    return pixels;
}

uint32_t BitmapData::GetPixel32(int x, int y) const {
    return Bounds().Contains(x, y) ? Unpremultiply(pixels[static_cast<size_t>(y) * width + x]) : 0;
}

void BitmapData::SetPixel32(int x, int y, uint32_t color) {
    if (Bounds().Contains(x, y)) EditPixels()[static_cast<size_t>(y) * width + x] = ToStored(color);
}

void BitmapData::FillRect(const Rect& rect, uint32_t color) {
    if (rect.IsEmpty()) return;
    const Span columns = Limit(rect.x, rect.width, width);
    const Span rows = Limit(rect.y, rect.height, height);
    uint32_t* first = EditPixels().data() + columns.begin;
    // A rectangle wholly below the picture gives begin = end = height, and the top row would lie
    // past the array.
    if (rows.begin == rows.end) return;
    const int length = columns.end - columns.begin;
    uint32_t* topRow = first + static_cast<ptrdiff_t>(rows.begin) * width;
    std::fill_n(topRow, length, ToStored(color));
    for (ptrdiff_t y = rows.begin + 1; y < rows.end; ++y) std::copy_n(topRow, length, first + y * width);
}

void BitmapData::CopyPixels(const BitmapData& source, const Rect& sourceRect, Point destination, bool mergeAlpha) {
    // Works from a copy, since painting would otherwise read pixels it has already overwritten.
    if (&source == this) return CopyPixels(BitmapData(source), sourceRect, destination, mergeAlpha);
    const Rect area{std::trunc(sourceRect.x), std::trunc(sourceRect.y), std::trunc(sourceRect.width),
                    std::trunc(sourceRect.height)};

    Canvas canvas(*this);
    // Moves the area's corner onto the destination: from x 10 to x 4 is a shift of -6. The clip
    // comes afterwards because `area` is in the source's coordinates.
    if (!canvas.Concat(Matrix().Translate(std::trunc(destination.x) - area.x, std::trunc(destination.y) - area.y)))
        return;
    canvas.ClipTo(area);
    // Replacing carries the source's alpha along, so it is reserved for targets that may hold
    // alpha below 255.
    if (transparent && !mergeAlpha) cairo_set_operator(canvas.Context(), CAIRO_OPERATOR_SOURCE);
    canvas.PaintBitmap(source, false);
}

void BitmapData::Draw(const BitmapData& source, const DrawOptions& options) {
    if (&source == this) return Draw(BitmapData(source), options);
    DrawWithOptions(*this, source.Bounds(), options,
                    [&](Canvas& canvas) { canvas.PaintBitmap(source, options.smoothing); });
}

void BitmapData::Draw(const DisplayObject& source, const DrawOptions& options) {
    DrawWithOptions(*this, source.Bounds(), options, [&](Canvas& canvas) { source.Paint(canvas); });
}

// Walks the overlap in this picture's coordinates and subtracts the whole-pixel offset for the
// other's. With dx 5, a width of 8 and another 10 wide, columns 5 to 7 here meet 0 to 2 there. No
// overlap gives false.
bool BitmapData::HitTest(const BitmapData& other, Point offset, int threshold) const {
    const int dx = ToInt(offset.x);
    const int dy = ToInt(offset.y);
    const Span columns = Limit(dx, other.width, width);
    const Span rows = Limit(dy, other.height, height);
    const auto solid = [threshold](uint32_t color) { return static_cast<int>(color >> 24) >= threshold; };
    for (int y = rows.begin; y < rows.end; ++y) {
        for (int x = columns.begin; x < columns.end; ++x) {
            if (solid(GetPixel32(x, y)) && solid(other.GetPixel32(x - dx, y - dy))) return true;
        }
    }
    return false;
}

}  // namespace quendral
