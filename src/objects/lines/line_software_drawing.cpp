// Lines drawn as vector shapes into a bitmap target. A frame on the GPU has no target, and these then draw nothing.

#include <span>

#include "flow/game.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/shape.h"
#include "render/graphic_objects.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

// Measured in target pixels, because the outline is already scaled when the spikes are counted: an
// edge 21 long gets 3 spikes.
constexpr double spikeSpacing = 7;
constexpr int spikeSeed = static_cast<int>(123456789101112 & 0xffffffff);  // fixed, so that the spikes hold still
constexpr double windSpeed = 10;                                           // units per update
constexpr double windTileSize = 256;
// The three colour multipliers are zero and alpha is halved, so whatever is drawn with this comes
// out black at half strength.
constexpr ColorTransform shadowColour{0, 0, 0, 0.5};

// Everything below that dereferences the line or takes the first point of its outline relies on
// this check. A line with no points must stop here, since Trace reads front().
bool CanDraw(const GameObj& object) {
    return object.bd != nullptr && object.linkedPhysLine != nullptr && !object.linkedPhysLine->points.empty() &&
           Game::gameState != Game::gameState_UI;
}

// The order of the steps matters: the line's centre goes to the origin so that the turn is about
// it, then the object's place relative to the camera is added, and the scale comes last so that it
// also stretches that distance. With no rotation, a point 10 right of the centre, an object at
// 300, a camera at 250 and a scale of 2 give (10 + 50) * 2 = 120.
std::vector<Point> ScreenOutline(const GameObj& object) {
    const EdLine& line = *object.linkedPhysLine;
    const Point camera = Game::camera.RoundedPosition();
    Matrix toScreen;
    toScreen.Translate(-line.centrex, -line.centrey)
        .Rotate(object.dir)
        .Translate(object.xpos - camera.x, object.ypos - camera.y)
        .Scale(Game::camera.scale, Game::camera.scale);
    std::vector<Point> outline;
    for (const Point point : line.points) outline.push_back(toScreen.TransformPoint(point));
    return outline;
}

// Needs at least one point. It draws no line back from the last point to the first.
void Trace(Graphics& graphics, std::span<const Point> outline) {
    graphics.MoveTo(outline.front().x, outline.front().y);
    for (const Point point : outline.subspan(1)) graphics.LineTo(point.x, point.y);
}

void FillWithTile(Graphics& graphics, const GameObj& object, std::span<const Point> outline, const Matrix& tilePlace) {
    DisplayObjFrame* tile = object.dobj == nullptr ? nullptr : object.dobj->GetFrame(ToInt(object.frame));
    // With no tile the shape stays empty, so drawing it afterwards adds nothing to the target.
    if (tile == nullptr || tile->GetBitmapData() == nullptr) return;
    graphics.BeginBitmapFill(tile->bitmapData, tilePlace);
    Trace(graphics, outline);
    graphics.EndFill();
}

void DrawPolygon(const GameObj& object, std::span<const Point> outline, const ColorTransform& colour = {}) {
    Shape shape;
    if (object.name == "line_for_show") {
        shape.graphics.LineStyle(2, 0xffffff);
        Trace(shape.graphics, outline);
    } else {
        const Point camera = Game::camera.RoundedPosition();
        // The tile is offset by the camera alone, not by the object's position or angle, so the
        // pattern is fixed to the world and a moving polygon slides across it. With the camera at
        // 300, the tile's origin lies at -300.
        FillWithTile(shape.graphics, object, outline, Matrix().Translate(-camera.x, -camera.y));
    }
    object.bd->Draw(shape, {.colorTransform = colour});
}

