// A line's fill and edge strip are uploaded once, in world coordinates. Each frame only a matrix places them.

#include "objects/lines/line_drawing.h"

#include <algorithm>
#include <cmath>

#include "flow/game.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "render/display_obj.h"
#include "render/gpu/s3d.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

// The same value as the defaults in PreparedLineDrawing, so lists that were not made are
// recognised as missing.
constexpr int noList = -1;

int Upload(const std::vector<Point>& triangles, const std::vector<Point>& uvs) {
    return triangles.empty() ? noList : s3d::MakeIndieTriangleList(triangles, uvs);
}

// The bounding rectangle is computed along with the triangles because IsCulled treats a line
// without one as out of view, and the line would not be drawn.
int UploadFill(EdLine& line) {
    line.DoTriangulation();
    line.CalcBoundingRectangle();
    return Upload(line.triangleList, line.uvList);
}

bool IsCulled(const GameObj& object, double depthScale) {
    if (object.linkedPhysLine == nullptr || !object.linkedPhysLine->boundingRectangle) return true;
    const Rect& bounds = *object.linkedPhysLine->boundingRectangle;
    Rect view = Defs::screenRect;
    view.x = ToInt(Game::camera.x);
    view.y = ToInt(Game::camera.y);
    // At a scale of 0.5 the growth is 1, so the view is inflated by displayarea_w2 and
    // displayarea_h2. Above 1 the view is not reduced: a few lines outside the screen may be
    // drawn, but no visible one is lost.
    if (depthScale < 1) {
        // Zoomed out, the view takes in more of the world.
        const double growth = 1 / depthScale - 1;
        view = view.Inflated(Defs::displayarea_w2 * growth, Defs::displayarea_h2 * growth);
    }
    return view.Right() < bounds.x || view.Bottom() < bounds.y || view.x > bounds.Right() || view.y > bounds.Bottom();
}

s3dTex* TextureOf(const GameObj& object, double frame) {
    return object.dobj == nullptr ? nullptr : object.dobj->GetTexture(ToInt(frame));
}

// Takes a missing texture or list as nothing to draw, so the callers can pass on what they have.
void DrawList(const Matrix3D& matrix, s3dTex* texture, int list) {
    if (texture != nullptr && list != noList) s3d::RenderPreUploadedTriangleList1(0, 0, matrix, texture, list);
}

void DrawFillAndEdge(const GameObj& object, double depthScale) {
    // The scale is tested first because IsCulled divides by it.
    if (depthScale <= 0 || IsCulled(object, depthScale)) return;
    const Point camera = Game::camera.RoundedPosition();
    Matrix3D matrix;
    // The centre of the screen is moved to the origin, scaled and moved back, so the zoom keeps
    // the centre in place. At a scale of 0.5, a point 100 to the right of the centre ends up 50 to
    // the right.
    matrix.AppendTranslation(-camera.x - Defs::displayarea_w2, -camera.y - Defs::displayarea_h2)
        .AppendScale(depthScale, depthScale)
        .AppendTranslation(Defs::displayarea_w2, Defs::displayarea_h2);

    s3d::SetCurrentBlendMode(s3d::BLENDMODE_SOLID);
    // The fill goes first, so that the edge strip covers its rim. Alpha blending is set again
    // afterwards for whatever is drawn next.
    DrawList(matrix, TextureOf(object, object.frame), object.s3dTriListIndex);
    DrawList(matrix, TextureOf(object, object.frame1), object.s3dTriListIndex1);
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_ALPHA);
}

bool HasFinitePoints(const EdLine& line) {
    return std::ranges::all_of(line.points,
                               [](Point point) { return std::isfinite(point.x) && std::isfinite(point.y); });
}

// The lists that were prepared for the line, if they are what an edge of this width needs.
const PreparedLineDrawing* PreparedFor(const EdLine& line, int edgeWidth) {
    const PreparedLineDrawing* prepared = LineDrawing::OfferFor(line);
    if (prepared == nullptr || !prepared->made) return nullptr;
    // An object without an edge can use any prepared fill, and a line without a fill gets no edge
    // either. Otherwise the widths must agree: a strip prepared for 12 does not serve an object
    // that wants 8, which then builds its own lists.
    const bool fits = edgeWidth == 0 || prepared->fillList == noList || edgeWidth == prepared->edgeWidth;
    return fits ? prepared : nullptr;
}

}  // namespace

