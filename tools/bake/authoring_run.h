#pragma once

#include <filesystem>

namespace quendral {

struct AuthoringOptions {
    std::filesystem::path font;
    std::filesystem::path output;
    std::filesystem::path cache;
    bool strict = false;    // a listed asset that is missing, or a frame that fits no page, is a failure
    bool pictures = false;  // also write each page as a PNG, and the converter's batch files
};

// The game's own preparation of graphics, without a window and with the painting spread over all cores. The package
// must hold the art and the UI layout. False, with the reasons in the log, when it fails.
[[nodiscard]] bool RunAuthoring(const AuthoringOptions& options);

}  // namespace quendral
