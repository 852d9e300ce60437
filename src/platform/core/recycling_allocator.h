// Memory for small things that come and go all the time, such as the records behind the physics handles.
#pragma once

#include <sanitizer/asan_interface.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

namespace quendral {
namespace recycling {

inline constexpr std::size_t granule = 16;
inline constexpr std::size_t largest = 512;  // bytes; larger blocks come from the heap and go back to it

struct FreeBlock {
    FreeBlock* next;
};

// The freed blocks of each size, a list for each thread. They are kept for the next block of that size and never given
// back, so once the number alive has stopped growing, nothing more is taken from the heap.
inline thread_local constinit std::array<FreeBlock*, largest / granule> freeBlocks{};

// Where new blocks are cut from when no freed one fits: the unused end of the thread's last reserved chunk. Chunks are
// never given back either; each begins with a pointer to the one before. Under the address sanitizer, the uncut room
// and every freed block but its link are marked unreadable, so that a stray pointer into them is still caught.
struct Chunks {
    void* last = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};
inline thread_local constinit Chunks chunks{};

constexpr std::size_t SizeClass(std::size_t bytes) {
    return (bytes + granule - 1) / granule - 1;
}

// Makes sure that blocks of `bytes` in all can be cut without going to the heap. The memory is touched here, so that
// cutting it later costs no fault of the system's either.
inline void Reserve(std::size_t bytes) {
    if (static_cast<std::size_t>(chunks.end - chunks.next) >= bytes) return;
    const std::size_t size = (bytes + granule - 1) / granule * granule + granule;
    char* chunk = static_cast<char*>(::operator new(size));
    std::memset(chunk, 0, size);
    *reinterpret_cast<void**>(chunk) = chunks.last;
    chunks = {chunk, chunk + granule, chunk + size};
    ASAN_POISON_MEMORY_REGION(chunks.next, size - granule);
}

inline void* Take(std::size_t bytes) {
    if (bytes == 0 || bytes > largest) return ::operator new(bytes);
    FreeBlock*& first = freeBlocks[SizeClass(bytes)];
    const std::size_t size = (SizeClass(bytes) + 1) * granule;
    if (first != nullptr) {
        ASAN_UNPOISON_MEMORY_REGION(first, size);
        return std::exchange(first, first->next);
    }
    if (static_cast<std::size_t>(chunks.end - chunks.next) < size) return ::operator new(size);
    ASAN_UNPOISON_MEMORY_REGION(chunks.next, size);
    return std::exchange(chunks.next, chunks.next + size);
}

inline void Give(void* block, std::size_t bytes) noexcept {
    if (bytes == 0 || bytes > largest) return ::operator delete(block);
    FreeBlock*& first = freeBlocks[SizeClass(bytes)];
    first = new (block) FreeBlock{first};
    // The link stays readable, for the leak checker follows it.
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(FreeBlock),
                              (SizeClass(bytes) + 1) * granule - sizeof(FreeBlock));
}

}  // namespace recycling

// An allocator over those blocks, for containers and std::allocate_shared.
template <typename T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <typename U>
    explicit(false) RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(recycling::Take(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { recycling::Give(block, count * sizeof(T)); }

    template <typename U>
    friend bool operator==(const RecyclingAllocator&, const RecyclingAllocator<U>&) {
        return true;
    }
};

}  // namespace quendral
