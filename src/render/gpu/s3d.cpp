// The renderer's context, its frame and its state.
#include "render/gpu/s3d.h"

#include <bit>
#include <utility>

#include "frame/defs.h"
#include "frame/start/screen_size.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/gpu/gpu_resources.h"
#include "render/gpu/s3d_post_process.h"
#include "render/pages/texture_pages.h"

namespace quendral {
namespace {

constexpr double probeRestMilliseconds = 200;
constexpr int sceneWidth = 512;
constexpr int sceneHeight = 256;
constexpr size_t shaderNameCapacity = 64;

// Waits here from InitOnce until the context arrives.
std::function<void()> startUpCallback;

// Also runs for a context that replaces a lost one. Textures and lists notice the loss themselves when next drawn.
void OnContextCreated() {
    Gpu::ConfigureLayer({ScreenSize::fullScreenScaleXOffset, ScreenSize::fullScreenScaleYOffset, ScreenSize::visibleW,
                         ScreenSize::visibleH},
                        s3d::enableErrorChecking);
    s3d::InitPrograms();
    s3dPostProcess::InitOnce();
    s3d::sceneTexture = s3d::usePostProcess ? std::make_shared<GpuTexture>(sceneWidth, sceneHeight) : nullptr;
    s3d::currentState.Reset();
    s3d::currentState.shaderFullName.reserve(shaderNameCapacity);
    s3d::DiscardCurrentList();
    s3d::isInitialised = true;
    // The exchange empties the holder before the call, so a replacement context does not run the
    // callback again.
    if (const auto callback = std::exchange(startUpCallback, nullptr)) callback();
}

void RequestContext(GpuProfile profile) {
    s3d::selectedProfile = profile;
    if (!Gpu::RequestContext(profile, OnContextCreated)) {
        throw FatalError("No GPU context: this machine offers no OpenGL ES 2", FatalError::failure);
    }
}

}  // namespace

void s3d::InitOnce(std::function<void()> callback) {
    // A flag left over from a lost context is cleared here, so initialisation starts over.
    isInitialised = isInitialised && Gpu::HasContext();
    if (isInitialised) return callback();

    triangleLists.clear();
    // Centres the display area, then scales it to the -1 to 1 range of clip space. With a width of
    // 640 and a `displayarea_w2` of 320, x = 0 becomes -1 and x = 640 becomes 1. The negative y
    // scale makes y grow downwards.
    orthoCameraMatrix.Identity()
        .AppendTranslation(-Defs::displayarea_w2, -Defs::displayarea_h2)
        .AppendScale(2.0 / Defs::displayarea_w, -2.0 / Defs::displayarea_h);
    RotScaleMatrix.Identity();
    // With no screen the callback still runs, but `isInitialised` stays false.
    if (!Gpu::HasScreen()) return callback();

    startUpCallback = std::move(callback);
    const GpuProfile profile =
        Gpu::Supports(GpuProfile::baselineExtended) ? GpuProfile::baselineExtended : GpuProfile::baseline;
    // The profile is captured by value because the lambda runs after this function has returned.
    App::SetTimeout(probeRestMilliseconds, [profile] { RequestContext(profile); });
}

void s3d::SetVisible(bool visible) {
    Gpu::SetVisible(visible);
}

void s3d::StartRender() {
    if (!CanDraw()) return;
    Gpu::BeginFrame();
    Gpu::state.target = usePostProcess ? sceneTexture : nullptr;
    Gpu::state.program = shaders.front()->program;
    // Opens this frame's entry, to which SetCurrentTexture adds ids.
    if (recordTextureUsage) perFrameTextureUsage.emplace_back();
    currentState.Reset();
    SetCurrentShader("null");
    SetCurrentBlendMode(BLENDMODE_NONE);
    UploadFrameConstants();
    DiscardCurrentList();
}

void s3d::EndRender() {
    if (!CanDraw()) return;
    // Quads still waiting in the list must be drawn before the scene texture is post-processed and
    // the frame ends, or they would be missing from the picture.
    DumpCurrentList();
    if (Gpu::state.target) s3dPostProcess::Render(sceneTexture);
    Gpu::EndFrame();
}

void s3d::SetCurrentShader(std::string_view name) {
    currentState.shaderName = name;
}

void s3d::SetCurrentBlendMode(int mode) {
    currentState.SetBlendMode(mode);
}

void s3d::UploadIdentityRotScaleMatrix() {
    RotScaleMatrix.Identity();
    UploadRotScaleMatrix();
}

void s3d::UploadRotScaleMatrix() {
    // Changing `RotScaleMatrix` has no effect on the shader constants until it is copied here.
    Gpu::state.constants.rotScale = RotScaleMatrix.m;
}

void s3d::UploadFrameConstants() {
    Gpu::state.constants.projection = orthoCameraMatrix.m;
    Gpu::state.constants.offset = {0, 0, 1, 1};
    UploadIdentityRotScaleMatrix();
}

void s3d::StartAsyncTextureUpload(s3dTex* tx) {
    if (tx != nullptr && isInitialised) tx->Upload();
}

void s3d::StartAsyncTextureUploadByPageIndex(int id) {
    StartAsyncTextureUpload(TexturePages::GetTexture(id));
}

void s3d::FinishTextureUploads() {
    if (isInitialised) GpuTexture::FinishAllUploads();
}

void s3d::SetCurrentTexture() {
    s3dTex* tx = currentState.tx;
    // With no texture chosen, the sampler keeps its previous one.
    if (tx == nullptr) return;
    // Notes an id at each call, so one texture can appear several times in a frame.
    if (recordTextureUsage && !perFrameTextureUsage.empty()) perFrameTextureUsage.back().push_back(tx->id);
    tx->Upload();
    Gpu::state.sampler0 = tx->texture;
}

unsigned s3d::nextPowerOfTwo(unsigned v) {
    constexpr unsigned highest = 1u << 31;
    // Gives 512 for both 300 and 512. Zero yields 0, and so does anything above the highest power,
    // where the result of std::bit_ceil would not fit and its behaviour is undefined.
    return v == 0 || v > highest ? 0 : std::bit_ceil(v);
}

}  // namespace quendral
