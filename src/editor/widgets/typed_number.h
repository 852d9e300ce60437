#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quendral {

// A number typed into a dialog or the parameter panel. Beside what TextToNumber reads, a designer may type the
// hexadecimal form "0x1F" (or "0X1F"), with a sign if need be. The game's data files keep TextToNumber's rules, so the
// panel writes such a number in decimal. Empty text is no number.
double TypedNumber(std::string_view text);

// Whether the text reads as a number only in the typed form, not by the rules of the data files.
bool IsHexadecimalOnly(std::string_view text);

// What a field's own range rules out, worded for the console, or "" for a number that it can hold. A scale or a
// spacing is above 0, and a run of layers from `first` to `last` stays within the editor's layers. `text` is what was
// typed.
std::string NotAboveZero(std::string_view what, std::string_view text);
std::string NotAllLayers(std::string_view text, std::int64_t first, std::int64_t last);

}  // namespace quendral
