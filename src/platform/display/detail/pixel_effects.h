/*
 * Converts pixels between straight and premultiplied colour and edits bitmaps in place; a
 * ColorTransform has to become a matrix before it can be applied.
 */
#pragma once

#include <cstdint>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"

namespace quendral {

uint32_t Premultiply(uint32_t straight);
uint32_t Unpremultiply(uint32_t premultiplied);

ColorMatrix ToColorMatrix(const ColorTransform& transform);

// Wholly transparent pixels stay so.
void ApplyColorMatrix(BitmapData& bitmap, const ColorMatrix& matrix);

void ApplyBevel(BitmapData& bitmap, double distancePixels);

}  // namespace quendral
