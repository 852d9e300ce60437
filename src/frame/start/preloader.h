#pragma once

#include "platform/display/clip.h"

namespace quendral {

// The first display object. It lets the edition show its loading screen, and then creates Main.
class Preloader : public Clip {
public:
    // Call once it is in the display tree.
    void Start();

private:
    void checkFrame();

    // In one edition the hosting page shows the progress and says when to start.
    void StartHosted();
    void updateProgress_Treska();
    void startGame_Treska();

    void CreateMain(int childIndex);

    bool mainCreated = false;
};

}  // namespace quendral
