/*
 * Makes GL objects at their first use and deletes them only while their context lives. A texture's
 * page is unpacked on another thread, and its texels go to GL either in a sweep over the device's
 * `uploading` list or when the texture is bound, whichever comes first. Meshes hand over their
 * arrays at the first Bind, and programs link at the first Use. GL calls, the sweeps included,
 * belong on the thread that has the context.
 */
#include "platform/gpu/gpu_resources.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <bit>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/memory.h"
#include "platform/gpu/gpu_device.h"

namespace quendral {
namespace {

// These are the attribute locations. Link gives them to each program, so a mesh can set its
// pointers without knowing which program will draw it.
enum Attribute : GLuint { positionAttribute, uvAttribute, colourAttribute };

constexpr const char* vertexDeclarations = R"(
attribute vec2 position, uv;
attribute vec4 colour;
uniform mat4 projection, rotScale;
uniform vec4 offset, subRectangle;
varying vec2 vUv;
varying vec4 vValue;
)";

// Ground is textured by world position, which medium precision would turn into blocks far from the origin.
constexpr const char* fragmentDeclarations = R"(
precision highp float;
uniform sampler2D sampler0, sampler1;
uniform vec4 effect;
varying vec2 vUv;
varying vec4 vValue;
)";

// The compile status is not asked for here, because a shader that failed makes the link fail,
// which Link reports. Deleting the shader only marks it: it stays as long as it is attached.
void AttachShader(GLuint program, GLenum stage, const char* declarations, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {declarations, source.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void PointAttribute(Attribute attribute, int size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Integer types are normalized, so a colour byte of 255 reaches the program as 1.0.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GpuResource::GpuResource() : generation(GpuDevice::generation) {}

bool GpuResource::IsLost() const {
    return generation != GpuDevice::generation;
}

GpuTexture::~GpuTexture() {
    // In a new context the same names may stand for other objects, so a lost texture deletes
    // nothing.
    if (IsLost()) return;
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    if (texture != 0) glDeleteTextures(1, &texture);
}

void GpuTexture::Upload(const PageFile& page) {
    GpuDevice& device = GpuDevice::Get();
    if (!device.drawing) return;
    // Taken on this thread: the heap of the one that unpacks would keep the memory after it was freed.
    const size_t size = static_cast<size_t>(width) * height;
    auto words = std::make_unique_for_overwrite<uint32_t[]>(size);
    // The page is copied into the task, which keeps alive the bytes of a page that owns them.
    // Bytes that are only viewed must last until the unpacking ends.
    unpacking =
        std::async(std::launch::async, [page, into = std::span(words.get(), size)] { return page.UnpackInto(into); });
    // Moving the pointer leaves the memory where the task writes. It must come after the
    // assignment above, which waits for an earlier unpacking of this texture, whose memory is
    // freed here.
    unpacked = std::move(words);
    device.uploading.push_back(weak_from_this());
}

void GpuTexture::FinishReadyUploads() {
    FinishUploads(false);
}

void GpuTexture::FinishAllUploads() {
    FinishUploads(true);
}

void GpuTexture::FinishUploads(bool waitForAll) {
    auto& uploading = GpuDevice::Get().uploading;
    if (uploading.empty()) return;
    // An entry goes when its texture has died or when Bind has already finished the upload, which
    // leaves the future invalid. A wait of zero seconds only asks whether the task is done.
    std::erase_if(uploading, [waitForAll](const std::weak_ptr<GpuTexture>& entry) {
        const auto waiting = entry.lock();
        if (!waiting || !waiting->unpacking.valid()) return true;
        if (!waitForAll && waiting->unpacking.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        waiting->FinishUpload();
        return true;
    });
    // The unpacked pages, which were many at once, leave holes in the heap.
    if (uploading.empty()) ReturnFreeMemory();
}

void GpuTexture::FinishUpload() {
    // Taking the result waits for the task and makes the future invalid, which marks the upload as
    // finished.
    const bool whole = unpacking.get();
    const std::unique_ptr<uint32_t[]> words = std::move(unpacked);
    if (whole) return Fill(words.get());
    Log::Error("A texture page is damaged");
    // A damaged page may be partly unpacked, so zeros, transparent black, take its place.
    Fill(std::vector<uint32_t>(static_cast<size_t>(width) * height).data());
}

void GpuTexture::Fill(const uint32_t* words) {
    // An existing texture is overwritten in place, so its filter and its framebuffer stay valid.
    if (texture != 0) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, words);
        return;
    }
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, words);
    // OpenGL ES 2 can repeat only textures whose sides are powers of two: 256 by 128 repeats, 300
    // by 128 is clamped.
    const bool repeats = std::has_single_bit<unsigned>(width) && std::has_single_bit<unsigned>(height);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void GpuTexture::Bind(GpuFilter filter) {
    if (unpacking.valid()) FinishUpload();
    if (texture == 0) Fill(nullptr);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The first Bind finds no applied filter and so always sets one. It has to, as GL's default
    // minifying filter needs mipmaps and Fill makes only level 0.
    if (appliedFilter == filter) return;
    appliedFilter = filter;
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, direction, filter == GpuFilter::nearest ? GL_NEAREST : GL_LINEAR);
    }
}

