#pragma once

#include <cstdint>
#include <functional>
#include <glm/mat4x4.hpp>
#include <memory>
#include <span>

#include "platform/core/geometry.h"

namespace quendral {

class GpuMesh;
class GpuProgram;
class GpuTexture;

enum class GpuProfile { baseline, baselineExtended };  // OpenGL ES 2 and 3
enum class GpuBlend { replace, alpha };

// Programs read it as the attributes `position`, `uv` and `colour`.
struct GpuVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    uint32_t colour = 0;  // 0xAABBGGRR
};

// Programs read these as uniforms of the same names.
struct GpuConstants {
    glm::mat4 projection{1};
    glm::mat4 rotScale{1};
    glm::vec4 offset{0};
    glm::vec4 subRectangle{0};
    glm::vec4 effect{0};
};

// What a draw is made with.
struct GpuState {
    std::shared_ptr<GpuProgram> program;
    std::shared_ptr<GpuTexture> sampler0;
    std::shared_ptr<GpuTexture> sampler1;
    std::shared_ptr<GpuTexture> target;  // null for the layer itself
    GpuBlend blend = GpuBlend::replace;
    GpuConstants constants;
};

// The GPU layer. Draws are recorded, and the Compositor plays the last finished frame straight into the window: that
// spares a copy of the whole screen, and lets it show the frame again at any size.
class Gpu {
public:
    // False where no Compositor has been started, as in the baker.
    static bool HasScreen();
    static bool Supports(GpuProfile profile);

    // On success calls `onCreated`, now and again whenever a lost context has been replaced.
    [[nodiscard]] static bool RequestContext(GpuProfile profile, std::function<void()> onCreated);
    static bool HasContext();

    // To be called with the new GL context current. Every resource made before is lost.
    static void ContextReplaced();

    // The area is in pixels of the device screen.
    static void ConfigureLayer(const Rect& area, bool errorChecking);
    static void SetVisible(bool visible);
    static bool IsVisible();

    // Starts a frame, black, and forgets any unfinished one.
    static void BeginFrame();
    // A joinable draw's program places each vertex at projection * rotScale * (position + offset). When the frame ends,
    // such a draw joins an earlier one with the same state if nothing drawn in between reaches into its area, which
    // leaves the picture as it was.
    static void Draw(std::span<const GpuVertex> vertices, std::span<const uint16_t> indices, bool joinable = false);
    static void Draw(const std::shared_ptr<GpuMesh>& mesh, int firstIndex, int indexCount);
    static void EndFrame();
    // Makes room for frames up to this size, so that they allocate nothing.
    static void ReserveFrames(size_t draws, size_t vertices, size_t indices);

    static inline GpuState state;
};

}  // namespace quendral
