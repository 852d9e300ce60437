/*
 * Draws effects as one quad in clip coordinates, so neither the camera nor the batch's matrix
 * moves them. The colour effects use named programs: Cover borrows the renderer's current state,
 * ends the pending batch, draws, and gives the chosen program name back. The displacement pass
 * bypasses that state and swaps in a GpuState of its own for a single draw. InitOnce has to follow
 * s3d::InitPrograms, which empties the table that the named effects are added to.
 */
#include "render/gpu/s3d_post_process.h"

#include <cmath>

#include "flow/game.h"
#include "platform/gpu/gpu_resources.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

// In clip coordinates, with v running down the screen.
constexpr GpuVertex quadVertices[] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {-1, 1, 0, 0}, {1, 1, 1, 0}};
constexpr uint16_t quadIndices[] = {0, 1, 2, 1, 3, 2};

constexpr const char* quadVertexStage = "void main() { gl_Position = vec4(position, 0.0, 1.0); vUv = uv; }";
constexpr const char* colourFragmentStage = "void main() { gl_FragColor = effect; }";
constexpr const char* textureFragmentStage = "void main() { gl_FragColor = texture2D(sampler0, vUv).bgra * effect; }";

// The map's red and green push the picture sideways and down. A render target has its rows from the bottom up.
constexpr const char* displacementFragmentStage = R"(
void main() {
    vec2 push = (texture2D(sampler1, vUv).bg - 0.5) * effect.z;
    vec2 place = clamp(vUv - push, vec2(0.5 / 512.0, 0.5 / 256.0), vec2(511.5 / 512.0, 255.5 / 256.0));
    gl_FragColor = vec4(texture2D(sampler0, vec2(place.x, 1.0 - place.y)).rgb, 1.0);
})";

std::shared_ptr<GpuProgram> displacementProgram;

void Cover(std::string_view shaderName, s3dTex* tx, const glm::dvec4& colour) {
    if (!s3d::CanDraw()) return;
    // Swapped, not copied, so that a long name allocates only once.
    static std::string chosenName;
    chosenName.swap(s3d::currentState.shaderName);
    s3d::SetCurrentShader(shaderName);
    s3d::TestDumpCurrentList(tx);
    // The quad does not pass through DumpCurrentList, which binds the texture for batched draws,
    // so it is bound here.
    s3d::SetCurrentTexture();
    Gpu::state.constants.effect = colour;
    Gpu::Draw(quadVertices, quadIndices);
    // No further call is needed: the next draw finds that this name differs from the one last
    // applied and switches the program back.
    chosenName.swap(s3d::currentState.shaderName);
}

}  // namespace

void s3dPostProcess::InitOnce() {
    s3d::AddShader({"pp_color_texture", std::make_shared<GpuProgram>(quadVertexStage, textureFragmentStage)});
    s3d::AddShader({"pp_color", std::make_shared<GpuProgram>(quadVertexStage, colourFragmentStage)});
    displacementProgram = std::make_shared<GpuProgram>(quadVertexStage, displacementFragmentStage);
}

void s3dPostProcess::ApplyEffect_ColorMult(const glm::dvec4& colour) {
    Cover("pp_color", nullptr, colour);
}

void s3dPostProcess::ApplyEffect_Texture_ColorMult(s3dTex* tx, const glm::dvec4& colour) {
    if (tx != nullptr) Cover("pp_color_texture", tx, colour);
}

void s3dPostProcess::Render(const std::shared_ptr<GpuTexture>& sceneTexture) {
    if (!s3d::CanDraw() || !sceneTexture) return;
    const DisplayObj* graphic = GraphicObjects::GetDisplayObjByName("DisplacementMap");
    s3dTex* map = graphic != nullptr ? graphic->GetTexture(0) : nullptr;
    // Comes before `map->texture` is read, since the texture may not exist until its upload has
    // started.
    s3d::StartAsyncTextureUpload(map);

    GpuState pass{displacementProgram, sceneTexture, map != nullptr ? map->texture : nullptr};
    // The strength swings between 0.1 and 0.3, once in about 314 units of the timer. At 0.3 a full
    // channel pushes by (1 - 0.5) * 0.3 = 0.15 of the picture.
    if (map != nullptr) pass.constants.effect.z = static_cast<float>(0.2 + 0.1 * std::sin(0.02 * Game::levelTimer));
    std::swap(Gpu::state, pass);
    Gpu::Draw(quadVertices, quadIndices);
    // Puts back the program, textures and constants that the renderer believes are in force.
    std::swap(Gpu::state, pass);
    Gpu::state.target = nullptr;
}

}  // namespace quendral
