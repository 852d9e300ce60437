/*
 * Converts between text and doubles. Reading strips the sign, leaves the digits to from_chars and
 * settles separately the numbers that no double can hold. Writing takes the shortest digits that
 * read back as the same value, then places the point among them or keeps an exponent.
 */
#include "platform/core/numbers.h"

#include <charconv>

#include "platform/core/text.h"

namespace quendral {
namespace {

// Beyond these powers of ten a number is written with an exponent.
constexpr int maxPlainExponent = 20;
constexpr int minPlainExponent = -6;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// For a number that no double can hold: whether it is too large or too small.
bool IsHuge(std::string_view number) {
    const size_t e = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, e);
    const double exponent = e < number.size() ? TextToNumber(number.substr(e + 1)) : 0;
    const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
    // 1e400 gives 1 - 0 + 400, which is huge; 0.001e-400 gives 1 - 4 - 400, which is not.
    return point - static_cast<double>(mantissa.find_first_not_of("0.")) + exponent > 0;
}

}  // namespace

double TextToNumber(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return 0;
    const double sign = text.front() == '-' ? -1 : 1;
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    if (text == "Infinity") return sign * infinity;
    // from_chars would also accept inf, nan or a second minus sign.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return notANumber;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return notANumber;
    // from_chars leaves value unchanged when out of range, so the limit is chosen here.
    if (error == std::errc::result_out_of_range) value = IsHuge(text) ? infinity : 0;
    return sign * value;
}

std::string NumberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (value == 0) return "0";
    if (value < 0) return "-" + NumberToText(-value);
    if (std::isinf(value)) return "Infinity";

    char buffer[32];
    const std::string_view scientific(
        buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
    const size_t e = scientific.find('e');
    const int exponent = TextToInt(scientific.substr(e + 1));
    std::string digits(scientific.substr(0, e));
    if (exponent > maxPlainExponent || exponent < minPlainExponent) {
        return digits + (exponent > 0 ? "e+" : "e") + std::to_string(exponent);
    }
    std::erase(digits, '.');
    // 0.05 is 5e-02, so one zero goes between the point and the 5.
    if (exponent < 0) return "0." + std::string(-exponent - 1, '0') + digits;
    const int wholeDigits = exponent + 1;
    // 1234.5 has exponent 3, so the point goes after four digits; 1200 has only the digits 12 and
    // gets two zeros below.
    if (Count(digits) > wholeDigits) return digits.insert(wholeDigits, ".");
    return digits.append(wholeDigits - digits.size(), '0');
}

}  // namespace quendral
