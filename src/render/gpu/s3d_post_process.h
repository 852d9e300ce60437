#pragma once

#include <glm/vec4.hpp>
#include <memory>

namespace quendral {

class GpuTexture;
class s3dTex;

// Effects that cover the whole picture, under the blend mode in force. Colours are (r, g, b, a), each from 0 to 1.
class s3dPostProcess {
public:
    static constexpr int EFFECT_COLORMULT = 0;

    static void InitOnce();

    static void ApplyEffect_ColorMult(const glm::dvec4& colour);
    static void ApplyEffect_Texture_ColorMult(s3dTex* tx, const glm::dvec4& colour);

    // Draws the scene to the screen, rippled by the graphic "DisplacementMap" if there is one.
    static void Render(const std::shared_ptr<GpuTexture>& sceneTexture);
};

}  // namespace quendral
