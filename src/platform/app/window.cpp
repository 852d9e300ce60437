/*
 * Opens an SDL window with an OpenGL ES context and looks after its size, swaps, icon and cursor.
 * The constructor tries ES 3, then ES 2, and throws FatalError if neither works. Size is in the
 * window units of SDL, while PixelWidth and PixelHeight count drawable pixels, which can be more
 * on a dense display. LockToDisplay decides whether a later Swap waits for the display.
 */
#include "platform/app/window.h"

#include <SDL.h>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/display/bitmap_data.h"

namespace quendral {
namespace {

constexpr Point defaultShape{800, 512};
constexpr double shareOfDesktop = 0.85;

// A display of 59.94 Hz counts as 60.
constexpr double refreshTolerance = 0.02;

Point WantedSize(const AppOptions& options) {
    if (options.width > 0) return {static_cast<double>(options.width), static_cast<double>(options.height)};
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return defaultShape;
    if (options.fullscreen) return {static_cast<double>(desktop.w), static_cast<double>(desktop.h)};
    // The largest window of the default proportions that fits the desktop, reduced to 85 percent.
    // On 1920 by 1080 the smaller ratio is 1080 / 512 = 2.11, which gives about 1434 by 918.
    return defaultShape * (shareOfDesktop * std::min(desktop.w / defaultShape.x, desktop.h / defaultShape.y));
}

}  // namespace

Window::Window(const AppOptions& options)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext), handCursor(nullptr, SDL_FreeCursor) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !(Create(options, 3) || Create(options, 2))) {
        throw FatalError(fmt::format("cannot open an OpenGL ES window: {}", SDL_GetError()), FatalError::failure);
    }
    // SDL can settle on its offscreen driver by itself when no display answers, and the window
    // would then open unseen. Naming a driver in the environment lets it pass.
    if (!options.simulated && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
        SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        throw FatalError("cannot open a window: there is no display", FatalError::failure);
    }
    handCursor.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    // Swaps do not wait until LockToDisplay has found a fitting interval.
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() = default;

bool Window::Create(const AppOptions& options, int glesVersion) {
    // Attributes affect only what is created after them, so both attempts set them and then make a
    // new window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, glesVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Point size = WantedSize(options);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window.reset(SDL_CreateWindow("Quendral", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x),
                                  ToInt(size.y), flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
}

Point Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // At least 1 each way, so that callers can divide by the size.
    return {std::max(1.0 * width, 1.0), std::max(1.0 * height, 1.0)};
}

int Window::PixelWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, nullptr);
    return std::max(width, 1);
}

int Window::PixelHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), nullptr, &height);
    return std::max(height, 1);
}

bool Window::LockToDisplay(double framesPerSecond) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // 120 Hz at 60 frames gives 2 and fits, so each picture stays for two refreshes. 144 Hz gives
    // 2.4, which is 20 percent off the rounded 2, and is refused. An unknown rate reads as 0, and
    // the test of the interval stops it before the division.
    const double refreshes = mode.refresh_rate / framesPerSecond;
    const int interval = ToInt(Round(refreshes));
    const bool fits = interval >= 1 && std::abs(refreshes / interval - 1) < refreshTolerance;
    if (fits && SDL_GL_SetSwapInterval(interval) == 0) return true;
    // Clears an interval that an earlier call may have set.
    SDL_GL_SetSwapInterval(0);
    return false;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window.get());
}

void Window::SetIcon(const BitmapData& picture) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) pixels.push_back(picture.GetPixel32(x, y));
    }
    // The surface borrows the pixels, so the vector must outlive it. SDL keeps its own copy of the
    // icon, and the surface can be freed at once.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.Width(), picture.Height(), 32,
                                                           picture.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::ShowHandCursor(bool show) {
    // Falls back to the default cursor when the system has no hand cursor to give.
    SDL_Cursor* wanted = show && handCursor ? handCursor.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

}  // namespace quendral

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded to the end. Once it is unloaded, the leak checker takes its tables for leaks of ours.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
