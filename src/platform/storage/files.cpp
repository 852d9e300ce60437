#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

namespace quendral {
namespace {

namespace fs = std::filesystem;

// As many links in a row as the system itself follows.
constexpr int mostLinks = 40;

fs::path& ChosenFolder() {
    static fs::path folder;
    return folder;
}

// The open lock file of the folder that this process holds, or -1.
int& HeldLock() {
    static int file = -1;
    return file;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndFlush(const fs::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file < 0) return LastError();
    std::error_code error;
    while (!bytes.empty() && !error) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            error = LastError();
        }
    }
    if (!error && fsync(file) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

// Reads to the end, as a file may grow or shrink after its size was taken.
std::error_code ReadAll(int file, size_t maxSize, Bytes& bytes) {
    struct stat about {};
    if (fstat(file, &about) == 0 && about.st_size > 0) {
        if (static_cast<uintmax_t>(about.st_size) > maxSize) return std::make_error_code(std::errc::file_too_large);
        bytes.reserve(static_cast<size_t>(about.st_size));
    }
    std::array<char, 1 << 16> block{};
    for (;;) {
        const ssize_t count = read(file, block.data(), block.size());
        if (count == 0) return {};
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return LastError();
        if (static_cast<size_t>(count) > maxSize - bytes.size()) return std::make_error_code(std::errc::file_too_large);
        bytes.append(block.data(), static_cast<size_t>(count));
    }
}

// The file that the path names once the symbolic links at its end are followed, or why there is none.
std::error_code FollowLinks(fs::path& path) {
    for (int links = 0; links <= mostLinks; ++links) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (status.type() == fs::file_type::not_found) return {};
        if (error) return error;
        if (!fs::is_symlink(status)) return {};
        const fs::path target = fs::read_symlink(path, error);
        if (error) return error;
        path = path.parent_path() / target;  // an absolute target replaces the whole path
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

fs::path TemporaryPath(const fs::path& path, pid_t writer) {
    return fmt::format("{}.{}.tmp", path.string(), writer);
}

// The writer whose temporary file for the path this is, or nothing for a file of another name.
std::optional<pid_t> TemporaryFileWriter(const fs::path& path, const fs::path& candidate) {
    const std::string prefix = path.filename().string() + ".";
    const std::string name = candidate.filename().string();
    if (name.size() < prefix.size() + 4 || !name.starts_with(prefix) || !name.ends_with(".tmp")) return std::nullopt;
    const std::string_view digits = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
    pid_t writer = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    if (fault != std::errc() || end != digits.data() + digits.size() || writer <= 0 || digits.front() == '0') {
        return std::nullopt;
    }
    return writer;
}

bool IsRunning(pid_t process) {
    return kill(process, 0) == 0 || errno == EPERM;
}

// A process killed while it wrote the file left these. A process that still runs may be writing its own, and the
// file of this one is about to be replaced.
void RemoveLeftTemporaryFiles(const fs::path& path) {
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> writer = TemporaryFileWriter(path, entry->path());
        if (writer && *writer != getpid() && !IsRunning(*writer)) unlink(entry->path().c_str());
    }
}

}  // namespace

std::optional<Bytes> ReadFile(const fs::path& path, size_t maxSize, std::error_code& error) {
    // A named pipe without a writer must not keep the game waiting.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        error = LastError();
        return std::nullopt;
    }
    Bytes bytes;
    error = ReadAll(file, maxSize, bytes);
    close(file);
    if (error) return std::nullopt;
    return bytes;
}

std::optional<Bytes> ReadFile(const fs::path& path, size_t maxSize) {
    std::error_code ignored;
    return ReadFile(path, maxSize, ignored);
}

std::error_code WriteFile(const fs::path& link, std::string_view bytes) {
    fs::path path = link;
    std::error_code error = FollowLinks(path);
    if (!error && path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;
    RemoveLeftTemporaryFiles(path);

    // Two running games must not write into the same temporary file.
    const fs::path temporary = TemporaryPath(path, getpid());
    error = WriteAndFlush(temporary, bytes);
    if (!error) fs::rename(temporary, path, error);
    if (error) unlink(temporary.c_str());
    return error;
}

fs::path Storage::Folder() {
    return ChosenFolder().empty() ? DefaultFolder() : ChosenFolder();
}

void Storage::SetFolder(fs::path folder) {
    ChosenFolder() = std::move(folder);
}

std::error_code Storage::Hold() {
    Release();
    const fs::path folder = Folder();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;
    const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file < 0) return LastError();
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? std::make_error_code(std::errc::resource_unavailable_try_again) : LastError();
        close(file);
        return error;
    }
    HeldLock() = file;
    return {};
}

void Storage::Release() {
    if (HeldLock() >= 0) close(std::exchange(HeldLock(), -1));
}

fs::path Storage::DefaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') return fs::path(data) / "quendral";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/quendral";
}

fs::path Storage::ProgramFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace quendral
