#include "platform/audio/ogg_stream.h"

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

    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source;
    OggVorbis_File file{};
    bool open = false;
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
    size_t filled = 0;
    while (decoder->open && filled < output.size()) {
        float** samples = nullptr;
        const long count = ov_read_float(&decoder->file, &samples, Count(output.subspan(filled)), nullptr);
        if (count <= 0) break;
        const int right = ov_info(&decoder->file, -1)->channels > 1 ? 1 : 0;
        for (long i = 0; i < count; ++i) output[filled++] = {samples[0][i], samples[right][i]};
    }
    return filled;
}

void OggStream::Rewind() {
    if (decoder && decoder->open) ov_pcm_seek(&decoder->file, 0);
}

}  // namespace quendral
