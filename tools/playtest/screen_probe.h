// What the runner needs to know about the screen that is shown. Positions are design units.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/geometry.h"

namespace quendral {

class UIX_Instance;

// Whether start-up has opened its first menu.
bool IsPastStartUp();

// The middle of the loading screen's continue button, while one is offered.
std::optional<Point> FindContinueButton();

bool IsEditorShown();

// A node of the page on top: the pause page, the screen's own page or the HUD. Throws ScriptError without one.
const UIX_Instance& FindNode(std::string_view name);
Point NodePosition(std::string_view name);

// Whether the node shows, and a click on that place would hit it.
bool IsNodeReady(std::string_view name, Point place);

// Whether the page on top is fading, or one of its buttons is being pressed.
bool IsPageBusy();

}  // namespace quendral
