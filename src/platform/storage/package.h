// The files that travel inside the program, by names such as "data/Levels.xml" and "sound/sfx_click.ogg".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class Package {
public:
    // The bytes stay valid until that file is replaced. Any thread may read while none changes the package.
    static std::optional<std::string_view> Find(std::string_view name);

    // The names that begin with the prefix, sorted.
    static std::vector<std::string> List(std::string_view prefix);

    // What to call a file in a message: its path on disk when it came from there.
    static std::string Origin(std::string_view name);

    // Adds or replaces one file.
    static void Put(std::string name, std::string bytes, std::string origin = {});

    // Adds every file below the folder as "prefix/relative path". Throws FatalError when one cannot be read.
    static void Mount(std::string_view prefix, const std::filesystem::path& folder);

    // Back to the files that the program was built with.
    static void Reset();
};

}  // namespace quendral
