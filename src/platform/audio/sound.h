// Sound output: stereo at 44,100 frames a second.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/listeners.h"

namespace quendral {

struct SoundFrame {
    float left = 0;
    float right = 0;
};

// Fills the frames and says whether more will follow. It runs on the sound thread.
using SoundGenerator = std::function<bool(std::span<SoundFrame>)>;

// One playing sound. It plays on when its handle is dropped, and is inert once it has ended.
class SoundChannel {
public:
    SoundChannel(int index, double volume, double pan);

    bool IsPlaying() const { return index >= 0; }
    double Volume() const { return volume; }
    double Pan() const { return pan; }
    void SetVolume(double newVolume);
    void SetPan(double newPan);

    // onComplete is not called.
    void Stop();

    // Called between ticks when the sound has run to its end.
    std::function<void()> onComplete;

private:
    int index;
    double volume = 0;
    double pan = 0;
};

class Sound : public std::enable_shared_from_this<Sound> {
public:
    // The packed file sound/NAME.ogg, or null. It is decoded as it plays, so starting it costs a frame nothing.
    static std::shared_ptr<Sound> Find(std::string_view name);

    // Decodes an MP3 file whole; null when that fails.
    static std::shared_ptr<Sound> FromMp3(std::string_view bytes);

    // Plays it `times` times, and at least once. Null when there is no output or no free channel.
    std::shared_ptr<SoundChannel> Play(int times, double volume, double pan) const;

    std::vector<SoundFrame> Decode() const;

private:
    std::string name;
    std::string_view ogg;
    size_t oggFrames = 0;            // found once, so that a sound played by the ticks need not be decoded to end
    std::vector<SoundFrame> frames;  // of a sound that has no Ogg bytes
};

class SoundOutput {
public:
    static constexpr int framesPerSecond = 44100;

    // Without a device the game is silent: nothing is given a channel. An output that follows the ticks leaves the
    // device silent, and its sounds play only as fast as Advance says, on the thread that calls it.
    static void Open(bool byTicks = false);
    static void Close();

    // Plays that much of every sound of an output that follows the ticks, and throws it away.
    static void Advance(double seconds);

    // Reports the channels that have ended.
    static void Poll();

    static std::shared_ptr<SoundChannel> PlayGenerated(SoundGenerator generator, double volume = 1, double pan = 0);

    // Told the name of every asset that is asked to play, whether or not it gets a channel.
    static inline Listeners<std::string_view> requested;
};

}  // namespace quendral
