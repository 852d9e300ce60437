// Scenery of the top-down levels, help signs and the tint of night. Tall things are stacks of slices in perspective.

#include <cmath>
#include <span>

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "render/gpu/s3d_post_process.h"
#include "world/definitions/phys_obj.h"

namespace quendral {
namespace {

constexpr double clipMargin = 500;  // units round the view
constexpr int lampPoleFrame = 2;

// One layer of a tall object. A more negative camZ is higher, and the scale multiplies that of the
// object.
struct Slice {
    double camZ;
    double scale;
};

constexpr Slice poleSlices[] = {{-10, 1}, {-20, 1}, {-30, 1}};
// Each layer is 0.9 times the size of the one below, which tapers the tree: 1, 0.9, 0.81.
constexpr Slice treeSlices[] = {{-10, 1}, {-20, 0.9}, {-30, 0.81}};
constexpr Slice bushSlices[] = {{0, 1}, {-15, 1}, {-30, 1}};

// Leaves the object at the height of the last slice.
void RenderStack(GameObj& object, double frame, std::span<const Slice> slices) {
    // The arrays run from the lowest layer to the highest, so that higher layers cover lower ones.
    for (const Slice& slice : slices) {
        object.camZ = slice.camZ;
        object.RenderDispObjAt(object.xpos, object.ypos, object.dobj, frame, nullptr, object.dir,
                               object.scale * slice.scale);
    }
}

// An object without a physics definition rests at 0.
double RestingHeight(const GameObj& object) {
    return object.physobj == nullptr ? 0 : object.physobj->defaultZpos;
}

constexpr double signBobHeight = 4;
constexpr double signBobSpeed = 0.01;  // radians per update
constexpr double brightestTint = 0.2;

}  // namespace

// Basis of lamps, trees and bushes, which call it and then set a renderer of their own.
void GameObj::InitLevelSceneryObject() {
    camZ = RestingHeight(*this);
    clipFunction = &GameObj::ClipFunction_StaticScenery;
    gridOnExitFunction = &GameObj::GridOnExitPhysicsObject;
}

// True means the object is not drawn. The margin leaves room for parts that reach beyond its
// position: at 500 units left of the view it is still drawn, at 501 no longer.
bool GameObj::ClipFunction_StaticScenery() {
    const double x = xpos - Game::camera.x;
    const double y = ypos - Game::camera.y;
    return x < -clipMargin || y < -clipMargin || x > Defs::displayarea_w + clipMargin ||
           y > Defs::displayarea_h + clipMargin;
}

void GameObj::GridOnExitPhysicsObject() {
    PhysicsSetInactive();
}

void GameObj::InitLevelSceneryObject_Light() {
    // Without lights the lamp shows the next picture. The choice is made once, so InitTintOverlay,
    // which sets the flag, has to run before the lamps are initialised to affect them.
    if (!GameVars::levelUseLights) ++frame;
    InitLevelSceneryObject();
    renderFunction = &GameObj::RenderLevelSceneryObject_Light;
}

void GameObj::RenderLevelSceneryObject_Light() {
    RenderStack(*this, lampPoleFrame, poleSlices);
    // Comes after the pole because it relies on the height the stack leaves behind: the lamp is
    // drawn at -30, on top of the pole.
    RenderDispObjNormally();
}

void GameObj::InitLevelSceneryObject_Tree() {
    InitLevelSceneryObject();
    renderFunction = &GameObj::RenderLevelSceneryObject_Tree;
}

void GameObj::RenderLevelSceneryObject_Tree() {
    RenderStack(*this, frame, treeSlices);
}

void GameObj::InitLevelSceneryObject_Bush() {
    InitLevelSceneryObject();
    renderFunction = &GameObj::RenderLevelSceneryObject_Bush;
}

void GameObj::RenderLevelSceneryObject_Bush() {
    RenderStack(*this, frame, bushSlices);
}

// Does not call InitLevelSceneryObject, so a surface keeps its height and its physics stay on when
// it leaves the grid.
void GameObj::InitLevelSceneryObject_Surface() {
    collisionType = "surface";
    collisionExtra = "1";
    clipFunction = &GameObj::ClipFunction_StaticScenery;
}

void GameObj::InitMissionHelpObject() {
    // startz keeps the middle of the bobbing, since camZ is overwritten at every update.
    camZ = startz = RestingHeight(*this);
    GetInitParams();
    const int sign = Utils::GetParamInt("missionhelp_frame", 1);
    // Level files rely on sign 11 showing the picture of sign 17.
    frame = (sign == 11 ? 17 : sign) - 1.0;
    updateFunction = &GameObj::UpdateMissionHelpObject;
}

void GameObj::UpdateMissionHelpObject() {
    // Swings 4 units either side of startz, and one full swing takes about 628 updates.
    camZ = startz + signBobHeight * std::cos(++timer * signBobSpeed);
}

void GameObj::InitTintOverlay() {
    GetInitParams();
    // The overlay also decides for the whole level whether lamps are lit.
    GameVars::levelUseLights = Utils::GetParamBool("tint_lights");
    const std::string colour = fmt::format("screentint_mult_{}", Utils::GetParamInt("tint_index"));
    // Colour entries are scaled down before use, so an entry of 0.5 multiplies by 0.1. Alpha is
    // taken as it is.
    ct.redMultiplier = Vars::GetListEntry(colour, 0) * brightestTint;
    ct.greenMultiplier = Vars::GetListEntry(colour, 1) * brightestTint;
    ct.blueMultiplier = Vars::GetListEntry(colour, 2) * brightestTint;
    ct.alphaMultiplier = Vars::GetVarAsNumber("screentint_mult_alpha");
    renderFunction = &GameObj::RenderTintOverlay;
    // The tint covers the whole screen, so it must not vanish when the camera leaves the spot
    // where the overlay was placed.
    clipFunction = &GameObj::ClipFunction_NoClip;
}

void GameObj::RenderTintOverlay() {
    s3dPostProcess::ApplyEffect_ColorMult(
        {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier});
}

void AddLevelSceneryBehaviours(BehaviourTable& table) {
    table.Add("InitLevelSceneryObject", &GameObj::InitLevelSceneryObject);
    table.Add("InitLevelSceneryObject_Light", &GameObj::InitLevelSceneryObject_Light);
    table.Add("InitLevelSceneryObject_Tree", &GameObj::InitLevelSceneryObject_Tree);
    table.Add("InitLevelSceneryObject_Bush", &GameObj::InitLevelSceneryObject_Bush);
    table.Add("InitLevelSceneryObject_Surface", &GameObj::InitLevelSceneryObject_Surface);
    table.Add("InitMissionHelpObject", &GameObj::InitMissionHelpObject);
    table.Add("InitTintOverlay", &GameObj::InitTintOverlay);
}

}  // namespace quendral
