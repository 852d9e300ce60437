#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace quendral {

// Calls job(0) to job(count - 1) on all cores, in no set order, and returns when all have ended.
template <typename Job>
void ParallelFor(int count, const Job& job) {
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int i = next++; i < count; i = next++) job(i);
    };
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    for (int i = 1; i < std::min(count, cores); ++i) workers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& worker : workers) worker.get();
}

}  // namespace quendral
