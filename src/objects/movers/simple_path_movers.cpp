// The simpler path movers: one-way, looping and two-way runs, with a body or without one. A mover with a body keeps its
// mode in `pathControlMode`, and one without in `state`.
#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/movers/path_mover.h"

namespace quendral {
namespace {

// What later readers of a mover's parameters see, whatever it was placed with.
constexpr const char* fixedParams =
    "editor_layer=1,path_line=path01,path_speed=8,path_loop=true,path_spline=false,path_endreset=false,"
    "path_startpos=0,path_2way=false,path_rotatetopath=false,path_startmoving=true";

// False when the parameters name no line.
bool ReadPath(GameObj& mover) {
    // With no name the index is set to -1 without a lookup, and ReadPath answers by the sign of
    // the index. The other fields are filled in either way, so a false answer still leaves the
    // mover partly set up.
    const std::string lineId = Utils::GetParam("path_line");
    mover.lineIndex = lineId.empty() ? -1 : Game::GetLineIndexByName(lineId);
    mover.lineResetAtEnd = Utils::GetParamBool("path_endreset");
    mover.lineSpline = Utils::GetParamBool("path_spline");
    ReadPathMotion(mover, Utils::GetParamBool("path_loop"));
    return mover.lineIndex >= 0;
}

// A holding mover still goes through UpdateLine, with speed 0, so the caller gets a point in every
// mode. Going backward is the same step with the speed negated. The angle is taken before the
// step.
Point Advance(GameObj& mover, int mode) {
    if (mover.lineRotateToPath) mover.dir = mover.GetLineAngle();
    return mover.UpdateLine(mode == moverHolding ? 0 : mode == moverBackward ? -mover.lineSpeed : mover.lineSpeed);
}

// Takes the mode by reference, so the same run serves `pathControlMode` and `state`. On a line
// that does not loop, a position of 1.02 becomes 0 with path_endreset or 1 without it, and the
// mover holds. The returned point was worked out before that, so a reset shows from the next
// update.
Point RunOneWay(GameObj& mover, int& mode) {
    const Point point = Advance(mover, mode == moverHolding ? moverHolding : moverForward);
    if (mode != moverHolding && !mover.lineLoop && mover.lineLinearPos >= 1) {
        mover.lineLinearPos = mover.lineResetAtEnd ? 0 : 1;
        mode = moverHolding;
    }
    return point;
}

// Holding is no resting state here: it turns into forward before the step. A turn at either end
// takes effect on the next update. Testing the mode along with the position keeps a mover that is
// still at 1.01 on its way back from turning again.
Point RunBackAndForth(GameObj& mover, int& mode) {
    if (mode == moverHolding) mode = moverForward;
    const Point point = Advance(mover, mode);
    if (mode == moverForward && mover.lineLinearPos >= 1) {
        mode = moverBackward;
    } else if (mode == moverBackward && mover.lineLinearPos <= 0) {
        mode = moverForward;
    }
    return point;
}

// Holding also gives forward, so the first switching of a waiting two-way mover sends it forward.
int OtherWay(int mode) {
    return mode == moverForward ? moverBackward : moverForward;
}

}  // namespace

// The Utils lookups are given no object, so GetInitParams has to come first. Without a line or a
// body this returns early and sets neither the update nor the switch function.
void GameObj::InitPhysObj_Path_Old() {
    GetInitParams();
    ReadPathEasing(*this);
    initParams = fixedParams;
    switchName = Game::GetSwitchJointName(id);
    if (!ReadPath(*this) || !HasBodyToMove(*this)) return;

    PlaceOnPath(*this);
    // A missing parameter counts as true. When it is false, the mode stays as it was.
    if (Utils::GetParamBool("path_startmoving", true)) pathControlMode = moverForward;
    // The hold-or-run switch is the default; only a two-way mover with a switch name replaces it,
    // with the one that reverses.
    switchFunction = &GameObj::SwitchFunction_PhysObj_Path;
    if (!Utils::GetParamBool("path_2way")) {
        updateFunction = &GameObj::UpdatePhysObj_Path;
    } else if (switchName.empty()) {
        updateFunction = &GameObj::UpdatePhysObj_Path_2way;
    } else {
        switchFunction = &GameObj::SwitchFunction_PhysObj_Path_2way;
        updateFunction = &GameObj::UpdatePhysObj_Path_2way_switched;
    }
}

void GameObj::UpdatePhysObj_Path() {
    SendBodyTo(*this, RunOneWay(*this, pathControlMode));
}

void GameObj::UpdatePhysObj_Path_2way() {
    SendBodyTo(*this, RunBackAndForth(*this, pathControlMode));
}

// No end is tested here, so the direction changes only through the switch function.
void GameObj::UpdatePhysObj_Path_2way_switched() {
    SendBodyTo(*this, Advance(*this, pathControlMode));
}

void GameObj::SwitchFunction_PhysObj_Path() {
    pathControlMode = pathControlMode == moverHolding ? moverForward : moverHolding;
}

void GameObj::SwitchFunction_PhysObj_Path_2way() {
    pathControlMode = OtherWay(pathControlMode);
}

void GameObj::InitGameObj_Path() {
    GetInitParams();
    Utils::PrintParams();
    pathEaseName.clear();
    switchName = Utils::GetParam("path_switch");
    if (!ReadPath(*this)) return;

    const bool switched = !switchName.empty();
    // A mover with a switch waits for it, and one without sets off at once.
    state = switched ? moverHolding : moverForward;
    if (!Utils::GetParamBool("path_2way")) {
        if (switched) switchFunction = &GameObj::SwitchFunction_Path;
        updateFunction = &GameObj::UpdateObj_Path;
    } else if (!switched) {
        updateFunction = &GameObj::UpdateObj_Path_2way;
    } else {
        switchFunction = &GameObj::SwitchFunction_Path_2way;
        updateFunction = &GameObj::UpdateObj_Path_2way_switched;
    }
}

void GameObj::UpdateObj_Path() {
    MoveTo(RunOneWay(*this, state));
}

void GameObj::UpdateObj_Path_2way() {
    MoveTo(RunBackAndForth(*this, state));
}

void GameObj::UpdateObj_Path_2way_switched() {
    MoveTo(Advance(*this, state));
}

// Unlike the switch of a mover with a body, this one only starts: switching during a run changes
// nothing. Once a run that does not loop has ended, the mover holds again and can be restarted,
// from 0 if path_endreset is set.
void GameObj::SwitchFunction_Path() {
    if (state == moverHolding) state = moverForward;
}

void GameObj::SwitchFunction_Path_2way() {
    state = OtherWay(state);
}

void AddSimplePathMoverBehaviours(BehaviourTable& table) {
    table.Add("InitPhysObj_Path_Old", &GameObj::InitPhysObj_Path_Old);
    table.Add("InitGameObj_Path", &GameObj::InitGameObj_Path);
}

}  // namespace quendral
