// What a side-view level places beside its ground: the player's marker, the sky, clouds and unseen walls.

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"
#include "sideview/bike_defs.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr int numberedMarkers = 9;
constexpr double nearestCloud = -50;
constexpr double farthestCloud = 300;
constexpr double wakingDistance = 300;
constexpr double slamReach = 250;
constexpr double leastSlamHeight = 100;

// The backdrop's hills repeat, and pass at this share of the camera's speed.
constexpr double hillsWidth = 1024;
constexpr double hillsPace = 0.15;

}  // namespace

// Answers null not only without a player but also when the player's object has another name, so
// callers have to test the result.
GameObj* GameObj::SideViewVehicle() {
    GameObj* driven = GameVars::playerGO;
    return driven != nullptr && driven->name == "player" ? driven : nullptr;
}

void GameObj::InitPlayerMarker() {
    // Set before the bike is looked up, so the start is known even when no bike is found.
    GameVars::startX = xpos;
    bikeDef = BikeDefs::SelectedBike();
    if (bikeDef == nullptr) {
        Utils::traceerror(fmt::format("ERROR: there is no bike {}", GameVars::playerBikeDefIndex));
    } else if (GameObj* vehicle =
                   PhysicsBase::AddPhysObjAt(fmt::format("car{}", bikeDef->frameIndex), xpos, ypos, 0, 1)) {
        vehicle->zpos = zpos;
    }
    // Comes last, because the lines above still read the marker's position and depth. It is freed
    // whether or not a vehicle was made.
    FreeAtOnce();
}

void GameObj::InitCloud() {
    camZ = Utils::RandBetweenFloat(nearestCloud, farthestCloud);
}

void GameObj::InitBlocker() {
    visible = false;
}

// Fills the view wherever it is placed, with the pictures that the level's background names.
void GameObj::InitBackdrop() {
    dobj = GraphicObjects::GetDisplayObjByName("backgrounds_sky");
    dobj1 = GraphicObjects::GetDisplayObjByName("backgrounds");
    clipFunction = &GameObj::ClipFunction_NoClip;
    renderFunction = &GameObj::RenderBackdrop;
}

void GameObj::RenderBackdrop() {
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_ALPHA);
    RenderDispObjAt(0, 0, dobj, Game::currentBackground, nullptr, 0, 1, false);
    const double passed = Game::camera.x * hillsPace;
    // Finds the left edge of the copy that covers the view's left side. At a camera x of 8000,
    // `passed` is 1200, so the copies stand at -176 and 848. Rounding down also holds left of
    // zero: -1000 gives -150, and copies at -874 and 150.
    const double left = std::floor(passed / hillsWidth) * hillsWidth - passed;
    for (const double x : {left, left + hillsWidth}) {
        RenderDispObjAt(x, Defs::displayarea_h, dobj1, Game::currentBackground, nullptr, 0, 1, false);
    }
}

// Only the horizontal distance counts, so height does not keep a pickup asleep. Without a player
// it sleeps.
void GameObj::KeepAwake_Pickup() {
    const GameObj* driven = GameVars::playerGO;
    if (driven != nullptr && std::abs(xpos - driven->xpos) < wakingDistance) {
        WakeUpPhysics();
    } else {
        SleepPhysics();
    }
}

// The vehicle has to be able to slam, be within 250 units to either side and be at least 100
// above. Since y grows downward, a target at y 500 needs a vehicle at 400 or less.
void GameObj::UpdateSlamTarget() {
    const GameObj* vehicle = SideViewVehicle();
    isSlamTarget = vehicle != nullptr && vehicle->canSlam && std::abs(xpos - vehicle->xpos) <= slamReach &&
                   vehicle->ypos <= ypos - leastSlamHeight;
}

void GameObj::RenderSlamTarget() {
    // Reads the flag that UpdateSlamTarget left, so an object that shows the mark has to call
    // both.
    if (isSlamTarget) RenderDispObjAt(xpos, ypos, GraphicObjects::GetDisplayObjByName("SlamTarget"), 0);
}

void AddRoadsideBehaviours(BehaviourTable& table) {
    // Every marker brings the selected bike, whatever its number.
    table.Add("InitPlayerMarkerSingle", &GameObj::InitPlayerMarker);
    // Registers the numbers 0 to 8.
    for (int i = 0; i < numberedMarkers; ++i)
        table.Add(fmt::format("InitPlayerMarker{}", i), &GameObj::InitPlayerMarker);
    table.Add("InitCloud", &GameObj::InitCloud);
    table.Add("InitBlocker", &GameObj::InitBlocker);
    table.Add("InitBackdrop", &GameObj::InitBackdrop);
    table.Add("KeepAwake_Pickup", &GameObj::KeepAwake_Pickup);
}

}  // namespace quendral
