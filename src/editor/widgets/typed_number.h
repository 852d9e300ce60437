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

// The same turn, the same way round, within a whole turn either way: 370 degrees is 10, and -370 is -10.
double WithinAWholeTurn(double degrees);

struct LevelTimeRule;

// What a field's own range rules out, worded for the console, or "" for a number that it can hold. `text` is what was
// typed. A spacing is above 0, and so is an object's scale, which is also at most EdObj::largestScale. A run of layers
// from `first` to `last` stays within the editor's layers, a level's time within what play takes, and a number that
// is read as an integer within what an int holds. An angle is at most a whole turn either way, beyond which a turn
// shows nothing new, and a range's minimum is not above its maximum. A field that holds no finite number says so too.
std::string NotANumber(std::string_view text);
std::string NotAnAngle(std::string_view text);
std::string NotInOrder(std::string_view minimum, std::string_view maximum);
std::string NotAboveZero(std::string_view what, std::string_view text);
std::string NotAScale(std::string_view text);
std::string NotAllLayers(std::string_view text, std::int64_t first, std::int64_t last);
std::string NotALevelTime(const LevelTimeRule& rule, std::string_view text);
std::string NotAnInt(std::string_view text);

}  // namespace quendral
