#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quendral {

class BitmapData;

// A picture as the GPU takes it: rows of 0xAARRGGBB words, not premultiplied.
struct Texels {
    // Clear texels take the colour of their visible neighbours, which filtering would otherwise darken into a rim.
    static Texels FromBitmap(const BitmapData& bitmap);

    // What lies outside the picture is clear.
    std::shared_ptr<BitmapData> ToBitmap(int x, int y, int w, int h) const;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> words;
};

}  // namespace quendral
