#pragma once

#include "platform/core/numbers.h"
#include "platform/display/clip.h"

namespace quendral {

// The main display object: it starts everything up in order and then runs the main loop.
class Main : public Clip {
public:
    ~Main() override;

    // Call once it is in the display tree.
    void Start();

    void ClearStage();
    void DisplayStageNames() const;

    bool pauseMainLoop = false;
    double mainCounter = 0;   // passes of the main loop
    double fps = notANumber;  // as measured

private:
    void SetEverythingUpOnce2();
    void SetEverythingUpOnce4();
    void MainLoop();
    void Render();
    void calcFrameTime();

    double currentTime = 0;  // milliseconds
    int framecounter = 0;
    double secondCounter = 0;
};

}  // namespace quendral
