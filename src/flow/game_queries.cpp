// What behaviours can ask of the running level: its switches, its lines, its map and what lies under the pointer.

#include "flow/game.h"
#include "frame/input/mouse_control.h"
#include "frame/sound/audio.h"
#include "frame/start/screen_size.h"
#include "objects/core/camera.h"
#include "objects/core/game_objects.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// The lookups scan the current level's lines and joints, or the live objects, afresh on each call.
// With no current level, the line lookups work on an empty list and give their own result for a
// miss: -1, null, an empty list or 0. The switch and click functions go on to call the functions
// set on the objects they find. A click travels from MouseControl through the hit test to one
// object at most.
constexpr int pathLineType = 1;
constexpr int excludedFromClickTest = 1;
// Half the side of the square in which an object takes a click.
constexpr double clickReach = 100;

// The span refers to the level's own lines, so use it at once and don't keep it across a change of
// level.
std::span<const std::shared_ptr<EdLine>> CurrentLines() {
    const Level* level = Levels::GetCurrent();
    if (!level) return {};
    return level->lines;
}

}  // namespace

// Objects are tied to their source by pointer here. The sound is started once for each object
// switched, after its function has run.
void Game::DoSwitch(const GameObj* source) {
    GameObjects::ForEachActive([source](GameObj& object) {
        if (!object.switchFunction || object.logicLink0 != source) return;
        object.switchFunction(object);
        Audio::OneShot("sfx_switch");
    });
}

// The tie here is by name, the object's switchName against the source's id, and no sound is
// started.
void Game::DoGameObjSwitch(const GameObj* source) {
    GameObjects::ForEachActive([source](GameObj& object) {
        if (object.switchName == source->id) object.switchFunction(object);
    });
}

// A switch joint works both ways: one between "lever" and "gate" gives "gate" for "lever" and
// "lever" for "gate". The first match wins. An empty id is turned away early, since it would match
// a joint with an unnamed end.
std::string Game::GetSwitchJointName(std::string_view id) {
    const Level* level = Levels::GetCurrent();
    if (id.empty() || !level) return "";
    for (const auto& joint : level->joints) {
        if (joint->type != EdJoint::Type_Switch) continue;
        if (joint->obj0Name == id) return joint->obj1Name;
        if (joint->obj1Name == id) return joint->obj0Name;
    }
    return "";
}

int Game::GetLineIndexByName(std::string_view name) {
    const auto lines = CurrentLines();
    for (int i = 0; i < Count(lines); ++i) {
        if (lines[i]->id == name) return i;
    }
    return -1;
}

// An index of -1 gives null, so the result of GetLineIndexByName can be passed straight in. The
// level keeps ownership of the line.
EdLine* Game::GetLineByIndex(int index) {
    const auto lines = CurrentLines();
    return HasIndex(lines, index) ? lines[index].get() : nullptr;
}

std::vector<EdLine*> Game::GetLineListByType(int type) {
    std::vector<EdLine*> found;
    for (const auto& line : CurrentLines()) {
        if (line->type == type) found.push_back(line.get());
    }
    return found;
}

int Game::GetNumLinesByType(int type) {
    return Count(GetLineListByType(type));
}

// Distance is measured to a line's first point only, so a path that merely passes close by doesn't
// count as near. On a tie the earlier line wins. The result is 0 when there is no path line at
// all, so it need not be the index of one.
int Game::GetNearestPathLine(double x, double y) {
    const auto lines = CurrentLines();
    int nearest = 0;
    double nearestDistance = infinity;
    for (int i = 0; i < Count(lines); ++i) {
        if (lines[i]->type != pathLineType || lines[i]->points.empty()) continue;
        const double distance = (lines[i]->points.front() - Point{x, y}).Length();
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Here n counts from zero among the lines of this type: with types 1, 2, 1, asking for type 1 and
// n 1 gives index 2. The type is tested first, so other lines don't advance the count. A miss
// gives 0, not -1.
int Game::GetLineIndexByTypeIndex(int type, int n) {
    const auto lines = CurrentLines();
    int seen = 0;
    for (int i = 0; i < Count(lines); ++i) {
        if (lines[i]->type == type && seen++ == n) return i;
    }
    return 0;
}

int Game::GetMapData(double x, double y) {
    const Level* level = Levels::GetCurrent();
    // A cell size of zero would otherwise be divided by below. With cells 50 wide, an x of 120
    // falls in column 2.
    if (!level || level->mapCellW == 0 || level->mapCellH == 0) return 0;
    return level->GetMapCell(ToInt(x / level->mapCellW), ToInt(y / level->mapCellH));
}

// The point is in screen coordinates, so the camera is taken off each object's position: with the
// camera at 500, an object at 800 sits at 300 and takes clicks from about 200 to 400. The first
// match in list order wins, even if another object is nearer.
GameObj* Game::HitTestPhysObjGraphics(double x, double y) {
    for (const auto& object : GameObjects::objs) {
        if (!object->active || !object->onClickedFunction || object->clickTestType == excludedFromClickTest) continue;
        const Rect spot{object->xpos - camera.x, object->ypos - camera.y};
        if (spot.Inflated(clickReach, clickReach).Contains(x, y)) return object.get();
    }
    return nullptr;
}

void Game::DoOnClickedControl() {
    if (!MouseControl::buttonPressed) return;
    // Using up the press makes it act once. The flag below is raised even if the click hits no
    // object.
    MouseControl::buttonPressed = false;
    buttonClickedThisUpdate = true;
    GameObj* object = HitTestPhysObjGraphics(ScreenSize::GetScaledMousePosX(MouseControl::x),
                                             ScreenSize::GetScaledMousePosY(MouseControl::y));
    if (object) object->onClickedFunction(*object);
}

// For the flag to cover exactly one update, this has to run in each update before
// DoOnClickedControl.
void Game::UpdateControl() {
    buttonClickedThisUpdate = false;
}

}  // namespace quendral
