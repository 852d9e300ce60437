#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

// The shape of one character, with the pen at the origin on the baseline.
struct GlyphOutline {
    int code = 0;
    std::string svgPath;
    Rect bounds;
    double advance = 0;
};

// The characters from `firstCode` to `lastCode` that the font has, unhinted, at `size` units to the em. Throws
// FatalError when the file is no font.
std::vector<GlyphOutline> ReadGlyphOutlines(const std::filesystem::path& fontFile, double size, int firstCode,
                                            int lastCode);

}  // namespace quendral
