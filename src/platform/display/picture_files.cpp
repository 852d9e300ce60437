// Decoding of PNG and JPEG files that come from outside. Every decode is bounded in its work as well as its size: a
// file may be small and still ask a decoder to go over the whole picture thousands of times.
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/display/bitmap_data.h"
#include "platform/display/detail/pixel_effects.h"

namespace quendral {
namespace {

constexpr uint32_t opaque = 0xff000000;
// A decoder's own tables, and for a progressive JPEG the coefficients of every block, stay within this.
constexpr long maxDecoderMemory = 96L << 20;
// Text, colour profiles and the like are never shown, so they are skipped unread. The decoder takes the names one after
// the other, each ended by a zero byte.
constexpr png_byte skippedPngChunks[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf\0sBIT\0hIST\0";
constexpr size_t pngChunkNameBytes = 5;
static_assert((sizeof skippedPngChunks - 1) % pngChunkNameBytes == 0, "a name of four letters and its zero byte each");
constexpr int skippedPngChunkCount = (sizeof skippedPngChunks - 1) / pngChunkNameBytes;
// Of the chunks that a file may repeat without end (text, palettes, kinds unknown), the decoder takes in at most this
// many and passes by the rest.
constexpr png_uint_32 mostKeptPngChunks = 32;
// The memory that a chunk other than the picture data may take.
constexpr png_alloc_size_t largestPngChunk = 1 << 20;

bool SideFits(long side, const PictureLimits& limits) {
    return side >= 1 && side <= limits.maxSide;
}

// ---- JPEG

struct JpegState {
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf exit;
    const char* refusal;
    int maxScans;
    int scans;
};

JpegState& StateOf(j_common_ptr info) {
    return *static_cast<JpegState*>(info->client_data);
}

[[noreturn]] void RefuseJpeg(j_common_ptr info, const char* why) {
    StateOf(info).refusal = why;
    std::longjmp(StateOf(info).exit, 1);
}

[[noreturn]] void JpegError(j_common_ptr info) {
    RefuseJpeg(info, "the file is damaged or of a kind that is not read");
}

// Level -1 is a warning of damaged data, after which the decoder would go on guessing; such a file is refused.
void JpegMessage(j_common_ptr info, int level) {
    if (level < 0) RefuseJpeg(info, "the file is damaged");
}

void JpegProgress(j_common_ptr info) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    JpegState& state = StateOf(info);
    state.scans = std::max(state.scans, decoder->input_scan_number);
    if (decoder->input_scan_number > state.maxScans) RefuseJpeg(info, "the file has too many scans");
}

// Adobe's files store CMYK inverted, as do most others that exist.
uint32_t FromCmyk(const JSAMPLE* in) {
    const auto channel = [k = in[3]](JSAMPLE value) { return static_cast<uint32_t>(value * k / 255); };
    return opaque | channel(in[0]) << 16 | channel(in[1]) << 8 | channel(in[2]);
}

// Kept apart from any object with a destructor, which the jump out of the decoder would pass by.
const char* DecodeJpegInto(jpeg_decompress_struct& decoder, JpegState& state, std::string_view bytes,
                           const PictureLimits& limits, std::shared_ptr<BitmapData>& picture) {
    decoder.err = jpeg_std_error(&state.errors);
    state.errors.error_exit = JpegError;
    state.errors.emit_message = JpegMessage;
    state.progress.progress_monitor = JpegProgress;
    if (setjmp(state.exit) != 0) {
        jpeg_destroy_decompress(&decoder);
        return state.refusal;
    }
    jpeg_create_decompress(&decoder);
    decoder.client_data = &state;
    decoder.progress = &state.progress;
    decoder.mem->max_memory_to_use = maxDecoderMemory;
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&decoder, TRUE);
    if (!SideFits(decoder.image_width, limits) || !SideFits(decoder.image_height, limits)) {
        jpeg_destroy_decompress(&decoder);
        return "the picture is too large";
    }
    const bool cmyk = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
    decoder.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&decoder);

