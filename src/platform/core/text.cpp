/*
 * Splits, trims and recases text byte by byte, and converts UTF-8 to code points and back. The
 * byte work needs no decoding for ASCII separators and letters, because multi-byte UTF-8 sequences
 * contain no byte below 0x80. DecodeUtf8 calls TakeCodePoint until its view is empty.
 */
#include "platform/core/text.h"

#include <bit>

namespace quendral {
namespace {

constexpr char32_t replacementCharacter = 0xfffd;

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, so "a,,b" gives "a", "", "b".
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(space);
    // For text that is all space, substr would throw on npos.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(space) + 1 - first);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    if (const size_t at = text.find(from); at != text.npos) result.replace(at, from.size(), to);
    return result;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A stray continuation byte has one leading 1 bit; just that byte is consumed.
    if (length == 1 || length > 4) return replacementCharacter;

    // Keeps the lead's payload bits: for 0xc3 0xa9 that is 3, and the loop makes 3 << 6 | 0x29 =
    // 0xe9.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, so the next call starts on it.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacementCharacter;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return surrogate || code > 0x10ffff ? replacementCharacter : code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    constexpr unsigned leadBits[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t code : codePoints) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // U+20AC has two trailing bytes: the lead is 0xe0 | 2, then come 0x82 and 0xac.
        text += static_cast<char>(leadBits[trailing] | code >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3f));
    }
    return text;
}

}  // namespace quendral
