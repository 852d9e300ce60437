#include "playtest/scenery_probe.h"

#include <cmath>
#include <utility>
#include <vector>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "objects/core/render_grid.h"
#include "playtest/runner.h"
#include "render/display_obj.h"
#include "render/display_obj_frame.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

// What the frame before drew of the level's scenery, and how it looked at it. The list keeps its room from frame to
// frame, so that watching allocates nothing once the level runs.
struct Watch {
    std::vector<char> drawnBefore;  // by the grid's items: a byte each, quicker to read and write than a bit
    Camera cameraBefore;
    bool firstPassPending = false;
    int madeInView = 0;
};

Watch watch;

// The world rectangle that the picture of an object covers as it is drawn.
Rect PictureOf(const GameObj& object) {
    Rect picture{object.xpos, object.ypos, 0, 0};
    for (const Point corner : PictureCorners(object)) LineGeometry::inflateRectByPoint(picture, corner);
    return picture;
}

// A line's picture is its polygon, less the thin strip round its edge.
Rect PictureOf(const EdLine& line) {
    if (line.GetNumPoints() == 0) return {};
    Rect picture{line.GetPoint(0).x, line.GetPoint(0).y, 0, 0};
    for (int i = 1; i < line.GetNumPoints(); ++i) LineGeometry::inflateRectByPoint(picture, line.GetPoint(i));
    return picture;
}

// Whether any of the world rectangle, drawn at that depth, fell on the screen under the camera.
bool IsInView(Camera& camera, const Rect& world, double camZ) {
    const double scale = camera.ScaleAtDepth(camZ);
    if (!(scale > 0) || !(world.width > 0 || world.height > 0)) return false;
    const Point origin = camera.RoundedPosition();
    const auto toScreen = [&](double position, double centre, double scroll) {
        return centre + (position - scroll - centre) * scale;
    };
    const double left = toScreen(world.x, camera.screenCentreX, origin.x);
    const double right = toScreen(world.Right(), camera.screenCentreX, origin.x);
    const double top = toScreen(world.y, camera.screenCentreY, origin.y);
    const double bottom = toScreen(world.Bottom(), camera.screenCentreY, origin.y);
    return right > 0 && left < Defs::displayarea_w && bottom > 0 && top < Defs::displayarea_h;
}

bool WasInViewBefore(const RenderGridItem& item) {
    const GameObj& object = *item.go;
    const Rect picture = item.lineObj ? PictureOf(*item.lineObj) : PictureOf(object);
    return IsInView(watch.cameraBefore, picture, object.camZ);
}

// A new grid, or the same one laid again for a restart, shows as items drawn before that are no longer made.
bool IsNewGrid() {
    const auto& items = RenderGrid::items;
    if (items.size() != watch.drawnBefore.size()) return true;
    for (size_t i = 0; i < items.size(); ++i) {
        if (watch.drawnBefore[i] && !items[i].instantiated) return true;
    }
    return false;
}

void NoteFirstPass() {
    watch.firstPassPending = RenderGrid::firstTimeForLevel;
}

// Scenery that this frame drew and the one before did not, though the view before already took in its picture, has
// popped into sight. One pass over the grid's items both counts it and tells whether there was a frame before to
// compare with.
void CountNewlyDrawn() {
    const auto& items = RenderGrid::items;
    const bool sameSize = items.size() == watch.drawnBefore.size();
    if (!sameSize) watch.drawnBefore.assign(items.size(), false);
    // Until the level has been drawn once, nothing of it was in sight: the frame of its first pass, of a new grid, or
    // of the same grid laid again for a restart, counts nothing.
    bool counting = sameSize && !watch.firstPassPending;
    bool anyDrawnBefore = false;
    int newlyInView = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const RenderGridItem& item = items[i];
        const bool drawnBefore = watch.drawnBefore[i];
        anyDrawnBefore = anyDrawnBefore || drawnBefore;
        if (drawnBefore && !item.instantiated) counting = false;
        const bool drawn =
            item.instantiated && item.go != nullptr && item.go->active && GameObjects::IsInDrawList(*item.go);
        if (drawn && !drawnBefore && counting && WasInViewBefore(item)) ++newlyInView;
        watch.drawnBefore[i] = drawn;
    }
    watch.madeInView = counting && anyDrawnBefore ? watch.madeInView + newlyInView : 0;
    watch.cameraBefore = Game::camera;
}

}  // namespace

std::vector<Point> PictureCorners(const GameObj& object) {
    const DisplayObjFrame* frame = object.dobj != nullptr ? object.dobj->GetFrame(ToInt(object.frame)) : nullptr;
    if (frame == nullptr || !std::isfinite(frame->xoffset) || !std::isfinite(frame->yoffset)) return {};
    const double scale = object.scale * frame->modifierOneOverScale;
    const double cosine = std::cos(object.dir) * scale;
    const double sine = std::sin(object.dir) * scale;
    const double left = frame->xoffset;
    const double right = left + frame->sourceRect.width;
    const double top = frame->yoffset;
    const double bottom = top + frame->sourceRect.height;
    std::vector<Point> corners;
    for (const Point local : {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}})
        corners.push_back(
            {object.xpos + local.x * cosine - local.y * sine, object.ypos + local.x * sine + local.y * cosine});
    return corners;
}

void WatchScenery(Runner& runner) {
    watch = {};
    runner.frameStarting.Add(NoteFirstPass);
    runner.frameEnded.Add(CountNewlyDrawn);
}

int SceneryMadeInView() {
    // A level started since the last frame has shown nothing yet.
    return IsNewGrid() ? 0 : watch.madeInView;
}

void MakeAllScenery() {
    GameObj* const driven = std::exchange(GameVars::playerGO, nullptr);
    const Camera camera = Game::camera;
    for (const RenderGridCell& cell : RenderGrid::cells) {
        Game::camera.x = cell.x0 + RenderGrid::CELL_SIZE / 2.0 - Defs::displayarea_w2;
        Game::camera.y = cell.y0 + RenderGrid::CELL_SIZE / 2.0 - Defs::displayarea_h2;
        RenderGrid::firstTimeForLevel = true;
        RenderGrid::Update();
    }
    Game::camera = camera;
    GameVars::playerGO = driven;
}

}  // namespace quendral
