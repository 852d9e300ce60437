#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace quendral {

// A text in a buffer of fixed size. What does not fit is dropped.
class Stringy {
public:
    static constexpr size_t maxLength = 256;

    explicit Stringy(std::string_view text) { CopyFromString(text); }

    void CopyFromString(std::string_view text) { length = DecodeUtf8(text).copy(chars.data(), maxLength); }
    std::string traceString() const { return EncodeUtf8({chars.data(), length}); }

    std::array<char32_t, maxLength> chars{};
    size_t length = 0;
};

}  // namespace quendral
