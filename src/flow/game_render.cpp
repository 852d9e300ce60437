// The drawn frame of a level. Screens, the pause page and the editor draw frames of their own.

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/hud_controller.h"
#include "flow/pause_menu.h"
#include "frame/defs.h"
#include "frame/engine_debug.h"
#include "frame/input/key_reader.h"
#include "frame/utils.h"
#include "objects/core/game_objects.h"
#include "objects/core/render_grid.h"
#include "objects/particles/particles.h"
#include "render/gpu/s3d.h"
#include "render/pages/texture_pages.h"
#include "render/text/text_renderer.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// Game::Render chooses between a level frame and a walkthrough frame, or draws nothing. Both draw
// the world first and then the chosen texture page over it; the level frame goes on to the debug
// panel and the HUD. The keys that step through the pages are read while drawing, so they work
// only in states that draw one of these frames. Both frames share the page number in
// Game::currentDisplayTexture.
constexpr int noTexturePage = -1;
constexpr Point texturePageSize{512, 512};
constexpr Point walkthroughTexturePageSize{640, 480};

constexpr int hidePanelDebugBit = 1;
constexpr Point panelOrigin{10, Defs::displayarea_h - 300};
constexpr double panelLineHeight = 15;
constexpr double panelTextScale = 0.3;

void RenderWorld() {
    GameObjects::Render(nullptr);
    Particles::Render(nullptr);
    EngineDebug::RenderPhys(nullptr);
}

// Hiding the view relies on GetTexture giving null for noTexturePage.
void RenderTexturePage(Point size) {
    if (s3dTex* texture = TexturePages::GetTexture(Game::currentDisplayTexture)) {
        s3d::RenderRectangle(Matrix3D(), texture, 0, 0, size.x, size.y, 0);
    }
}

// A step beyond the first or the last page hides the view.
void StepTexturePage(int step) {
    // The reference makes the assignment change Game's own value. With three pages, a step up from
    // page 2 finds no page 3 and gives -1, and the next step up gives 0. A step down from -1 stays
    // at -1.
    int& page = Game::currentDisplayTexture;
    page = HasIndex(TexturePages::pages, page + step) ? page + step : noTexturePage;
    Utils::print(fmt::format("texture page {}", page));
}

void RenderLevelFrame() {
    s3d::StartRender();
    // The last level frame ended with alpha blending for the HUD, so the mode is set anew before
    // the world is drawn.
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_SOLID);
    s3d::SetCurrentShader("normal");
    RenderWorld();
    if (const GameObj* car = GameVars::playerGO) {
        RenderGrid::DebugRender(nullptr, Defs::displayarea_w2, Defs::displayarea_h2, car->xpos, car->ypos);
    }
    // The page is drawn before the keys are read, so a step shows from the next frame on.
    RenderTexturePage(texturePageSize);
    // These two work without the developer setting.
    if (KeyReader::Pressed(KeyReader::KEY_T)) StepTexturePage(1);
    if (KeyReader::Pressed(KeyReader::KEY_Y)) StepTexturePage(-1);
    Game::RenderPanel();
    // The world leaves blending on only if it has drawn a polygon, and the HUD needs it in any case.
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_ALPHA);
    Game::hudController.Render();
    s3d::EndRender();

    EngineDebug::StopTimers();
    EngineDebug::CreateGetTimerStrings();
}

// There is no panel or HUD here. KEY_T alone still reaches each page, because stepping past the
// last one hides the view and the next step starts again at page 0.
void RenderWalkthroughFrame() {
    s3d::StartRender();
    RenderWorld();
    RenderTexturePage(walkthroughTexturePageSize);
    if (Game::usedebug && KeyReader::Pressed(KeyReader::KEY_T)) StepTexturePage(1);
    s3d::EndRender();
}

// Each pair is the active count over the size of the list, so "GOs 12/200" means 12 of 200 objects
// are in use. The cell is added only once the grid has one for the player.
std::string DescribePools() {
    std::string text = fmt::format("GOs {}/{}    static: {}/{}", GameObjects::CountActive(), GameObjects::objs.size(),
                                   GameObjects::CountStaticActive(), GameObjects::staticObjs.size());
    if (const RenderGridCell* cell = RenderGrid::GetPlayerCell()) {
        text += fmt::format("  StaticCell:{}-{}  num:{}", cell->gridX, cell->gridY, cell->objs.size());
    }
    return text;
}

// Without a car the text is empty, which leaves the panel's last line blank.
std::string DescribeCar(const GameObj* car) {
    return car ? fmt::format("Car pos {} / {}", NumberToText(car->xpos), NumberToText(car->ypos)) : "";
}

}  // namespace

// The walkthrough is tested before the pause, so pausing doesn't stop its frames. Game::pause and
// the pause menu are separate conditions, and either one holds back the level frame.
void Game::Render() {
    if (gameState == gameState_UI) return;
    if (gameState == gameState_Walkthrough) return RenderWalkthroughFrame();
    if (pause || PauseMenu::IsPaused()) return;
    if (levelState == levelState_EndScreen || levelState == levelState_Null || levelState == levelState_Editor) return;
    RenderLevelFrame();
}

void Game::RenderPanel() {
    if (EngineDebug::IsSet(hidePanelDebugBit)) return;
    const Level* level = Levels::GetCurrent();
    // This comes before the usedebug test, so a null level is reported even with the developer
    // setting off.
    if (!level) return Utils::print(fmt::format("null level {}", Levels::currentIndex));
    if (!usedebug) return;

    const Space& space = PhysicsBase::GetPhysSpace();
    const std::string lines[] = {
        fmt::format("Level:{}: {} id:{}", Levels::currentIndex + 1, level->name, level->id),
        "Stopwatch " + Utils::CounterToMinutesSecondsMilisecondsString(GameVars::stopwatch),
        DescribePools(),
        fmt::format("statics rendered/clipped {}/{}", GameObjects::staticsRendered, GameObjects::staticsClipped),
        fmt::format("bodies all/awake {}/{}", space.Bodies().size(), space.AwakeBodyCount()),
        DescribeCar(GameVars::playerGO),
    };
    for (int i = 0; i < Count(lines); ++i) {
        // Lines run downwards from the origin, 15 apart: the first is 300 above the bottom of the
        // display area and the sixth 225 above it.
        TextRenderer::RenderAt(0, nullptr, panelOrigin.x, panelOrigin.y + i * panelLineHeight, lines[i], 0,
                               panelTextScale, TextRenderer::JUSTIFY_LEFT);
    }
}

}  // namespace quendral
