// Textures, meshes and programs. Each belongs to the context that was current at its making and is lost with it. None
// makes a GL call before it is first drawn with, so they work alike when nothing is drawn.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gpu/gpu.h"
#include "platform/gpu/page_file.h"

namespace quendral {

enum class GpuFilter { bilinear, nearest };

class GpuResource {
public:
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    bool IsLost() const;

protected:
    GpuResource();
    ~GpuResource() = default;

private:
    int generation;
};

// Its texels arrive in the order blue, green, red, alpha, so a program reads them as `.bgra`.
class GpuTexture : public GpuResource, public std::enable_shared_from_this<GpuTexture> {
public:
    GpuTexture(int width, int height) : width(width), height(height) {}
    ~GpuTexture();

    // Unpacks on another thread. The first draw with the texture waits for that.
    void Upload(const PageFile& page);

    // Hands the GPU what has been unpacked meanwhile, which frees the unpacked copies.
    static void FinishReadyUploads();
    // The same, but waits for every unpacking that is under way.
    static void FinishAllUploads();

    // These bind to the active texture unit. A texture repeats if its sides are powers of two.
    void Bind(GpuFilter filter);
    void Fill(const uint32_t* words);
    void BindAsTarget();

    const int width;
    const int height;

private:
    static void FinishUploads(bool waitForAll);
    void FinishUpload();

    unsigned texture = 0;
    unsigned framebuffer = 0;
    std::optional<GpuFilter> appliedFilter;
    std::unique_ptr<uint32_t[]> unpacked;  // declared first, so that the unpacking has ended when it goes
    std::future<bool> unpacking;
};

class GpuMesh : public GpuResource {
public:
    GpuMesh() = default;
    GpuMesh(std::vector<GpuVertex> vertices, std::vector<uint16_t> indices)
        : vertices(std::move(vertices)), indices(std::move(indices)) {}
    ~GpuMesh();

    void Bind();
    // Binds, and replaces the contents.
    void Stream(std::span<const GpuVertex> newVertices, std::span<const uint16_t> newIndices);

private:
    void Fill(std::span<const GpuVertex> newVertices, std::span<const uint16_t> newIndices, unsigned usage);

    std::vector<GpuVertex> vertices;  // until the GPU has them
    std::vector<uint16_t> indices;
    unsigned buffers[2] = {};
};

// The sources are GLSL ES 1.00 without declarations: the attributes of GpuVertex, the uniforms of GpuConstants, the
// samplers `sampler0` and `sampler1` and the varyings `vUv` and `vValue` are there already, all at high precision.
class GpuProgram : public GpuResource {
public:
    GpuProgram(std::string vertexSource, std::string fragmentSource, GpuFilter filter = GpuFilter::bilinear)
        : filter(filter), vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}
    ~GpuProgram();

    // Throws FatalError when the driver refuses the program.
    void Use(const GpuConstants& constants);

    const GpuFilter filter;

private:
    void Link();

    std::string vertexSource;
    std::string fragmentSource;
    unsigned program = 0;
    std::optional<GpuConstants> loaded;
    struct {
        int projection, rotScale, offset, subRectangle, effect;
    } uniforms{};
};

}  // namespace quendral
