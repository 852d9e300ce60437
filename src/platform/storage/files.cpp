#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

namespace quendral {
namespace {

namespace fs = std::filesystem;

fs::path& ChosenFolder() {
    static fs::path folder;
    return folder;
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

}  // namespace

std::optional<Bytes> ReadFile(const fs::path& path, size_t maxSize) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > maxSize) return std::nullopt;
    Bytes bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // Two running games must not write into the same temporary file.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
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
