// What the vehicles, hazards and actors of the top-down game have in common.

#include <cmath>

#include <fmt/format.h>

#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"
#include "render/text/text_renderer.h"
#include "world/definitions/phys_obj.h"

namespace quendral {

// These helpers measure distances, find markers, draw art on them, slow bodies and choose frames.
// The vehicle frames rest on type: each type owns a block of framesPerVehicle frames, in which
// fixed offsets pick the damaged look and the shadow. So type must be set before a shadow or
// damaged frame is worked out, which InitVehicleWithShadow does from the starting frame. This
// first function loads the object's parameters for the Utils::GetParam calls that follow it.
void GameObj::GetInitParams() const {
    Utils::GetParams(initParams);
}

bool GameObj::IsTeamCar() const {
    return name == "car";
}

// A null object is infinitely far away, so it fails every test for being within a finite range.
double GameObj::DistanceTo(const GameObj* other) const {
    return other == nullptr ? infinity : Utils::DistBetweenPoints(xpos, ypos, other->xpos, other->ypos);
}

double GameObj::AngleTo(Point target) const {
    return std::atan2(target.y - ypos, target.x - xpos);
}

// Null when the object has no definition; RenderAtMarker accepts that and draws nothing.
const EdObjMarker* GameObj::GetMarker(int index) const {
    return physobj == nullptr ? nullptr : physobj->markers.Get(index);
}

const EdObjMarker* GameObj::GetMarkerByData(std::string_view data) const {
    return physobj == nullptr ? nullptr : physobj->markers.GetSingleByData(data);
}

Point GameObj::GetMarkerPosInGpoint(const EdObjMarker& marker) const {
    return marker.WorldPosition(Position(), dir);
}

// One angle places the marker around (x, y) and the other turns the art, so a part can sit on a
// turning body and still point its own way.
void GameObj::RenderAtMarker(const EdObjMarker* marker, double x, double y, DisplayObj* art, int artFrame,
                             double positionAngle, double drawAngle, double drawScale) {
    if (marker == nullptr) return;
    const Point at = marker->WorldPosition({x, y}, positionAngle);
    RenderDispObjAt(at.x, at.y, art, artFrame, nullptr, drawAngle, drawScale);
}

void GameObj::RenderAtMarkerPair(int first, Point centre, DisplayObj* art, int artFrame, double drawAngle) {
    for (const int index : {first, first + 1}) {
        RenderAtMarker(GetMarker(index), centre.x, centre.y, art, artFrame, dir, drawAngle, 1);
    }
}

void GameObj::RenderCountdown() {
    TextRenderer::RenderAt(0, bd, xpos - Game::camera.x, ypos - Game::camera.y,
                           Utils::CounterToMinutesSecondsMilisecondsString(ToInt(timer)), 0, 0.5);
}

// The share is what remains: 0 stops the body at once, and 0.9 in each of two updates leaves 0.81.
void GameObj::SlowBody(double share) {
    const Body& body = GetBody();
    body.SetVelocity(body.Velocity() * share);
    body.SetAngularVelocity(body.AngularVelocity() * share);
}

double GameObj::BodySpeed() const {
    return GetBody().Velocity().Length();
}

// Each call counts one update, so call it once per update. It turns true on the tenth call in a
// row above the threshold, and a single lower reading starts the count again.
bool GameObj::IsCrushedLongEnough() {
    constexpr double crushingFrom = 1000;
    constexpr int updatesToGiveWay = 10;
    numCollidersTimer = GetBody().CrushFactor() > crushingFrom ? numCollidersTimer + 1 : 0;
    return numCollidersTimer >= updatesToGiveWay;
}

void GameObj::SetFrameRange(int first, int last, double step) {
    minFrame = first;
    maxFrame = last;
    frameVel = step;
}

// A frame left over from another animation would otherwise be shown on its way into the range.
void GameObj::CycleFrames(int first, int last, double step) {
    SetFrameRange(first, last, step);
    if (frame < first || frame > last) frame = first;
    CycleAnimationEx();
}

void GameObj::PlayOneOfSounds(std::string_view stem, int count, double volume) {
    // The sounds are numbered from 1, and the stem carries its own underscore:
    // "sfx_hit_pedestrian_" may become "sfx_hit_pedestrian_2".
    SFX_OneShot(fmt::format("{}{}", stem, Utils::RandBetweenInt(1, count)), true, volume);
}

void GameObj::InitShadowObj() {
    shadowFrame = type * framesPerVehicle + shadowFrameOffset;
    dobj1 = GraphicObjects::GetDisplayObjByName("cars");
    renderFunction = &GameObj::RenderWithShadow;
    appendStaticFunction = &GameObj::AppendStaticWithShadow;
}

void GameObj::InitVehicleWithShadow() {
    // If a type had 4 frames, frame 9 would give type 2, whose block starts at frame 8.
    type = ToInt(frame / framesPerVehicle);
    InitShadowObj();
}

void GameObj::ShowDamagedFrame() {
    frame = type * framesPerVehicle + damagedFrameOffset;
}

void GameObj::RenderWithShadow() {
    // The shadow goes first so that the object covers it. Its offset does not turn with dir, so it
    // falls to the same side whichever way the object faces.
    RenderDispObjAt(xpos + shadowOffset, ypos + shadowOffset, dobj1, shadowFrame, nullptr, dir);
    RenderDispObjNormally();
}

// Keep the order and offsets the same as in RenderWithShadow, or the object will look different
// once it is drawn as static.
void GameObj::AppendStaticWithShadow() {
    RenderDispObjAt_VertexBuffer(xpos + shadowOffset, ypos + shadowOffset, dobj1, shadowFrame, nullptr, dir, 1, false);
    RenderDispObjNormally_VertexBuffer(false);
}

}  // namespace quendral
