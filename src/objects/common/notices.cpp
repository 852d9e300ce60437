// Objects that tell the player something: banners, popups, the race-position marker and the walkthrough's pointer.

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/maths/ease.h"
#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

// The popup first shrinks in place and then rises out of the view.
constexpr int plusSecondsShrinking = 0;
constexpr int plusSecondsRising = 1;

constexpr double markerHeight = 80;
constexpr int upsideDownWarningUpdates = 180;

constexpr int barsClosing = 0;
constexpr int barsHolding = 1;
constexpr int barsOpening = 2;
constexpr int barsGone = 3;
constexpr double barsHeight = 100;
constexpr double barsSlideUpdates = 30;
constexpr double barsHoldUpdates = 420;

}  // namespace

void GameObj::InitOutOfTime() {
    name = "outoftime";
    SetGraphic("OutOfTime");
    // A position in the view: the middle across, a quarter of the way down.
    xpos = Defs::displayarea_w2;
    ypos = Defs::displayarea_h / 4.0;
    zpos = 0;
    scale = 5;
    scaleVel = -0.1;
    visible = true;
    updateFunction = &GameObj::UpdateOutOfTime;
    renderFunction = &GameObj::RenderOutOfTime;
    clipFunction = &GameObj::ClipFunction_NoClip;
}

void GameObj::UpdateOutOfTime() {
    // From 5 down by 0.1 takes about 40 updates; the limit then holds it at full size.
    scale = std::max(scale + scaleVel, 1.0);
}

void GameObj::RenderOutOfTime() {
    RenderDispObjNormally(false);
}

// Its position is in the view, not in the world.
void GameObj::InitPlusSeconds(int seconds) {
    // One frame for each of 1, 2 and 3 seconds: 2 gives frame 1, while 5 gives frame 2 and 0 gives
    // frame 0.
    SetGraphic("PlusSeconds", std::clamp(seconds, 1, 3) - 1);
    state = plusSecondsShrinking;
    scale = 2;
    yvel = -2;
    yacc = -0.1;
    dir = Utils::RandBetweenFloat(-0.2, 0.2);
    updateFunction = &GameObj::UpdatePlusSeconds;
    renderFunction = &GameObj::RenderPlusSeconds;
    clipFunction = &GameObj::ClipFunction_NoClip;
}

void GameObj::UpdatePlusSeconds() {
    if (state == plusSecondsShrinking) {
        scale -= 0.1;
        if (scale <= 1) state = plusSecondsRising;
        return;
    }
    // The speed starts at 2 units up per update and grows by 0.1 each time. As ypos is in the
    // view, passing -10 means just above its top edge.
    ypos += yvel;
    yvel += yacc;
    if (ypos < -10) RemoveObject();
}

void GameObj::RenderPlusSeconds() {
    // Adding the camera turns the view position into one in the world, so the popup keeps its
    // place on the screen while the camera moves.
    RenderDispObjAt(xpos + Game::camera.x, ypos + Game::camera.y, dobj, frame, &ct, dir, scale, true, {}, alpha);
}

void GameObj::InitPosMarker() {
    SetGraphic("PosMarker");
    dobj1 = GraphicObjects::GetDisplayObjByName("turboTimeBar");
    updateFunction = &GameObj::UpdatePosMarker;
    renderFunction = &GameObj::RenderPosMarker;
}

// Rides 80 units above the player and shows the place in the race, or the final place once the
// level is complete.
void GameObj::UpdatePosMarker() {
    const GameObj* player = GameVars::playerGO;
    if (player == nullptr) return;
    xpos = player->xpos;
    ypos = player->ypos - markerHeight;
    const bool finished = Game::levelState == Game::levelState_Complete;
    const int place = finished ? GameVars::playerFinalPosition : GameVars::playerRacePosition;
    const int warningFrame = FrameCount(dobj) - 1;
    const bool stuck = player->upsideDownTimer > upsideDownWarningUpdates;
    // The last frame is kept for the upside-down warning, so places stop one short of it. With 8
    // frames the warning is 7, a place of 9 shows 6, and a negative one shows 0. A graphic of a
    // single frame also ends at 0.
    frame = stuck ? warningFrame : std::max(std::min(place, warningFrame - 1), 0);
}

