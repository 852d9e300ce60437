#pragma once

#include <optional>

namespace quendral {

class PhysObj;

// How far from an object's place the editor may draw the definition's pictures, however the object is turned, for an
// object of scale 1 at full size. Nothing for a definition that the editor draws in a way of its own, which may
// reach further, such as a ring of a distance that the object's parameters give.
std::optional<double> EditorReachOf(const PhysObj& definition);

}  // namespace quendral
