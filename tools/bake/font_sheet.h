#pragma once

#include <filesystem>
#include <string>

namespace quendral {

// The two files of the game's bitmap font: light letters with a dark outline, for the codes 32 to 255.
struct FontSheet {
    static FontSheet FromFont(const std::filesystem::path& fontFile);

    std::string svg;
    std::string xml;
};

}  // namespace quendral
