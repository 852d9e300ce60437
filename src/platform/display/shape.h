/*
 * A display object that holds one drawing and answers for its bounds, painting, fingerprint and
 * hit test by passing each question on to it.
 */
#pragma once

#include "platform/display/display_object.h"
#include "platform/display/graphics.h"

namespace quendral {

class Shape : public DisplayObject {
public:
    Graphics graphics;

    Rect Bounds() const override { return graphics.Bounds(); }
    void Paint(Canvas& canvas) const override { graphics.Paint(canvas); }
    void AddContentTo(Fingerprint& fingerprint) const override { graphics.AddTo(fingerprint); }
    bool Covers(Point point) const override { return graphics.Contains(point); }
};

}  // namespace quendral
