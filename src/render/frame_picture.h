#pragma once

#include <memory>

#include "platform/core/geometry.h"

namespace quendral {

class BitmapData;
class Clip;
struct PreparingModifier;

// The art of one clip frame, cut to whole pixels. Making it touches nothing but the clip, so any thread may.
struct FramePicture {
    static FramePicture Paint(const Clip& clip, double scale, const PreparingModifier& modifier);

    // The area alone, at this scale, with no more of the modifier than its border.
    static FramePicture Measure(const Clip& clip, double scale, const PreparingModifier& modifier);

    // Round the registration point. For art stretched to fill its page, the bitmap has the page's size instead.
    Rect area;
    std::shared_ptr<BitmapData> bitmap;  // null too for art larger than any page
    bool blank = false;                  // the frame shows nothing, and is one clear pixel
};

}  // namespace quendral
