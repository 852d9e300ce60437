/*
 * Makes a shared picture displayable: bounds, painting and fingerprint are taken from it at each
 * call, so edits made through another owner show up here.
 */
#pragma once

#include <memory>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"

namespace quendral {

// Shows a BitmapData, and follows its changes.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> bitmapData = nullptr) : bitmapData(std::move(bitmapData)) {}

    // May be null or replaced at any time; nothing is cached from it.
    std::shared_ptr<const BitmapData> bitmapData;
    bool smoothing = true;

    Rect Bounds() const override { return bitmapData ? bitmapData->Bounds() : Rect{}; }
    void Paint(Canvas& canvas) const override;
    void AddContentTo(Fingerprint& fingerprint) const override;
};

}  // namespace quendral
