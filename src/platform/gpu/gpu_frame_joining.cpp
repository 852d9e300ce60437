// Joining a recorded frame's draws. Two draws may swap places when no pixel lies under both, so a draw can move back
// past those that it does not touch, to the end of an earlier draw with the same state, and be drawn with it.
#include <algorithm>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <vector>

#include "platform/gpu/gpu_device.h"

namespace quendral {
namespace {

// A group of draws holds no more vertices than 16-bit indices can name.
constexpr int maxGroupVertices = std::numeric_limits<uint16_t>::max() + 1;
// In clip coordinates, where the view is 2 wide: boxes this close count as touching, against rounding on the GPU.
constexpr float touchingDistance = 1e-3f;

// In clip coordinates. An empty box lies nowhere.
struct Box {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();

    void Add(float x, float y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    void Add(const Box& other) {
        Add(other.left, other.top);
        Add(other.right, other.bottom);
    }
    bool Touches(const Box& other) const {
        return left <= other.right + touchingDistance && other.left <= right + touchingDistance &&
               top <= other.bottom + touchingDistance && other.top <= bottom + touchingDistance;
    }
};

// Draws in the order in which they are played: a list through `next`, from `first` to `last`.
struct Group {
    int first;
    int last;
    int vertexCount;
    bool joinable;
    Box box;
};

// Kept from frame to frame, so that a steady frame allocates nothing.
std::vector<Group> groups;
std::vector<int> next;

bool SameState(const GpuState& a, const GpuState& b) {
    const GpuConstants &p = a.constants, &q = b.constants;
    return a.program == b.program && a.sampler0 == b.sampler0 && a.sampler1 == b.sampler1 && a.target == b.target &&
           a.blend == b.blend && p.projection == q.projection && p.rotScale == q.rotScale && p.offset == q.offset &&
           p.subRectangle == q.subRectangle && p.effect == q.effect;
}

// False where the placing is not flat, which no joinable draw's is.
bool BoxOf(const GpuFrame& frame, const GpuFrame::DrawCall& draw, Box& box) {
    const GpuConstants& constants = draw.state.constants;
    const glm::mat4 placing = constants.projection * constants.rotScale;
    if (placing[0].w != 0 || placing[1].w != 0 || placing[3].w != 1) return false;
    const glm::vec4 origin = placing * glm::vec4(constants.offset.x, constants.offset.y, 0, 1);
    for (int i = draw.firstVertex; i < draw.firstVertex + draw.vertexCount; ++i) {
        const GpuVertex& vertex = frame.vertices[i];
        box.Add(origin.x + vertex.x * placing[0].x + vertex.y * placing[1].x,
                origin.y + vertex.x * placing[0].y + vertex.y * placing[1].y);
    }
    return true;
}

// The group that the draw can join, or -1.
int GroupToJoin(const GpuFrame& frame, const GpuFrame::DrawCall& draw, const Box& box, size_t firstOpen) {
    for (size_t g = groups.size(); g-- > firstOpen;) {
        const Group& group = groups[g];
        if (SameState(frame.draws[group.first].state, draw.state) &&
            group.vertexCount + draw.vertexCount <= maxGroupVertices)
            return static_cast<int>(g);
        if (group.box.Touches(box)) return -1;
    }
    return -1;
}

void Append(const GpuFrame& from, const GpuFrame::DrawCall& draw, GpuFrame& to, int firstVertex) {
    const int base = static_cast<int>(to.vertices.size()) - firstVertex;
    to.vertices.insert(to.vertices.end(), from.vertices.begin() + draw.firstVertex,
                       from.vertices.begin() + draw.firstVertex + draw.vertexCount);
    const auto indices = from.indices.begin() + draw.firstIndex;
    const size_t at = to.indices.size();
    to.indices.resize(at + draw.indexCount);
    std::transform(indices, indices + draw.indexCount, to.indices.begin() + static_cast<std::ptrdiff_t>(at),
                   [base](uint16_t index) { return static_cast<uint16_t>(index + base); });
}

}  // namespace

void ReserveJoining(size_t draws) {
    groups.reserve(draws);
    next.reserve(draws);
}

void GpuFrame::JoinInto(GpuFrame& joined) const {
    joined.Clear();
    groups.clear();
    next.assign(draws.size(), -1);
    // No draw joins a group before this one: between them lies a draw that cannot be moved, or a change of target.
    size_t firstOpen = 0;
    for (int i = 0; i < static_cast<int>(draws.size()); ++i) {
        const DrawCall& draw = draws[i];
        Box box;
        const bool joinable = draw.joinable && !draw.mesh && BoxOf(*this, draw, box);
        if (i > 0 && draw.state.target != draws[i - 1].state.target) firstOpen = groups.size();
        const int g = joinable ? GroupToJoin(*this, draw, box, firstOpen) : -1;
        if (g < 0) {
            groups.push_back({i, i, draw.vertexCount, joinable, box});
            if (!joinable) firstOpen = groups.size();
            continue;
        }
        Group& group = groups[g];
        next[group.last] = i;
        group.last = i;
        group.vertexCount += draw.vertexCount;
        group.box.Add(box);
    }

    for (const Group& group : groups) {
        DrawCall& out = joined.draws.emplace_back(draws[group.first]);
        if (out.mesh) continue;
        out.firstVertex = static_cast<int>(joined.vertices.size());
        out.firstIndex = static_cast<int>(joined.indices.size());
        for (int i = group.first; i >= 0; i = next[i]) Append(*this, draws[i], joined, out.firstVertex);
        out.vertexCount = static_cast<int>(joined.vertices.size()) - out.firstVertex;
        out.indexCount = static_cast<int>(joined.indices.size()) - out.firstIndex;
    }
}

}  // namespace quendral
