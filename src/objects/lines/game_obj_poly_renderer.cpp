/*
 * Turns the points of a ground line into a textured strip along its surface and a fill beneath it,
 * and draws both on the GPU or into a bitmap. A PreRender method has to run first: it stores point
 * lists and meshes on the object, and the GPU kinds also upload them and keep the list numbers.
 * The Render methods then combine that stored geometry with the camera and the current background.
 * Open lines must run from left to right and get a fill mesh, while closed polygons get an outline
 * of their own that is filled whole.
 */
#include "objects/lines/game_obj_poly_renderer.h"

#include <algorithm>

#include "flow/game.h"
#include "frame/defs.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "objects/lines/vector_ground.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/shape.h"
#include "render/display_obj.h"
#include "render/gpu/s3d.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

// From the line.
constexpr double stripDrop = 30;
constexpr double stripRise = GameObjPolyRenderer::surface_stripRise;
constexpr double fillDrop = GameObjPolyRenderer::surface_fillDrop;

// World units for one repeat of the texture: x 256 gives 0.5, and x 768 gives 1.5, which is the
// same place one repeat later.
constexpr double textureWidth = 512;
// The strip keeps clear of its texture's edges, where the other edge would bleed in.
constexpr double stripTopInset = 0.05;
constexpr double stripBottomInset = 0.02;

// Splits a quad into the triangles 0-1-3 and 1-2-3, which share the diagonal from the top right to
// the bottom left.
constexpr int quadCorners[] = {0, 1, 3, 1, 2, 3};
constexpr int noList = -1;

std::vector<Point> Lowered(std::span<const Point> points, double drop) {
    return Transformed(points, Matrix().Translate(0, drop));
}

// The corners run clockwise from the top left.
void AddQuad(SurfaceMesh& mesh, std::span<const Point> tops, std::span<const Point> bottoms, int segment) {
    // The indices go in before the vertices, while the vertex count is still the number of the
    // quad's first corner. With 8 vertices present, the new quad gets 8, 9, 11, 9, 10, 11.
    for (const int corner : quadCorners) mesh.indices.push_back(Count(mesh.vertices) + corner);
    mesh.vertices.insert(mesh.vertices.end(),
                         {tops[segment], tops[segment + 1], bottoms[segment + 1], bottoms[segment]});
}

