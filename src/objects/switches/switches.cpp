// Switches that are asked to change through their `doSwitchFunction`. Whoever asks makes the broadcast.

#include "objects/switches/switches.h"

#include <algorithm>

#include "flow/game.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "render/display_obj.h"

namespace quendral {
namespace {

// The Init functions read the switch's type and install a matching doSwitchFunction and, where one
// is needed, an update. A doSwitchFunction returns true only when it accepted the change, and that
// result tells the caller whether to broadcast. The update of a timed switch makes a second
// broadcast of its own when the run ends, so its targets hear of both the start and the end. The
// path switch keeps its condition in separate fields and wraps the update of the mover beneath it.
constexpr int switchUp = 0;
constexpr int switchDown = 1;

constexpr int twoWayHoldUpdates = 10;
constexpr int pathTwoWayHoldUpdates = 20;

void ReadSwitchParameters(GameObj& object) {
    // GetParams loads the parameters that the GetParam calls below read, so it has to come first.
    // A missing type counts as "once"; an unknown one is kept, and the Init functions then install
    // no switch function for it.
    Utils::GetParams(object.initParams);
    object.switchType = Utils::GetParamString("type");
    if (object.switchType.empty()) object.switchType = "once";
    object.switch_timer = ToInt(Utils::GetParamNumber("switch_time") * Defs::fps);
}

void ShowLabel(GameObj& object, std::string_view label) {
    object.frame = object.dobj == nullptr ? 0 : object.dobj->GetFrameIndexLabel(label);
}

// False when it was down already.
bool PressDown(GameObj& object) {
    if (object.state != switchUp) return false;
    object.state = switchDown;
    return true;
}

// This counts as well as tests, so call it once per update. A timer of 3 ends on the third call.
// It stays true until the caller puts state back to switchUp, and while the switch is up the timer
// stands still.
bool RunHasEnded(GameObj& object) {
    return object.state == switchDown && --object.timer <= 0;
}

void UpdatePathSwitchHold(GameObj& object) {
    if (object.pathSwitchControlMode == switchDown && --object.pathSwitchTimer <= 0) {
        object.pathSwitchControlMode = switchUp;
    }
}

}  // namespace

// The distance switch: Collision::PlayerSwitchCollision presses it.

void GameObj::InitGameObj_Switch() {
    name = "switch";
    colFlag_isSwitch = true;
    switchContactList.clear();
    ReadSwitchParameters(*this);
    state = switchUp;
    if (switchType == "once") {
        doSwitchFunction = &GameObj::SwitchedGameObj_Once;
    } else if (switchType == "timed") {
        doSwitchFunction = &GameObj::Switched_Timed;
        updateFunction = &GameObj::UpdateGameObj_TimedSwitch;
    } else if (switchType == "2way") {
        doSwitchFunction = &GameObj::SwitchedGameObj_TwoWay;
    }
    // The starting label is shown only when the type was one of those above.
    if (doSwitchFunction) ShowLabel(*this, "on");
}

// Nothing sets this switch up again, so later presses return false and cause no broadcast.
bool GameObj::SwitchedGameObj_Once() {
    if (!PressDown(*this)) return false;
    ShowLabel(*this, "off");
    return true;
}

// There is no hold here: each call flips the switch and returns true, so the caller has to make
// sure that one press asks only once.
bool GameObj::SwitchedGameObj_TwoWay() {
    state = state == switchUp ? switchDown : switchUp;
    ShowLabel(*this, state == switchUp ? "on" : "off");
    return true;
}

// A press during the run is refused and does not extend it.
bool GameObj::Switched_Timed() {
    if (!PressDown(*this)) return false;
    timer = switch_timer;
    return true;
}

void GameObj::UpdateGameObj_TimedSwitch() {
    if (!RunHasEnded(*this)) return;
    // The broadcast comes before the reset, so targets still find the switch down while they
    // react.
    Game::DoGameObjSwitch(this);
    state = switchUp;
}

bool GameObj::Switch_IsInContactList(const GameObj* other) const {
    return std::ranges::find(switchContactList, other) != switchContactList.end();
}

// Duplicates are not checked for, and the removal below erases a single entry, so ask
// Switch_IsInContactList first.
void GameObj::Switch_AddToContactList(GameObj* other) {
    switchContactList.push_back(other);
}

void GameObj::Switch_RemoveFromContactList(const GameObj* other) {
    const auto found = std::ranges::find(switchContactList, other);
    if (found != switchContactList.end()) switchContactList.erase(found);
}

// A switch of any other type never counts as down, whatever its state.
bool GameObj::Switch_IsDown() const {
    return (switchType == "once" || switchType == "timed" || switchType == "2way") && state != switchUp;
}

// The physics switch, and the hit switch, which a missile presses.

void GameObj::InitPhysObj_Switch() {
    ReadSwitchParameters(*this);
    state = switchUp;
    frame = 0;
    if (switchType == "once") {
        doSwitchFunction = &GameObj::SwitchedPhysObj_Once;
        updateFunction = &GameObj::UpdatePhysObj_OnceSwitch;
    } else if (switchType == "timed") {
        doSwitchFunction = &GameObj::Switched_Timed;
        updateFunction = &GameObj::UpdatePhysObj_TimedSwitch;
    } else if (switchType == "2way") {
        doSwitchFunction = &GameObj::SwitchedPhysObj_TwoWay;
        updateFunction = &GameObj::UpdatePhysObj_TwoWaySwitch;
    }
}

bool GameObj::SwitchedPhysObj_Once() {
    if (!PressDown(*this)) return false;
    frame = 1;
    return true;
}

bool GameObj::SwitchedPhysObj_TwoWay() {
    if (!PressDown(*this)) return false;
    // The hold only spaces out the presses. When it ends the switch comes up without a broadcast,
    // so one press gives one change for the targets.
    timer = twoWayHoldUpdates;
    return true;
}

bool GameObj::SwitchedPhysObj_TwoWaySwitch_Anim() {
    // A change is refused until the animation has reached the end that belongs to the present
    // state: minFrame when up, maxFrame when down.
    if (frame != (state == switchUp ? minFrame : maxFrame)) return false;
    state = state == switchUp ? switchDown : switchUp;
    return true;
}

void GameObj::UpdatePhysObj_OnceSwitch() {
    if (state == switchDown) frame = 1;
}

void GameObj::UpdatePhysObj_TimedSwitch() {
    if (!RunHasEnded(*this)) return;
    Game::DoSwitch(this);
    state = switchUp;
}

void GameObj::UpdatePhysObj_TwoWaySwitch() {
    // The frame is chosen before the countdown, so all ten updates of the hold show frame 1, and
    // frame 0 returns on the eleventh.
    frame = state == switchUp ? 0 : 1;
    if (RunHasEnded(*this)) state = switchUp;
}

void GameObj::InitPhysObj_HitSwitch() {
    InitPhysObj_Switch();
    onHitFunction = &GameObj::HitPhysObj_HitSwitch;
}

void GameObj::HitPhysObj_HitSwitch(GameObj* other) {
    // The order of the tests matters: doSwitchFunction changes the switch, so it may run only once
    // the other object is known to be a missile.
    if (other != nullptr && other->name == "missile" && doSwitchFunction(*this)) Game::DoSwitch(this);
}

// The path switch: a path mover that is also a hit switch. `state` belongs to the mover.

void GameObj::InitPhysObj_PathSwitch() {
    InitPhysObj_Path();
    onHitFunction = &GameObj::HitPhysObj_HitSwitch;
    pathSwitchTimer = 0;
    pathSwitchControlMode = switchUp;
    pathSwitchDoneOnce = false;
    // The mover's update is saved before the switch's own replaces it. Saved any later,
    // updateFunction1 would hold the wrapper, which would then call itself without end.
    updateFunction1 = updateFunction;
    ReadSwitchParameters(*this);
    if (switchType == "once") {
        doSwitchFunction = &GameObj::SwitchedPhysObj_PathSwitch_Once;
        updateFunction = &GameObj::UpdatePhysObj_PathSwitch_Once;
    } else if (switchType == "timed") {
        updateFunction = &GameObj::UpdatePhysObj_PathSwitch_Once;
    } else if (switchType == "2way") {
        doSwitchFunction = &GameObj::SwitchedPhysObj_PathSwitch_TwoWay;
        updateFunction = &GameObj::UpdatePhysObj_PathSwitch_TwoWay;
    }
}

bool GameObj::SwitchedPhysObj_PathSwitch_Once() {
    // The flag is the real lock. pathSwitchTimer stays 0 for this type, so the control mode is
    // back at switchUp after the next update.
    if (pathSwitchDoneOnce) return false;
    pathSwitchControlMode = switchDown;
    pathSwitchDoneOnce = true;
    return true;
}

bool GameObj::SwitchedPhysObj_PathSwitch_TwoWay() {
    if (pathSwitchControlMode != switchUp) return false;
    pathSwitchControlMode = switchDown;
    pathSwitchTimer = pathTwoWayHoldUpdates;
    return true;
}

void GameObj::UpdatePhysObj_PathSwitch_Once() {
    updateFunction1(*this);
    UpdatePathSwitchHold(*this);
    // Written after the mover's update, so that the switch has the last word on the frame.
    frame = pathSwitchDoneOnce ? 2 : 1;
}

void GameObj::UpdatePhysObj_PathSwitch_TwoWay() {
    updateFunction1(*this);
    // As the hold is counted afterwards, a press shows frame 0 for its full 20 updates.
    frame = pathSwitchControlMode == switchUp ? 1 : 0;
    UpdatePathSwitchHold(*this);
}

void AddSwitchBehaviours(BehaviourTable& table) {
    table.Add("InitGameObj_Switch", &GameObj::InitGameObj_Switch);
    table.Add("InitPhysObj_Switch", &GameObj::InitPhysObj_Switch);
    table.Add("InitPhysObj_HitSwitch", &GameObj::InitPhysObj_HitSwitch);
    table.Add("InitPhysObj_PathSwitch", &GameObj::InitPhysObj_PathSwitch);
}

}  // namespace quendral
