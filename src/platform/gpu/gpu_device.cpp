/*
 * Plays a recorded frame through GL and holds the state that goes with the context. For each draw,
 * Play switches the target if it differs from the last one, applies program, textures and
 * blending, binds the mesh or streams the frame's own ranges into the next ring buffer, and draws.
 * DropContext resets what must not outlive a context.
 */
#include "platform/gpu/gpu_device.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/gpu/gpu_resources.h"

namespace quendral {
namespace {

constexpr size_t ringNumBuffers = 16;

// The ring is filled at first use, and again after DropContext has emptied it. The 17th streamed
// draw takes the first pair again.
GpuMesh& NextRingBuffer(GpuDevice& device) {
    while (device.ring.size() < ringNumBuffers) device.ring.push_back(std::make_shared<GpuMesh>());
    GpuMesh& buffer = *device.ring[device.ringCurrentBuffer];
    device.ringCurrentBuffer = (device.ringCurrentBuffer + 1) % ringNumBuffers;
    return buffer;
}

void ApplyState(const GpuState& state) {
    state.program->Use(state.constants);
    if (state.sampler1) {
        glActiveTexture(GL_TEXTURE1);
        state.sampler1->Bind(state.program->filter);
        // Unit 0 must be active again, since the binds below and those of later uploads go to the
        // active unit.
        glActiveTexture(GL_TEXTURE0);
    }
    if (state.sampler0) {
        state.sampler0->Bind(state.program->filter);
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    (state.blend == GpuBlend::alpha ? glEnable : glDisable)(GL_BLEND);
}

void StartOffScreenTarget(GpuTexture& target) {
    target.BindAsTarget();
    glViewport(0, 0, target.width, target.height);
    // Each switch to a target clears it, so a target that is left and taken up again within a
    // frame loses what was drawn before.
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void SetViewport(const Rect& viewport) {
    glViewport(ToInt(viewport.x), ToInt(viewport.y), ToInt(viewport.width), ToInt(viewport.height));
}

void GpuFrame::Clear() {
    draws.clear();
    vertices.clear();
    indices.clear();
}

void GpuFrame::Play(unsigned framebuffer, const Rect& viewport) const {
    GpuDevice& device = GpuDevice::Get();
    const auto returnToScreen = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        SetViewport(viewport);
    };
    SetViewport(viewport);
    // The picture stays opaque, or a desktop that composites would show through it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    GpuTexture* target = nullptr;
    for (const DrawCall& draw : draws) {
        if (draw.state.target.get() != target) {
            target = draw.state.target.get();
            target != nullptr ? StartOffScreenTarget(*target) : returnToScreen();
        }
        // This follows the switch of target, which may bind the target's texture to unit 0 when it
        // makes the framebuffer.
        ApplyState(draw.state);
        size_t indexOffset = 0;
        if (draw.mesh) {
            draw.mesh->Bind();
            indexOffset = draw.firstIndex * sizeof(uint16_t);
        } else {
            NextRingBuffer(device).Stream(std::span(vertices).subspan(draw.firstVertex, draw.vertexCount),
                                          std::span(indices).subspan(draw.firstIndex, draw.indexCount));
        }
        glDrawElements(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_SHORT, reinterpret_cast<void*>(indexOffset));
        if (const GLenum error = device.errorChecking ? glGetError() : GL_NO_ERROR; error != GL_NO_ERROR) {
            Log::ErrorOnce(fmt::format("OpenGL error {:#x}", error));
        }
    }
    if (target != nullptr) returnToScreen();
}

GpuDevice& GpuDevice::Get() {
    static GpuDevice device;
    return device;
}

void GpuDevice::DropContext() {
    // The generation rises first: resources released by the lines below then know that they are
    // lost, and do not delete names that may belong to the new context.
    ++generation;
    Gpu::state = {};
    recording.Clear();
    finished.Clear();
    ring.clear();
    ringCurrentBuffer = 0;
    uploading.clear();
    layerChanged = true;
}

}  // namespace quendral
