/*
 * Runs the program as a sequence of ticks, with its data in one State that the static methods
 * share. Start opens the window before the stage, the compositor and the sound output, and Run
 * alternates Tick with a sleep until the pacer's next time. Within a tick, window events enter the
 * input queue and reach the stage first; sounds, requests and timeouts follow, and the frame
 * callbacks run just before the picture is drawn. In a simulated run the clock is the sum of the
 * tick lengths.
 */
#include "platform/app/app.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/app/tick_pacer.h"
#include "platform/app/window.h"
#include "platform/audio/sound.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/display/art.h"
#include "platform/display/stage.h"
#include "platform/gpu/compositor.h"
#include "platform/gpu/gpu_resources.h"
#include "platform/input/sdl_input.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"

namespace quendral {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double, std::milli>;

constexpr int iconSide = 128;  // pixels

struct Timeout {
    double due;
    std::function<void()> function;
};

struct State {
    // In force until Start replaces them, so the clock, the clipboard and OpenUrl take their
    // simulated branch even if Start is never called.
    AppOptions options{.width = 800, .height = 512, .simulated = true, .drawing = false};
    std::unique_ptr<Window> window;

    Clock::time_point startTime = Clock::now();
    double simulatedTime = 0;
    int tickCount = 0;
    double frameRate = 60;
    bool lockedToDisplay = false;
    // Whether the last Present gave a picture to swap. Without a swap nothing can have waited for
    // the display, so Run then paces by the clock.
    bool swapped = false;
    bool exposed = true;
    bool minimised = false;
    std::optional<int> exitStatus;
    bool failed = false;

    std::vector<InputEvent> input;
    std::vector<Timeout> timeouts;
    std::vector<std::shared_ptr<const void>> kept;

    std::vector<std::string> openedUrls;
    std::string simulatedClipboard;
    std::filesystem::path exportFolder;
};

// Never destroyed: when the display goes away, the X library ends the program with exit(), and a window destroyed
// then waits forever on the dead connection. A normal exit has already closed everything in App::Stop.
State& TheState() {
    static State& state = *new State;
    return state;
}

// The test for a simulated run comes first because such a run may have no window to ask. The
// choice is made again when the frame rate or the display changes, since the lock depends on both.
void ChooseSwapInterval() {
    State& state = TheState();
    state.lockedToDisplay = !state.options.simulated && state.window->LockToDisplay(state.frameRate);
}

void SetWindowIcon(Window& window) {
    const auto art = Art::Create("WindowIcon");
    if (!art) return;
    const Rect bounds = art->Bounds();
    const double scale = iconSide / std::max(bounds.width, bounds.height);
    BitmapData icon(iconSide, iconSide);
    icon.Draw(*art, {.matrix = Matrix().Translate(-bounds.x, -bounds.y).Scale(scale, scale)});
    window.SetIcon(icon);
}

// From a fraction of the window, through the letterbox, to the stage's view.
void MapPointer(InputEvent& input, const Window& window) {
    // With a window 1000 pixels wide, a picture 800 wide that begins at 100 and a view of 800, an
    // x of 0.5 becomes 500 - 100 = 400. Over bars beside the picture the result is negative or
    // beyond the view.
    const Rect picture = Compositor::PictureArea(window.PixelWidth(), window.PixelHeight());
    const Point view = Stage::Get().ViewSize();
    input.x = (input.x * window.PixelWidth() - picture.x) * view.x / picture.width;
    input.y = (input.y * window.PixelHeight() - picture.y) * view.y / picture.height;
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            App::SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            App::SetMinimised(false);
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            ChooseSwapInterval();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            TheState().exposed = true;
            break;
        default:
            break;
    }
}

void PollWindow(const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            App::RequestClose();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else if (auto input = TranslateInput(event, window.Size())) {
            MapPointer(*input, window);
            App::PostInput(std::move(*input));
        }
    }
}

