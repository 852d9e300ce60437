// Input handed straight to the stage, for tests of the display tree and of what is built on it.
#pragma once

#include "platform/display/stage.h"

namespace quendral {

inline void SendPointer(InputEvent::Type type, Point position) {
    Stage::Get().HandleInput({.type = type, .x = position.x, .y = position.y});
}

inline void ClickAt(Point position) {
    using enum InputEvent::Type;
    for (const auto type : {MouseMove, MouseDown, MouseUp}) SendPointer(type, position);
}

inline Point CentreOf(const DisplayObject& object) {
    return object.LocalToGlobal(object.Bounds().Centre());
}

inline void ClickOn(const std::shared_ptr<DisplayObject>& object) {
    ClickAt(CentreOf(*object));
}

}  // namespace quendral
