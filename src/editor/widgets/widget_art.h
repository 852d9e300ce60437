// What the editor's widgets share in putting their clips together.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/display/clip.h"

namespace quendral {

// Throws FatalError when the art is missing. The clip's `displayText`, if it has one, shows the label.
std::shared_ptr<Clip> MakeWidget(std::string_view artName, std::string_view label = "");

// A half-transparent sheet that keeps presses and clicks from its parents.
std::shared_ptr<Clip> MakeVeil(const Rect& area, std::uint32_t colour);
void StopPresses(DisplayObject& object);

}  // namespace quendral
