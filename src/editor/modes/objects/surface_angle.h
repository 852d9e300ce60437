#pragma once

#include "editor/level/editor_level.h"

namespace quendral {

// The direction, in radians, of the first segment of a snapping material that passes beside the point, or 0. It need
// not be the nearest one, and every line counts as closed.
double GetNearestLineRotation(const EdLineList& lines, Point at);

}  // namespace quendral
