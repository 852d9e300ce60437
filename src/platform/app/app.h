// The window and the tick loop.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/listeners.h"
#include "platform/input/input_event.h"

namespace quendral {

class BitmapData;

struct AppOptions {
    int width = 0;  // of the device screen, in pixels; 0 chooses by the desktop
    int height = 0;
    bool fullscreen = false;
    bool simulated = false;  // no display, no browser, no dialogs, and a clock that only ticks advance
    bool drawing = true;     // false leaves out the GL calls and nothing else
};

class App {
public:
    // Opens the window and the sound output and makes a fresh Stage. Throws FatalError when nothing can be shown.
    static void Start(const AppOptions& options);
    static void Stop();

    // Ticks at the frame rate until Quit or until the window is closed, and gives the exit status.
    static int Run();

    // Input, finished requests, sounds and timers, frame callbacks, then one buffer swap if anything was drawn.
    static void Tick();

    static void Quit(int status = 0);
    // What the window's close button, or the desktop's request to end, does: it quits unless holdClose, asked first,
    // holds the game open to say why, as the editor does with edits that it could not take back.
    static void RequestClose();
    static inline std::function<bool()> holdClose;
    // The program goes on, but will end with a failure status.
    static void MarkFailed();
    static bool IsQuitting();
    static int ExitStatus();

    // True too before Start, so that tests and tools never reach the desktop.
    static bool IsSimulated();

    // Logs a step of what a real window shows, such as a screen that has come up, so that one who drives the game
    // from outside can wait for it. A simulated run leaves it out: its script knows where it is.
    static void Announce(std::string_view line);

    // The device screen: the window's size at the start, whatever becomes of the window later.
    static int ScreenWidth();
    static int ScreenHeight();

    // Since Start.
    static double Milliseconds();
    static int TickCount();

    static double FrameRate();
    static void SetFrameRate(double ticksPerSecond);

    // Calls the function once, before the frame callbacks of the first later tick at which the time has passed.
    static void SetTimeout(double milliseconds, std::function<void()> function);

    // Holds a reference until the tick ends, for things that drop themselves from inside their own handlers.
    static void KeepUntilTickEnds(std::shared_ptr<const void> object);

    // Queues input for the next tick.
    static void PostInput(InputEvent event);
    static void SetMinimised(bool minimised);

    // Opens an http or https address in the browser and ignores any other. A simulated run only records it.
    static void OpenUrl(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();

    static std::string Clipboard();
    static void SetClipboard(std::string_view text);

    // Where saved files go without a dialog; empty when none was given.
    static const std::filesystem::path& ExportFolder();
    static void SetExportFolder(std::filesystem::path folder);

    // What the window would show now; null when not drawing.
    static std::shared_ptr<BitmapData> Screenshot();

    static inline Listeners<> activated;
    static inline Listeners<> deactivated;  // minimised; the loss of focus does not count
    static inline Listeners<> exiting;
};

}  // namespace quendral
