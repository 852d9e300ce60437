#pragma once

#include <memory>

#include "platform/core/geometry.h"

namespace quendral {

class BitmapData;

// Puts the GPU layer and the display tree's overlay into the window.
class Compositor {
public:
    // With `drawing`, a GLES context must be current from here to Shutdown. Without it no GL call is ever made.
    static void Init(int deviceWidth, int deviceHeight, bool drawing);
    static void Shutdown();

    // Composes into the default framebuffer, scaled and letterboxed, if anything has changed or `force` is set. Returns
    // true when the caller must swap. The overlay has the view's size, and is null when the tree shows nothing.
    static bool Present(int windowWidth, int windowHeight, const BitmapData* overlay, bool overlayChanged, bool force);

    // What a window of the view's size would show. Without drawing, only the overlay on black.
    static std::shared_ptr<BitmapData> Capture(const BitmapData* overlay);

    static int DrawCallsLastFrame();

    // Where the view lies in a window of this size.
    static Rect PictureArea(int windowWidth, int windowHeight);

    // The view is the device screen until this gives it another size. The GPU layer then stands at its left edge.
    static void SetViewSize(int width, int height);
};

}  // namespace quendral
