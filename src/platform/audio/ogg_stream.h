#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/audio/sound.h"

namespace quendral {

// Decodes a mono or stereo Ogg Vorbis file of the output's rate, piece by piece. All the work is done in Read.
class OggStream {
public:
    OggStream();
    explicit OggStream(std::string_view bytes);
    ~OggStream();

    // Starts over on other bytes, or on none. Nothing is decoded until the next Read.
    void Open(std::string_view newBytes);

    // Gives the number of frames filled, which is short only at the end. A damaged file has no frames.
    size_t Read(std::span<SoundFrame> output);
    void Rewind();

    // How many frames the bytes hold, as a decoder would give them, read from the pages' headers where they allow it.
    static size_t Frames(std::string_view bytes);

private:
    struct Decoder;

    std::string_view bytes;
    std::unique_ptr<Decoder> decoder;
};

}  // namespace quendral
