#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quendral {

class GpuProgram;
class s3dTex;
enum class TextureFormat;

// A named GPU program. It belongs to the context that was current when it was made.
struct s3dShader {
    // What is added to the name of a program for a texture of this format.
    static std::string_view Suffix(TextureFormat format);

    std::string name;
    std::shared_ptr<GpuProgram> program;
};

// What the next draw is to be made with.
struct s3dState {
    // Keeps the names' storage, so that a frame allocates nothing.
    void Reset();

    // The flag stays raised even if a later call brings the old mode back.
    void SetBlendMode(int mode);

    s3dShader* shader = nullptr;
    int blendMode = 0;
    std::string shaderName;
    std::string shaderFullName;  // with the suffix for the texture's format, as last applied
    bool shader_updated = false;
    bool blendMode_updated = false;
    s3dTex* tx = nullptr;
};

}  // namespace quendral