void MakeStripQuads(GameObj& go) {
    const DisplayObjFrame* texture = go.dobj3 == nullptr ? nullptr : go.dobj3->GetFrame(0);
    if (texture == nullptr) return;
    const double top = texture->v0 + stripTopInset;
    const double bottom = texture->v1 - stripBottomInset;
    for (int i = 0; i + 1 < Count(go.surfacePointsList0); ++i) {
        const double left = go.surfacePointsList0[i].x / textureWidth;
        const double right = go.surfacePointsList0[i + 1].x / textureWidth;
        // Only segments that run to the right carry a strip. In a polygon listed clockwise those
        // are the top edges, so its sides and underside stay without one.
        if (right <= left) continue;
        AddQuad(go.stripMesh, go.surfacePointsList0, go.surfacePointsList1, i);
        go.stripMesh.uvtData.insert(go.stripMesh.uvtData.end(),
                                    {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    }
}

void Surface_MakeDrawTrianglesLists(GameObj& go) {
    MakeStripQuads(go);
    // Does nothing for a polygon, whose surfacePointsList2 is empty; its fill comes from
    // surfacePointsList4.
    for (int i = 0; i + 1 < Count(go.surfacePointsList2); ++i) {
        AddQuad(go.fillMesh, go.surfacePointsList2, go.surfacePointsList3, i);
    }
    // The texture is laid out by world position and not by segment, so the fill runs on without a
    // seam from one quad to the next.
    go.fillMesh.uvtData = Transformed(go.fillMesh.vertices, Matrix().Scale(1 / textureWidth, 1 / textureWidth));
}

void ClearSurface(GameObj& go) {
    // Resets the shared surface fields in one go, so that building again does not add to the old
    // meshes.
    static_cast<SurfaceFields&>(go) = {};
    go.s3dTriListIndex = go.s3dTriListIndex1 = noList;
}

// Makes three levels from the line: the strip's top, the seam and the bottom of the fill. Zoom
// scales the first and last, but seamDrop is used as given. Points may share an x but not go back;
// if they do, the result is false and the object is left with an empty surface.
bool BuildOpenLine(GameObj& go, std::span<const Point> points, double zoom, double seamDrop) {
    ClearSurface(go);
    if (!std::ranges::is_sorted(points, {}, &Point::x)) return false;
    go.surfacePointsList0 = Lowered(points, -stripRise * zoom);
    // The strip's bottom and the fill's top are the same points, so no gap can open between them.
    go.surfacePointsList1 = go.surfacePointsList2 = Lowered(points, seamDrop);
    go.surfacePointsList3 = Lowered(points, fillDrop * zoom);
    Surface_MakeDrawTrianglesLists(go);
    return true;
}

// The GPU list has no indices, so each triangle's corners are written out in full: one quad of 4
// vertices becomes 6 points. An empty mesh adds nothing to lists, so the drawing loop does not
// meet noList there.
int Upload(const SurfaceMesh& mesh, std::vector<int>& lists) {
    if (mesh.indices.empty()) return noList;
    std::vector<Point> corners;
    std::vector<Point> uvs;
    for (const int index : mesh.indices) {
        corners.push_back(mesh.vertices[index]);
        uvs.push_back(mesh.uvtData[index]);
    }
    return lists.emplace_back(s3d::MakeIndieTriangleList(corners, uvs));
}

int TriangulatePointList(const std::vector<Point>& outline) {
    EdLine polygon;
    polygon.points = outline;
    polygon.DoTriangulation();
    return polygon.triangleList.empty() ? noList : s3d::MakeIndieTriangleList(polygon.triangleList, polygon.uvList);
}

void DrawLists(const Matrix3D& matrix, const DisplayObj* graphic, std::span<const int> lists) {
    s3dTex* texture = graphic == nullptr ? nullptr : graphic->GetTexture(Game::currentBackground);
    if (texture == nullptr) return;
    for (const int list : lists) s3d::RenderPreUploadedTriangleList1(0, 0, matrix, texture, list);
}

// The strip is drawn before the fill, so the fill covers it where they overlap. Only the scale and
// shift of view are passed on, so view must not hold a rotation.
void DrawOnGpu(GameObj& go, const Matrix& view, std::span<const int> fillLists) {
    go.frame = Game::currentBackground;
    Matrix3D matrix;
    matrix.AppendScale(view.a, view.d).AppendTranslation(view.tx, view.ty);
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_ALPHA);
    DrawLists(matrix, go.dobj3, go.surfaceSegmentList0);
    DrawLists(matrix, go.dobj, fillLists);
}

// From the world to the view, scaled about the view's centre.
Matrix ViewMatrix(double depthScale = 1, Point offset = {}) {
    const Point centre = Defs::screenRect.Centre();
    const Point looksAt = Game::camera.RoundedPosition() + offset + centre;
    return Matrix().Translate(-looksAt.x, -looksAt.y).Scale(depthScale, depthScale).Translate(centre.x, centre.y);
}

void DrawIntoTarget(GameObj& go, const Matrix& view, std::span<const int> stripIndices, std::span<const Point> fill) {
    go.frame = Game::currentBackground;
    Shape shape;
    shape.graphics.BeginBitmapFill(TileOf(go.dobj3, go.frame));
    shape.graphics.DrawTriangles(Transformed(go.stripMesh.vertices, view), stripIndices, go.stripMesh.uvtData);
    FillPath(shape.graphics, fill, TileOf(go.dobj, go.frame), view);
    go.bd->Draw(shape);
}

// The range is of the fill's top. One more segment is drawn on its left.
void DrawRangeIntoTarget(GameObj& go, const Matrix& view, VisibleRange range) {
    // The strip and the fill both use the widened range. The clamp keeps the extra segment from
    // going before the first point.
    range.first = std::max(range.first - 1, 0);
    if (go.bd == nullptr || range.IsEmpty()) return;
    const std::vector<int>& indices = go.stripMesh.indices;
    const auto quad = [&](int number) {
        // A quad takes six indices, so quad 3 starts at 18. The clamp stops a range that reaches
        // the last point from running past the end.
        return indices.begin() + std::min(number * Count(quadCorners), Count(indices));
    };
    DrawIntoTarget(go, view, {quad(range.first), quad(range.last)},
                   ClosedAt(Transformed(range.Of(go.surfacePointsList2), view), Defs::displayarea_h));
}

}  // namespace

void GameObjPolyRenderer::PreRenderPhysicsLineObject_Surface_PointsList(GameObj& go) {
    // A line that turns back on itself has no surface built, so it is hidden.
    if (!BuildOpenLine(go, go.linkedPhysLine->points, 1, stripDrop)) go.visible = false;
}

