/*
 * Puts the picture together from two layers: the finished draws of the GPU device, then the
 * display tree's overlay blended on top. Present does this for the window, and only when something
 * has changed or it is forced; Capture runs the same Compose into a texture and reads the pixels
 * back. Both place the layers through the view size, which PictureArea fits into the window. The
 * sizes and the overlay painter are shared by the whole file, and Init sets the device and view
 * sizes.
 */
#include "platform/gpu/compositor.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/numbers.h"
#include "platform/display/bitmap_data.h"
#include "platform/gpu/gpu_device.h"
#include "platform/gpu/gpu_resources.h"

namespace quendral {
namespace {

struct Size {
    // Sizes start at one because the view size is a divisor even before Init.
    int width = 1;
    int height = 1;

    bool operator==(const Size&) const = default;
};

// The display tree's picture as a texture on a quad that fills the viewport.
class OverlayPainter : public GpuResource {
public:
    void Paint(const BitmapData& overlay, GpuFilter filter) {
        if (!texture || texture->width != overlay.Width() || texture->height != overlay.Height()) {
            texture = std::make_unique<GpuTexture>(overlay.Width(), overlay.Height());
            // A new texture holds none of the overlay's pixels, so it needs an upload even if the
            // overlay itself has not changed.
            stale = true;
        }
        if (std::exchange(stale, false)) texture->Fill(overlay.Pixels().data());
        texture->Bind(filter);
        program.Use({});
        quad.Bind();
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    }

    // Until the next Paint, which makes it anew.
    void ReleaseTexture() { texture.reset(); }

