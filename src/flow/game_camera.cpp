// The camera follows the driven car, draws back as it speeds up, and shakes when it is hit.

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/input/mouse_control.h"
#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"

namespace quendral {
namespace {

// From this speed on, in units per second, the view follows the car exactly.
constexpr double rigidFollowSpeed = 300;
constexpr int settlingSteps = 10;
constexpr double shakeUpdatesPerStrength = 50;
constexpr double shakeAmplitude = 10;
// The share of the pointer's distance from the centre that a walkthrough pans in one update.
constexpr double walkthroughPanRate = 0.04;

double ZoomTarget(double speed) {
    const double slowZoom = Vars::GetVarAsNumber("camera_zoom_min");
    const double fastZoom = Vars::GetVarAsNumber("camera_zoom_max");
    const double slow = Vars::GetVarAsNumber("camera_zoom_carvel_min");
    const double fast = Vars::GetVarAsNumber("camera_zoom_carvel_max");
    return slow == fast ? slowZoom : Utils::ScaleToPreLimit(slowZoom, fastZoom, slow, fast, speed);
}

void Follow(Camera& camera, const GameObj& car) {
    const double speed = car.GetBodyLinearVelocity(0).Length();
    const double zoom = car.phys_bodies.empty() ? 0 : ZoomTarget(speed);
    const double damping =
        Utils::ScaleToPreLimit(Vars::GetVarAsNumber("camera_pos_damping"), 1, 0, rigidFollowSpeed, speed);
    camera.z += (zoom - camera.z) * Vars::GetVarAsNumber("camera_zoom_damping");
    camera.x += (car.xpos - Defs::displayarea_w2 - camera.x) * damping;
    camera.y += (car.ypos - Defs::displayarea_h2 - camera.y) * damping;
}

// The offset goes into the position itself, and the following steps ease it out again.
void Shake(Camera& camera) {
    Game::shakeX = 0;
    Game::shakeY = 0;
    Game::shakeTimer = std::max(Game::shakeTimer - 1, 0);
    if (Game::shakeTimer == 0) return;
    const double amplitude = shakeAmplitude * Game::shakeTimer / Game::shakeTimerMax;
    Game::shakeX = Utils::RandBetweenFloat(-amplitude, amplitude);
    Game::shakeY = Utils::RandBetweenFloat(-amplitude, amplitude);
    camera.x += Game::shakeX;
    camera.y += Game::shakeY;
}

// Where the bounds are smaller than the view, their right and bottom edges win.
void KeepInside(Camera& camera, const Rect& bounds) {
    camera.x = Utils::LimitNumber(bounds.x, bounds.Right() - Defs::displayarea_w, camera.x);
    camera.y = Utils::LimitNumber(bounds.y, bounds.Bottom() - Defs::displayarea_h, camera.y);
}

}  // namespace

void Game::InitScrollForLevel() {
    if (!GameVars::playerGO) return;
    GameVars::StartLevelIntro(Vars::GetVarAsNumber("camera_intro_time"));
    camera.x = GameVars::playerGO->xpos - Defs::displayarea_w2;
    camera.y = GameVars::playerGO->ypos - Defs::displayarea_h2;
    camera.scale = 1;
    InitShakeCamForLevel();
}

void Game::InitBackground() {
    for (int step = 0; step < settlingSteps; ++step) UpdateScroll();
}

void Game::UpdateScroll() {
    if (!GameVars::playerGO) return;
    Follow(camera, *GameVars::playerGO);
    Shake(camera);
    KeepInside(camera, boundingRectangle);
}

void Game::UpdateScroll_Walkthrough() {
    camera.x += (ScreenSize::GetScaledMousePosX(MouseControl::x) - Defs::displayarea_w2) * walkthroughPanRate;
    camera.y += (ScreenSize::GetScaledMousePosY(MouseControl::y) - Defs::displayarea_h2) * walkthroughPanRate;
    KeepInside(camera, boundingRectangle);
}

void Game::InitShakeCamForLevel() {
    shakeX = 0;
    shakeY = 0;
    StartShake(0);
}

void Game::StartShake(double strength) {
    shakeTimer = shakeTimerMax = std::max(ToInt(shakeUpdatesPerStrength * strength), 0);
}

}  // namespace quendral
