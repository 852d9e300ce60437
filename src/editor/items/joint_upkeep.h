#pragma once

#include <string_view>

#include "editor/level/editor_level.h"

namespace quendral {

// Keeps the current level's joints in step with the items that they name. It is a base of EditMode_Joints.
class JointUpkeep {
public:
    // Only distance anchors follow. Neither of these does anything for an empty id.
    static void UpdateJoints_ObjectMoved(std::string_view id, double dx, double dy);
    static void UpdateJoints_ObjectDeleted(std::string_view id);

    static std::shared_ptr<EdJoint> GetJointAtPosition(int x, int y);
    static EdJointList HitTestRectangle(const Rect& area);
    static void RemoveAllJoints();
};

}  // namespace quendral
