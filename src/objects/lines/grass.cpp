/*
 * Tufts and the grass frames they refer to sit in static lists, shared by every object that uses
 * this code. GameObj::PreRenderPhysicsLineObject_Movable_GrassSurface passes each pair of
 * neighbouring line points to Grass::AddLine, which appends tufts along the shallow ones.
 * RemoveHiddenGrass works on the tufts present when it is called, so it has to follow the lines. A
 * tuft keeps a raw pointer into the frame list, so growing or clearing that list while tufts exist
 * leaves their pointers dangling.
 */
#include "objects/lines/grass.h"

#include <algorithm>

#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"
#include "world/definitions/game_layers.h"
#include "world/level/ed_line.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr double tuftSpacing = 6;
constexpr double steepestSlope = 0.7;
constexpr double coverRayLift = 5;
constexpr double coverRayLength = 500;
constexpr InteractionFilter coverFilter{.collisionCategory = 1, .collisionMask = 1};

}  // namespace

void GrassFrame::AddDof(DisplayObjFrame* displayFrame, double scale, int rot) {
    dofs.push_back(displayFrame);
    scales.push_back(scale);
    rots.push_back(rot);
}

int GrassFrame::GetNearestScaleFrame(double scale) const {
    const auto nearest = std::ranges::min_element(scales, {}, [scale](double s) { return std::abs(s - scale); });
    return static_cast<int>(nearest - scales.begin());
}

void Grass::InitOnce() {
    list.clear();
    frames.clear();
    minX = maxX = notANumber;
}

void Grass::InitForLevel() {
    list.clear();
}

void Grass::AddLine(Point p0, Point p1, std::string_view artName) {
    const DisplayObj* art = GraphicObjects::GetDisplayObjByName(artName);
    const Point edge = p1 - p0;
    // The test on edge.x comes first, so a vertical edge never reaches the division. An edge of
    // (20, 10) has slope 0.5 and passes, one of (20, 16) has 0.8 and gets nothing.
    if (art == nullptr || !(edge.x > 0 && std::abs(edge.y) / edge.x < steepestSlope)) return;
    // The count keeps its fraction, so the spacing stays 6 whatever the length. An edge 20 wide
    // gives 3.33 and tufts at 0, 6, 12 and 18. One 12 wide gives tufts at 0 and 6, and its end is
    // left to the next edge.
    const double count = edge.x / tuftSpacing;
    const Point step{edge.x / count, edge.y / count};
    for (int i = 0; i < count; ++i, p0 += step) {
        const int frame = art->GetRandomFrame();
        const double x = p0.x + Utils::RandBetweenInt(-1, 1);
        const double y = p0.y + 1;
        list.push_back({x, y, x, y, GetGrassFrame(artName, frame), frame});
    }
}

void Grass::RemoveHiddenGrass() {
    PhysicsBase::SetCurrentSpace(1);
    for (GrassItem& tuft : list) {
        // Heights grow downwards, so the ray starts 5 above the tuft and runs up from there.
        const Point start{tuft.xpos, tuft.ypos - coverRayLift};
        if (PhysicsBase::GetPhysSpace().RayCast(start, {0, -1}, coverRayLength, coverFilter)) tuft.visible = false;
    }
    // Space 0 is selected again for the code that runs after this.
    PhysicsBase::SetCurrentSpace(0);
}

std::optional<Point> Grass::GetRandomPoint() {
    if (list.empty()) return std::nullopt;
    const GrassItem& tuft = list[Utils::RandBetweenInt(0, Count(list) - 1)];
    return Point{tuft.xpos, tuft.ypos};
}

const GrassFrame* Grass::GetGrassFrame(std::string_view artName, int frameIndex) {
    for (const GrassFrame& frame : frames) {
        if (frame.mcName == artName && frame.frameIndex == frameIndex) return &frame;
    }
    return nullptr;
}

void GameObj::InitGrass() {
    clipFunction = &GameObj::ClipFunction_NoClip;
    renderFunction = &GameObj::DoNoRender;
    zpos = GameLayers::GetZPosByName("Grass");
}

void GameObj::PreRenderPhysicsLineObject_Movable_GrassSurface() {
    const std::vector<Point>& points = linkedPhysLine->points;
    for (size_t i = 1; i < points.size(); ++i) Grass::AddLine(points[i - 1], points[i], grassName);
}

void AddGrassBehaviours(BehaviourTable& table) {
    table.Add("InitGrass", &GameObj::InitGrass);
}

}  // namespace quendral