    // Tells Paint to upload the pixels again; a change to the overlay without this mark would not
    // reach the screen.
    bool stale = true;

private:
    // The overlay's pixels are 0xAARRGGBB words, whose bytes lie in memory as blue, green, red,
    // alpha; the shader swaps red and blue back.
    GpuProgram program{"void main() { gl_Position = vec4(position, 0.0, 1.0); vUv = uv; }",
                       "void main() { gl_FragColor = texture2D(sampler0, vUv).bgra; }"};
    // Each corner is x, y, u, v. The lower corners take v = 1 because a bitmap begins with its top
    // row while GL counts upwards.
    GpuMesh quad{{{-1, -1, 0, 1}, {1, -1, 1, 1}, {-1, 1, 0, 0}, {1, 1, 1, 0}}, {0, 1, 2, 1, 3, 2}};
    std::unique_ptr<GpuTexture> texture;
};

Size deviceSize;
Size viewSize;
Size presentedSize;
bool presentedOverlay = false;
std::unique_ptr<OverlayPainter> overlayPainter;

// Where the GPU layer lies in the view.
Rect LayerInView(const Rect& onDevice) {
    if (viewSize == deviceSize) return onDevice;
    // In a view of another size the layer fills the full height from the left edge and keeps its
    // proportions: 800 by 512 in a view 1024 high becomes 1600 by 1024.
    return {0, 0, onDevice.width * viewSize.height / onDevice.height, static_cast<double>(viewSize.height)};
}

// From a part of the view to whole pixels of the window, counted from its bottom as GL does.
Rect ToViewport(const Rect& inView, Size window) {
    const Rect picture = Compositor::PictureArea(window.width, window.height);
    const double scaleX = picture.width / viewSize.width;
    const double scaleY = picture.height / viewSize.height;
    const double width = Round(inView.width * scaleX);
    const double height = Round(inView.height * scaleY);
    // With a view of 800 by 512 in a window of 800 by 600, the picture begins 44 from the top. Its
    // upper half, 256 high, gets the bottom edge 600 - 44 - 256 = 300.
    return {Round(picture.x + inView.x * scaleX), window.height - Round(picture.y + inView.y * scaleY) - height, width,
            height};
}

void Compose(GLuint framebuffer, Size window, const BitmapData* overlay) {
    const GpuDevice& device = GpuDevice::Get();
    // Black remains wherever neither layer draws, such as the bars beside the picture.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const bool showsLayer = device.layerVisible && !device.finished.draws.empty();
    if (showsLayer) device.finished.Play(framebuffer, ToViewport(LayerInView(device.layerArea), window));
    if (overlay == nullptr) return;

    // The overlay's bounds count as view units here, so one as large as the view fills the picture
    // area.
    const Rect viewport = ToViewport(overlay->Bounds(), window);
    SetViewport(viewport);
    glEnable(GL_BLEND);
    // This blend takes the overlay's colours as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // After a lost context the painter is made anew, and its fresh stale mark brings the pixels
    // back.
    if (!overlayPainter || overlayPainter->IsLost()) overlayPainter = std::make_unique<OverlayPainter>();
    // At one pixel to one, nearest keeps the picture sharp; otherwise it is smoothed.
    overlayPainter->Paint(*overlay, viewport.width == overlay->Width() ? GpuFilter::nearest : GpuFilter::bilinear);
}

void MarkOverlayStale() {
    if (overlayPainter) overlayPainter->stale = true;
}

void ReadFramebuffer(BitmapData& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    std::vector<uint32_t> rgba(static_cast<size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    uint32_t* out = picture.EditPixels().data();
    // GL returns the bottom row first, so the rows are taken from last to first. Red and blue
    // change places and alpha becomes full: 0x80332211 turns into 0xff112233.
    for (int y = height - 1; y >= 0; --y) {
        for (const uint32_t* in = &rgba[static_cast<size_t>(y) * width], *end = in + width; in < end; ++in) {
            *out++ = 0xff000000 | (*in & 0xff) << 16 | (*in & 0xff00) | (*in >> 16 & 0xff);
        }
    }
}

}  // namespace

void Compositor::Init(int deviceWidth, int deviceHeight, bool drawing) {
    // Must come first, as it resets the device state that is set below.
    Shutdown();
    GpuDevice& device = GpuDevice::Get();
    device.hasScreen = true;
    device.drawing = drawing;
    // The presented size outlives a Shutdown, so without this the first Present in a window of the
    // same size could be skipped.
    device.layerChanged = true;
    deviceSize = viewSize = {std::max(deviceWidth, 1), std::max(deviceHeight, 1)};
}

void Compositor::Shutdown() {
    GpuDevice& device = GpuDevice::Get();
    device.DropContext();
    device = {};
    overlayPainter.reset();
}

bool Compositor::Present(int windowWidth, int windowHeight, const BitmapData* overlay, bool overlayChanged,
                         bool force) {
    GpuDevice& device = GpuDevice::Get();
    if (!device.drawing) return false;
    // Stands before the early return so that uploads are finished even in frames that draw
    // nothing.
    GpuTexture::FinishReadyUploads();

    const Size window{windowWidth, windowHeight};
    const bool hasOverlay = overlay != nullptr;
    // An overlay that appears, vanishes or changes forces a redraw; otherwise one is needed only
    // for a new layer, a new window size or a forced call.
    if (hasOverlay != presentedOverlay || (hasOverlay && overlayChanged)) {
        MarkOverlayStale();
    } else if (!force && !device.layerChanged && window == presentedSize) {
        return false;
    }
    device.layerChanged = false;
    presentedSize = window;
    presentedOverlay = hasOverlay;
    if (!hasOverlay && overlayPainter) overlayPainter->ReleaseTexture();
    Compose(0, window, overlay);
    return true;
}

std::shared_ptr<BitmapData> Compositor::Capture(const BitmapData* overlay) {
    auto picture = std::make_shared<BitmapData>(viewSize.width, viewSize.height, false);
    // Without drawing there is no GPU layer to read, so the capture holds just the overlay.
    if (!GpuDevice::Get().drawing) {
        if (overlay != nullptr) picture->Draw(*overlay);
        return picture;
    }
    GpuTexture target(viewSize.width, viewSize.height);
    target.BindAsTarget();
    // Asks which framebuffer the target has bound, since Compose needs its name to play the layer
    // into it.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    // The overlay given here may differ from the one last uploaded. The mark before Compose forces
    // its upload, and the one after keeps the next Present from reusing its pixels.
    MarkOverlayStale();
    Compose(framebuffer, viewSize, overlay);
    MarkOverlayStale();
    ReadFramebuffer(*picture);
    // Goes back to the window only after the read, which takes its pixels from the bound
    // framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

int Compositor::DrawCallsLastFrame() {
    return Count(GpuDevice::Get().finished.draws);
}

Rect Compositor::PictureArea(int windowWidth, int windowHeight) {
    // The smaller ratio lets the whole view fit. A view of 800 by 512 in a window of 1600 by 1100
    // is drawn at scale 2, as 1600 by 1024, with 38 pixels above it.
    const double scale = std::min(static_cast<double>(windowWidth) / viewSize.width,
                                  static_cast<double>(windowHeight) / viewSize.height);
    const double width = Round(viewSize.width * scale);
    const double height = Round(viewSize.height * scale);
    return {std::floor((windowWidth - width) / 2), std::floor((windowHeight - height) / 2), width, height};
}

void Compositor::SetViewSize(int width, int height) {
    viewSize = {std::max(width, 1), std::max(height, 1)};
    // The layer's draws are the same, but their place in the window depends on the view, so the
    // next Present has to draw.
    GpuDevice::Get().layerChanged = true;
}

}  // namespace quendral
