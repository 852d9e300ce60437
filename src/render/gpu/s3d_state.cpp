/*
 * Resets the choices for the next draw and notes changes of blend mode, which
 * s3d::TestDumpCurrentList later applies and marks as done.
 */
#include "render/gpu/s3d_state.h"

#include "render/gpu/s3d.h"

namespace quendral {

void s3dState::Reset() {
    shader = nullptr;
    blendMode = s3d::BLENDMODE_ALPHA;
    shaderName.clear();
    shaderFullName.clear();
    shader_updated = false;
    blendMode_updated = false;
    tx = nullptr;
}

void s3dState::SetBlendMode(int mode) {
    blendMode_updated |= mode != blendMode;
    blendMode = mode;
}

}  // namespace quendral
