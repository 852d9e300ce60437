// Files on the player's machine.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/storage/byte_buffer.h"

namespace quendral {

// Nothing when the file is missing, unreadable or larger than maxSize.
std::optional<Bytes> ReadFile(const std::filesystem::path& path, size_t maxSize = size_t{1} << 30);

// Makes the folders, writes under a temporary name, flushes and renames: an interruption leaves the old file or the
// new one. The result is the reason of a failure, and converts to true for one.
[[nodiscard]] std::error_code WriteFile(const std::filesystem::path& path, std::string_view bytes);

// The application storage folder. It need not exist yet.
class Storage {
public:
    static std::filesystem::path Folder();
    static void SetFolder(std::filesystem::path folder);

    // Below the user's XDG data folder.
    static std::filesystem::path DefaultFolder();

    // Where the running program lies.
    static std::filesystem::path ProgramFolder();
};

}  // namespace quendral
