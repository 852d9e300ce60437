#pragma once

#include <string_view>

namespace quendral {

// A number typed into a dialog or the parameter panel. Beside what TextToNumber reads, a designer may type the
// hexadecimal form "0x1F" (or "0X1F"), with a sign if need be. The game's data files keep TextToNumber's rules, so the
// panel writes such a number in decimal.
double TypedNumber(std::string_view text);

// Whether the text reads as a number only in the typed form, not by the rules of the data files.
bool IsHexadecimalOnly(std::string_view text);

}  // namespace quendral