void DeliverInput() {
    auto& queue = TheState().input;
    // Counts by index and moves each event out first, because a handler may post more input: that
    // can reallocate the queue, and the new event is still delivered in this pass.
    for (size_t i = 0; i < queue.size(); ++i) Stage::Get().HandleInput(InputEvent(std::move(queue[i])));
    queue.clear();
}

void RunTimeouts() {
    auto& timeouts = TheState().timeouts;
    const double now = App::Milliseconds();
    const auto isDue = [now](const Timeout& timeout) { return timeout.due <= now; };
    // Due timeouts leave the list before the first of them runs, since a function may call
    // SetTimeout and change it. One added that way waits for a later tick, even with a delay of 0.
    // They run in the order in which they were added, not by due time.
    std::vector<Timeout> due;
    std::ranges::copy_if(timeouts, std::back_inserter(due), isDue);
    std::erase_if(timeouts, isDue);
    for (const Timeout& timeout : due) timeout.function();
}

// A simulated tick waits for the work of other threads that a real one would have seen finished, whatever the
// machine's load: its share of every sound, and the unpacking of texture pages. The playtest runner waits for the web
// too (Http::Settle).
void FinishTheTicksWork() {
    SoundOutput::Advance(1 / TheState().frameRate);
    GpuTexture::FinishAllUploads();
}

void Present() {
    State& state = TheState();
    Stage& stage = Stage::Get();
    if (!state.window) {
        Compositor::Present(state.options.width, state.options.height, nullptr, false, false);
        return;
    }
    const bool overlayChanged = stage.RedrawOverlay();
    state.swapped = Compositor::Present(state.window->PixelWidth(), state.window->PixelHeight(), stage.Overlay(),
                                        overlayChanged, std::exchange(state.exposed, false));
    if (state.options.simulated) return;
    if (state.swapped) state.window->Swap();
    state.window->ShowHandCursor(stage.WantsHandCursor());
}

}  // namespace

void App::Start(const AppOptions& options) {
    State& state = TheState();
    // Drops what an earlier run left and restarts the clock and the tick count. The export folder
    // is carried over, so it may be set before Start.
    state = {.options = options, .exportFolder = state.exportFolder};
    if (options.simulated) {
        // The environment still has the last word.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (options.drawing) {
        state.window = std::make_unique<Window>(options);
        // The window may have another size than the options asked for. ScreenWidth and
        // ScreenHeight read these figures, so they must be right before the stage and the
        // compositor are set up.
        state.options.width = state.window->PixelWidth();
        state.options.height = state.window->PixelHeight();
        ChooseSwapInterval();
    }
    if (!options.simulated) SetWindowIcon(*state.window);
    Stage::Reset(ScreenWidth(), ScreenHeight());
    Compositor::Init(ScreenWidth(), ScreenHeight(), options.drawing);
    SoundOutput::Open(options.simulated);
}

void App::Stop() {
    Http::CancelAll();
    State& state = TheState();
    // Listeners still find the window, the sound output and the compositor open here.
    exiting.Dispatch();
    state.timeouts.clear();
    // The list is emptied before its objects die, so a destructor that calls KeepUntilTickEnds
    // adds to a valid list.
    std::exchange(state.kept, {});
    SoundOutput::Close();
    // Must come before the window is destroyed, because the GL context goes with it.
    Compositor::Shutdown();
    state.window.reset();
    SDL_Quit();
    Storage::Release();
}

int App::Run() {
    State& state = TheState();
    TickPacer pacer;
    while (!IsQuitting()) {
        Tick();
        const double next =
            pacer.NextTickTime(Milliseconds(), 1000 / state.frameRate, state.swapped && state.lockedToDisplay);
        // A time already past returns at once, which is how late ticks are made up for.
        std::this_thread::sleep_until(state.startTime + Duration(next));
    }
    return ExitStatus();
}

