// The editor's cost of undo steps on the level with the most objects: it opens level 4 in the object mode, selects an
// object, presses 7 (turn) every other tick for a minute of ticks, each press an undo step, and prints the growth of
// resident memory and the time on the thread of the editor's ticks, and of the whole frames, which also draw the
// editor's view, beside frames with no key pressed. Run it from the source folder.
//   held_key [TICKS]
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "bench.h"
#include "platform/input/key_codes.h"
#include "playtest/runner.h"

namespace {

std::vector<double> tickTimes;

}  // namespace

// The link wraps the editor's tick (see CMakeLists.txt).
extern "C" void __real__ZN8quendral10PhysEditor12UpdateEditorEv();
extern "C" void __wrap__ZN8quendral10PhysEditor12UpdateEditorEv() {
    const double start = quendral::ThreadMilliseconds();
    __real__ZN8quendral10PhysEditor12UpdateEditorEv();
    tickTimes.push_back(quendral::ThreadMilliseconds() - start);
}

namespace quendral {
namespace {

// The well of level 4 stands at (4143, -860).
constexpr std::string_view selectObject = R"(level 4
run 5
screen title
run 30
editmode adjust
press f5
run 2
editview 4043 -960
move 100 100
press e
expect editor.panel == true
expect editor.objects == 688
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
    const double before = MemoryMegabytes("VmRSS");
    std::vector<double> frameTimes;
    tickTimes.clear();
    // A held key is one undo step from its press to its release, so the key goes down on every other tick.
    for (int tick = 0; tick < ticks; ++tick) {
        runner.Hold(tick % 2 == 0 ? std::set<int>{KeyCodes::KEY_7} : std::set<int>{});
        const double start = ThreadMilliseconds();
        runner.Run();
        frameTimes.push_back(ThreadMilliseconds() - start);
    }
    runner.Hold({});
    const double after = MemoryMegabytes("VmRSS");
    runner.Play("expect editor.undo == " + std::to_string((ticks + 1) / 2) + "\n", "check");
    fmt::print("{} presses of 7 in {} ticks: resident {:.1f} MB -> {:.1f} MB (+{:.1f} MB)\n", (ticks + 1) / 2, ticks,
               before, after, after - before);
    fmt::print("the editor's tick on the thread: {}\n", Spread(tickTimes));
    fmt::print("the whole frame, with the view drawn: {}\n", Spread(frameTimes));
    fmt::print("the whole frame before, with no key pressed: {}\n", Spread(idleTimes));
    return 0;
}

}  // namespace

int Bench(const std::vector<std::string>& arguments) {
    return Measure(arguments.empty() ? 3600 : std::atoi(arguments[0].c_str()));
}

}  // namespace quendral
