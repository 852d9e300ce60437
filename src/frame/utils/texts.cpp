// Utils: small parsers, and the texts of places and times.
#include <fmt/format.h>

#include <array>
#include <charconv>

#include "frame/defs.h"
#include "frame/utils.h"
#include "platform/core/text.h"

namespace quendral {
namespace {

constexpr int updatesPerSecond = static_cast<int>(Defs::fps);

// Multiplying before dividing keeps the fraction in whole numbers: at 60 updates a second, 15 left
// over give 1500 / 60 = 25.
int Hundredths(int count) {
    return 100 * (count % updatesPerSecond) / updatesPerSecond;
}

int Seconds(int count) {
    return count / updatesPerSecond;
}

// As std::to_string, after a 0 below 10 when asked, as AddLeadingZeroes does.
void WriteNumber(std::string& text, int n, bool leadingZero) {
    // Sixteen characters hold any 32-bit int with its sign, which takes eleven at most, so the
    // conversion cannot run out of room.
    std::array<char, 16> digits;
    text.assign(leadingZero && n < 10 ? "0" : "");
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr);
}

}  // namespace

// Either letter case works: "ff" gives 15 * 16 + 15 = 255, and an empty text gives 0. The sum is
// unsigned so that long texts wrap instead of overflowing; "ffffffff" comes out as -1.
int Utils::HexStringToInt(std::string_view text) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::uint32_t sum = 0;
    // A character that is no digit counts as -1, which is what "not found" wraps to.
    for (const char c : ToLower(text)) sum = sum * 16 + static_cast<std::uint32_t>(digits.find(c));
    return static_cast<int>(sum);
}

std::optional<ColorTransform> Utils::HexStringToColorTransform(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Each pair of digits becomes an offset from -255 to 0, so "ff8000" gives 0, -127 and -255.
    // The min keeps substr from throwing on a short text, whose absent pairs then read as 0 and
    // give -255.
    const auto offset = [text](size_t at) { return HexStringToInt(text.substr(std::min(at, text.size()), 2)) - 255.0; };
    return ColorTransform{.redOffset = offset(0), .greenOffset = offset(2), .blueOffset = offset(4)};
}

// Each character gives one cell, and one that is no digit gives 0, so positions in the text and
// the list match: "12a" gives 1, 2, 0.
std::vector<int> Utils::HexArrayFromString(std::string_view text) {
    std::vector<int> cells;
    for (const char32_t c : DecodeUtf8(text)) cells.push_back(c >= '0' && c <= '9' ? static_cast<int>(c - '0') : 0);
    return cells;
}

// The mask drops any alpha bits, so there are always six digits: 255 gives "0000FF".
std::string Utils::rgbToHex(std::uint32_t colour) {
    return fmt::format("{:06X}", colour & 0xffffff);
}

std::string Utils::AddLeadingZeroes(int n, int) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string Utils::RemoveWhiteSpace(std::string_view text) {
    return ReplaceFirst(text, " ", "");
}

// DP2 rounds up and leaves at most two decimals, so only the missing zeros need adding: 3 gives
// "3.00" and 2.5 gives "2.50".
std::string Utils::NumberToString2DP(double value) {
    const std::string text = NumberToText(DP2(value));
    const size_t point = text.find('.');
    if (point == text.npos) return text + ".00";
    return point + 2 == text.size() ? text + "0" : text;
}

// Places count from 0, so 0 gives "1st". Adding 1.0 moves the sum to double, where the largest int
// cannot overflow.
std::string Utils::GetCardinalString(int place) {
    return NumberToText(place + 1.0) + GetPlacePostfixString(place);
}

std::string Utils::GetPlacePostfixString(int place) {
    constexpr const char* postfixes[] = {"st", "nd", "rd", "th"};
    return postfixes[std::clamp(place, 0, 3)];
}

// At 60 updates a second, 3930 is 65 seconds and 30 updates, which gives "1.05:50". The three
// parts are rewritten on each call, but without makeFullText the returned text is still the one
// built earlier. The reference leads to shared text that a later call may overwrite.
const std::string& Utils::CounterToMinutesSecondsMilisecondsString(int count, bool makeFullText) {
    // Written over the last texts, so that a clock that shows them on every update allocates nothing.
    WriteNumber(minutesString, Seconds(count) / 60, false);
    WriteNumber(secondsString, Seconds(count) % 60, true);
    WriteNumber(miliString, Hundredths(count), true);
    if (makeFullText) fullTimeString = minutesString + "." + secondsString + ":" + miliString;
    return fullTimeString;
}

std::string Utils::CounterToSecondsString(int count) {
    return fmt::format("{}:{}", Seconds(count), AddLeadingZeroes(Hundredths(count)));
}

std::string Utils::CounterToMinutesSecondsString(int count) {
    return fmt::format("{}:{}", Seconds(count) / 60, Seconds(count) % 60);
}

}  // namespace quendral
