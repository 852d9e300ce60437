#pragma once

#include <string_view>

namespace quendral {

// The game's switches with their shipped values, read as Game::usedebug and so on. Only the command line sets them,
// before start-up.
struct GameSettings {
    // Debug keys, the editor, the tuning overlays and the debug panel.
    static inline bool usedebug = false;
    static inline bool debugPrint = false;
    static inline bool debugPrintError = true;
    static inline bool unlockEverything = false;

    // With the first off, the texture pages are baked at start-up; with the second on, they are then written out.
    static inline bool loadTextureFiles = true;
    static inline bool saveTextureFiles = false;
    // Takes the tuning variables from a file outside the package.
    static inline bool load_vars_data = false;
    static inline bool use_localisation = false;
    // Two gameplay updates for each displayed frame.
    static inline bool using30fps = false;

    // In walkthrough mode the screens drive the updates, and the save record is neither read nor written.
    static inline bool doWalkthrough = false;
    static inline bool recordWalkthrough = false;
    // Cleared by the start of a level that has no recording.
    static inline bool playbackWalkthrough = false;

    // Side-view racing.
    static inline bool record_player = false;
    static inline bool useLocalRuns = false;
    static inline bool usingTilt = true;
    static inline bool usingTiltAccelerometer = false;

    // Set at start-up from the runtime's version.
    static inline bool is_11_3 = false;

    // Sent with the start-up analytics event.
    static constexpr std::string_view seed = "halvorn";
};

}  // namespace quendral
