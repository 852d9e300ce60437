#pragma once

#include <memory>

#include "platform/app/app.h"
#include "platform/core/geometry.h"

struct SDL_Window;
struct SDL_Cursor;

namespace quendral {

// The window with its current OpenGL ES context.
class Window {
public:
    // Throws FatalError when the machine can give neither.
    explicit Window(const AppOptions& options);
    ~Window();

    // In the units of pointer events, which on a HiDPI display are larger than pixels.
    Point Size() const;
    int PixelWidth() const;
    int PixelHeight() const;

    // Makes Swap wait for the display if that refreshes at this rate or a multiple of it, and says whether it will.
    bool LockToDisplay(double framesPerSecond);
    void Swap();

    void SetIcon(const BitmapData& picture);
    void ShowHandCursor(bool show);

private:
    bool Create(const AppOptions& options, int glesVersion);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> handCursor;
};

}  // namespace quendral
