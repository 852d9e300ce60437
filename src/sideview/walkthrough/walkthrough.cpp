/*
 * Records the pointer during a level and plays such a recording back as if it were live input.
 * InitForLevel chooses the recording, and then RecordSample adds one sample per call or PlaySample
 * writes one into MouseControl. During playback a frame listener on the screen's clip drives the
 * whole game, until EndFinishedPlayback removes it and starts the transition. Both sides share
 * Game::walkthroughRecording, and playback wins when both modes are on.
 */
#include "sideview/walkthrough/walkthrough.h"

#include <utility>

#include "flow/game.h"
#include "flow/hud_controller.h"
#include "frame/input/mouse_control.h"
#include "objects/core/game_objects.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "sideview/walkthrough/walkthrough_recording.h"
#include "ui/core/ui.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr uint32_t white = 0xffffffff;
constexpr double cursorDepth = -10000;
constexpr double clickDepth = -11000;

bool IsPlayingBack() {
    return Game::playbackWalkthrough && Game::walkthroughRecording;
}

// What is being played must not grow.
bool IsRecording() {
    return Game::recordWalkthrough && !Game::playbackWalkthrough && Game::walkthroughRecording;
}

void StartPlayback(std::string_view levelName) {
    Game::walkthroughRecording = WalkthroughRecordings::GetByLevelName(levelName);
    if (Game::walkthroughRecording) {
        Game::walkthroughRecording->StartPlayback();
    } else {
        // With no stored recording for the level, playback is switched off. The pointer is null by
        // now, so recording does not start in its place either.
        Game::playbackWalkthrough = false;
    }
    Game::walkthroughCursorGO = GameObjects::AddObj(0, 0, cursorDepth);
    Game::walkthroughCursorGO->InitPlaybackCursor();
}

}  // namespace

WalkthroughRecordingPoint GameExtras::currentWalkthroughRecordingPoint;

void WalkthroughScreen::MakeScreen(int levelIndex) {
    // Making a screen also selects its level, so InitScreens leaves the last level in the list as
    // the current one.
    Levels::currentIndex = levelIndex;
    screenBD = std::make_shared<BitmapData>(screenW, screenH, false, white);
    screenB = std::make_shared<Bitmap>(screenBD);
    // The level is drawn by the GPU, behind all clips, and the bitmap would cover it.
    screenB->visible = false;
}

void WalkthroughScreen::InitPlayback(const std::shared_ptr<Clip>& clip) {
    Game::StartLevel(true);
    Game::hudController.Hide();
    Game::gameState = Game::gameState_Walkthrough;
    titleMC = clip;
    // Put at the bottom, beneath the clip's other children. It is null when MakeScreen has not run
    // for this screen.
    if (screenB) clip->AddChildAt(screenB, 0);
    clip->AddFrameListener(UpdatePlayback);
}

// A recording that is being played steers the view in place of the pointer.
void WalkthroughScreen::UpdatePlayback() {
    Game::gameState = Game::gameState_Walkthrough;
    // The sample must be in place before the gameplay update that reads the pointer. The test for
    // the end comes last, so the frame of the final sample is still played and drawn.
    Walkthrough::PlaySample();
    Game::UpdateGameplay();
    GameObjects::KillObjects();
    Game::Render();
    Walkthrough::EndFinishedPlayback();
}

void WalkthroughScreen::StopPlayback() {
    // The screen does not keep its clip alive. If the clip has gone, there is no listener left to
    // remove.
    if (const auto clip = titleMC.lock()) clip->RemoveFrameListener(UpdatePlayback);
}

void Walkthrough::InitScreens() {
    walkthroughScreens.assign(Levels::list.size(), {});
    for (int i = 0; i < Count(walkthroughScreens); ++i) walkthroughScreens[i].MakeScreen(i);
}

void Walkthrough::InitScreen() {
    // The list covers every level, so that it can be indexed by level, but only the current one
    // gets a bitmap.
    walkthroughScreens.assign(Levels::list.size(), {});
    if (WalkthroughScreen* screen = CurrentScreen()) screen->MakeScreen(Levels::currentIndex);
}

WalkthroughScreen* Walkthrough::CurrentScreen() {
    // The pointer leads into the list and is good only until InitScreens or InitScreen fills it
    // again. An index outside the list gives null.
    return HasIndex(walkthroughScreens, Levels::currentIndex) ? &walkthroughScreens[Levels::currentIndex] : nullptr;
}

void Walkthrough::InitForLevel() {
    // Cleared before the level test, so that a recording or cursor from the previous level is not
    // carried on when there is no current level.
    Game::walkthroughRecording = nullptr;
    Game::walkthroughCursorGO = nullptr;
    const Level* level = Levels::GetCurrent();
    if (level == nullptr) return;
    if (Game::recordWalkthrough) Game::walkthroughRecording = std::make_shared<WalkthroughRecording>(level->name);
    // Runs second, so with both modes on the stored recording replaces the empty one made just
    // above.
    if (Game::playbackWalkthrough) StartPlayback(level->name);
}

void Walkthrough::PlaySample() {
    if (!IsPlayingBack()) return;
    const auto point = Game::currentWalkthroughRecordingPoint = Game::walkthroughRecording->GetNextPoint();
    MouseControl::x = point.x;
    MouseControl::y = point.y;
    // Written at every sample, so a press lasts only as long as the samples that hold it.
    MouseControl::buttonPressed = point.mouseButton;
    if (GameObj* cursor = Game::walkthroughCursorGO) cursor->MoveTo({MouseControl::x, MouseControl::y});
    if (point.mouseButton) GameObjects::AddObj(point.x, point.y, clickDepth)->InitPlaybackClick();
}

void Walkthrough::RecordSample() {
    if (!IsRecording()) return;
    // Nothing else in the update takes the press.
    Game::buttonClickedThisUpdate = std::exchange(MouseControl::buttonPressed, false);
    Game::walkthroughRecording->Add(ToInt(MouseControl::x), ToInt(MouseControl::y), Game::buttonClickedThisUpdate);
}

// The stored record goes on growing until the end screen; its exported text does not.
void Walkthrough::StoreRecording() {
    // A recording that is being played back is not stored a second time.
    if (IsRecording()) WalkthroughRecordings::AddRecording(Game::walkthroughRecording);
}

void Walkthrough::EndFinishedPlayback() {
    if (!IsPlayingBack() || !Game::walkthroughRecording->HasFinished()) return;
    // The listener goes first; otherwise the next frame would find the recording finished again
    // and start another transition.
    if (WalkthroughScreen* screen = CurrentScreen()) screen->StopPlayback();
    UI::StartTransition("walkthrough");
}

}  // namespace quendral
