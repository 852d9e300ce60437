/*
 * Shows a file dialog by running zenity, or kdialog if that gives no answer, and reads the chosen
 * path from the program's standard output. A path, an empty text for a cancel and no value for a
 * missing dialog stay distinct on the way up: Save writes to a default folder in the last case,
 * while Open treats the last two alike.
 */
#include "platform/app/file_dialog.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace quendral {
namespace {

using Command = std::vector<std::string>;

constexpr int cancelStatus = 1;

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 1024> block{};
    for (;;) {
        const ssize_t count = read(descriptor, block.data(), block.size());
        if (count > 0) text.append(block.data(), static_cast<size_t>(count));
        // A count of 0 means that no writer is left. An interrupted read is tried again, and
        // another error ends with what has arrived so far.
        if (count == 0 || (count < 0 && errno != EINTR)) return text;
    }
}

// The chosen path, the empty text after a cancel, or nothing when the program is missing or fails.
std::optional<std::string> RunDialog(Command command) {
    std::array<int, 2> ends{};
    // Neither end of the pipe is inherited by the child under its own number. The copy made by
    // dup2 lacks the close-on-exec flag, so it stays open as standard output.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
    const auto [readEnd, writeEnd] = ends;

    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end itself, the read below would never come to an end. The
    // read in turn precedes waitpid, since a child with a full pipe could not exit.
    close(writeEnd);
    std::string answer = ReadToEnd(readEnd);
    close(readEnd);
    if (!started) return std::nullopt;

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    // A death by signal and a status such as 127, for a program that could not be run, count as no
    // dialog.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > cancelStatus) return std::nullopt;
    if (WEXITSTATUS(status) == cancelStatus) return "";
    if (answer.ends_with('\n')) answer.pop_back();
    return answer;
}

bool HasVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// Without a desktop a dialog program cannot show itself, and zenity then ends as if it had been cancelled.
bool HasDesktop() {
    return HasVariable("DISPLAY") || HasVariable("WAYLAND_DISPLAY");
}

std::optional<std::string> Ask(const Command& zenity, const Command& kdialog) {
    if (App::IsSimulated() || !HasDesktop()) return std::nullopt;
    const auto answer = RunDialog(zenity);
    // A cancel is an answer too, though an empty one, so it does not bring up the second dialog.
    return answer ? answer : RunDialog(kdialog);
}

// Empty after a cancel.
std::filesystem::path ChooseSavePath(const std::filesystem::path& name) {
    if (!App::ExportFolder().empty()) return App::ExportFolder() / name;
    const auto answer =
        Ask({"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=" + name.string()},
            {"kdialog", "--getsavefilename", "./" + name.string()});
    return answer ? std::filesystem::path(*answer) : Storage::Folder() / "export" / name;
}

// The path from the root, with its links followed, that the messages give.
std::filesystem::path WholePath(const std::filesystem::path& path) {
    std::error_code unknown;
    std::filesystem::path whole = std::filesystem::weakly_canonical(path, unknown);
    return unknown ? path : whole;
}

}  // namespace

FileDialog::Outcome FileDialog::Save(std::string_view suggestedName, std::string_view contents) {
    // Keeps only the last part of the name: "a/b.xml" is suggested as "b.xml".
    const std::filesystem::path path = ChooseSavePath(std::filesystem::path(suggestedName).filename());
    if (path.empty()) return {Result::Cancelled};
    const std::error_code error = WriteFile(path, contents);
    const Outcome outcome{error ? Result::Failed : Result::Saved, WholePath(path), error};
    if (error) {
        Log::Error(fmt::format("Cannot save {}: {}", outcome.path.string(), error.message()));
    } else {
        Log::Info(fmt::format("Saved {}", outcome.path.string()));
    }
    return outcome;
}

std::optional<std::filesystem::path> FileDialog::Open(std::string_view filterTitle, std::string_view pattern) {
    // The two programs spell a filter differently: "Levels" and "*.xml" give "Levels | *.xml" here
    // and "Levels (*.xml)" below.
    const auto answer = Ask({"zenity", "--file-selection", fmt::format("--file-filter={} | {}", filterTitle, pattern)},
                            {"kdialog", "--getopenfilename", ".", fmt::format("{} ({})", filterTitle, pattern)});
    if (!answer || answer->empty()) return std::nullopt;
    return *answer;
}

}  // namespace quendral
