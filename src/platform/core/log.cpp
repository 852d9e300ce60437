/*
 * Writes log lines to standard error and keeps a record of the errors among them. Error and
 * ErrorOnce update one shared record under its lock. Reset empties that record, so a line reported
 * once can be reported again.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <set>

#include <fmt/format.h>

namespace quendral {
namespace {

constexpr size_t keptErrors = 256;

struct Errors {
    // Recursive because ErrorOnce holds it while it calls Error, which locks it again.
    std::recursive_mutex mutex;  // the baker logs from several threads
    int count = 0;
    std::vector<std::string> recent;
    std::set<std::string, std::less<>> reportedOnce;
};

Errors& TheErrors() {
    static Errors errors;
    return errors;
}

}  // namespace

void Log::Info(std::string_view line) {
    const std::string text = fmt::format("{}\n", line);
    // The newline is already joined on, so line and ending go out in one call.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Log::Error(std::string_view line) {
    Errors& errors = TheErrors();
    const std::scoped_lock lock(errors.mutex);
    Info(line);
    ++errors.count;
    // Drops the oldest line once 256 are kept, while count goes on rising.
    if (errors.recent.size() == keptErrors) errors.recent.erase(errors.recent.begin());
    errors.recent.emplace_back(line);
}

void Log::ErrorOnce(std::string_view line) {
    Errors& errors = TheErrors();
    const std::scoped_lock lock(errors.mutex);
    if (errors.reportedOnce.contains(line)) return;
    errors.reportedOnce.emplace(line);
    Error(line);
}

int Log::ErrorCount() {
    return TheErrors().count;
}

const std::vector<std::string>& Log::RecentErrors() {
    return TheErrors().recent;
}

void Log::Reset() {
    Errors& errors = TheErrors();
    const std::scoped_lock lock(errors.mutex);
    errors.count = 0;
    errors.recent.clear();
    errors.reportedOnce.clear();
}

}  // namespace quendral
