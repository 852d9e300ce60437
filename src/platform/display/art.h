#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"

namespace quendral {

// The SVG assets of the package, by name. docs/content.md says how they are laid out.
//
// Any thread may make clips, measure them and draw them into bitmaps, as long as it keeps each clip to itself.
class Art {
public:
    static bool Exists(std::string_view name);
    // The package file that holds it.
    static std::optional<std::string> PathOf(std::string_view name);
    // Sorted. With a folder, only the assets below that folder of art/.
    static std::vector<std::string> Names(std::string_view subfolder = {});

    // A new clip on its first frame. Null when there is no such asset, or, with a line in the log, when it is broken.
    static std::shared_ptr<Clip> Create(std::string_view name);
    static std::shared_ptr<Clip> FromSvg(std::string_view svg);

    // Forgets the assets read so far and their cached pictures. Clips that exist are not affected.
    static void Reset();
};

}  // namespace quendral
