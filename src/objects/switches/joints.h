// Joint objects: they drive or draw the constraints of one joint of the level.
#pragma once

#include "objects/core/game_obj_base.h"

namespace quendral {

struct JointFields {
    ConstraintList jointController_joints;
    double jointMinDist = 0;
    double jointMaxDist = 0;
    Body jointObjBody;
    Point jointObjBodyOffset;  // from the pivot to that body
};

}  // namespace quendral
