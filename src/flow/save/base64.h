#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/codecs.h"

namespace quendral {

// Bytes as text.
class Base64 {
public:
    // Despite the class's name these two are hexadecimal, and stored saves and runs depend on that.
    static std::string encode(std::string_view bytes) { return ToHex(bytes); }
    // Nothing for a bad digit or an odd length.
    static std::optional<Bytes> decode(std::string_view text) { return FromHex(text); }

    // Standard base64. Decoding skips what is not in the alphabet, and stops at the padding.
    static std::string encode1(std::string_view bytes);
    static Bytes decode1(std::string_view text);
};

}  // namespace quendral