bool GameObjPolyRenderer::PreRenderPhysicsLineObject_Surface_PointsList_FromEditor(GameObj& go,
                                                                                   std::span<const Point> points,
                                                                                   double zoom) {
    // The seam drop of 0 puts the top of the fill on the line itself, where the game's own kind
    // puts it 30 units below.
    return BuildOpenLine(go, points, zoom, 0);
}

// Has no check of the order in x, since a closed outline has to turn back. Where the next point
// lies further right, the point is lowered to the strip's bottom edge; elsewhere it stays. In a
// square listed clockwise from the top left, that lowers the first corner only. The modulo makes
// the last point look at the first.
void GameObjPolyRenderer::PreRenderPhysicsLineObject_SurfacePoly_PointsList(GameObj& go) {
    const std::vector<Point>& points = go.linkedPhysLine->points;
    ClearSurface(go);
    go.surfacePointsList0 = Lowered(points, -stripRise);
    go.surfacePointsList1 = Lowered(points, stripDrop);
    for (int i = 0; i < Count(points); ++i) {
        const bool startsTopEdge = points[i].x < points[(i + 1) % Count(points)].x;
        go.surfacePointsList4.push_back(startsTopEdge ? go.surfacePointsList1[i] : points[i]);
    }
    Surface_MakeDrawTrianglesLists(go);
}

void GameObjPolyRenderer::PreRenderPhysicsLineObject_Surface_Gpu(GameObj& go) {
    PreRenderPhysicsLineObject_Surface_PointsList(go);
    go.s3dTriListIndex = Upload(go.stripMesh, go.surfaceSegmentList0);
    go.s3dTriListIndex1 = Upload(go.fillMesh, go.surfaceSegmentList1);
}

void GameObjPolyRenderer::PreRenderPhysicsLineObject_SurfacePoly_Gpu(GameObj& go) {
    PreRenderPhysicsLineObject_SurfacePoly_PointsList(go);
    // The strip's number is kept only in surfaceSegmentList0, because s3dTriListIndex holds the
    // fill here, unlike for an open line.
    Upload(go.stripMesh, go.surfaceSegmentList0);
    go.s3dTriListIndex = TriangulatePointList(go.surfacePointsList4);
}

void GameObjPolyRenderer::RenderPhysicsLineObject_Surface_Gpu(GameObj& go) {
    const double depthScale = Game::camera.ScaleAtDepth(go.camZ);
    // A scale of zero would flatten the line to a point and a negative one would mirror it, so
    // neither is drawn.
    if (depthScale > 0) DrawOnGpu(go, ViewMatrix(depthScale), go.surfaceSegmentList1);
}

// It must follow the zoom as everything else does, or the vehicle would ride above or below it.
void GameObjPolyRenderer::RenderPhysicsLineObject_SurfacePoly_Gpu(GameObj& go) {
    const double depthScale = Game::camera.ScaleAtDepth(go.camZ);
    if (depthScale > 0) DrawOnGpu(go, ViewMatrix(depthScale), {&go.s3dTriListIndex, 1});
}

// A line that ends inside the view is drawn to its end, however many points lie left of the view.
void GameObjPolyRenderer::RenderPhysicsLineObject_Surface_PointsList(GameObj& go) {
    const Matrix view = ViewMatrix(Game::camera.ScaleAtDepth(go.camZ));
    // The points are put into view coordinates first, so that the range can be tested against 0 to
    // the display width at any zoom.
    const std::vector<Point> tops = Transformed(go.surfacePointsList2, view);
    DrawRangeIntoTarget(go, view, {tops, 0, Defs::displayarea_w, Count(tops) - 1});
}

void GameObjPolyRenderer::RenderPhysicsLineObject_Surface_PointsList_Inner(GameObj& go, double offsetX,
                                                                           double offsetY) {
    // Nothing is scaled here, so the range can be found in world units, from the camera's x to one
    // display width beyond it.
    const double left = ToInt(Game::camera.x);
    DrawRangeIntoTarget(go, ViewMatrix(1, {offsetX, offsetY}),
                        {go.surfacePointsList2, left, left + Defs::displayarea_w});
}

void GameObjPolyRenderer::RenderPhysicsLineObject_SurfacePoly_PointsList(GameObj& go) {
    const Matrix view = ViewMatrix();
    // The whole polygon is drawn each time, because its outline does not run in order of x and so
    // has no range to cut out.
    if (go.bd != nullptr) DrawIntoTarget(go, view, go.stripMesh.indices, Transformed(go.surfacePointsList4, view));
}

}  // namespace quendral
