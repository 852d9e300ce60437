/*
 * Converts pictures between the premultiplied words of a BitmapData and the straight-alpha words
 * that a texture takes. FromBitmap divides the colours by alpha and gives clear pixels a borrowed
 * colour; ToBitmap multiplies them again and cuts out a rectangle. Both use ScaleColours, with
 * alpha as the denominator one way and the numerator the other.
 */
#include "platform/gpu/texels.h"

#include <algorithm>

#include "platform/display/bitmap_data.h"

namespace quendral {
namespace {

constexpr uint32_t opaque = 255;

uint32_t AlphaOf(uint32_t word) {
    return word >> 24;
}

// The word with its three colours times numerator / denominator.
uint32_t ScaleColours(uint32_t word, uint32_t numerator, uint32_t denominator) {
    uint32_t result = word & 0xff000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t colour = (word >> shift) & 0xff;
        // Adding half the denominator rounds to nearest: a colour of 64 at alpha 128 becomes (64 *
        // 255 + 64) / 128 = 128. The cap stops a colour above its alpha from spilling into the
        // next channel.
        result |= std::min(255u, (colour * numerator + denominator / 2) / denominator) << shift;
    }
    return result;
}

// The mean colour round a pixel, weighted by alpha. The picture wraps, as its texture will.
uint32_t ColourAround(const uint32_t* premultiplied, int width, int height, int x, int y) {
    const int columns[] = {x > 0 ? x - 1 : width - 1, x, x + 1 < width ? x + 1 : 0};
    const int rows[] = {y > 0 ? y - 1 : height - 1, y, y + 1 < height ? y + 1 : 0};
    uint32_t alphaGreen = 0;  // two sums of 16 bits each
    uint32_t redBlue = 0;
    for (const int row : rows) {
        for (const int column : columns) {
            const uint32_t word = premultiplied[row * width + column];
            // Nine bytes add up to 2295 at most, so neither half of a sum carries into the other.
            alphaGreen += (word >> 8) & 0x00ff00ff;
            redBlue += word & 0x00ff00ff;
        }
    }
    const uint32_t alpha = alphaGreen >> 16;
    if (alpha == 0) return 0;
    const auto mean = [alpha](uint32_t sum) { return std::min(255u, sum * opaque / alpha); };
    // The alpha byte stays 0, so the pixel is still clear.
    return mean(redBlue >> 16) << 16 | mean(alphaGreen & 0xffff) << 8 | mean(redBlue & 0xffff);
}

}  // namespace

Texels Texels::FromBitmap(const BitmapData& bitmap) {
    const auto pixels = bitmap.Pixels();
    Texels texels{bitmap.Width(), bitmap.Height(), {pixels.begin(), pixels.end()}};
    uint32_t* word = texels.words.data();
    for (int y = 0; y < texels.height; ++y) {
        for (int x = 0; x < texels.width; ++x, ++word) {
            const uint32_t alpha = AlphaOf(*word);
            // The neighbours are read from the bitmap, not from the words already rewritten, so
            // the order of the walk does not matter.
            if (alpha == 0) {
                *word = ColourAround(pixels.data(), texels.width, texels.height, x, y);
            } else if (alpha < opaque) {
                *word = ScaleColours(*word, opaque, alpha);
            }
        }
    }
    return texels;
}

std::shared_ptr<BitmapData> Texels::ToBitmap(int x, int y, int w, int h) const {
    auto bitmap = std::make_shared<BitmapData>(w, h);
    const auto pixels = bitmap->EditPixels();
    // With x = -2 and w = 4, columns 0 and 1 of the picture land in columns 2 and 3.
    for (int row = std::max(y, 0); row < std::min(y + h, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + w, width); ++column) {
            const uint32_t word = words[row * width + column];
            pixels[(row - y) * w + column - x] = ScaleColours(word, AlphaOf(word), opaque);
        }
    }
    return bitmap;
}

}  // namespace quendral