PreparedLineDrawing LineDrawing::Prepare(EdLine& line) {
    const PolyMaterial* material = line.GetCurrentPolyMaterial();
    // Left to the object: the lines that make none, and the faults that it reports.
    if (line.type != 0 || material == nullptr || !HasFinitePoints(line)) return {};
    if (!line.DoTriangulation(EdLine::textureScale, false)) return {};
    // An object that takes over these lists skips UploadFill, so the rectangle it is culled by has
    // to be computed here.
    line.CalcBoundingRectangle();
    PreparedLineDrawing prepared{.fillList = Upload(line.triangleList, line.uvList), .made = true};
    prepared.edgeWidth = TextToInt(material->initFunctionParameters);
    if (prepared.fillList == noList || prepared.edgeWidth == 0) return prepared;
    line.MakeLineTriangleList(prepared.edgeWidth);
    prepared.edgeList = Upload(line.lineTriangleList, line.lineUvList);
    return prepared;
}

// Only the addresses are kept, so both arguments must outlive the offer. A new offer replaces the
// one before.
void LineDrawing::Offer(const EdLine& line, const PreparedLineDrawing& prepared) {
    offeredLine = &line;
    offered = &prepared;
}

void LineDrawing::Withdraw() {
    offeredLine = nullptr;
    offered = nullptr;
}

// Lines are compared by address, so a copy with equal points does not match.
const PreparedLineDrawing* LineDrawing::OfferFor(const EdLine& line) {
    return &line == offeredLine ? offered : nullptr;
}

// Reads solidEdgeWidth, which must be set before the call. Prepared lists are taken over if they
// fit; otherwise the line is cut and uploaded here.
void GameObj::PreRenderPhysicsLineObject_Movable_Gpu_OwnBuffer() {
    if (const PreparedLineDrawing* prepared = PreparedFor(*linkedPhysLine, solidEdgeWidth)) {
        s3dTriListIndex = prepared->fillList;
        // A strip may have been prepared although this object wants none, so its own width
        // decides.
        s3dTriListIndex1 = solidEdgeWidth == 0 ? noList : prepared->edgeList;
        return;
    }
    s3dTriListIndex = UploadFill(*linkedPhysLine);
    s3dTriListIndex1 = noList;
    // A strip without width would cost a draw call and show nothing.
    if (s3dTriListIndex == noList || solidEdgeWidth == 0) return;
    linkedPhysLine->MakeLineTriangleList(solidEdgeWidth);
    s3dTriListIndex1 = Upload(linkedPhysLine->lineTriangleList, linkedPhysLine->lineUvList);
}

void GameObj::RenderPhysicsLineObject_Movable_Gpu_OwnBuffer_Alpha() {
    DrawFillAndEdge(*this, Game::camera.ScaleAtDepth(camZ));
}

void GameObj::RenderPhysicsLineObject_Movable_Gpu_OwnBuffer() {
    DrawFillAndEdge(*this, 1);
}

void GameObj::PreRenderPhysicsLineObject_Movable_Gpu() {
    // An object that already has a fill list keeps it, so calling this after the own-buffer
    // version uploads nothing twice.
    if (s3dTriListIndex == noList) s3dTriListIndex = UploadFill(*linkedPhysLine);
    pivotPoint = linkedPhysLine->GetCentreHandle();
}

// The polygon turns with its body, but stays where the level put it.
void GameObj::RenderPhysicsLineObject_Movable_Gpu() {
    const s3dTriList* fill = s3d::GetTriangleList(s3dTriListIndex);
    s3dTex* texture = TextureOf(*this, frame);
    if (fill == nullptr || texture == nullptr || IsCulled(*this, 1)) return;
    const Point pivotOnScreen = pivotPoint - Game::camera.RoundedPosition();
    Matrix3D matrix;
    // The pivot is moved to the origin before the rotation and to its place on screen after it, so
    // the polygon turns about its pivot. Only the angle comes from the object; its position is not
    // read.
    matrix.AppendTranslation(-pivotPoint.x, -pivotPoint.y)
        .AppendRotation(Utils::RadToDeg(dir))
        .AppendTranslation(pivotOnScreen.x, pivotOnScreen.y);

    s3d::SetCurrentBlendMode(s3d::BLENDMODE_SOLID);
    s3d::RenderTriangleList(matrix, texture, fill->indices, fill->vertices, fill->vertices_extra);
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_ALPHA);
}

}  // namespace quendral
