// What the benches share: their measures, and the entry of those that run the editor on the command line.
#pragma once

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// The time that this thread has run, which leaves out the time that others took the core.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A figure of the process's memory in megabytes, by its field of /proc/self/status: "VmRSS" for what is resident now,
// "VmHWM" for the most that was.
inline double MemoryMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(prefix)) return std::atof(line.c_str() + prefix.size()) / 1024;
    }
    return 0;
}

// The bench itself, given the words of its command line after the program's name (bench/bench_main.cpp). What it
// returns ends the program: 0, or 1 where its own check failed.
int Bench(const std::vector<std::string>& arguments);

}  // namespace quendral
