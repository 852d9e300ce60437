/*
 * Wraps zlib and an MD5 library for buffers held whole in memory, and converts bytes to and from
 * hexadecimal text. Input that cannot be decoded gives an empty optional rather than a partial
 * result.
 */
#include "platform/storage/codecs.h"

#define ZLIB_CONST
#include <md5.h>
#include <zlib.h>

#include <charconv>
#include <limits>

namespace quendral {

Bytes Compress(std::string_view bytes, int level) {
    // This is zlib's worst case, so the output cannot run out of room. The call below replaces the
    // size with the length used.
    uLongf size = compressBound(bytes.size());
    Bytes stream(size, '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                                 reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), level);
    if (status != Z_OK) throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

std::optional<Bytes> Uncompress(std::string_view stream, size_t maxSize) {
    z_stream inflater{};
    // zlib counts its input in a uInt, which a longer stream would overflow.
    if (stream.size() > std::numeric_limits<uInt>::max() || inflateInit(&inflater) != Z_OK) return std::nullopt;
    inflater.next_in = reinterpret_cast<const Bytef*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());

    // Address space costs nothing until it is written, and a buffer that never moves is never held twice.
    constexpr size_t largestReservation = size_t{64} << 20;
    Bytes bytes;
    bytes.reserve(std::min(maxSize, largestReservation));
    char block[1 << 16];
    int status = Z_OK;
    // The output may pass maxSize by up to one block before the loop stops, and is then refused
    // below. A cut stream ends the loop too, as inflate reports an error once it can make no
    // progress.
    while (status == Z_OK && bytes.size() <= maxSize) {
        inflater.next_out = reinterpret_cast<Bytef*>(block);
        inflater.avail_out = sizeof block;
        status = inflate(&inflater, Z_NO_FLUSH);
        bytes.append(block, sizeof block - inflater.avail_out);
    }
    inflateEnd(&inflater);
    if (status != Z_STREAM_END || bytes.size() > maxSize) return std::nullopt;
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char byte : bytes) text.append({digits[byte >> 4], digits[byte & 15]});
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        unsigned char byte = 0;
        // Parsing must consume both characters: "4G" stops after the first and is refused, as are
        // "-1" and "0x".
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    char text[MD5_DIGEST_STRING_LENGTH];
    // MD5Data fills the array and returns a pointer to it, which is copied into the string before
    // the array goes.
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), text);
}

}  // namespace quendral
