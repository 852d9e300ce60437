/*
 * Recolours and bevels a bitmap's pixels in place. The bitmap stores colour multiplied by alpha
 * while a colour matrix works on straight colour, so ApplyColorMatrix takes each pixel through
 * Unpremultiply, Multiply and Premultiply in that order. ApplyBevel changes colour only: it
 * compares the alpha on both sides of a pixel along the diagonal and lightens or darkens by the
 * difference.
 */
#include "platform/display/detail/pixel_effects.h"

#include "platform/core/numbers.h"

namespace quendral {
namespace {

constexpr int alphaShift = 24;
constexpr int colorShifts[] = {16, 8, 0};
constexpr int matrixShifts[] = {16, 8, 0, alphaShift};
constexpr double bevelStrength = 0.55;

uint32_t Channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xff;
}

uint32_t ToChannel(double value) {
    return static_cast<uint32_t>(ToInt(std::clamp(value, 0.0, 255.0) + 0.5));
}

// Keeps the alpha.
uint32_t MapColors(uint32_t pixel, auto change) {
    // `change` must answer with 0 to 255, since a larger value would spill into the channel above.
    uint32_t result = pixel & 0xff000000;
    for (const int shift : colorShifts) result |= change(Channel(pixel, shift)) << shift;
    return result;
}

// The matrix is read straight through, row by row: four weights for red, green, blue and alpha,
// then an offset. A red row of 1 0 0 0 40 turns a red of 100 into 140.
uint32_t Multiply(const ColorMatrix& matrix, uint32_t straight) {
    uint32_t result = 0;
    const double* weight = matrix.data();
    for (const int row : matrixShifts) {
        double sum = 0;
        for (const int column : matrixShifts) sum += *weight++ * Channel(straight, column);
        result |= ToChannel(sum + *weight++) << row;
    }
    return result;
}

}  // namespace

uint32_t Premultiply(uint32_t straight) {
    const uint32_t alpha = straight >> alphaShift;
    if (alpha == 255) return straight;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    return MapColors(straight, [alpha](uint32_t value) { return (value * alpha + 127) / 255; });
}

uint32_t Unpremultiply(uint32_t premultiplied) {
    const uint32_t alpha = premultiplied >> alphaShift;
    if (alpha == 255) return premultiplied;
    // Keeps the division below from dividing by zero.
    if (alpha == 0) return 0;
    // The way back is not exact: 100 at alpha 128 gives 199, not the 200 it came from. The limit
    // of 255 catches a colour greater than its alpha.
    return MapColors(premultiplied,
                     [alpha](uint32_t value) { return std::min((value * 255 + alpha / 2) / alpha, 255U); });
}

ColorMatrix ToColorMatrix(const ColorTransform& transform) {
    ColorMatrix matrix{};
    const auto setRow = [&matrix](size_t row, double multiplier, double offset) {
        // Row 1, for green, fills entries 6 and 9; the rest stay 0, so no channel flows into
        // another.
        matrix[row * 5 + row] = multiplier;
        matrix[row * 5 + 4] = offset;
    };
    setRow(0, transform.redMultiplier, transform.redOffset);
    setRow(1, transform.greenMultiplier, transform.greenOffset);
    setRow(2, transform.blueMultiplier, transform.blueOffset);
    setRow(3, transform.alphaMultiplier, transform.alphaOffset);
    return matrix;
}

void ApplyColorMatrix(BitmapData& bitmap, const ColorMatrix& matrix) {
    // Flat areas repeat one colour, so the last answer is worth keeping.
    uint32_t lastInput = 0;
    uint32_t lastOutput = 0;
    for (uint32_t& pixel : bitmap.EditPixels()) {
        // An alpha offset would otherwise fill the empty area around a shape. It also means that
        // the initial lastInput of 0 never matches a pixel.
        if (pixel == 0) continue;
        if (pixel != lastInput) {
            lastInput = pixel;
            lastOutput = Premultiply(Multiply(matrix, Unpremultiply(pixel)));
        }
        pixel = lastOutput;
    }
}

void ApplyBevel(BitmapData& bitmap, double distancePixels) {
    // The distance runs along the diagonal, so each axis gets its share by the square root of 2.
    // The lower limit keeps the division by reach valid; the upper one bounds the samples per
    // pixel.
    const int reach = std::clamp(ToInt(distancePixels / std::numbers::sqrt2), 1, 64);
    const BitmapData shape = bitmap;
    const auto cover = [&shape](int x, int y) { return Channel(shape.GetPixel32(x, y), alphaShift) / 255.0; };

    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Positive where the shape ends toward the light, negative where it ends away from it.
            double light = 0;
            for (int step = 1; step <= reach; ++step) light += cover(x + step, y + step) - cover(x - step, y - step);
            if (light == 0) continue;
            const double goal = light > 0 ? 255 : 0;
            // At an upper left edge with a reach of 4, light can come to 4 and the share to 0.55,
            // which lifts a value of 100 to 185.
            const double share = bevelStrength * std::abs(light) / reach;
            const auto shade = [=](uint32_t value) { return ToChannel(std::lerp(value, goal, share)); };
            bitmap.SetPixel32(x, y, MapColors(shape.GetPixel32(x, y), shade));
        }
    }
}

}  // namespace quendral
