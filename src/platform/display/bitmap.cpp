/*
 * Paints and fingerprints the picture a Bitmap holds, or does nothing when it holds none.
 */
#include "platform/display/bitmap.h"

#include "platform/display/detail/canvas.h"
#include "platform/display/detail/fingerprint.h"

namespace quendral {

void Bitmap::Paint(Canvas& canvas) const {
    if (bitmapData) canvas.PaintBitmap(*bitmapData, smoothing);
}

void Bitmap::AddContentTo(Fingerprint& fingerprint) const {
    // The revision stands for the pixels, which need not be read.
    if (bitmapData) fingerprint.Add(bitmapData->Revision(), smoothing);
}

}  // namespace quendral