void GpuTexture::BindAsTarget() {
    if (framebuffer != 0) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Binding makes the texture's storage if there is none yet, so that there is something to
    // attach.
    Bind(GpuFilter::bilinear);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

GpuMesh::~GpuMesh() {
    if (buffers[0] != 0 && !IsLost()) glDeleteBuffers(2, buffers);
}

void GpuMesh::Bind() {
    const bool fresh = buffers[0] == 0;
    if (fresh) glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // The buffers must be bound before this and before the pointers are set, since both act on the
    // bound ones. The exchange empties the members, so the copies in main memory are freed after
    // the upload.
    if (fresh) Fill(std::exchange(vertices, {}), std::exchange(indices, {}), GL_STATIC_DRAW);
    PointAttribute(positionAttribute, 2, GL_FLOAT, offsetof(GpuVertex, x));
    PointAttribute(uvAttribute, 2, GL_FLOAT, offsetof(GpuVertex, u));
    PointAttribute(colourAttribute, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, colour));
}

void GpuMesh::Stream(std::span<const GpuVertex> newVertices, std::span<const uint16_t> newIndices) {
    Bind();
    Fill(newVertices, newIndices, GL_STREAM_DRAW);
}

void GpuMesh::Fill(std::span<const GpuVertex> newVertices, std::span<const uint16_t> newIndices, unsigned usage) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(newVertices.size_bytes()), newVertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(newIndices.size_bytes()), newIndices.data(), usage);
}

GpuProgram::~GpuProgram() {
    if (program != 0 && !IsLost()) glDeleteProgram(program);
}

void GpuProgram::Link() {
    program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexDeclarations, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentDeclarations, fragmentSource);
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, uvAttribute, "uv");
    glBindAttribLocation(program, colourAttribute, "colour");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw FatalError(fmt::format("The graphics driver refuses a program: {}", reason), FatalError::failure);
    }

    // A uniform that the program does not use has location -1, which GL ignores when it is set.
    const auto find = [this](const char* name) { return glGetUniformLocation(program, name); };
    uniforms = {find("projection"), find("rotScale"), find("offset"), find("subRectangle"), find("effect")};
    glUseProgram(program);
    // Sampler0 needs no such call, because samplers start at unit 0.
    glUniform1i(find("sampler1"), 1);
}

void GpuProgram::Use(const GpuConstants& constants) {
    if (program == 0) Link();
    glUseProgram(program);
    // GL keeps uniform values per program, so the comparison holds even if other programs were
    // used in between. The constants are all floats without padding, so their bytes can be
    // compared.
    if (loaded && std::memcmp(&*loaded, &constants, sizeof constants) == 0) return;
    loaded = constants;
    glUniformMatrix4fv(uniforms.projection, 1, GL_FALSE, &constants.projection[0].x);
    glUniformMatrix4fv(uniforms.rotScale, 1, GL_FALSE, &constants.rotScale[0].x);
    glUniform4fv(uniforms.offset, 1, &constants.offset.x);
    glUniform4fv(uniforms.subRectangle, 1, &constants.subRectangle.x);
    glUniform4fv(uniforms.effect, 1, &constants.effect.x);
}

}  // namespace quendral
