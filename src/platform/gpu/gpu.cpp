/*
 * Records draws for a later playback and draws nothing itself. BeginFrame empties the recording,
 * each Draw appends a copy of the shared `state` with its ranges, and EndFrame joins the recording
 * into the finished frame. All of this lives in the one GpuDevice, whose change flag goes up when
 * a visible layer gets a new frame or the visibility changes.
 */
#include "platform/gpu/gpu.h"

#include <GLES2/gl2.h>

#include <string_view>

#include "platform/core/numbers.h"
#include "platform/gpu/gpu_device.h"

namespace quendral {

bool Gpu::HasScreen() {
    return GpuDevice::Get().hasScreen;
}

bool Gpu::Supports(GpuProfile profile) {
    // Without drawing no GL call may be made, so a screen alone is enough for either profile.
    if (!GpuDevice::Get().drawing) return HasScreen();
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr) return false;
    return profile == GpuProfile::baseline || !std::string_view(version).starts_with("OpenGL ES 2");
}

bool Gpu::RequestContext(GpuProfile profile, std::function<void()> onCreated) {
    if (!Supports(profile)) return false;
    GpuDevice& device = GpuDevice::Get();
    device.hasContext = true;
    device.onCreated = onCreated;
    onCreated();
    return true;
}

bool Gpu::HasContext() {
    return GpuDevice::Get().hasContext;
}

void Gpu::ContextReplaced() {
    GpuDevice& device = GpuDevice::Get();
    device.DropContext();
    // A copy is called, because the callback may itself request a context and so replace the
    // stored function while it runs.
    if (const auto onCreated = device.onCreated) onCreated();
}

void Gpu::ConfigureLayer(const Rect& area, bool errorChecking) {
    GpuDevice& device = GpuDevice::Get();
    device.layerArea = area;
    device.errorChecking = errorChecking;
}

void Gpu::SetVisible(bool visible) {
    GpuDevice& device = GpuDevice::Get();
    device.layerChanged |= visible != device.layerVisible;
    device.layerVisible = visible;
}

bool Gpu::IsVisible() {
    return GpuDevice::Get().layerVisible;
}

void Gpu::BeginFrame() {
    GpuDevice::Get().recording.Clear();
}

void Gpu::Draw(std::span<const GpuVertex> vertices, std::span<const uint16_t> indices, bool joinable) {
    if (!state.program) return;
    GpuFrame& frame = GpuDevice::Get().recording;
    // The counts are taken before the append: after a first quad of 4 vertices and 6 indices, the
    // next draw starts at 4 and 6, while its own indices still count from 0.
    frame.draws.push_back(
        {state, nullptr, Count(frame.vertices), Count(vertices), Count(frame.indices), Count(indices), joinable});
    frame.vertices.insert(frame.vertices.end(), vertices.begin(), vertices.end());
    frame.indices.insert(frame.indices.end(), indices.begin(), indices.end());
}

void Gpu::Draw(const std::shared_ptr<GpuMesh>& mesh, int firstIndex, int indexCount) {
    if (!state.program) return;
    GpuDevice::Get().recording.draws.push_back({state, mesh, 0, 0, firstIndex, indexCount});
}

void Gpu::EndFrame() {
    GpuDevice& device = GpuDevice::Get();
    device.recording.JoinInto(device.finished);
    device.recording.Clear();
    device.layerChanged |= device.layerVisible;
}

void Gpu::ReserveFrames(size_t draws, size_t vertices, size_t indices) {
    GpuDevice& device = GpuDevice::Get();
    for (GpuFrame* frame : {&device.recording, &device.finished}) {
        frame->draws.reserve(draws);
        frame->vertices.reserve(vertices);
        frame->indices.reserve(indices);
    }
    ReserveJoining(draws);
}

}  // namespace quendral
