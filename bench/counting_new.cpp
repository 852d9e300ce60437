// The replaced operators live apart, so that no caller sees malloc and free inlined into new and delete.
#include "counting_new.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>

namespace {

std::atomic<long> allocations{0};
thread_local bool counted = false;

// While tracing, the callers of each allocation on the counted thread, by their addresses.
using Callers = std::array<void*, 10>;
bool tracing = false;
thread_local bool inTracer = false;
std::map<Callers, long>* traces = nullptr;

[[maybe_unused]] void Trace() {
    inTracer = true;
    Callers callers{};
    backtrace(callers.data(), static_cast<int>(callers.size()));
    if (traces == nullptr) traces = new std::map<Callers, long>;
    ++(*traces)[callers];
    inTracer = false;
}

}  // namespace

// AddressSanitizer keeps operators of its own and tells the kinds of allocation apart: memory from its new (the
// nothrow one, say) freed by a replaced delete would be reported as a mismatch. Nothing is counted there.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
    if (counted) allocations.fetch_add(1, std::memory_order_relaxed);
    if (counted && tracing && !inTracer) Trace();
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

namespace quendral {

void CountAllocationsOnThisThread() {
    counted = true;
}

long AllocationsSoFar() {
    return allocations.load(std::memory_order_relaxed);
}

void TraceAllocations(bool on) {
    tracing = on;
}

// Offsets into the program, for addr2line -C -f -e.
void PrintAllocationTraces(int most) {
    if (traces == nullptr) return;
    std::multimap<long, const Callers*, std::greater<>> byCount;
    for (const auto& [callers, count] : *traces) byCount.emplace(count, &callers);
    Dl_info program{};
    dladdr(reinterpret_cast<void*>(&PrintAllocationTraces), &program);
    for (const auto& [count, callers] : byCount) {
        if (most-- == 0) break;
        std::printf("%ld:", count);
        for (void* caller : *callers) {
            if (caller != nullptr)
                std::printf(" 0x%lx", static_cast<unsigned long>(static_cast<char*>(caller) -
                                                                 static_cast<char*>(program.dli_fbase)));
        }
        std::printf("\n");
    }
}

}  // namespace quendral
