// Side-view ground, ceilings and their minimap lines as vector shapes. They draw only into a bitmap target.

#include <algorithm>

#include "flow/game.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "objects/lines/vector_ground.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/shape.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

constexpr uint32_t black = 0;
constexpr uint32_t white = 0xffffff;

constexpr double ceilingHeight = 900;
constexpr double edgeWidth = 6;

constexpr double minimapScale = 0.1;
constexpr double minimapReach = 3 * Defs::displayarea_w;
constexpr double minimapShapeWidth = 7;

// Prebuilt ground is a layer of topsoil, of uneven depth, over a subsoil.
constexpr int leastTopsoil = 20;
constexpr int mostTopsoil = 60;
constexpr double wholeGroundDepth = 600;
constexpr double groundPartDepth = 1000;
constexpr double groundEdgeWidth = 4;
constexpr int groundPartWidth = 300;

// Maps world coordinates to the bitmap: with the camera at (100, 50) and an offset of (10, 0), the
// world point (110, 50) lands at (0, 0).
Matrix Scroll(Point offset) {
    const Point corner = Game::camera.RoundedPosition() + offset;
    return Matrix().Translate(-corner.x, -corner.y);
}

VisibleRange InView(std::span<const Point> points, double width = Defs::displayarea_w,
                    int lastIfNoneBeyond = VisibleRange::usualLast) {
    const double left = ToInt(Game::camera.x);
    return {points, left, left + width, lastIfNoneBeyond};
}

// The bottom is added backwards, so the outline runs around the area without crossing itself: a
// top of A, B and a bottom of C, D give A, B, D, C.
std::vector<Point> Between(std::span<const Point> top, std::span<const Point> bottom) {
    std::vector<Point> outline(top.begin(), top.end());
    outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
    return outline;
}

// Each surface point gets one seam point, 20 to 60 below it. Both fills use the same seam, so the
// layers meet without a gap. The depths are random, so the shape has to be kept: building it again
// would change the look of the ground.
std::shared_ptr<Shape> MakeGround(const GameObj& line, std::span<const Point> surface, std::span<const Point> bed) {
    std::vector<Point> seam;
    for (const Point point : surface)
        seam.push_back({point.x, point.y + Utils::RandBetweenInt(leastTopsoil, mostTopsoil)});

    auto shape = std::make_shared<Shape>();
    FillPath(shape->graphics, Between(surface, seam), TileOf(line.dobj, line.frame));
    FillPath(shape->graphics, Between(seam, bed), TileOf(line.dobj, line.frame + 1));
    // The edge is traced after both fills, so that it lies over the topsoil.
    shape->graphics.LineStyle(groundEdgeWidth, black);
    shape->graphics.LineBitmapStyle(TileOf(line.dobj1, line.frame));
    TracePath(shape->graphics, surface);
    return shape;
}

std::shared_ptr<Shape> MakeWhiteLine(std::span<const Point> path, double width) {
    auto shape = std::make_shared<Shape>();
    shape->graphics.LineStyle(width, white);
    TracePath(shape->graphics, path);
    return shape;
}

// The shape keeps the line's own coordinates and only the matrix moves it, so scrolling needs no
// rebuild. The caller must have checked that the line has a bitmap target.
void DrawPrebuilt(const GameObj& line, const Shape& shape) {
    line.bd->Draw(shape, {.matrix = Matrix().Translate(line.xpos - Game::camera.x, line.ypos - Game::camera.y)});
}

}  // namespace

void GameObj::PreRenderPhysicsLineObject_Ceiling_PointsList() {
    // Clearing the surface fields first keeps a second call from appending to the points of the
    // first.
    static_cast<SurfaceFields&>(*this) = {};
    s3dTriListIndex = -1;
    const double depth = linkedPhysLine->objParameters->GetValueNumber("surface_depth");
    const double spread = linkedPhysLine->objParameters->GetValueNumber("surface_random");
    for (const Point point : linkedPhysLine->points) {
        // A depth of 100 with a spread of 20 gives a thickness between 80 and 120, chosen anew for
        // each point. The three lists grow together, so one index means the same line point in all
        // of them.
        const int thickness = Utils::RandBetweenInt(ToInt(depth - spread), ToInt(depth + spread));
        surfacePointsList0.push_back(point);
        surfacePointsList1.push_back({point.x, point.y - thickness});
        surfacePointsList2.push_back({point.x, point.y - ceilingHeight});
    }
}

void GameObj::RenderPhysicsLineObject_Ceiling_PointsList() {
    RenderPhysicsLineObject_Ceiling_PointsList_Inner(0, 0);
}

void GameObj::RenderPhysicsLineObject_Ceiling_PointsList_Inner(double offsetX, double offsetY) {
    const VisibleRange range = InView(surfacePointsList0);
    if (bd == nullptr || range.IsEmpty()) return;
    const Matrix scroll = Scroll({offsetX, offsetY});
    Shape shape;
    // The points are moved to the bitmap before the outline is closed, so 0 means the bitmap's top
    // row and not a world height. The fill takes the same matrix, which makes its tiles scroll
    // with the ceiling.
    FillPath(shape.graphics, ClosedAt(Transformed(range.Of(surfacePointsList0), scroll), 0), TileOf(dobj, frame),
             scroll);
    bd->Draw(shape);
}

