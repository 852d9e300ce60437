// The replaced operators live apart, so that no caller sees malloc and free inlined into new and delete.
#include "counting_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};
thread_local bool counted = false;

}  // namespace

void* operator new(std::size_t size) {
    if (counted) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace quendral {

void CountAllocationsOnThisThread() {
    counted = true;
}

long AllocationsSoFar() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace quendral
