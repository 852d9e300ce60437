// The game's costs along a level's winning route, as docs/performance.md lists them. One process measures one way of
// running the game; bench/run runs them all.
//   frame_bench [--level N] [--window] [--scenery N] [benchmark options]
// --trace-allocations prints where the allocations of the frames in play come from. --window plays in a real 1200 x 768
// window instead of leaving the GL calls out. --scenery N puts N copies of the level's static scenery beside it, each
// as large as the level.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <numeric>
#include <ranges>
#include <sstream>
#include <string>
#include <vector>

#include "flow/game.h"
#include "frame/defs.h"
#include "objects/core/camera.h"
#include "platform/gpu/compositor.h"
#include "platform/storage/files.h"
#include "playtest/runner.h"
#include "render/gpu/s3d_tex.h"
#include "render/pages/texture_pages.h"
#include "world/definitions/phys_obj.h"
#include "world/definitions/phys_objs.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_line.h"
#include "world/level/ed_obj.h"
#include "world/level/level.h"
#include "world/level/levels.h"

#include "bench.h"
#include "counting_new.h"

namespace quendral {
namespace {

using Clock = std::chrono::steady_clock;

// Filled by main before any benchmark runs. The window choice takes effect once, when TheGame
// makes the runner; changing it later would not alter a game already made.
struct Settings {
    int level = 4;
    bool window = false;
    int scenery = 0;
    bool trace = false;
};

Settings settings;
// Set once, when TheGame constructs the runner, and reported by Route as to_first_menu_ms.
double millisecondsToFirstMenu = 0;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Made on first use and owned here; main deletes it after the benchmarks. It stays null when no
// benchmark asked for the game.
Runner* runner = nullptr;

// Every benchmark in the process shares this one game, so each starts from the state that the one
// before left. The first to ask pays for the construction, which falls outside its timed loop
// because each calls this before looping.
Runner& TheGame() {
    if (!runner)
        runner = [] {
            std::vector<std::string> options;
            if (settings.window) {
                options = {"--size", "1200x768"};
            } else {
                options = {"--no-draw"};
            }
            auto parsed = RunnerOptions::Parse(options).value();
            parsed.launch.app.simulated = !settings.window;
            const auto start = Clock::now();
            // Counting is switched on per thread, so only allocations made on the benchmark's
            // thread are counted. Those of the construction count too, but Route reports
            // differences between the start and end of a tick, so they do not show there.
            quendral::CountAllocationsOnThisThread();
            auto* made = new Runner(parsed);
            millisecondsToFirstMenu = Milliseconds(Clock::now() - start);
            return made;
        }();
    return *runner;
}

std::string RouteScript() {
    // The path is relative to the working directory, and the level number is padded to two digits:
    // level 4 reads tests/play/levels/04.play.
    const auto script = ReadFile(fmt::format("tests/play/levels/{:02}.play", settings.level));
    if (!script) throw std::runtime_error("run the bench from the source folder");
    return *script;
}

// What the game keeps as static scenery, copied into the squares beside the level: the objects and polygons that it
// leaves out of play until the vehicle comes near.
void AddScenery(int copies) {
    // Levels are numbered from 1 on the command line but from 0 here, so level 4 is index 3.
    Level& level = *Levels::GetLevel(settings.level - 1);
    // Starting bounds that any real coordinate replaces. The extent takes in every contour point
    // and every object's position, though not the objects' sizes.
    double minX = 1e18, maxX = -1e18;
    for (const auto& line : level.lines) {
        for (const Point& point : line->GetContour()) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
        }
    }
    for (const auto& object : level.instances) {
        minX = std::min(minX, object->x);
        maxX = std::max(maxX, object->x);
    }
    // The step from one copy to the next: the level's extent and a gap of 1000. A level from x =
    // -500 to 7500 gives 9000, so copy 2 lies 18000 to the right of the original.
    const double width = maxX - minX + 1000;
    // Copies of both lists, since the loops below append to the live ones. Walking the live lists
    // would invalidate the iterators and would also copy the twins of earlier rounds.
    const auto objects = level.instances;
    const auto lines = level.lines;
    for (int copy = 1; copy <= copies; ++copy) {
        for (const auto& object : objects) {
            const PhysObj* definition = Game::objectDefs.FindByName(object->typeName);
            if (definition == nullptr || !definition->staticGameObj) continue;
            auto twin = object->Clone();
            // A twin must not carry the original's id, or two things in the level would answer to
            // the same one.
            twin->id.clear();
            twin->MoveBy(copy * width, 0);
            level.instances.push_back(twin);
        }
        for (const auto& line : lines) {
            const PolyMaterial* material = line->GetCurrentPolyMaterial();
            if (material == nullptr || !material->isStaticObj) continue;
            auto twin = line->Clone();
            twin->id.clear();
            twin->MoveBy(copy * width, 0);
            level.lines.push_back(twin);
        }
    }
}

// Paths are no polygons, and invisible walls are never drawn.
bool IsDrawnPolygon(const EdLine& line) {
    // A line with no material counts as not drawn.
    const PolyMaterial* material = line.GetCurrentPolyMaterial();
    return material != nullptr && material->initType != "path" &&
           material->initFunctionName != "InitGameObjLine_Invisible";
}

// The level's drawn polygons whose bounds overlap the view. Polygons lie at depth 0, and the game scales the design
// area about its centre: zoomed out, the view reaches as far past its left and top edges as past its right and bottom
// ones. A window of any size shows that same area, letterboxed.
int PolygonsInView() {
    const Level* level = Levels::GetCurrent();
    if (level == nullptr) return 0;
    // The floor keeps the divisions below finite if the scale comes out as zero.
    const double scale = std::max(Game::camera.ScaleAtDepth(0), 1e-6);
    const Point centre = Game::camera.RoundedPosition() + Point{Defs::displayarea_w2, Defs::displayarea_h2};
    // Half the view's size in level units. At scale 0.5 the view reaches twice as far from its
    // centre as at scale 1.
    const double halfWidth = Defs::displayarea_w2 / scale, halfHeight = Defs::displayarea_h2 / scale;
    const double left = centre.x - halfWidth, right = centre.x + halfWidth;
    const double top = centre.y - halfHeight, bottom = centre.y + halfHeight;
    int count = 0;
    for (const auto& line : level->lines) {
        if (!IsDrawnPolygon(*line)) continue;
        const auto contour = line->GetContour();
        // The minmax of an empty range is undefined, so a line with no points is passed over.
        if (contour.empty()) continue;
        const auto [minX, maxX] = std::ranges::minmax(contour | std::views::transform(&Point::x));
        const auto [minY, maxY] = std::ranges::minmax(contour | std::views::transform(&Point::y));
        // An overlap of bounding boxes, edges included. A polygon whose box meets the view counts
        // even if its shape does not, so the count can be higher than what is visible.
        count += minX <= right && maxX >= left && minY <= bottom && maxY >= top ? 1 : 0;
    }
    return count;
}

// One tick of the route. All of them go to the frames file, but only quiet ones enter the
// counters.
struct FrameRecord {
    double milliseconds;
    // Time on this thread's processor clock, which stands still while the thread waits or is
    // preempted. A gap between it and the wall time shows waiting rather than work.
    double cpuMilliseconds;
    long allocations;
    int drawCalls;
    int polygonsInView;
    bool quiet;  // neither the level's first frame nor one in which it ended and saved
};

// Counts four bytes a texel over the uploaded ones among pages 0 to 63: a page of 1024 x 1024 adds
// 4 MB.
double UploadedTextureMegabytes() {
    double bytes = 0;
    for (int page = 0; page < 64; ++page) {
        if (const s3dTex* texture = TexturePages::GetTexture(page); texture && texture->BeenUploaded())
            bytes += 4.0 * texture->width * texture->height;
    }
    return bytes / (1 << 20);
}

void Route(benchmark::State& state) {
    Runner& game = TheGame();
    // Done before the timed loop. Nothing here takes the twins out again, so benchmarks that
    // follow in the same process find them in the level.
    if (settings.scenery > 0) AddScenery(settings.scenery);
    const std::string script = RouteScript();
    std::vector<FrameRecord> frames;
    for (auto _ : state) {
        // Each iteration starts afresh, so the counters and the file describe the last one.
        frames.clear();
        // Room made in advance, so that storing a record does not move all the earlier ones in the
        // middle of the route.
        frames.reserve(20000);
        Clock::time_point started;
        double cpuStarted = 0;
        long allocationsBefore = 0;
        int previousState = -1;
        // The address of frames serves as the key under which both handlers are added and later
        // removed. They hold references to this iteration's locals, so they must be gone before
        // the iteration ends.
        game.tickStarting.Add(&frames, [&] {
            TraceAllocations(settings.trace && Game::levelState == Game::levelState_Play);
            allocationsBefore = AllocationsSoFar();
            // The clocks are read last here and first in the closing handler, which keeps the
            // bench's own bookkeeping out of the measured time.
            started = Clock::now();
            cpuStarted = ThreadMilliseconds();
        });
        game.tickEnded.Add(&frames, [&] {
            const double milliseconds = Milliseconds(Clock::now() - started);
            const double cpuMilliseconds = ThreadMilliseconds() - cpuStarted;
            // Taken before the record is made, so that whatever PolygonsInView and the growth of
            // the list allocate is not charged to the game.
            const long made = AllocationsSoFar() - allocationsBefore;
            TraceAllocations(false);
            // Compares the state after this tick with the state after the last one. A tick that
            // enters play is the level's first frame, and one that leaves it is the last; both do
            // work that ordinary frames do not, and so are not quiet.
            const bool began = previousState != Game::levelState_Play && Game::levelState == Game::levelState_Play;
            const bool ended = previousState == Game::levelState_Play && Game::levelState != Game::levelState_Play;
            frames.push_back({milliseconds, cpuMilliseconds, made, Compositor::DrawCallsLastFrame(), PolygonsInView(),
                              !began && !ended && Game::levelState == Game::levelState_Play});
            previousState = Game::levelState;
        });
        game.Play(script, "route");
        game.tickStarting.Remove(&frames);
        game.tickEnded.Remove(&frames);
    }
    if (settings.trace) PrintAllocationTraces(1000);
    std::vector<double> quiet;
    std::vector<double> quietCpu;
    long framesWithAllocations = 0, mostAllocations = 0, allocationsInAll = 0;
    // The excess starts far below zero because it is normally negative; starting from 0 would hide
    // how much room was left.
    int mostDrawCalls = 0, worstExcess = -1000;
    for (const FrameRecord& frame : frames) {
        if (!frame.quiet) continue;
        quiet.push_back(frame.milliseconds);
        quietCpu.push_back(frame.cpuMilliseconds);
        framesWithAllocations += frame.allocations > 0;
        mostAllocations = std::max(mostAllocations, frame.allocations);
        allocationsInAll += frame.allocations;
        mostDrawCalls = std::max(mostDrawCalls, frame.drawCalls);
        // The bound is two draw calls for each polygon in view, and 20 more. With 30 polygons it
        // is 80, so 95 calls give an excess of 15 and 70 give -10. A positive worst value means
        // that some quiet frame broke the bound.
        worstExcess = std::max(worstExcess, frame.drawCalls - (2 * frame.polygonsInView + 20));
    }
    std::vector<double> sorted = quiet;
    std::ranges::sort(sorted);
    // The divisor is at least 1, so a route without quiet frames gives a mean of 0 instead of
    // dividing by zero.
    const double mean = std::accumulate(quiet.begin(), quiet.end(), 0.0) / std::max<size_t>(quiet.size(), 1);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["mean_ms"] = mean;
    // With 1000 quiet frames this is index 990, the tenth slowest. With 100 or fewer it is the
    // last index, the same as the maximum.
    state.counters["p99_ms"] = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    state.counters["max_ms"] = sorted.empty() ? 0 : sorted.back();
    state.counters["over_2ms"] = static_cast<double>(std::ranges::count_if(quiet, [](double ms) { return ms > 2; }));
    state.counters["over_16.7ms"] =
        static_cast<double>(std::ranges::count_if(quiet, [](double ms) { return ms > 1000.0 / 60; }));
    // Sorted in place, which the mean and the count do not mind; the maximum below relies on it.
    std::ranges::sort(quietCpu);
    state.counters["cpu_mean_ms"] =
        std::accumulate(quietCpu.begin(), quietCpu.end(), 0.0) / std::max<size_t>(quietCpu.size(), 1);
    state.counters["cpu_max_ms"] = quietCpu.empty() ? 0 : quietCpu.back();
    state.counters["cpu_over_2ms"] =
        static_cast<double>(std::ranges::count_if(quietCpu, [](double ms) { return ms > 2; }));
    // Derived from the mean time inside the tick, so it is the rate the game could reach, not the
    // one shown: 4 ms gives 250.
    state.counters["fps_mean"] = mean > 0 ? 1000 / mean : 0;
    // Averaged over all quiet frames, including those that allocated nothing.
    state.counters["allocs_mean"] = static_cast<double>(allocationsInAll) / std::max<size_t>(quiet.size(), 1);
    state.counters["allocs_max"] = static_cast<double>(mostAllocations);
    state.counters["frames_allocating"] = static_cast<double>(framesWithAllocations);
    state.counters["draw_calls_max"] = mostDrawCalls;
    state.counters["draw_calls_over_bound"] = worstExcess;
    // The peak since the process began, so it covers loading and the menus as well as the route.
    state.counters["peak_MB"] = MemoryMegabytes("VmHWM");
    state.counters["anonymous_MB"] = MemoryMegabytes("RssAnon");
    state.counters["textures_MB"] = UploadedTextureMegabytes();
    state.counters["to_first_menu_ms"] = millisecondsToFirstMenu;
    // Every frame of the route: its milliseconds, in all and on this thread, allocations, draw calls and polygons in
    // view, and 1 for a quiet one.
    std::ofstream file(fmt::format("build/bench/frames_{}{}{}.txt", settings.level, settings.window ? "_window" : "",
                                   settings.scenery ? fmt::format("_x{}", settings.scenery + 1) : ""));
    // Quiet or not, in the order played. The x in the file's name counts the original too: level 4
    // in a window with two copies goes to frames_4_window_x3.txt.
    for (const FrameRecord& frame : frames) {
        file << fmt::format("{:.4f} {:.4f} {} {} {} {}\n", frame.milliseconds, frame.cpuMilliseconds, frame.allocations,
                            frame.drawCalls, frame.polygonsInView, frame.quiet ? 1 : 0);
    }
}

// The timed part runs from the script's level command until the game reports play, including any
// ticks needed in between.
void LevelStart(benchmark::State& state) {
    Runner& game = TheGame();
    const std::string start = fmt::format("level {}", settings.level);
    for (auto _ : state) {
        game.Play(start, "start");
        while (Game::levelState != Game::levelState_Play) game.Run();
    }
}

void Restart(benchmark::State& state) {
    Runner& game = TheGame();
    // Brings the level into play before timing starts, so that the first restart, like the later
    // ones, begins from a level in play.
    game.Play(fmt::format("level {}", settings.level), "start");
    while (Game::levelState != Game::levelState_Play) game.Run();
    for (auto _ : state) {
        // Called directly rather than through a script, so the time is that of the restart and the
        // ticks until play resumes.
        Game::RestartLevel();
        while (Game::levelState != Game::levelState_Play) game.Run();
    }
}

// A thousand starts of the level, with a few seconds of driving in each; memory must not grow with them.
void ThousandStarts(benchmark::State& state) {
    Runner& game = TheGame();
    const std::string start = fmt::format("level {}\nhold up\nrun 30\nhold", settings.level);
    // The first starts fill caches and pools that are kept afterwards. Running twenty before the
    // first reading keeps that one-time cost out of the growth.
    for (int warmUp = 0; warmUp < 20; ++warmUp) game.Play(start, "start");
    const double before = MemoryMegabytes("VmRSS");
    for (auto _ : state) {
        // The thousand starts make up a single iteration, so the time reported is for all of them
        // together.
        for (int i = 0; i < 1000; ++i) game.Play(start, "start");
    }
    state.counters["rss_before_MB"] = before;
    state.counters["rss_after_MB"] = MemoryMegabytes("VmRSS");
    // Can be negative, as resident memory may also shrink.
    state.counters["rss_growth_MB"] = MemoryMegabytes("VmRSS") - before;
}

}  // namespace
}  // namespace quendral

// Takes out the bench's own options and hands everything else to the benchmark library. The
// settings must be complete before the benchmarks run, since the game is made from them on first
// use.
int main(int argc, char** argv) {
    // The library expects the program's name in the first place, as in argv.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The value is consumed along with its option. An option that stands last without a value
        // falls through to the library's arguments.
        if (argument == "--level" && i + 1 < argc) {
            quendral::settings.level = std::atoi(argv[++i]);
        } else if (argument == "--scenery" && i + 1 < argc) {
            quendral::settings.scenery = std::atoi(argv[++i]);
        } else if (argument == "--trace-allocations") {
            quendral::settings.trace = true;
        } else if (argument == "--window") {
            quendral::settings.window = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    using namespace quendral;
    // Fixed iteration counts stop the library from repeating a benchmark until its timing settles,
    // which for a whole route or a thousand starts would take very long.
    benchmark::RegisterBenchmark("route", Route)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("level_start", LevelStart)->Iterations(50)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("restart", Restart)->Iterations(50)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("thousand_starts", ThousandStarts)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Done here rather than left to the process's exit, so that the game is torn down while the
    // globals it uses still exist. Deleting a null pointer does nothing.
    delete quendral::runner;
    return 0;
}
