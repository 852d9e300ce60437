// How one object gets from the world onto the screen.

#include "flow/game.h"
#include "frame/defs.h"
#include "frame/engine_debug.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj_base.h"
#include "render/display_obj.h"
#include "render/gpu/s3d.h"

namespace quendral {
namespace {

constexpr double defaultClipMargin = 200;
constexpr double bigClipMargin = 500;

// The zoom plays no part here: the margins leave room for it.
bool IsOutsideView(const GameObj_Base& object, double sideMargin, double topMargin, double bottomMargin) {
    const Camera& camera = Game::camera;
    // Tests the object's position and not its size, so a margin has to cover large art as well.
    // With the camera at 1000 and a margin of 200, an xpos of 800 is still inside and 799 is
    // outside.
    return object.xpos < camera.x - sideMargin || object.xpos > camera.x + Defs::displayarea_w + sideMargin ||
           object.ypos < camera.y - topMargin || object.ypos > camera.y + Defs::displayarea_h + bottomMargin;
}

bool IsOutsideView(const GameObj_Base& object, double margin) {
    return IsOutsideView(object, margin, margin, margin);
}

// One frame of one object, in screen terms.
struct Sprite {
    DisplayObjFrame* frame;
    Point position;
    double scale;
    double angle;
    // Borrowed, and may point at the object's own ct, so a sprite must not outlive the draw.
    const ColorTransform* tint;
    std::optional<Point> offset;

