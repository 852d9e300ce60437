// Whole-buffer compression, hexadecimal text and MD5.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/byte_buffer.h"

namespace quendral {

// A zlib stream; the level runs from 1 (fast) to 9 (small).
Bytes Compress(std::string_view bytes, int level = 9);

// Nothing when the stream is damaged, cut, or would grow beyond maxSize.
std::optional<Bytes> Uncompress(std::string_view stream, size_t maxSize);

// Writes upper case; reads either case, and nothing from a bad digit or an odd length.
std::string ToHex(std::string_view bytes);
std::optional<Bytes> FromHex(std::string_view text);

// 32 lower-case digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace quendral
