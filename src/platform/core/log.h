// The program's log: lines on standard error. Game code writes through Utils::print and Utils::traceerror.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// Ends the program with one line on standard error. Thrown only for what leaves nothing to play: a bad option or a
// data file that does not parse (status 2), or a machine that cannot show the game (status 1).
struct FatalError : std::runtime_error {
    static constexpr int badInput = 2;
    static constexpr int failure = 1;

    explicit FatalError(const std::string& message, int status = badInput) : runtime_error(message), status(status) {}

    int status;
};

class Log {
public:
    static void Info(std::string_view line);
    static void Error(std::string_view line);

    // For faults that would otherwise be reported at every update.
    static void ErrorOnce(std::string_view line);

    static int ErrorCount();

    // The latest error lines, oldest first.
    static const std::vector<std::string>& RecentErrors();

    static void Reset();
};

}  // namespace quendral
