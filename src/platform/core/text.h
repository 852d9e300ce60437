// Small operations on UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// Keeps empty pieces: the empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);

inline const char* BoolToText(bool value) {
    return value ? "true" : "false";
}

// Takes one code point off the front of a text that is not empty. A malformed byte gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace quendral
