#pragma once

#include <string_view>

namespace quendral {

// The one record that carries the player's progress from run to run; docs/save-format.md describes its bytes. In
// walkthrough mode there is none, and nothing here has any effect.
class SaveData {
public:
    static constexpr std::string_view id = "quendral/quendral_9998";

    // Holds the storage folder while the game runs. When another game holds it, that is logged, and this one saves
    // nothing, its progress or the editor's unsaved edits: each would otherwise overwrite what the other had saved.
    static void HoldStorage();
    // True when another game held the storage folder, so that the player is to be told that nothing will be kept.
    static bool IsStorageHeldElsewhere();

    // An interruption leaves the old record or the new. A failure is logged, and play goes on.
    static void Save();
    // Expects the state of a new game. A damaged record is logged and set aside, and that state stays. A record that
    // cannot be read for another reason, such as its access rights, is logged and left where it is, and this game
    // then saves nothing, so that it is not replaced.
    static void Load();
    static bool Exists();
    static void Clear();
};

}  // namespace quendral