void App::Tick() {
    State& state = TheState();
    ++state.tickCount;
    state.simulatedTime += 1000 / state.frameRate;
    if (!state.options.simulated) PollWindow(*state.window);
    DeliverInput();
    if (state.options.simulated) FinishTheTicksWork();
    SoundOutput::Poll();
    Http::Poll();
    RunTimeouts();
    Stage::Get().DispatchFrame();
    Present();
    while (!state.kept.empty()) std::exchange(state.kept, {});
}

void App::Quit(int status) {
    TheState().exitStatus = status;
}

void App::RequestClose() {
    if (!holdClose || !holdClose()) Quit();
}

void App::MarkFailed() {
    TheState().failed = true;
}

bool App::IsQuitting() {
    return TheState().exitStatus.has_value();
}

int App::ExitStatus() {
    const int status = TheState().exitStatus.value_or(0);
    // A status given to Quit wins over a mark of failure unless it is 0: 3 stays 3, while 0 turns
    // into the failure status.
    return status == 0 && TheState().failed ? FatalError::failure : status;
}

bool App::IsSimulated() {
    return TheState().options.simulated;
}

void App::Announce(std::string_view line) {
    if (!IsSimulated()) Log::Info(line);
}

int App::ScreenWidth() {
    return TheState().options.width;
}

int App::ScreenHeight() {
    return TheState().options.height;
}

double App::Milliseconds() {
    return IsSimulated() ? TheState().simulatedTime : Duration(Clock::now() - TheState().startTime).count();
}

int App::TickCount() {
    return TheState().tickCount;
}

double App::FrameRate() {
    return TheState().frameRate;
}

void App::SetFrameRate(double ticksPerSecond) {
    // Written as a negation so that NaN is refused along with 0 and negative rates.
    if (!(ticksPerSecond > 0) || ticksPerSecond == FrameRate()) return;
    TheState().frameRate = ticksPerSecond;
    ChooseSwapInterval();
}

void App::SetTimeout(double milliseconds, std::function<void()> function) {
    // Stored as a point in time. In a simulated run at 60 ticks per second, 40 ms set at time 0
    // fall due on the third tick, at 50 ms.
    TheState().timeouts.push_back({Milliseconds() + milliseconds, std::move(function)});
}

void App::KeepUntilTickEnds(std::shared_ptr<const void> object) {
    TheState().kept.push_back(std::move(object));
}

void App::PostInput(InputEvent event) {
    TheState().input.push_back(std::move(event));
}

void App::SetMinimised(bool minimised) {
    if (std::exchange(TheState().minimised, minimised) != minimised) (minimised ? deactivated : activated).Dispatch();
}

void App::OpenUrl(std::string_view url) {
    // Only the test uses the lowered copy. The address is passed on as given, since case can
    // matter in its path.
    const std::string lowered = ToLower(url);
    if (!lowered.starts_with("http://") && !lowered.starts_with("https://")) return;
    if (IsSimulated()) {
        TheState().openedUrls.emplace_back(url);
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Error("The browser could not be started");
    }
}

const std::vector<std::string>& App::OpenedUrls() {
    return TheState().openedUrls;
}

std::string App::Clipboard() {
    if (IsSimulated()) return TheState().simulatedClipboard;
    // SDL hands over a buffer that must go back through SDL_free; the deleter does so after the
    // text has been copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void App::SetClipboard(std::string_view text) {
    if (IsSimulated()) {
        TheState().simulatedClipboard = text;
    } else {
        SDL_SetClipboardText(std::string(text).c_str());
    }
}

const std::filesystem::path& App::ExportFolder() {
    return TheState().exportFolder;
}

void App::SetExportFolder(std::filesystem::path folder) {
    TheState().exportFolder = std::move(folder);
}

std::shared_ptr<BitmapData> App::Screenshot() {
    if (!TheState().window) return nullptr;
    return Compositor::Capture(Stage::Get().Overlay());
}

}  // namespace quendral