    // Any tint rules this out, even one that changes nothing. RenderDispObjNormally passes the
    // object's ct, so its sprites take the scaled and rotated path.
    bool IsPlain() const { return scale == 1 && angle == 0 && tint == nullptr; }
};

// Takes a sprite from the world to the screen. False when it lies at or in front of the eye.
bool Project(Sprite& sprite, GameObj_Base& object, bool useScroll, double opacity) {
    // Object and camera are rounded separately, so that a camera move shifts everything at the
    // same depth by the same whole amount: 100.4 seen from 10.6 becomes 100 - 11 = 89.
    sprite.position = {Round(sprite.position.x), Round(sprite.position.y)};
    if (useScroll) {
        Camera& camera = Game::camera;
        const double depthScale = camera.ScaleAtDepth(object.camZ);
        if (depthScale <= 0) return false;
        const Point inView = sprite.position - camera.RoundedPosition();
        // This call returns the depth scale and leaves the position in the camera, where the next
        // line must fetch it before another transform. With the screen centre at 320, an x of 420
        // at scale 0.5 lands at 370.
        sprite.scale *= camera.PerspectiveTransformUseScale(inView.x, inView.y, depthScale);
        sprite.position = {camera.transformX, camera.transformY};
    }
    // The opacity travels in the object's own ct, which then takes the place of whatever tint the
    // caller passed.
    if (opacity != 1) {
        object.ct.alphaMultiplier = opacity;
        sprite.tint = &object.ct;
    }
    return true;
}

void Draw(const Sprite& sprite, const GameObj_Base& object) {
    // In frames that submit nothing, the placement of a frame with no bitmap to draw into would go nowhere. This runs
    // for every sprite, so the flag that is almost always clear is read first.
    if (s3d::unseen && object.bd == nullptr) return;
    const auto [x, y] = sprite.position;
    DisplayObjFrame& frame = *sprite.frame;
    // The first match wins: the offset is used only for a sprite that is neither plain nor
    // mirrored.
    if (sprite.IsPlain() && object.xflip) {
        frame.RenderAtXFlip(object.bd, x, y);
    } else if (sprite.IsPlain()) {
        frame.RenderAt(object.bd, x, y);
    } else if (object.xflip) {
        frame.RenderAtRotScaled_Xflip(object.bd, x, y, sprite.scale, sprite.angle, sprite.tint, object.renderSmooth);
    } else if (sprite.offset) {
        frame.RenderAtRotScaled_Offset(object.bd, x, y, -sprite.offset->x, -sprite.offset->y, sprite.scale,
                                       sprite.angle, sprite.tint, object.renderSmooth);
    } else {
        frame.RenderAtRotScaled(object.bd, x, y, sprite.scale, sprite.angle, sprite.tint, object.renderSmooth);
    }
}

// Frame numbers may be fractional, as animations advance them in part steps. A null graphic gives
// a null frame, on which the callers draw nothing.
DisplayObjFrame* FrameOf(const DisplayObj* graphic, double frameNumber) {
    return graphic == nullptr ? nullptr : graphic->GetFrame(ToInt(frameNumber));
}

}  // namespace

void GameObj_Base::Render(BitmapData* target) {
    // Stored before anything is drawn, because render functions take no target and the drawing
    // methods read it from here.
    bd = target;
    if (!visible) return;
    // A render function replaces the default draw. One that wants the normal picture as well has
    // to call RenderDispObjNormally itself.
    if (renderFunction) {
        renderFunction(*this);
    } else {
        RenderDispObjNormally();
    }
}

void GameObj_Base::RenderShadow(BitmapData* target) {
    bd = target;
    if (visible && dobj != nullptr) renderShadowFunction(*this);
}

void GameObj_Base::RenderDispObjNormally(bool useScroll, std::optional<Point> offset) {
    RenderDispObjAt(xpos, ypos, dobj, frame, &ct, dir, scale, useScroll, offset, alpha);
}

void GameObj_Base::RenderDispObjAt(double x, double y, DisplayObj* graphic, double frameNumber,
                                   const ColorTransform* tint, double angle, double drawScale, bool useScroll,
                                   std::optional<Point> offset, double opacity) {
    DisplayObjFrame* shown = FrameOf(graphic, frameNumber);
    if (shown == nullptr) return;
    Sprite sprite{shown, {x, y}, drawScale * shown->modifierOneOverScale, angle, tint, offset};
    if (Project(sprite, *this, useScroll, opacity)) Draw(sprite, *this);
}

void GameObj_Base::RenderDispObjNormally_VertexBuffer(bool useScroll, std::optional<Point> offset) {
    RenderDispObjAt_VertexBuffer(xpos, ypos, dobj, frame, &ct, dir, scale, useScroll, offset, alpha);
}

// Goes through the same steps as RenderDispObjAt up to the projection, but then appends to a
// combined list instead of drawing at once.
void GameObj_Base::RenderDispObjAt_VertexBuffer(double x, double y, DisplayObj* graphic, double frameNumber,
                                                const ColorTransform* tint, double angle, double drawScale,
                                                bool useScroll, std::optional<Point> offset, double opacity) {
    DisplayObjFrame* shown = FrameOf(graphic, frameNumber);
    if (shown == nullptr) return;
    Sprite sprite{shown, {x, y}, drawScale * shown->modifierOneOverScale, angle, tint, offset};
    if (!Project(sprite, *this, useScroll, opacity)) return;
    // A combined list can take neither a mirrored nor a shifted frame.
    if (xflip || (offset && !sprite.IsPlain())) {
        Draw(sprite, *this);
    } else {
        shown->AppendToVertexBufferRotScaled(bd, sprite.position.x, sprite.position.y, sprite.scale, angle, sprite.tint,
                                             renderSmooth);
    }
}

// Takes a frame directly, so drawScale is used as given, without the frame's modifierOneOverScale.
// A mirrored object draws nothing here.
void GameObj_Base::RenderDispObjFrameAt(double x, double y, DisplayObjFrame* displayFrame, const ColorTransform* tint,
                                        double angle, double drawScale, bool useScroll, std::optional<Point> offset,
                                        double opacity) {
    if (displayFrame == nullptr || xflip) return;
    Sprite sprite{displayFrame, {x, y}, drawScale, angle, tint, offset};
    if (!Project(sprite, *this, useScroll, opacity)) return;
    // No offset becomes a zero shift, so that one call serves both cases.
    const Point shift = offset.value_or(Point{});
    displayFrame->RenderAtRotScaled_Offset(bd, sprite.position.x, sprite.position.y, -shift.x, -shift.y, sprite.scale,
                                           angle, sprite.tint, renderSmooth);
}

void GameObj_Base::RenderCollision() {
    if (!EngineDebug::IsSet(EngineDebug::showCollision) || !colFlag_isGoPhysObj) return;
    // Neither the zoom nor the rounding of Project is applied, so the circle fits the art only
    // while the object is drawn at scale 1.
    Utils::RenderCircle(bd, xpos - Game::camera.x + colOffsetX, ypos - Game::camera.y + colOffsetY, radius, 0xffffffff);
}

// True means clipped, and Enter in the draw list then leaves the object out. A clip function
// replaces the default margin test; the two aren't combined.
bool GameObj_Base::TestClip() {
    return clipFunction ? clipFunction(*this) : IsOutsideView(*this, defaultClipMargin);
}

bool GameObj_Base::ClipFunction_NoClip() {
    return false;
}

bool GameObj_Base::ClipFunction_Big() {
    return IsOutsideView(*this, bigClipMargin);
}

// Tighter than the default: 50 units at the sides, 150 above and 100 below.
bool GameObj_Base::ClipFunction_Player() {
    return IsOutsideView(*this, 50, 150, 100);
}

// The opposite sense to TestClip: true means that the object is within the margin.
bool GameObj_Base::ClipTest(double margin) const {
    return !IsOutsideView(*this, margin);
}

// Measures against a view at the origin and ignores the camera. With a margin of 10, x may run
// from -10 to the display width plus 10, both ends included.
bool GameObj_Base::IsInWorld(double margin) const {
    return xpos >= -margin && xpos <= Defs::displayarea_w + margin && ypos >= -margin &&
           ypos <= Defs::displayarea_h + margin;
}

}  // namespace quendral
