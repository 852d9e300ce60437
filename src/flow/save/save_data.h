#pragma once

#include <string_view>

namespace quendral {

// The one record that carries the player's progress from run to run; docs/save-format.md describes its bytes. In
// walkthrough mode there is none, and nothing here has any effect.
class SaveData {
public:
    static constexpr std::string_view id = "quendral/quendral_9998";

    // An interruption leaves the old record or the new. A failure is logged, and play goes on.
    static void Save();
    // Expects the state of a new game. A damaged record is logged and set aside, and that state stays.
    static void Load();
    static bool Exists();
    static void Clear();
};

}  // namespace quendral
