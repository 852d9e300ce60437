// A picture of a whole level, put together from views of the game's own drawing.
#include <utility>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "objects/core/camera.h"
#include "objects/core/game_objects.h"
#include "objects/core/render_grid.h"
#include "platform/display/bitmap_data.h"
#include "playtest/commands.h"
#include "render/gpu/s3d.h"

namespace quendral {

std::shared_ptr<BitmapData> DrawView(Point corner) {
    Game::camera.x = corner.x;
    Game::camera.y = corner.y;
    Game::camera.z = 0;
    // Enough updates for the grid to fill its cells, each of which then makes all that is near at once.
    for (size_t i = 0; i <= RenderGrid::cells.size(); ++i) {
        RenderGrid::firstTimeForLevel = true;
        RenderGrid::Update();
    }
    s3d::StartRender();
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_SOLID);
    s3d::SetCurrentShader("normal");
    GameObjects::Render(nullptr);
    s3d::EndRender();
    return TakeScreenshot();
}

namespace {

constexpr double largestSide = 8192;  // pixels

void SaveOverview(Runner&, const Arguments& arguments) {
    const Point first = arguments.Position(0);
    const Point size = arguments.Position(2) - first;
    if (!(size.x > 0 && size.y > 0 && std::max(size.x, size.y) <= largestSide)) throw ScriptError("a bad area");
    if (App::ScreenWidth() != Defs::displayarea_w || App::ScreenHeight() != Defs::displayarea_h) {
        throw ScriptError("this needs the default --size");
    }

    // Without a driven vehicle, the grid shows what lies around the view.
    GameObj* const driven = std::exchange(GameVars::playerGO, nullptr);
    const Camera camera = Game::camera;
    BitmapData picture(ToInt(size.x), ToInt(size.y), false);
    for (Point at; at.y < size.y; at.y += Defs::displayarea_h) {
        for (at.x = 0; at.x < size.x; at.x += Defs::displayarea_w)
            picture.CopyPixels(*DrawView(first + at), Defs::screenRect, at);
    }
    Game::camera = camera;
    GameVars::playerGO = driven;
    SavePicture(picture, arguments.Rest(4));
}

constexpr Command commands[] = {{"overview", 5, Command::any, SaveOverview}};

}  // namespace

std::span<const Command> OverviewCommands() {
    return commands;
}

}  // namespace quendral
