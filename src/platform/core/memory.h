#pragma once

#include <malloc.h>

namespace quendral {

// The bytes that the program has taken from the heap, for debug output.
inline double MemoryInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace quendral
