#include "platform/app/tick_pacer.h"

#include <algorithm>

namespace quendral {
namespace {

// Late ticks are made up for, but a stall is not: the game would race to catch up.
constexpr double longestDebt = 3;  // periods

// Under vsync the display sets the pace, and the clock only stands by for a swap that does not wait after all, as in a
// hidden window. So it runs a little fast, and keeps out of the way by a period.
constexpr double standbyPeriod = 0.995;

}  // namespace

double TickPacer::NextTickTime(double now, double period, bool waitedForDisplay) {
    if (waitedForDisplay) {
        due = std::max(due + period * standbyPeriod, now - period);
    } else {
        due = std::max(due + period, now - longestDebt * period);
    }
    return due;
}

}  // namespace quendral
