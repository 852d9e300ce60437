// What tests of every area share. Tests run in the source folder, so fixtures are "tests/fixtures/...".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

// Whether a recent line of the error log contains the text.
bool ErrorLogged(std::string_view text);

}  // namespace quendral
