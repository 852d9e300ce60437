/*
 * Sets up and clears the global state that the render tests share, and gives them short ways to
 * make art and to read a frame. Art is written as SVG into the package and added from there, so it
 * takes the same way as art from a file. For drawing tests the app starts before the renderer,
 * which needs its ticks to become ready.
 */
#include "render_fixture.h"

#include <fmt/format.h>

#include "flow/game_settings.h"
#include "frame/start/screen_size.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/display/art.h"
#include "platform/gpu/compositor.h"
#include "platform/storage/package.h"
#include "render/pages/texture_pages.h"
#include "render/text/bitmap_font.h"

namespace quendral {

void Baking::SetUp() {
    // The flags are set before the registries are initialised, so none of them starts under what
    // an earlier test left behind.
    GameSettings::loadTextureFiles = false;
    GameSettings::saveTextureFiles = false;
    GameSettings::usedebug = false;
    Log::Reset();
    GraphicObjects::InitOnce();
    TexturePages::InitOnce();
    BitmapFonts::InitOnce();
}

void Baking::TearDown() {
    App::Stop();
    Package::Reset();
    Art::Reset();
}

DisplayObj* Baking::Bake(const std::string& name, std::string_view frames, const PreparingModifier& modifier) {
    Package::Put("art/test/" + name + ".svg", fmt::format("<svg xmlns='http://www.w3.org/2000/svg'>{}</svg>", frames));
    // The art is reset after the new file is put, so that Add looks it up afresh.
    Art::Reset();
    return GraphicObjects::Add(name, &modifier);
}

std::string Baking::Box(const Rect& box, uint32_t colour, std::string_view attributes) {
    return fmt::format(
        "<g data-bounds='{0} {1} {2} {3}' {5}><rect x='{0}' y='{1}' width='{2}' height='{3}' fill='#{4:06x}'/></g>",
        box.x, box.y, box.width, box.height, colour, attributes);
}

void Drawing::SetUp() {
    Baking::SetUp();
    App::Start({.width = 800, .height = 512, .simulated = true});
    ScreenSize::Calculate(800, 512);
    // Tests change these global switches, so they are set before the renderer starts.
    s3d::pauseRender = false;
    s3d::usePostProcess = false;
    s3d::enableErrorChecking = true;
    StartRenderer();
}

void Drawing::StartRenderer() {
    s3d::InitOnce([] {});
    while (!s3d::isInitialised) App::Tick();
}

void Drawing::Open(int blendMode, std::string_view shader) {
    s3d::StartRender();
    s3d::SetCurrentBlendMode(blendMode);
    s3d::SetCurrentShader(shader);
}

void Drawing::Close() {
    s3d::EndRender();
    // The null overlay means that the picture holds the rendered layer alone.
    picture = Compositor::Capture(nullptr);
}

// Compares red, green and blue, each with a tolerance of 3, and ignores alpha.
testing::AssertionResult Drawing::Shows(int x, int y, uint32_t colour) const {
    const uint32_t shown = picture->GetPixel(x, y);
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>(shown >> shift & 0xff) - static_cast<int>(colour >> shift & 0xff)) > 3) {
            return testing::AssertionFailure() << fmt::format("({}, {}) is {:06x}, not {:06x}", x, y, shown, colour);
        }
    }
    return testing::AssertionSuccess();
}

Rect Drawing::Painted() const {
    Rect painted;
    int i = 0;
    for (const uint32_t pixel : picture->Pixels()) {
        // A pixel counts if one of its channels is 0x80 or more, so dark shadows and faint edges
        // are left out. If none does, the rectangle stays empty.
        if ((pixel & 0x808080) != 0) painted = painted.Union(Rect(i % picture->Width(), i / picture->Width(), 1, 1));
        ++i;
    }
    return painted;
}

}  // namespace quendral
