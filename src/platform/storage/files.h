// Files on the player's machine.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/storage/byte_buffer.h"

namespace quendral {

inline constexpr size_t largestFile = size_t{1} << 30;

// Nothing when the file is missing, unreadable or larger than maxSize. The error then says which: for a file that is
// too large it is std::errc::file_too_large.
std::optional<Bytes> ReadFile(const std::filesystem::path& path, size_t maxSize, std::error_code& error);
std::optional<Bytes> ReadFile(const std::filesystem::path& path, size_t maxSize = largestFile);

// Makes the folders, writes under a temporary name, flushes and renames: an interruption leaves the old file or the
// new one. A symbolic link is written through, so that its target gets the new bytes. The temporary files that
// processes which have ended left beside the file are removed. The result is the reason of a failure, and converts to
// true for one.
[[nodiscard]] std::error_code WriteFile(const std::filesystem::path& path, std::string_view bytes);

// The application storage folder. It need not exist yet.
class Storage {
public:
    static std::filesystem::path Folder();
    static void SetFolder(std::filesystem::path folder);

    // Holds the folder for this process, until Release or the end of the process, so that two games never take turns
    // at overwriting each other's progress. The folder is made if need be. Nothing is held after a failure, and
    // std::errc::resource_unavailable_try_again says that another process, or another holder in this one, has it.
    static std::error_code Hold();
    static void Release();

    // Below the user's XDG data folder.
    static std::filesystem::path DefaultFolder();

    // Where the running program lies.
    static std::filesystem::path ProgramFolder();
};

}  // namespace quendral
