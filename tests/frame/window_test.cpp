// The real window on a real X display, worked from outside by xdotool. tests/program/window.sh runs these inside a
// virtual display; without a display they are skipped.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"
#include "platform/app/app.h"
#include "platform/app/file_dialog.h"
#include "platform/display/stage.h"
#include "platform/storage/files.h"
#include "support/fixtures.h"

namespace quendral {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Sets an environment variable, or clears it for nullptr, until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    }
    ~ScopedVariable() {
        if (before) {
            setenv(name, before->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> before;
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        App::Start({.width = 800, .height = 512});
        KeyReader::InitOnce(Stage::Get());
        MouseControl::InitOnce(Stage::Get());
        MouseControl::active = true;
    }

    void TearDown() override {
        if (std::getenv("DISPLAY") != nullptr) App::Stop();
    }
};

// A key, a press of the button, a resize to a tall window (the picture is then letterboxed to half size, 128 pixels
// down) and a second press. Meanwhile the loop must keep to the clock and mostly sleep: this measures the wall clock
// and the processor time. The run ends with the second press; a minute is only a bound for input that never comes.
TEST_F(RealWindow, TicksByTheClockAndHandsKeysAndClicksToTheReadersThroughAResize) {
    int ticks = 0;
    int keyPresses = 0;
    std::vector<Point> clicks;
    Clock::time_point start;
    double cpuAtStart = 0;
    constexpr int settling = 10;

    Stage::Get().AddFrameListener(this, [&] {
        if (++ticks == settling) {
            start = Clock::now();
            cpuAtStart = CpuSeconds();
            std::system(
                "xdotool search --sync --onlyvisible --name '^Quendral$' windowfocus --sync %1 sleep 0.2 "
                "keydown x sleep 0.3 keyup x mousemove --window %1 400 256 sleep 0.1 mousedown 1 sleep 0.2 mouseup 1 "
                "windowsize --sync %1 400 512 sleep 0.3 mousemove --window %1 100 256 sleep 0.1 mousedown 1 sleep 0.2 "
                "mouseup 1 &");
        }
        KeyReader::UpdateOncePerFrame();
        if (KeyReader::Pressed(KeyReader::KEY_X)) ++keyPresses;
        if (std::exchange(MouseControl::buttonPressed, false)) clicks.push_back({MouseControl::x, MouseControl::y});
        if (clicks.size() == 2 || (ticks > settling && Clock::now() - start > 60s)) App::Quit();
    });
    EXPECT_EQ(App::Run(), 0);

    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = CpuSeconds() - cpuAtStart;
    EXPECT_EQ(keyPresses, 1);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_NEAR(clicks[0].x, 400, 1);
    EXPECT_NEAR(clicks[0].y, 256, 1);
    EXPECT_NEAR(clicks[1].x, 200, 2);
    EXPECT_NEAR(clicks[1].y, 256, 2);
    EXPECT_GT(seconds, 1);
    EXPECT_NEAR((ticks - settling) / seconds, 60, 3) << ticks << " ticks in " << seconds << " s";
    EXPECT_LT(cpu / seconds, 0.5) << cpu << " s of processor time in " << seconds << " s";
}

// No real dialog opens: a stand-in takes the dialog program's name. It says that it was started, and chooses a file of
// its own.
TEST_F(RealWindow, TheSaveDialogIsAskedOnlyOnADesktopAndTheWholePathIsGiven) {
    const TempDir folder;
    const fs::path storage = folder.Path() / "storage";
    const std::string dialog =
        fmt::format("#!/bin/sh\n: >'{0}/started'\necho '{0}/chosen.xml'\n", folder.Path().string());
    ASSERT_FALSE(WriteFile(folder.Path() / "bin/zenity", dialog));
    fs::permissions(folder.Path() / "bin/zenity", fs::perms::owner_all);
    const ScopedVariable path("PATH", (folder.Path() / "bin").c_str());
    Storage::SetFolder(fs::relative(storage));
    App::SetExportFolder({});

    FileDialog::Outcome saved{};
    {
        const ScopedVariable x("DISPLAY", nullptr);
        const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
        saved = FileDialog::Save("Levels.xml", "<data/>");
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "started"));
    EXPECT_EQ(saved.result, FileDialog::Result::Saved);
    EXPECT_EQ(saved.path, fs::weakly_canonical(storage / "export/Levels.xml"));

    saved = FileDialog::Save("Levels.xml", "<data/>");
    Storage::SetFolder({});
    EXPECT_TRUE(fs::exists(folder.Path() / "started"));
    EXPECT_EQ(saved.result, FileDialog::Result::Saved);
    EXPECT_EQ(ReadFile(folder.Path() / "chosen.xml"), "<data/>");
}

}  // namespace
}  // namespace quendral
