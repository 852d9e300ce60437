#pragma once

namespace quendral {

// Decides when the next tick is due. Times are milliseconds of one steady clock.
class TickPacer {
public:
    // Call after each tick. `waitedForDisplay` says that its swap was meant to block until the display refreshed.
    double NextTickTime(double now, double period, bool waitedForDisplay);

private:
    double due = 0;
};

}  // namespace quendral
