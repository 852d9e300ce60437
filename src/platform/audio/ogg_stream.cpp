#include "platform/audio/ogg_stream.h"

#include <algorithm>
#include <utility>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_rwops.h>
#include <vorbis/vorbisfile.h>

#include "platform/core/numbers.h"

namespace quendral {
namespace {

SDL_RWops* Source(void* source) {
    return static_cast<SDL_RWops*>(source);
}

constexpr ov_callbacks fromMemory{
    [](void* to, size_t size, size_t count, void* source) { return SDL_RWread(Source(source), to, size, count); },
    [](void* source, ogg_int64_t offset, int whence) {
        return SDL_RWseek(Source(source), offset, whence) < 0 ? -1 : 0;
    },
    nullptr,
    [](void* source) -> long { return SDL_RWtell(Source(source)); },
};

}  // namespace

struct OggStream::Decoder {
    explicit Decoder(std::string_view bytes) : source(SDL_RWFromConstMem(bytes.data(), Count(bytes)), SDL_RWclose) {
        open = source && ov_open_callbacks(source.get(), &file, nullptr, 0, fromMemory) == 0;
    }
    ~Decoder() {
        if (open) ov_clear(&file);
    }

    ogg_int64_t Length() {
        if (length < 0) length = std::max<ogg_int64_t>(ov_pcm_total(&file, -1), 0);
        return length;
    }

    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source;
    OggVorbis_File file{};
    bool open = false;
    // In frames: where the next Read or Skip begins. A Read after a Skip first seeks there.
    ogg_int64_t length = -1;
    ogg_int64_t position = 0;
    bool skipped = false;
};

OggStream::OggStream() = default;

OggStream::OggStream(std::string_view bytes) : bytes(bytes) {}

OggStream::~OggStream() = default;

void OggStream::Open(std::string_view newBytes) {
    bytes = newBytes;
    decoder.reset();
}

size_t OggStream::Read(std::span<SoundFrame> output) {
    if (!decoder) decoder = std::make_unique<Decoder>(bytes);
    if (decoder->open && std::exchange(decoder->skipped, false)) ov_pcm_seek(&decoder->file, decoder->position);
    size_t filled = 0;
    while (decoder->open && filled < output.size()) {
        float** samples = nullptr;
        const long count = ov_read_float(&decoder->file, &samples, Count(output.subspan(filled)), nullptr);
        if (count <= 0) break;
        const int right = ov_info(&decoder->file, -1)->channels > 1 ? 1 : 0;
        for (long i = 0; i < count; ++i) output[filled++] = {samples[0][i], samples[right][i]};
    }
    decoder->position += static_cast<ogg_int64_t>(filled);
    return filled;
}

size_t OggStream::Skip(size_t count) {
    if (!decoder) decoder = std::make_unique<Decoder>(bytes);
    if (!decoder->open) return 0;
    const ogg_int64_t skipped =
        std::clamp<ogg_int64_t>(decoder->Length() - decoder->position, 0, static_cast<ogg_int64_t>(count));
    decoder->position += skipped;
    decoder->skipped = true;
    return static_cast<size_t>(skipped);
}

void OggStream::Rewind() {
    if (!decoder || !decoder->open) return;
    ov_pcm_seek(&decoder->file, 0);
    decoder->position = 0;
    decoder->skipped = false;
}

}  // namespace quendral
