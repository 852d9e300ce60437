// Readers of the attribute values that art files hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/detail/timeline.h"

namespace quendral {

// Nothing unless the text holds four numbers.
std::optional<Rect> ReadSvgRect(std::string_view text);
Matrix ReadSvgTransform(std::string_view text);
// Black for what is not a colour.
uint32_t ReadSvgColor(std::string_view text);
// Ignores a unit.
double ReadSvgNumber(std::string_view text, double fallback);

// "1: alpha=0 scale=2; 20: alpha=1 scale=1". A pose keeps what it does not mention from the one before.
std::vector<Pose> ReadTween(std::string_view text);

}  // namespace quendral