void DrawSpikes(BitmapData* target, std::span<const Point> outline) {
    const DisplayObj* spikes = GraphicObjects::GetDisplayObjByName("terrainSpikes");
    if (spikes == nullptr) return;
    Utils::RandSetSeed(spikeSeed);
    for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last point to the first: with 4 points, edge 3 runs from point 3
        // to point 0.
        const Point edge = outline[(i + 1) % outline.size()] - outline[i];
        const int count = ToInt(edge.Length() / spikeSpacing);
        // Starting at 1 leaves the edge's first corner to the edge that ends there, so a corner
        // doesn't get two spikes. A count of 3 places them at 1/3, 2/3 and the far end; a count of
        // 0 skips the loop and with it the division.
        for (int n = 1; n <= count; ++n) {
            Point position = outline[i] + edge * (static_cast<double>(n) / count);
            // The number and order of these seeded draws must stay the same from frame to frame,
            // or the spikes would jump despite the fixed seed.
            position.x += Utils::RandBetweenFloat_Seeded(-1, 1);
            position.y += Utils::RandBetweenFloat_Seeded(-1, 1);
            const int frame = Utils::RandBetweenInt_Seeded(0, spikes->GetNumFrames() - 1);
            spikes->RenderAtRotScaled(frame, target, position.x, position.y, 1, std::atan2(edge.y, edge.x));
        }
    }
}

double WindDirection(const GameObj& object) {
    if (object.linkedPhysLine == nullptr) return 0;
    return Utils::DegToRad(object.linkedPhysLine->objParameters->GetValueNumber("poly_tex_rotation"));
}

}  // namespace

void GameObj::RenderPhysicsLineObject() {
    // A running timer hides the shape but not the bar, which is asked for either way.
    if (invisibleTimer == 0) RenderPhysicsLineObjectInner();
    RenderInvisibleBar(0, 0);
}

void GameObj::RenderPhysicsLineObjectInner() {
    if (!CanDraw(*this)) return;
    const std::vector<Point> outline = ScreenOutline(*this);
    DrawPolygon(*this, outline);
    if (name == "death") DrawSpikes(bd, outline);
}

void GameObj::RenderPhysicsLineObjectShadow() {
    if (!CanDraw(*this)) return;
    RenderPhysicsLineObjectInner();
    // The same outline is drawn a second time over the finished picture, which darkens it in
    // place; nothing is offset.
    DrawPolygon(*this, ScreenOutline(*this), shadowColour);
}

void GameObj::UpdateGameObjLine_Wind() {
    const double direction = WindDirection(*this);
    // The remainder keeps the drift from growing without limit: 250 + 10 becomes 4. It keeps its
    // sign too, so drift to the left or upward stays between -256 and 0.
    xpos1 = std::fmod(xpos1 + std::cos(direction) * windSpeed, windTileSize);
    ypos1 = std::fmod(ypos1 + std::sin(direction) * windSpeed, windTileSize);
}

void GameObj::RenderPhysicsLineObject_Wind() {
    const Point camera = Game::camera.RoundedPosition();
    const Rect view{camera.x, camera.y, Defs::displayarea_w, Defs::displayarea_h};
    // The rectangle and the points are both in world units, so the view is tested before anything
    // is moved by the camera. Neither the object's angle nor the camera's scale plays a part here.
    if (bd == nullptr || staticLinePoints.empty() || !view.Intersects(staticLineRectangle)) return;
    std::vector<Point> outline;
    for (const Point point : staticLinePoints) outline.push_back(point - camera);
    Matrix tilePlace;
    // Turning first and moving second keeps the drift in screen directions; the other way round,
    // the drift would be turned as well.
    tilePlace.Rotate(WindDirection(*this)).Translate(xpos1 + xpos - camera.x, ypos1 + ypos - camera.y);
    Shape shape;
    FillWithTile(shape.graphics, *this, outline, tilePlace);
    bd->Draw(shape);
}

void GameObj::MoveTo(Graphics& graphics, Point worldPoint, bool draw) const {
    Camera& camera = Game::camera;
    const Point inView = worldPoint - camera.RoundedPosition();
    // The result comes back through the camera's transformX and transformY, which are shared, so
    // they must be read before the next point is transformed.
    camera.PerspectiveTransformUseScale(inView.x, inView.y, camera.ScaleAtDepth(camZ));
    if (draw) {
        graphics.LineTo(camera.transformX, camera.transformY);
    } else {
        graphics.MoveTo(camera.transformX, camera.transformY);
    }
}

}  // namespace quendral
