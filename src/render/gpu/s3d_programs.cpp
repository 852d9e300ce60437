// The renderer's named programs.
#include <fmt/format.h>

#include "platform/gpu/gpu_resources.h"
#include "render/gpu/s3d.h"

namespace quendral {
namespace {

// The colour is doubled so that a byte can hold multipliers up to 2.
constexpr const char* batchVertexStage = R"(
void main() {
    gl_Position = projection * (rotScale * vec4(position + offset.xy, 0.0, 1.0));
    vUv = uv;
    vValue = colour * 2.0;
})";

// Dividing by the frame's size turns `uv` into a count of repeats. `rotScale` is left out, so only
// the offset places the list.
constexpr const char* wrapVertexStage = R"(
void main() {
    gl_Position = projection * vec4(position + offset.xy, 0.0, 1.0);
    vUv = uv / subRectangle.zw;
    vValue = subRectangle;
})";

// The fraction is scaled back into the frame. For a frame at u 0.5 that is 0.25 wide, a list's u
// of 0.35 becomes 1.4 repeats, then 0.4, and samples at 0.4 * 0.25 + 0.5 = 0.6.
constexpr const char* wrapFragmentStage = R"(
void main() {
    gl_FragColor = texture2D(sampler0, fract(vUv) * vValue.zw + vValue.xy).bgra;
})";

// `result` is GLSL pasted into the fragment stage, where it may use `texel` and `vValue`.
constexpr struct {
    const char* name;
    const char* result;
    GpuFilter filter;
} batchPrograms[] = {
    {"colormul", "texel * vValue", GpuFilter::bilinear},
    {"alphamul", "vec4(texel.rgb, texel.a * vValue.a)", GpuFilter::bilinear},
    {"normal", "texel", GpuFilter::bilinear},
    {"normal_nearest", "texel", GpuFilter::nearest},
};

}  // namespace

void s3d::AddShader(s3dShader shader) {
    // The dictionary holds plain pointers, which stay valid as the vector grows because each
    // shader is allocated separately. Adding a name again redirects the lookup to the newer one.
    const auto& added = shaders.emplace_back(std::make_unique<s3dShader>(std::move(shader)));
    shaderDictionary[added->name] = added.get();
}

void s3d::InitPrograms() {
    // Every earlier s3dShader pointer ends here, and programs added from elsewhere must be added
    // again.
    shaders.clear();
    shaderDictionary.clear();
    for (const auto& [name, result, filter] : batchPrograms) {
        // GL samples every format alike, so the variants share one program.
        const auto program = std::make_shared<GpuProgram>(
            batchVertexStage,
            fmt::format("void main() {{ vec4 texel = texture2D(sampler0, vUv).bgra; gl_FragColor = {}; }}", result),
            filter);
        for (const auto format : {TextureFormat::bgra, TextureFormat::compressed, TextureFormat::compressedAlpha}) {
            AddShader({std::string(name).append(s3dShader::Suffix(format)), program});
        }
    }
    AddShader({"uvwrap", std::make_shared<GpuProgram>(wrapVertexStage, wrapFragmentStage, GpuFilter::nearest)});
}

std::string_view s3dShader::Suffix(TextureFormat format) {
    if (format == TextureFormat::bgra) return "";
    return format == TextureFormat::compressed ? "_compressed_opaque" : "_compressed_transparent";
}

}  // namespace quendral
