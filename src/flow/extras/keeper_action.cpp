/*
 * Looks up a keeper's routine by name and hands out its offsets one after another, starting over
 * at the end.
 */
#include "flow/extras/keeper_action.h"

namespace quendral {
namespace {

constexpr Point standing{0, 0};
constexpr Point jumping{0, -40};
constexpr Point crouching{0, 20};

constexpr Point stationary[] = {standing};
constexpr Point jump[] = {standing, jumping};
constexpr Point crouch[] = {standing, crouching};
constexpr Point jumpAndCrouch[] = {standing, jumping, standing, crouching};

// The spans refer to the constant arrays above, which last as long as the program, so a
// KeeperAction can keep one without owning it.
constexpr std::pair<std::string_view, std::span<const Point>> routines[] = {
    {"stationary", stationary}, {"jump1", jump}, {"crouch1", crouch}, {"jumpcrouch1", jumpAndCrouch}};

}  // namespace

std::optional<KeeperAction> KeeperAction::GetByName(std::string_view name) {
    for (const auto& [routineName, points] : routines) {
        if (routineName == name) return KeeperAction(points);
    }
    return std::nullopt;
}

Point KeeperAction::Next() {
    // With "jump1" the calls give 0, -40, 0, -40 for y.
    return points[index++ % points.size()];
}

}  // namespace quendral
