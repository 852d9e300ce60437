// What tests of every area share. Tests run in the source folder, so fixtures are "tests/fixtures/...".
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// A fresh folder that is deleted with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// While it lives, the process may take only so many more bytes of address space, so that a test whose input would
// take without bound fails in seconds, by std::bad_alloc, instead of filling the machine.
class MemoryBound {
public:
    explicit MemoryBound(size_t bytes);
    ~MemoryBound();
    MemoryBound(const MemoryBound&) = delete;
    MemoryBound& operator=(const MemoryBound&) = delete;

private:
    rlimit before{};
};

// The files in the folder, sorted by name: disks list a folder in orders of their own.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

// Whether a recent line of the error log contains the text.
bool ErrorLogged(std::string_view text);

}  // namespace quendral
