/*
 * Turns a clip into a whole-pixel area and, when asked to paint, a bitmap of it. Paint folds the
 * modifier's scale into its own, calls Measure for the area, and then applies any forced
 * rectangle. Blank or oversized art leaves early; the rest is drawn through a matrix fitted to the
 * bitmap.
 */
#include "render/frame_picture.h"

#include "platform/core/numbers.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/clip.h"
#include "platform/gpu/page_file.h"
#include "render/pages/preparing_modifier.h"

namespace quendral {
namespace {

constexpr double borderPixels = 2;

// Toward zero, not outward: the offsets and sizes of the layout file depend on it.
Rect Cut(const Rect& rect) {
    const auto cut = [](double value) { return static_cast<double>(ToInt(value)); };
    return {cut(rect.x), cut(rect.y), cut(rect.width), cut(rect.height)};
}

void MakeBlank(FramePicture& picture) {
    picture.blank = true;
    picture.area.width = picture.area.height = 1;
}

}  // namespace

FramePicture FramePicture::Measure(const Clip& clip, double scale, const PreparingModifier& modifier) {
    const Rect bounds = clip.Bounds();
    const double border = modifier.addBorder ? borderPixels : 0;
    const Rect scaled{bounds.x * scale, bounds.y * scale, bounds.width * scale, bounds.height * scale};
    FramePicture picture{Cut(scaled.Inflated(border, border))};
    // The clip's own bounds are tested too, because the border would give an empty clip a size.
    if (bounds.IsEmpty() || picture.area.IsEmpty()) MakeBlank(picture);
    return picture;
}

FramePicture FramePicture::Paint(const Clip& clip, double scale, const PreparingModifier& modifier) {
    scale *= modifier.scale;
    FramePicture picture = Measure(clip, scale, modifier);
    const Rect unstretched = picture.area;
    if (modifier.forcedRectangle) picture.area = Cut(*modifier.forcedRectangle);
    if (picture.blank) {
        // The forced rectangle may have replaced the one-pixel size set by Measure.
        MakeBlank(picture);
        picture.bitmap = std::make_shared<BitmapData>(1, 1);
        return picture;
    }

    Rect& area = picture.area;
    if (area.width > PageFile::maxSide || area.height > PageFile::maxSide) return picture;
    picture.bitmap = std::make_shared<BitmapData>(ToInt(area.width), ToInt(area.height));
    Matrix matrix;
    if (modifier.IsSeparateTextureScaledUp()) {
        matrix.Scale(area.width / unstretched.width, area.height / unstretched.height);
        // The bitmap keeps the stretched size, while the area returns to the measured size.
        area.width = unstretched.width;
        area.height = unstretched.height;
    } else {
        // Moves the area's corner to pixel (0, 0): an area.x of -10 shifts the art right by 10.
        matrix.Scale(scale, scale).Translate(-area.x, -area.y);
    }
    picture.bitmap->Draw(clip, {.matrix = matrix, .smoothing = true});
    return picture;
}

}  // namespace quendral
