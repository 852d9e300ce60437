// Bars and popups. The bars need a bitmap target, so a frame on the GPU does not show them.

#include "objects/common/overlays.h"

#include <algorithm>

#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "platform/display/bitmap_data.h"

namespace quendral {
namespace {

constexpr int healthBarUpdates = 60;
constexpr Point messagePlaceInView{320, 100};

// Paints the full bar black, then its left part red: a bar 20 wide with a fraction of 0.25 gets 5
// units of red. The fraction is not limited here, so a value above 1 would draw past the black.
void DrawBar(BitmapData* target, Rect bar, double fraction) {
    if (target == nullptr) return;
    target->FillRect(bar, 0xff000000);
    bar.width *= fraction;
    target->FillRect(bar, 0xffff0000);
}

}  // namespace

// The owner counts the timer down.
void GameObj::ShowHealthBar() {
    // Calling this again while the bar is showing starts the full 60 updates anew.
    healthBarTimer = healthBarUpdates;
}

void GameObj::RenderHealthBar(int dx, int dy) {
    if (healthBarTimer <= 0) return;
    // The camera is subtracted to turn the world position into one in the view, and the extra 10
    // is half the bar's width, which centres it.
    DrawBar(bd, {xpos + dx - Game::camera.x - 10, ypos + dy - Game::camera.y, 20, 3}, health / maxHealth);
}

void GameObj::InitInvisibleTimer() {
    SetInvisibleTimer(0);
}

void GameObj::SetInvisibleTimer(int updates) {
    // Both take the same value, so the bar starts full and shrinks from there.
    invisibleTimer = invisibleTimerMax = updates;
}

// Gives true only on the update that brings the timer to 0, so a caller can act once when the time
// runs out. Set to 2, it gives false, then true, then false from there on.
bool GameObj::UpdateInvisibleTimer() {
    if (invisibleTimer == 0) return false;
    invisibleTimer = std::max(invisibleTimer - 1, 0);
    return invisibleTimer == 0;
}

void GameObj::RenderInvisibleBar(double dx, double dy) {
    // This also guards the division below, as the maximum is 0 after InitInvisibleTimer.
    if (invisibleTimer == 0) return;
    // Without the cast, two ints would be divided and the fraction would be 0 as soon as the timer
    // fell below its maximum.
    DrawBar(bd, {xpos + dx - 15, ypos + dy, 30, 5}, static_cast<double>(invisibleTimer) / invisibleTimerMax);
}

void GameObj::InitTextMessage(std::string_view text, double /*x*/, double /*y*/) {
    textMessage = text;
    timer = 50;
    yvel = 0;
    zvel = 0.1;
    zpos = -1000;
    scale = alpha = 1;
    updateFunction = &GameObj::UpdateTextMessage;
    renderFunction = &GameObj::DoNoRender;
}

void GameObj::UpdateTextMessage() {
    yvel -= 0.02;
    ypos += yvel;
    if (--timer <= 0) RemoveObject();
}

void GameObj::InitScoreOverlay(int scoreFrame) {
    SetGraphic("ScoreText", scoreFrame);
    ypos -= 50;
    scale = 0;
    scaleVel = scaleMax = 0.1;
    scaleAcc = 0.01;
    updateFunction = &GameObj::UpdateScoreOverlay;
}

// The scale swings about 1, ever more slowly, and the popup goes when it has settled.
void GameObj::UpdateScoreOverlay() {
    yvel -= 0.002;
    ypos += yvel;
    scale += scaleVel;
    if (scale > 1) scaleVel -= scaleAcc;
    if (scale < 1) scaleVel += scaleAcc;
    // The limit on the speed shrinks by 5 percent per update, which damps the swing. It also sets
    // the lifetime: from 0.1 it falls to 0.01 after 45 updates, whatever the scale is by then.
    scaleVel = Utils::LimitNumber(-scaleMax, scaleMax, scaleVel);
    scaleMax *= 0.95;
    if (scaleMax <= 0.01) RemoveObject();
}

void GameObj::InitMessage(int messageFrame) {
    SetGraphic("StartRaceText", messageFrame);
    timer = 48;
    updateFunction = &GameObj::UpdateMessage;
}

void GameObj::UpdateMessage() {
    // Worked out afresh from the camera on each update, so the message keeps its place in the view
    // while the world scrolls under it.
    xpos = Game::camera.x + messagePlaceInView.x;
    ypos = Game::camera.y + messagePlaceInView.y;
    if (--timer <= 0) RemoveObject();
}

}  // namespace quendral