    picture =
        std::make_shared<BitmapData>(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
    uint32_t* out = picture->EditPixels().data();
    const size_t width = decoder.output_width;
    while (decoder.output_scanline < decoder.output_height) {
        uint32_t* row = out + decoder.output_scanline * width;
        auto* samples = reinterpret_cast<JSAMPLE*>(row);
        if (cmyk) {
            // Four bytes a pixel in and out, so each row is turned over in place.
            jpeg_read_scanlines(&decoder, &samples, 1);
            for (size_t x = 0; x < width; ++x) row[x] = FromCmyk(samples + 4 * x);
        } else {
            jpeg_read_scanlines(&decoder, &samples, 1);
            for (size_t x = 0; x < width; ++x) row[x] |= opaque;
        }
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return nullptr;
}

PictureDecode DecodeJpeg(std::string_view bytes, const PictureLimits& limits) {
    jpeg_decompress_struct decoder{};
    JpegState state{};
    state.maxScans = limits.maxScans;
    PictureDecode result;
    const char* refusal = DecodeJpegInto(decoder, state, bytes, limits, result.picture);
    result.scans = state.scans;
    if (refusal != nullptr) {
        result.picture.reset();
        result.refusal = refusal;
    }
    return result;
}

// ---- PNG

struct PngState {
    std::string_view bytes;
    size_t at;
    const char* refusal;
};

PngState& StateOf(png_structp png) {
    return *static_cast<PngState*>(png_get_error_ptr(png));
}

[[noreturn]] void PngError(png_structp png, png_const_charp) {
    if (StateOf(png).refusal == nullptr) StateOf(png).refusal = "the file is damaged or of a kind that is not read";
    png_longjmp(png, 1);
}

// The warnings are of things that the decode passes by, such as a chunk that is skipped.
void PngWarning(png_structp, png_const_charp) {}

void ReadPng(png_structp png, png_bytep data, size_t length) {
    PngState& state = *static_cast<PngState*>(png_get_io_ptr(png));
    if (length > state.bytes.size() - state.at) {
        state.refusal = "the file ends early";
        png_error(png, "end of file");
    }
    std::memcpy(data, state.bytes.data() + state.at, length);
    state.at += length;
}

// Kept apart from any object with a destructor, which the jump out of the decoder would pass by. Only the rows are
// read: whatever follows them in the file is never looked at.
const char* DecodePngInto(png_structp png, png_infop info, const PictureLimits& limits,
                          std::shared_ptr<BitmapData>& picture, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)) != 0) return StateOf(png).refusal;
    png_set_user_limits(png, static_cast<png_uint_32>(limits.maxSide), static_cast<png_uint_32>(limits.maxSide));
    png_set_chunk_cache_max(png, mostKeptPngChunks);
    png_set_chunk_malloc_max(png, largestPngChunk);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, skippedPngChunks, skippedPngChunkCount);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!SideFits(width, limits) || !SideFits(height, limits)) return "the picture is too large";
    // Whatever the kind of pixel, it comes out as eight bits each of blue, green, red and alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t{width} * 4) return "the file is of a kind that is not read";

    picture = std::make_shared<BitmapData>(static_cast<int>(width), static_cast<int>(height));
    uint32_t* out = picture->EditPixels().data();
    rows.resize(height);
    for (size_t y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(out + y * width);
    png_read_image(png, rows.data());
    for (size_t i = 0; i < size_t{width} * height; ++i) out[i] = Premultiply(out[i]);
    return nullptr;
}

PictureDecode DecodePng(std::string_view bytes, const PictureLimits& limits) {
    PngState state{.bytes = bytes, .at = 0, .refusal = nullptr};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, PngError, PngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    PictureDecode result;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {.refusal = "out of memory"};
    }
    png_set_read_fn(png, &state, ReadPng);
    std::vector<png_bytep> rows;
    const char* refusal = DecodePngInto(png, info, limits, result.picture, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (refusal != nullptr) {
        result.picture.reset();
        result.refusal = refusal;
    }
    return result;
}

}  // namespace

PictureDecode BitmapData::DecodeFile(std::string_view bytes, const PictureLimits& limits) {
    if (bytes.starts_with(pngSignature)) return DecodePng(bytes, limits);
    if (bytes.starts_with(jpegSignature)) return DecodeJpeg(bytes, limits);
    return {.refusal = "it is no PNG or JPEG file"};
}

std::shared_ptr<BitmapData> BitmapData::Decode(std::string_view bytes) {
    return DecodeFile(bytes).picture;
}

}  // namespace quendral
