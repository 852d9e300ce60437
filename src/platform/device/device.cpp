/*
 * Keeps one Device, built on first use; Reset assigns over it, so references from Get stay valid.
 */
#include "platform/device/device.h"

#include <algorithm>

namespace quendral {

Device& Device::Get() {
    static Device device;
    return device;
}

void Device::Reset() {
    Get() = {};
}

double Device::LoadedFraction() const {
    // Also prevents a division by zero.
    if (bytesTotal <= 0) return 1;
    return std::clamp(static_cast<double>(bytesLoaded) / static_cast<double>(bytesTotal), 0.0, 1.0);
}

}  // namespace quendral