void GameObj::RenderPosMarker() {
    RenderDispObjNormally();
    const GameObj* player = GameVars::playerGO;
    if (player != nullptr && player->extraTopSpeedTimer > 0) {
        // The full time gives the last frame. With 11 frames and 30 of 60 left it is frame 5. The
        // test above keeps the bar away when no boost is running.
        const double barFrame = (FrameCount(dobj1) - 1) * player->extraTopSpeedTimer / player->extraTopSpeedTimerMax;
        RenderDispObjAt(xpos, ypos + 30, dobj1, barFrame);
    }
    if (GameVars::showingIngameTutorial) {
        RenderDispObjAt(xpos, ypos - 60, GraphicObjects::GetDisplayObjByName("TutorialPopup"), 0);
    }
}

// `ypos` is the height of the bars. Nothing draws them.
void GameObj::InitWidescreen() {
    state = barsClosing;
    timer = 0;
    // Stays at 30 throughout, as both slides divide by it and the opening starts from it. The hold
    // has its own count in timer.
    timerMax = barsSlideUpdates;
    updateFunction = &GameObj::UpdateWidescreen;
    renderFunction = &GameObj::DoNoRender;
}

void GameObj::UpdateWidescreen() {
    if (state == barsClosing) {
        // Counts up before dividing, so the first update already moves the bars and the thirtieth
        // reaches the full 100.
        ypos = barsHeight * Ease::Power_In(++timer / timerMax);
        if (timer < timerMax) return;
        state = barsHolding;
        timer = barsHoldUpdates;
    } else if (state == barsHolding) {
        if (--timer > 0) return;
        state = barsOpening;
        timer = timerMax;
    } else if (state == barsOpening) {
        // Runs the same curve backwards, so the bars open as the mirror image of their closing.
        // From start to end the three phases take 480 updates.
        ypos = barsHeight * Ease::Power_In(--timer / timerMax);
        if (timer <= 0) state = barsGone;
    }
}

// The game flow moves the cursor.
void GameObj::InitPlaybackCursor() {
    SetGraphic("Cursor_Walkthrough_Pointer");
    renderFunction = &GameObj::RenderPlaybackMark;
    clipFunction = &GameObj::ClipFunction_NoClip;
}

void GameObj::InitPlaybackClick() {
    // Sets the shared drawing and clipping; the graphic it chose is replaced on the next line, so
    // this call must stay first.
    InitPlaybackCursor();
    SetGraphic("Walkthrough_click");
    updateInWalkthrough = true;
    zpos = frontmostDepth;
    updateFunction = &GameObj::UpdatePlaybackClick;
}

void GameObj::UpdatePlaybackClick() {
    // The click mark plays through once and then removes itself.
    if (PlayAnimation()) RemoveObject();
}

// Its position is the pointer's: in pixels of the screen, not in the world.
void GameObj::RenderPlaybackMark() {
    RenderDispObjAt(ScreenSize::GetScaledMousePosX(xpos), ScreenSize::GetScaledMousePosY(ypos), dobj, frame, nullptr, 0,
                    1, false);
}

void AddNoticeBehaviours(BehaviourTable& table) {
    table.Add("InitOutOfTime", &GameObj::InitOutOfTime);
    table.Add("InitPosMarker", &GameObj::InitPosMarker);
    table.Add("InitWidescreen", &GameObj::InitWidescreen);
    table.Add("InitPlaybackCursor", &GameObj::InitPlaybackCursor);
    table.Add("InitPlaybackClick", &GameObj::InitPlaybackClick);
}

}  // namespace quendral
