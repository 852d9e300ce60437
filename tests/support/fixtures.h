// What tests of every area share. Tests run in the source folder, so fixtures are "tests/fixtures/...".
#pragma once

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

// The files in the folder, sorted by name: disks list a folder in orders of their own.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

// Whether a recent line of the error log contains the text.
bool ErrorLogged(std::string_view text);

}  // namespace quendral
