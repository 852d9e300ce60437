/*
 * Turns typed text into a double, with notANumber for text that can't be read, and checks such
 * numbers against the range of a field. The checks return an empty string for a pass and otherwise
 * a message that quotes the text. Several lean on NaN failing every ordered comparison: they test
 * for what is allowed, and unreadable text falls through to the message.
 */
#include "editor/widgets/typed_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "objects/common/level_times.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "world/level/ed_obj.h"

namespace quendral {
namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes an optional sign, then 0x and at least one digit: "-0x1F" gives 1, then 1 * 16 + 15 = 31,
// and so -31. A lone "0x" or a stray character gives nothing. The sum is a double, so a long run
// of digits loses precision rather than overflowing an int.
std::optional<double> Hexadecimal(std::string_view text) {
    text = Trim(text);
    double sign = 1;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    if (!text.starts_with("0x") && !text.starts_with("0X")) return std::nullopt;
    text.remove_prefix(2);
    if (text.empty()) return std::nullopt;
    double value = 0;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
    }
    return sign * value;
}

constexpr int wholeTurn = 360;

}  // namespace

double TypedNumber(std::string_view text) {
    // The data files read a missing value as 0, but a field left empty holds no number.
    if (Trim(text).empty()) return notANumber;
    // The data files' rules come first, so the hexadecimal form is tried only for what they can't
    // read.
    const double number = TextToNumber(text);
    if (!std::isnan(number)) return number;
    return Hexadecimal(text).value_or(notANumber);
}

bool IsHexadecimalOnly(std::string_view text) {
    return std::isnan(TextToNumber(text)) && Hexadecimal(text).has_value();
}

std::string NotANumber(std::string_view text) {
    return std::isfinite(TypedNumber(text)) ? "" : fmt::format("\"{}\" is no number", text);
}

double WithinAWholeTurn(double degrees) {
    // fmod keeps the sign of its first argument, and so the direction of the turn. Exactly 360
    // stays as it is, while 720 becomes 0.
    return std::abs(degrees) <= wholeTurn ? degrees : std::fmod(degrees, wholeTurn);
}

std::string NotAnAngle(std::string_view text) {
    const double degrees = TypedNumber(text);
    if (std::abs(degrees) <= wholeTurn) return "";
    return fmt::format("\"{}\" is no angle from -{} to {} degrees", text, wholeTurn, wholeTurn);
}

std::string NotInOrder(std::string_view minimum, std::string_view maximum) {
    // Equal ends pass. An unreadable end fails the comparison, so it gives the message too.
    if (TypedNumber(minimum) <= TypedNumber(maximum)) return "";
    return fmt::format("the minimum \"{}\" is above the maximum \"{}\"", minimum, maximum);
}

std::string NotAboveZero(std::string_view what, std::string_view text) {
    return TypedNumber(text) > 0 ? "" : fmt::format("\"{}\" is no {} above 0", text, what);
}

std::string NotAScale(std::string_view text) {
    const double scale = TypedNumber(text);
    if (scale > 0 && scale <= EdObj::largestScale) return "";
    return fmt::format("\"{}\" is no scale above 0 and up to {}", text, NumberToText(EdObj::largestScale));
}

std::string NotAllLayers(std::string_view text, std::int64_t first, std::int64_t last) {
    constexpr int layers = EditableObjectBase::editorLayerCount;
    // The run may be given from either end, so the smaller and the larger are checked, whichever
    // comes first.
    if (std::min(first, last) >= 1 && std::max(first, last) <= layers) return "";
    return fmt::format("\"{}\" gives layers {} to {}, and there are only layers 1 to {}", text, first, last, layers);
}

std::string NotALevelTime(const LevelTimeRule& rule, std::string_view text) {
    if (rule.Holds(TypedNumber(text))) return "";
    return fmt::format("\"{}\" is no number of seconds {}", text, rule.Range());
}

std::string NotAnInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    // What ToInt cuts toward zero to an int, rather than wrapping it round.
    const double number = TypedNumber(text);
    // The bounds lie one beyond those of an int and are excluded, since the fraction is cut:
    // 2147483647.9 passes, and 2147483648 doesn't. The 1.0 makes the sums doubles, which don't
    // overflow here.
    if (number > Limits::min() - 1.0 && number < Limits::max() + 1.0) return "";
    return fmt::format("\"{}\" is no number from {} to {}", text, Limits::min(), Limits::max());
}

}  // namespace quendral
