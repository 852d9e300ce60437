#pragma once

#include <optional>

#include "platform/core/geometry.h"
#include "platform/input/input_event.h"

union SDL_Event;

namespace quendral {

// Nothing for an event that is no input. Positions are fractions of the window, from 0 to 1.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Point windowSize);

}  // namespace quendral
