// The number rules of the whole program. A plain cast of a double to an int is a bug: use ToInt.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

namespace quendral {

// Also stands for "not set".
inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();
inline constexpr double pi = std::numbers::pi;
inline constexpr double twoPi = 2 * pi;
inline constexpr double halfPi = pi / 2;

// Cuts toward zero and wraps at 32 bits; NaN and the infinities give 0.
inline int ToInt(double value) {
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

// Halves go up, also below zero.
inline double Round(double value) {
    return std::floor(value + 0.5);
}

// White space at the ends is ignored and the empty text is 0. Anything but a decimal number or "Infinity" is NaN.
double TextToNumber(std::string_view text);

inline int TextToInt(std::string_view text) {
    return ToInt(TextToNumber(text));
}

// The shortest text that reads back to the same value: "12", "0.5", "1e-7", "NaN", "-Infinity".
std::string NumberToText(double value);

// The size of a container, for the game's signed indices.
template <typename Container>
int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

template <typename Container>
bool HasIndex(const Container& container, int index) {
    return index >= 0 && index < Count(container);
}

}  // namespace quendral