void GameObj::RenderPhysicsLineObject_Surface_PointsList() {
    RenderPhysicsLineObject_Surface_PointsList_Inner(0, 0);
}

void GameObj::RenderPhysicsLineObject_Surface_PointsList_Inner(double offsetX, double offsetY) {
    const VisibleRange range = InView(surfacePointsList0);
    if (bd == nullptr || range.IsEmpty()) return;
    const Matrix scroll = Scroll({offsetX, offsetY});
    const std::vector<Point> edge = Transformed(range.Of(surfacePointsList0), scroll);
    Shape shape;
    // Works as for the ceiling, but closes at the bottom of the display, so the ground fills all
    // that lies below the line on screen.
    FillPath(shape.graphics, ClosedAt(edge, Defs::displayarea_h), TileOf(dobj, frame), scroll);
    shape.graphics.LineStyle(edgeWidth, black);
    // The strip takes its tile from frame1, and the same scroll matrix as the fill, so that both
    // patterns move together.
    shape.graphics.LineBitmapStyle(TileOf(dobj, frame1), scroll);
    TracePath(shape.graphics, edge);
    bd->Draw(shape);
}

void GameObj::RenderPhysicsLineObject_Surface_PointsList_Minimap() {
    if (bd == nullptr || surfacePointsList0.empty()) return;
    // The range spans three display widths, which shrink to 0.3 of one on the minimap. If it comes
    // out empty, it is stretched to the final point. The check for an empty list above keeps that
    // index from becoming -1.
    VisibleRange range = InView(surfacePointsList0, minimapReach, 0);
    if (range.IsEmpty()) range.last = Count(surfacePointsList0) - 1;
    // The move comes before the scaling, so distances shrink towards the camera's corner: a point
    // 500 to the right of it is drawn at 50.
    const Matrix shrink = Matrix().Translate(-Game::camera.x, -Game::camera.y).Scale(minimapScale, minimapScale);
    bd->Draw(*MakeWhiteLine(Transformed(range.Of(surfacePointsList0), shrink), 1));
}

// Neighbouring parts share a point.
void GameObj::PreRenderPhysicsLineObject_Surface_MultiPartAAAAA() {
    fillScreenMCList.clear();
    fillScreenMCListMiniMap.clear();
    const std::span<const Point> points = linkedPhysLine->points;
    // The width is divided in whole numbers, so a line less than 300 wide yields no parts, and the
    // loop, with its division by the number of parts, is not entered.
    const int parts = points.empty() ? 0 : ToInt(points.back().x - points.front().x) / groundPartWidth;
    for (int part = 0; part < parts; ++part) {
        const int segments = Count(points) / parts;
        const int first = part * segments;
        // The extra point is the one shared with the next part. Twelve points over a width of 1000
        // make 3 parts of 4 segments: points 0 to 4, 4 to 8 and 8 to 11. The minimum stops the
        // last part at the end of the list.
        const auto surface = points.subspan(first, std::min(segments + 1, Count(points) - first));
        // Two points are enough here: the bottom of a part is one straight line between its ends,
        // 1000 below them.
        const Point bed[] = {surface.front() + Point{0, groundPartDepth}, surface.back() + Point{0, groundPartDepth}};
        fillScreenMCList.push_back(MakeGround(*this, surface, bed));
        fillScreenMCListMiniMap.push_back(MakeWhiteLine(surface, minimapShapeWidth));
    }
}

void GameObj::RenderPhysicsLineObject_Surface_MultiPart() {
    if (bd == nullptr) return;
    for (const auto& part : fillScreenMCList) {
        const Rect bounds = part->Bounds();
        if (bounds.x <= Game::camera.x + Defs::displayarea_w && bounds.Right() >= Game::camera.x)
            DrawPrebuilt(*this, *part);
    }
}

void GameObj::PreRenderPhysicsLineObject_Surface() {
    const std::vector<Point>& surface = linkedPhysLine->points;
    // In one piece, the bottom is the surface itself moved down by 600, so it repeats every rise
    // and dip.
    fillScreenMC = MakeGround(*this, surface, Transformed(surface, Matrix().Translate(0, wholeGroundDepth)));
    fillScreenMCMiniMap = MakeWhiteLine(surface, minimapShapeWidth);
}

void GameObj::PreRenderPhysicsLineObject_Background() {
    // The shape is made even without a line, so that the renderer finds an empty one to draw.
    fillScreenMC = std::make_shared<Shape>();
    if (linkedPhysLine != nullptr) FillPath(fillScreenMC->graphics, linkedPhysLine->points, TileOf(dobj, frame));
}

void GameObj::RenderPhysicsLineObject_Surface() {
    if (bd != nullptr && fillScreenMC) DrawPrebuilt(*this, *fillScreenMC);
}

}  // namespace quendral
