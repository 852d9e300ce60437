#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/sound.h"

namespace quendral {

// Plays a sound as an endless loop whose speed, and so its pitch, can change.
class PitchControl {
public:
    explicit PitchControl(std::vector<SoundFrame> source) : source(std::move(source)) {}
    ~PitchControl() { Stop(); }

    void Start();
    void StartAgain();
    void Stop();

    // Source frames for each output frame: 2 is an octave up.
    double Rate() const { return rate; }
    void SetRate(double newRate);

    // Runs on the sound thread.
    void Fill(std::span<SoundFrame> output);

    bool active = false;
    std::atomic<double> volume = 0;

private:
    const std::vector<SoundFrame> source;
    std::atomic<double> rate = 1;
    double position = 0;
    std::shared_ptr<SoundChannel> channel;
};

}  // namespace quendral
