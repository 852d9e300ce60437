#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/core/geometry.h"

namespace quendral {

// A goalkeeper's routine: offsets from his standing place, taken in turn for ever. No level has a keeper.
class KeeperAction {
public:
    // "stationary", "jump1", "crouch1" or "jumpcrouch1"; nothing for another name.
    static std::optional<KeeperAction> GetByName(std::string_view name);

    Point Next();

private:
    explicit KeeperAction(std::span<const Point> points) : points(points) {}

    std::span<const Point> points;
    size_t index = 0;
};

}  // namespace quendral
