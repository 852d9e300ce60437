#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quendral {

// Tells the analytics service that the game has started and which links are opened. Silent in most editions.
class Tracking {
public:
    static bool IsActive();
    static void InitOnce();

    // The address itself is never sent.
    static void LogLink(std::string_view url, std::string_view fromPage, std::string_view extra);
    static void Event(std::string_view category, std::string_view action, std::optional<std::string> label = {},
                      std::optional<double> value = {});
    static void LogPage(std::string_view pageName);

    static inline bool doDebug = false;

private:
    static inline bool hasTracker = false;
};

}  // namespace quendral
