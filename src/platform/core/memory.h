#pragma once

#include <malloc.h>

namespace quendral {

// The bytes that the program has taken from the heap, for debug output.
inline double MemoryInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Hands the heap's free pages back to the system. After a burst of large buffers the allocator keeps them, as it has
// raised its threshold for giving back to the largest buffer that it has seen.
inline void ReturnFreeMemory() {
    malloc_trim(0);
}

}  // namespace quendral
