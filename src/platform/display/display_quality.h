#pragma once

namespace quendral {

struct DisplayQuality {
    // Shapes and bitmaps are drawn without smoothing, which is faster.
    static inline bool low = false;
};

}  // namespace quendral
