/*
 * Implements the shared helpers: a temporary folder and an address space limit that are undone by
 * their destructors, a sorted file listing and a search of recent error lines.
 */
#include "support/fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/log.h"

namespace quendral {

TempDir::TempDir() {
    // mkdtemp writes the chosen name over the six X's, so the template has to be a writable
    // string.
    std::string name = std::filesystem::temp_directory_path() / "quendral-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

MemoryBound::MemoryBound(size_t bytes) {
    getrlimit(RLIMIT_AS, &before);
    std::ifstream status("/proc/self/status");
    size_t kilobytes = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:")) kilobytes = std::strtoull(line.c_str() + 7, nullptr, 10);
    }
    rlimit bound = before;
    // The limit counts what is already mapped: at a VmSize of 1000 kB, 5000 bytes more give
    // 1029000. It is not raised above the soft limit found before.
    bound.rlim_cur = std::min<rlim_t>(before.rlim_cur, kilobytes * 1024 + bytes);
    setrlimit(RLIMIT_AS, &bound);
}

MemoryBound::~MemoryBound() {
    setrlimit(RLIMIT_AS, &before);
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

bool ErrorLogged(std::string_view text) {
    return std::ranges::any_of(Log::RecentErrors(), [text](const auto& line) { return line.find(text) != line.npos; });
}

}  // namespace quendral
