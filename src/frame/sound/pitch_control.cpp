/*
 * Resamples a sound held in memory at a variable speed, on a generated channel that does not end
 * by itself. Fill runs on the sound thread while the rate and volume are set elsewhere, so both
 * are atomic.
 */
#include "frame/sound/pitch_control.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace quendral {

void PitchControl::Start() {
    active = true;
    StartAgain();
}

void PitchControl::StartAgain() {
    if (!active) return;
    if (channel) channel->Stop();
    channel = SoundOutput::PlayGenerated([this](std::span<SoundFrame> output) {
        Fill(output);
        return true;
    });
}

void PitchControl::Stop() {
    if (channel) channel->Stop();
    channel.reset();
    active = false;
}

// A negative rate would drive the position, and so the index in Fill, below zero. A rate of 0
// holds the current place.
void PitchControl::SetRate(double newRate) {
    rate = std::isfinite(newRate) ? std::max(newRate, 0.0) : 0;
}

void PitchControl::Fill(std::span<SoundFrame> output) {
    if (source.empty()) {
        std::ranges::fill(output, SoundFrame());
        return;
    }
    const auto gain = static_cast<float>(volume);
    const double step = rate;
    for (SoundFrame& frame : output) {
        const int index = ToInt(position);
        const SoundFrame& current = source[index];
        const SoundFrame& next = source[(index + 1) % source.size()];
        const auto fraction = static_cast<float>(position - index);
        // At position 2.25 this mixes three quarters of frame 2 with a quarter of frame 3.
        frame = {gain * std::lerp(current.left, next.left, fraction),
                 gain * std::lerp(current.right, next.right, fraction)};
        position = std::fmod(position + step, Count(source));
    }
}

}  // namespace quendral
