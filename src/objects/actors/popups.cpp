// Popups that show seconds lost, points and cash, and the burst that marks a small success.

#include <algorithm>

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/maths/ease.h"
#include "frame/sound/audio.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "render/graphic_objects.h"
#include "render/text/text_renderer.h"
#include "world/definitions/game_layers.h"

namespace quendral {
namespace {

// Shows floating popups for lost seconds, points and cash, and throws out a ring of particles.
// AddCash and AddPoints first book the amount in GameVars and then create a popup object near the
// caller. A popup's Init method starts its tween and picks its update function; UpdateCashPopup
// removes it once the tween has finished, and the other popup updates build on that.
constexpr double burstDepth = -100;  // in front of the world
constexpr int burstParticles = 9;

void StartSwellAndFade(GameObj& popup, double largestScale) {
    popup.alpha = popup.scale = 0;
    Tweener& tweener = popup.tweener = {};
    // The alpha steps add up to 1.5 and the scale steps to 2.5, so the popup has faded out before
    // it has shrunk to nothing.
    tweener.NewTrack(popup.alpha).AddStep(0, 1, 0.5, Ease::EASE_POWER_OUT, 2).AddStep(1, 0, 1, Ease::EASE_POWER_IN, 2);
    tweener.NewTrack(popup.scale)
        .AddStep(0, largestScale, 0.5, Ease::EASE_POWER_OUT, 2)
        .AddStep(largestScale, 0, 2, Ease::EASE_POWER_IN, 2);
}

}  // namespace

void GameObj::InitTimeLossPopup(int seconds) {
    textMessage = fmt::format("-{} sec", seconds);
    zpos = GameLayers::GetZPosByName("Score");
    StartSwellAndFade(*this, 1);
    updateFunction = &GameObj::UpdateTimeLossPopup;
    renderFunction = &GameObj::RenderTimeLossPopup;
}

void GameObj::InitScorePopup(int points) {
    // Points appear as a frame of this picture, not as text, so unlike the other two this popup
    // sets no render function.
    dobj = GraphicObjects::GetDisplayObjByName("Score_Popup");
    frame = GameVars::ZombieGetFrameIndexFromPoints(points);
    zpos = GameLayers::GetZPosByName("Score");
    StartSwellAndFade(*this, 1);
    updateFunction = &GameObj::UpdateScorePopup;
}

void GameObj::InitCashPopup(int amount) {
    textMessage = fmt::format("${}", amount);
    StartSwellAndFade(*this, 2);
    updateFunction = &GameObj::UpdateCashPopup;
    renderFunction = &GameObj::RenderCashPopup;
}

void GameObj::UpdateCashPopup() {
    if (tweener.Update()) RemoveObject();
}

void GameObj::UpdateScorePopup() {
    UpdateCashPopup();
    --ypos;
}

void GameObj::UpdateTimeLossPopup() {
    UpdateScorePopup();
}

void GameObj::RenderCashPopup() {
    RenderTimeLossPopup();
}

void GameObj::RenderTimeLossPopup() {
    ct.alphaMultiplier = alpha;
    TextRenderer::RenderAt(0, bd, xpos - Game::camera.x, ypos - Game::camera.y, textMessage, dir, scale,
                           TextRenderer::JUSTIFY_CENTRE, &ct);
}

void GameObj::AddCash(int amount) {
    GameVars::AddToCash(amount);
    AddParkedBurst();
    Audio::OneShot("sfx_cratesmash");
    // Smaller depths lie in front, so the popup goes 10 before the car; InitCashPopup sets no
    // depth of its own.
    const double carDepth = GameVars::playerGO == nullptr ? zpos : GameVars::playerGO->zpos;
    GameObjects::AddObj(xpos, ypos - 10, carDepth - 10)->InitCashPopup(amount);
}

void GameObj::AddPoints(int points) {
    GameVars::AddScore(points);
    GameObjects::AddObj(xpos, ypos - 10, zpos)->InitScorePopup(points);
}

void GameObj::AddParkedBurst() {
    GameObjects::AddObj(xpos, ypos, zpos)->InitParkedPopup();
}

void GameObj::InitParkedPopup() {
    for (int i = 0; i < burstParticles; ++i) {
        GameObjects::AddObj(xpos, ypos, burstDepth)->InitParkedPopupParticle(twoPi / burstParticles * i);
    }
    // This object only starts the burst, so it gives its slot back at once, after the loop that
    // still reads its position.
    active = visible = false;
    GameObjects::NoteFreed(listIndex);
}

void GameObj::InitParkedPopupParticle(double angle) {
    dobj = GraphicObjects::GetDisplayObjByName("ParkedPopupParticle");
    frame = RandomFrame(dobj);
    scale = 0.5;
    movementVec.Set(angle, 10);
    updateFunction = &GameObj::UpdateParkedPopupParticle;
}

void GameObj::UpdateParkedPopupParticle() {
    MoveTo(Position() + Point{movementVec.X(), movementVec.Y()});
    // From full alpha a particle lasts 34 updates and covers about 165 units while it slows down.
    movementVec.speed *= 0.95;
    FadeAway(0.03);
}

void GameObj::FadeAway(double step) {
    // The clamp lets the test below compare with exactly 0.
    alpha = std::max(alpha - step, 0.0);
    if (alpha == 0) RemoveObject();
}

}  // namespace quendral
