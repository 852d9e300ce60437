/*
 * Sets the frame rate and an empty title clip before the level starts, and leaves all play to
 * Game.
 */
#include "ui/screens/game_screen.h"

#include "flow/game.h"
#include "frame/defs.h"
#include "platform/app/app.h"
#include "platform/display/clip.h"

namespace quendral {

void UI_GameScreen::InitScreen() {
    App::SetFrameRate(Defs::update_fps);
    titleMC = std::make_shared<Clip>();
    Game::StartLevel();
}

void UI_GameScreen::ExitScreen() {
    Game::StopLevel();
}

}  // namespace quendral
