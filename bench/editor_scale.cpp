// The editor's cost on a level far over the budget of play: it makes a level of OBJECTS crates on a square grid, opens
// the editor on it in the object mode, and prints by the clock the opening, a frame with the pointer moving over the
// view, F8, and the game's end, then the peak resident memory. With "edit" one crate is moved before the end, so that
// the end keeps the unsaved edits; without it nothing is edited and nothing is kept, and either is checked. Run it from
// the source folder. Last, the game starts on what F8 wrote and the editor opens on it, and each must hold every
// object.
//   editor_scale [OBJECTS] [edit]
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench.h"
#include "editor/shell/phys_editor.h"
#include "editor/shell/unsaved_edits.h"
#include "editor/widgets/ed_console.h"
#include "frame/external_data.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "playtest/runner.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr double spacing = 60;
constexpr int editorFrames = 30;

template <typename Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string LevelOf(int objects) {
    const int side = static_cast<int>(std::ceil(std::sqrt(objects)));
    std::string text = R"(<data><level id="big" name="big"><objgroup name="">)"
                       R"(<obj type="LevelInfo" x="-200" y="-200" params="level_time=100,gold_time=30" />)";
    text.reserve(text.size() + objects * 64);
    for (int i = 0; i < objects; ++i) {
        text += fmt::format(R"(<obj type="scenery_crate" x="{}" y="{}" rot="{}" />)", (i % side) * spacing,
                            (i / side) * spacing, i % 360);
    }
    return text + "</objgroup></level></data>";
}

// What F8 wrote opens again with every object: the game reads it from --data, as it would refuse a file over its bound,
// and the editor shows it. This runs in a process of its own, since a game once started in this one is not started
// afresh.
int OpensAgain(const std::filesystem::path& folder, size_t objects) {
    std::optional<Runner> runner;
    double starting = 0;
    try {
        starting = Seconds([&] {
            runner.emplace(*RunnerOptions::Parse({"--developer", "--no-draw", "--data", folder.string()}));
        });
    } catch (const FatalError& error) {
        return fmt::print(stderr, "the game refused what F8 wrote: {}\n", error.what()), 1;
    }
    const size_t read = Levels::list.empty() ? 0 : Levels::AllInstances(*Levels::list[0]).size();
    const double editing = Seconds([&] { runner->Play("press space\npress f5\n", "reopen"); });
    const size_t shown = PhysEditor::IsOpen() ? PhysEditor::GetCurrentLevel()->instances.size() : 0;
    fmt::print(
        "the game started on what F8 wrote: {:.3f} s, {} objects; the editor open on it: {:.3f} s, {} objects; "
        "peak resident memory: {:.0f} MB\n",
        starting, read, editing, shown, MemoryMegabytes("VmHWM"));
    if (read != objects || shown != objects) {
        return fmt::print(stderr, "what F8 wrote did not open with all {} objects\n", objects), 1;
    }
    return 0;
}

int Measure(int objects, bool edit) {
    std::optional<Runner> runner(std::in_place, *RunnerOptions::Parse({"--developer", "--no-draw"}));
    // Outside the runner's own folder, which goes with it, so that another game can start on what F8 writes.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("editor_scale-{}", getpid());
    App::SetExportFolder(folder);
    const double loading = Seconds([objects] {
        ExternalData::levelsXml = XmlDocument::Parse(LevelOf(objects));
        Levels::LoadAll();
    });
    fmt::print("a level of {} objects, made and loaded in {:.2f} s, peak resident {:.0f} MB\n", objects + 1, loading,
               MemoryMegabytes("VmHWM"));

    // The runner's state of the editor lists every object, so the bench asks the editor itself.
    const double opening = Seconds([&] { runner->Play("press space\n", "open"); });
    if (!PhysEditor::IsOpen()) return fmt::print(stderr, "the editor did not open\n"), 1;
    const double toLevel = Seconds([&] { runner->Play("press f5\neditview 0 0\n", "level"); });
    fmt::print("opening the editor: {:.3f} s; F5 and the view moved to the level: {:.3f} s\n", opening, toLevel);

    std::vector<double> frames;
    for (int frame = 0; frame < editorFrames; ++frame) {
        runner->PostPointer(InputEvent::Type::MouseMove, {200.0 + frame * 10, 200.0 + frame * 5});
        frames.push_back(Seconds([&] { runner->Run(); }));
    }
    std::ranges::sort(frames);
    fmt::print("a frame in the object mode, the pointer moving: median {:.2f} ms, max {:.2f} ms\n",
               frames[frames.size() / 2] * 1e3, frames.back() * 1e3);

    const double saving = Seconds([&] { runner->Play("press f8\n", "save"); });
    const auto saved = folder / ExternalData::levelsSaveName;
    std::error_code error;
    fmt::print("F8: {:.3f} s, {:.1f} MB written\n", saving, std::filesystem::file_size(saved, error) / 1e6);
    if (error) return fmt::print(stderr, "F8 saved nothing: {}\n", EdConsole::lineList.back()), 1;

    if (edit) PhysEditor::GetCurrentLevel()->instances[1]->x += spacing / 2;
    // The storage folder goes with the runner, so the kept file is looked for as the game ends, after the editor.
    const auto kept = UnsavedEdits::KeptFile(ExternalData::levelsSaveName);
    double keptSize = 0;
    App::exiting.Add(&keptSize, [&] {
        if (std::filesystem::exists(kept, error)) keptSize = std::filesystem::file_size(kept, error) / 1e6;
    });
    const double ending = Seconds([&] { runner.reset(); });
    App::exiting.Remove(&keptSize);
    fmt::print("the game's end{}: {:.3f} s, {}\n", edit ? " after an edit" : " with nothing edited", ending,
               keptSize > 0 ? fmt::format("{:.1f} MB of edits kept", keptSize) : "nothing kept");
    fmt::print("peak resident memory: {:.0f} MB\n", MemoryMegabytes("VmHWM"));
    if ((keptSize > 0) != edit) return fmt::print(stderr, "the end kept {}\n", edit ? "nothing" : "edits"), 1;
    std::fflush(stdout);
    const int reopened =
        std::system(fmt::format("'{}' --reopen '{}' {}", std::filesystem::read_symlink("/proc/self/exe").string(),
                                folder.string(), objects + 1)
                        .c_str());
    std::filesystem::remove_all(folder, error);
    return reopened == 0 ? 0 : 1;
}

}  // namespace

int Bench(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments[0] == "--reopen") {
        return OpensAgain(arguments[1], static_cast<size_t>(std::atoll(arguments[2].c_str())));
    }
    const int objects = arguments.empty() ? 200'000 : std::atoi(arguments[0].c_str());
    const bool edit = arguments.size() > 1 && arguments[1] == "edit";
    return Measure(std::max(objects, 1), edit);
}

}  // namespace quendral
