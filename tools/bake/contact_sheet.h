#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/bitmap_data.h"

namespace quendral {

struct ContactSheetOptions {
    std::vector<std::string> names;
    double scale = 1;
    int width = 1600;
    uint32_t background = 0x6f8f4a;
};

// Every frame of the named assets, cut as the bake cuts it, numbered, and with its registration point marked at its
// edges. Throws FatalError for a name that is no asset.
BitmapData MakeContactSheet(const ContactSheetOptions& options);

}  // namespace quendral
