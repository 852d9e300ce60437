#pragma once

#include <memory>
#include <vector>

#include "frame/defs.h"

namespace quendral {

class Bitmap;
class BitmapData;
class Clip;

// Runs one level as a view that the pointer scrolls.
class WalkthroughScreen {
public:
    static constexpr int screenW = Defs::displayarea_w;
    static constexpr int screenH = Defs::displayarea_h;
    static constexpr int thumbW = 60;
    static constexpr int thumbH = thumbW * screenH / screenW;

    // Also makes that level the current one.
    void MakeScreen(int levelIndex);

    // Starts the current level, and then updates and draws it with every frame of the clip.
    void InitPlayback(const std::shared_ptr<Clip>& clip);
    void StopPlayback();

    std::shared_ptr<BitmapData> screenBD;
    std::shared_ptr<Bitmap> screenB;
    std::weak_ptr<Clip> titleMC;

private:
    static void UpdatePlayback();
};

// The walkthrough's screens, and its steps in the game flow. Each step does nothing unless its switch is on.
class Walkthrough {
public:
    // One screen a level: the first makes them all, the second only the current level's.
    static void InitScreens();
    static void InitScreen();
    // Null while there are no screens.
    static WalkthroughScreen* CurrentScreen();

    static void InitForLevel();
    static void PlaySample();
    static void RecordSample();
    static void StoreRecording();
    // Leaves for the list of walkthroughs when the recording has run out.
    static void EndFinishedPlayback();

    static inline std::vector<WalkthroughScreen> walkthroughScreens;
};

}  // namespace quendral
