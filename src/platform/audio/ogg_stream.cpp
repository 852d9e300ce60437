#include "platform/audio/ogg_stream.h"

#include <algorithm>
#include <cstdint>
#include <optional>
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

// A page begins with its capture pattern, a version and a type byte, then the position of its last frame and the serial
// number of its stream, both little-endian.
constexpr std::string_view capturePattern = "OggS";
constexpr size_t granuleAt = 6;
constexpr size_t serialAt = 14;
constexpr size_t headerSize = 27;

uint64_t LittleEndian(std::string_view bytes, size_t at, int size) {
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The position of the last page of the first stream, which for a stream that begins at frame 0, as an encoder writes
// it, is the number of its frames. Nothing when the bytes are not plainly such a file, which a decoder then measures.
std::optional<size_t> FramesFromPages(std::string_view bytes) {
    if (bytes.size() < headerSize || !bytes.starts_with(capturePattern)) return std::nullopt;
    const uint64_t serial = LittleEndian(bytes, serialAt, 4);
    for (size_t at = bytes.rfind(capturePattern); at != std::string_view::npos && at > 0;
         at = bytes.rfind(capturePattern, at - 1)) {
        if (at + headerSize > bytes.size() || LittleEndian(bytes, at + serialAt, 4) != serial) continue;
        const auto granule = static_cast<int64_t>(LittleEndian(bytes, at + granuleAt, 8));
        if (granule >= 0) return static_cast<size_t>(granule);
    }
    return std::nullopt;
}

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
    if (!decoder || !decoder->open) return;
    ov_pcm_seek(&decoder->file, 0);
}

size_t OggStream::Frames(std::string_view bytes) {
    if (const auto frames = FramesFromPages(bytes)) return *frames;
    Decoder decoder(bytes);
    return decoder.open ? static_cast<size_t>(std::max<ogg_int64_t>(ov_pcm_total(&decoder.file, -1), 0)) : 0;
}

}  // namespace quendral
