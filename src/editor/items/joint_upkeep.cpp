/*
 * Works on the current level's joint list, which EditorLevel holds. Moves and deletions of items
 * are matched to joints by the ids in their two ends, and picking leaves the geometry to each
 * EdJoint.
 */
#include "editor/items/joint_upkeep.h"

namespace quendral {

void JointUpkeep::UpdateJoints_ObjectMoved(std::string_view id, double dx, double dy) {
    if (id.empty() || EditorLevel::GetCurrentLevel() == nullptr) return;
    for (const auto& joint : EditorLevel::GetCurrentLevelJoints()) {
        if (joint->type != EdJoint::Type_Distance || (joint->obj0Name != id && joint->obj1Name != id)) continue;
        // Two separate tests, since a joint may name the same item at both ends; then both anchors
        // move.
        if (joint->obj0Name == id) joint->dist_pos0 += {dx, dy};
        if (joint->obj1Name == id) joint->dist_pos1 += {dx, dy};
        joint->ClearRestLength();
    }
}

void JointUpkeep::UpdateJoints_ObjectDeleted(std::string_view id) {
    if (id.empty()) return;
    // The predicate owns a copy of the id, because the view may point into a name held by a joint
    // that is being erased.
    std::erase_if(EditorLevel::GetCurrentLevelJoints(), [gone = std::string(id)](const auto& joint) {
        return joint->obj0Name == gone || joint->obj1Name == gone;
    });
}

std::shared_ptr<EdJoint> JointUpkeep::GetJointAtPosition(int x, int y) {
    // Where joints overlap, the first in list order wins.
    for (const auto& joint : EditorLevel::GetCurrentLevelJoints()) {
        if (joint->HitTest(x, y)) return joint;
    }
    return nullptr;
}

EdJointList JointUpkeep::HitTestRectangle(const Rect& area) {
    // This is a copy of the list, so the erasing below leaves the level's own list whole. The
    // joints themselves are shared.
    EdJointList caught = EditorLevel::GetCurrentLevelJoints();
    std::erase_if(caught, [&area](const auto& joint) { return !joint->HitTestRectangle(area); });
    return caught;
}

void JointUpkeep::RemoveAllJoints() {
    EditorLevel::GetCurrentLevelJoints().clear();
}

}  // namespace quendral
