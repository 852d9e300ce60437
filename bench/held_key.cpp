// The editor's cost of a held key on the level with the most objects: it opens level 4 in the object mode, selects an
// object, holds 7 (turn) for a minute of ticks, and prints the growth of resident memory and the time on the thread of
// the editor's ticks, and of the whole frames, which also draw the editor's view, beside frames with no key held. Run
// it from the source folder.
//   held_key [TICKS]
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/key_codes.h"
#include "playtest/runner.h"

namespace {

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

std::vector<double> tickTimes;

}  // namespace

// The link wraps the editor's tick (see CMakeLists.txt).
extern "C" void __real__ZN8quendral10PhysEditor12UpdateEditorEv();
extern "C" void __wrap__ZN8quendral10PhysEditor12UpdateEditorEv() {
    const double start = ThreadMilliseconds();
    __real__ZN8quendral10PhysEditor12UpdateEditorEv();
    tickTimes.push_back(ThreadMilliseconds() - start);
}

namespace quendral {
namespace {

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::atof(line.c_str() + 6) / 1024;
    }
    return 0;
}

// Object 100 of level 4 stands at (4100, -860).
constexpr std::string_view selectObject = R"(level 4
run 5
screen title
run 30
editmode adjust
press f5
run 2
editview 4000 -960
move 100 100
press e
expect editor.panel == true
expect editor.objects == 675
)";

std::string Spread(std::vector<double> times) {
    std::ranges::sort(times);
    return fmt::format("median {:.3f} ms, 99th percentile {:.3f} ms, max {:.3f} ms", times[times.size() / 2],
                       times[times.size() * 99 / 100], times.back());
}

constexpr int idleTicks = 600;

int Measure(int ticks) {
    Runner runner(*RunnerOptions::Parse({"--developer", "--no-draw"}));
    runner.Play(selectObject, "select");
    std::vector<double> idleTimes;
    for (int tick = 0; tick < idleTicks; ++tick) {
        const double start = ThreadMilliseconds();
        runner.Run();
        idleTimes.push_back(ThreadMilliseconds() - start);
    }
    const double before = ResidentMegabytes();
    runner.Hold({KeyCodes::KEY_7});
    std::vector<double> frameTimes;
    tickTimes.clear();
    for (int tick = 0; tick < ticks; ++tick) {
        const double start = ThreadMilliseconds();
        runner.Run();
        frameTimes.push_back(ThreadMilliseconds() - start);
    }
    runner.Hold({});
    const double after = ResidentMegabytes();
    runner.Play("expect editor.undo == " + std::to_string(ticks) + "\n", "check");
    fmt::print("{} ticks of a held 7: resident {:.1f} MB -> {:.1f} MB (+{:.1f} MB)\n", ticks, before, after,
               after - before);
    fmt::print("the editor's tick on the thread: {}\n", Spread(tickTimes));
    fmt::print("the whole frame, with the view drawn: {}\n", Spread(frameTimes));
    fmt::print("the whole frame before, with no key held: {}\n", Spread(idleTimes));
    return 0;
}

}  // namespace
}  // namespace quendral

int main(int argc, char** argv) {
    return quendral::Measure(argc > 1 ? std::atoi(argv[1]) : 3600);
}
