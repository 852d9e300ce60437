#include "playtest/scenery_probe.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "flow/game.h"
#include "frame/defs.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "objects/core/render_grid.h"
#include "playtest/runner.h"
#include "render/display_obj.h"
#include "render/display_obj_frame.h"

namespace quendral {
namespace {

struct Watch {
    std::vector<bool> made;  // the grid's items whose creation has been counted
    bool firstPassPending = false;
    int madeInView = 0;
};

Watch watch;

// The world rectangle that an object's current frame may cover, turned any way.
Rect ObjectReach(const GameObj& object) {
    const DisplayObjFrame* frame = object.dobj != nullptr ? object.dobj->GetFrame(ToInt(object.frame)) : nullptr;
    const double reach = frame != nullptr ? frame->Reach() * std::abs(object.scale) : 0;
    return {object.xpos - reach, object.ypos - reach, 2 * reach, 2 * reach};
}

// Whether any of the world rectangle, drawn at the object's depth, falls on the screen.
bool IsInView(const Rect& world, double camZ) {
    Camera& camera = Game::camera;
    const double scale = camera.ScaleAtDepth(camZ);
    if (!(scale > 0)) return false;
    const Point origin = camera.RoundedPosition();
    const auto toScreen = [&](double position, double centre, double scroll) {
        return centre + (position - scroll - centre) * scale;
    };
    const double left = toScreen(world.x, camera.screenCentreX, origin.x);
    const double right = toScreen(world.Right(), camera.screenCentreX, origin.x);
    const double top = toScreen(world.y, camera.screenCentreY, origin.y);
    const double bottom = toScreen(world.Bottom(), camera.screenCentreY, origin.y);
    return right >= 0 && left <= Defs::displayarea_w && bottom >= 0 && top <= Defs::displayarea_h;
}

bool IsSeen(const RenderGridItem& item) {
    const GameObj* object = item.go;
    if (object == nullptr) return false;
    if (item.lineObj) {
        return IsInView({item.grid_x0, item.grid_y0, item.grid_x1 - item.grid_x0, item.grid_y1 - item.grid_y0},
                        object->camZ);
    }
    return object->visible && object->dobj != nullptr && IsInView(ObjectReach(*object), object->camZ);
}

// A new grid, or the same one laid again for a restart, shows as items that are no longer made.
bool IsNewGrid() {
    const auto& items = RenderGrid::items;
    if (items.size() != watch.made.size()) return true;
    for (size_t i = 0; i < items.size(); ++i) {
        if (watch.made[i] && !items[i].instantiated) return true;
    }
    return false;
}

void NoteFirstPass() {
    watch.firstPassPending = RenderGrid::firstTimeForLevel;
}

void CountNewlyMade() {
    const auto& items = RenderGrid::items;
    const bool counting = !watch.firstPassPending && !IsNewGrid();
    if (!counting) {
        watch.made.assign(items.size(), false);
        watch.madeInView = 0;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].instantiated || watch.made[i]) continue;
        watch.made[i] = true;
        if (counting && IsSeen(items[i])) ++watch.madeInView;
    }
}

}  // namespace

void WatchScenery(Runner& runner) {
    watch = {};
    runner.frameStarting.Add(NoteFirstPass);
    runner.frameEnded.Add(CountNewlyMade);
}

int SceneryMadeInView() {
    return watch.madeInView;
}

}  // namespace quendral
