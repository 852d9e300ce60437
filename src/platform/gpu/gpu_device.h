// What the files of this folder share.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/gpu/gpu.h"

namespace quendral {

// One recorded frame. Clearing keeps the storage, so a steady frame allocates nothing.
struct GpuFrame {
    struct DrawCall {
        GpuState state;
        std::shared_ptr<GpuMesh> mesh;  // null when the ranges are of the frame's own arrays
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        bool joinable = false;
    };

    void Clear();

    // Makes `joined` the same frame in as few draws as the joinable ones allow. Keeps the storage of both.
    void JoinInto(GpuFrame& joined) const;

    // Into a viewport of the framebuffer, which must be bound, and is again afterwards.
    void Play(unsigned framebuffer, const Rect& viewport) const;

    std::vector<DrawCall> draws;
    std::vector<GpuVertex> vertices;
    std::vector<uint16_t> indices;
};

struct GpuDevice {
    static GpuDevice& Get();

    // Rises whenever the GL context goes away. It is no member, because resources ask for it as the program exits.
    static inline int generation = 0;

    // Forgets all that belongs to the GL context.
    void DropContext();

    bool hasScreen = false;
    bool drawing = false;
    bool errorChecking = false;
    bool hasContext = false;
    std::function<void()> onCreated;

    Rect layerArea;
    bool layerVisible = true;
    bool layerChanged = false;
    GpuFrame recording;
    GpuFrame finished;

    // Streamed draws take these buffer pairs in turn, so that none is rewritten while the GPU may still be reading it.
    std::vector<std::shared_ptr<GpuMesh>> ring;
    size_t ringCurrentBuffer = 0;

    std::vector<std::weak_ptr<GpuTexture>> uploading;
};

void SetViewport(const Rect& viewport);

// Makes room to join frames of up to this many draws.
void ReserveJoining(size_t draws);

}  // namespace quendral
