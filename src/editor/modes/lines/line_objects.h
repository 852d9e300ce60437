// Placed objects that take their position from a line.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "editor/level/editor_level.h"

namespace quendral {

inline constexpr int maxObjectsAlongLine = 10'000;

// New objects, evenly spaced from the first point of a line of two or more, and turned to follow it. A spacing that is
// 0 or no number gives one object. Nothing when there would be too many.
std::optional<EdObjList> ObjectsAlongLine(EdLine& line, std::string_view typeName, double spacing,
                                          double offsetDegrees);

// Carries along the objects that ride on the two segments at a ground line's point. Call it before the point moves.
void FollowSurfacePoint(const EdObjList& objects, std::span<const Point> points, int index, Point destination);

}  // namespace quendral
