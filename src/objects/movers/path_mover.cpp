// Path movers: bodies that travel along a level line and obey switches.
#include "objects/movers/path_mover.h"

#include "flow/game.h"
#include "frame/defs.h"
#include "frame/maths/ease.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_objects.h"
#include "render/graphic_objects.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

// Wide enough to give a direction, small enough to follow a bend.
constexpr double angleSampleSpan = 0.01;  // of the line

// On a loop 1.25 becomes 0.25 and -0.1 becomes 0.9, while exactly 1 stays 1. Without a loop both
// are held to the nearer end.
double WrapOrClamp(double position, bool looping) {
    if (!looping) return Utils::LimitNumber(0, 1, position);
    return position > 1 || position < 0 ? position - std::floor(position) : position;
}

// Works on a position that has already stepped outside 0 to 1; landing exactly on an end doesn't
// count until the next step. At 1.02, "bounce" goes to 1 and turns the speed round, "stop" holds
// at 1, and "reset" goes to 1 - 1 = 0 and holds there. A mode of "loop" matches none of these and
// just wraps.
void HandleLineEnd(GameObj& mover) {
    double& position = mover.lineLinearPos;
    if (position >= 0 && position <= 1) return;
    const std::string& mode = mover.path_endmode;
    position = WrapOrClamp(position, mover.lineLoop);
    if (mode == "bounce") mover.lineSpeed = -mover.lineSpeed;
    if (mode == "reset") position = 1 - position;
    if (mode == "stop" || mode == "reset") mover.pathControlMode = moverHolding;
}

void Face(GameObj& mover) {
    if (mover.lineRotateToPath) mover.dir = mover.GetLineAngle() + halfPi;
    // Pointing at a named object comes second, so it overrides the angle of the path whenever that
    // object is found.
    if (mover.path_pointtoobjectName.empty()) return;
    if (const GameObj* target = GameObjects::GetGameObjById(mover.path_pointtoobjectName)) {
        mover.dir = mover.AngleTo(target->Position());
    }
}

double NumberOr(double number, double fallback) {
    return std::isfinite(number) ? number : fallback;
}

}  // namespace

void ReadPathMotion(GameObj& mover, bool looping) {
    // A run that takes no time ends in one update. A loop has no end to reach, so it holds still.
    const double speed = 1 / (Utils::GetParamNumber("path_speed") * Defs::fps);
    // Despite its name, path_speed is the time in seconds for the whole line: 4 seconds at 50
    // updates a second gives 1/200 per update. The 2 exceeds the line's full length of 1, so one
    // step passes the end from any position on it.
    mover.lineSpeed = NumberOr(speed, looping || std::isnan(speed) ? 0 : 2);
    mover.lineLoop = looping;
    mover.lineLinearPos = NumberOr(Utils::GetParamNumber("path_startpos"), 0);
    mover.lineRotateToPath = Utils::GetParamBool("path_rotatetopath");
}

void ReadPathEasing(GameObj& mover) {
    mover.pathEaseName = Utils::GetParam("path_ease", Ease::EASE_LINEAR);
    mover.pathEaseValue = Utils::GetParamNumber("path_easevalue", 1);
}

bool HasBodyToMove(const GameObj& mover) {
    if (!mover.GetBody()) Utils::traceerror("ERROR: Path Object has no body");
    return static_cast<bool>(mover.GetBody());
}

void PlaceOnPath(GameObj& mover) {
    // This holding state overwrites an earlier one, so a start mode has to be applied after this
    // call.
    mover.pathControlMode = moverHolding;
    // The angle comes from the body, because the last step sends it back there. The old position
    // and angle are set equal to the new ones, so the jump onto the line doesn't look like
    // movement.
    mover.oldrot = mover.dir = mover.GetBodyAngle(0);
    mover.pathPos = mover.UpdateLine(0);
    mover.oldxpos = mover.xpos = mover.pathPos.x;
    mover.oldypos = mover.ypos = mover.pathPos.y;
    mover.SetBodyXForm_Immediate(0, mover.xpos, mover.ypos, mover.dir);
}

void SendBodyTo(GameObj& mover, Point target) {
    mover.pathPos = target;
    mover.SetBodyXForm(0, target.x, target.y, mover.dir);
}

// Moves the stored position and returns its point, but leaves the object where it is. A delta of 0
// just looks up the current place. With no line the result is the origin, so a caller that moves a
// body should check for the line first.
Point GameObj::UpdateLine(double delta) {
    lineLinearPos = WrapOrClamp(lineLinearPos + delta, lineLoop);
    EdLine* line = Game::GetLineByIndex(lineIndex);
    if (line == nullptr) return {};
    // Easing changes only the point looked up; lineLinearPos itself keeps advancing evenly.
    const double t = Ease::EaseByName(pathEaseName, lineLinearPos, pathEaseValue);
    if (!lineLoop || lineSpline) return line->GetInterpolatedPoint_EqualSpacing(t, lineLoop, lineSpline);
    // A spring swings past the ends, where this lookup has no point.
    return line->GetInterpolatedPoint_SegmentRatio(WrapOrClamp(t, true), true, false);
}

double GameObj::GetLineAngle() const {
    EdLine* line = Game::GetLineByIndex(lineIndex);
    if (line == nullptr) return 0;
    // Looking ahead in the first half and back in the second keeps both samples on the line: 0 and
    // 0.01 at the start, 0.99 and 1 at the end. The step is taken toward the line's end in both
    // cases, so a mover going backward doesn't turn round.
    const bool ahead = lineLinearPos < 0.5;
    const auto at = [&](double offset) {
        return line->GetInterpolatedPoint_SegmentRatio(lineLinearPos + offset, lineLoop, lineSpline);
    };
    const Point step = ahead ? at(angleSampleSpan) - at(0) : at(0) - at(-angleSampleSpan);
    return std::atan2(step.y, step.x);
}

void GameObj::InitPhysObj_Path() {
    renderFunction = &GameObj::RenderPathObjWithShadow;
    dobj1 = GraphicObjects::GetDisplayObjByName("carsShadows");

    GetInitParams();
    ReadPathEasing(*this);
    path_startmode = Utils::GetParam("path_startmode", "start");
    path_endmode = Utils::GetParam("path_endmode", "stop");
    path_switchmode = Utils::GetParam("path_switchmode", "stop");
    path_pointtoobjectName = Utils::GetParam("path_pointtoobject");
    const std::string lineId = Utils::GetParam("path_line");
    // Leaving here or below sets no update or switch function, so a mover without a line or a body
    // isn't driven along a path.
    if (lineId.empty()) return Utils::traceerror("ERROR: Path Object has no line");
    lineIndex = Game::GetLineIndexByName(lineId);
    if (lineIndex < 0 || !HasBodyToMove(*this)) return;

    lineSpline = Game::GetLineByIndex(lineIndex)->IsSpline();
    switchName = Game::GetSwitchJointName(id);
    ReadPathMotion(*this, path_endmode == "loop");
    // Easing, line index, spline and start position must all be read by now, since they decide the
    // point where the body is put.
    PlaceOnPath(*this);
    switchFunction = &GameObj::SwitchFunction_PhysObj_Path_New;
    updateFunction = &GameObj::UpdatePhysObj_Path_New;
    // With other start modes the mover stays holding until a switch sets it going.
    if (path_startmode == "start" || path_startmode == "start_reverse") pathControlMode = moverForward;
    if (path_startmode == "start_reverse") lineSpeed = -lineSpeed;
}

void GameObj::InitPhysObj_Path_Virtual() {
    InitPhysObj_Path();
    visible = Game::usedebug;
}

void GameObj::InitPhysObj_Path_Deadly() {
    InitPhysObj_Path();
    name = "death";
}

void GameObj::UpdatePhysObj_Path_New() {
    Face(*this);
    if (pathControlMode == moverForward) {
        // The step is added here and not through UpdateLine, which would wrap or clamp it before
        // HandleLineEnd could see that the end was passed.
        lineLinearPos += lineSpeed;
        HandleLineEnd(*this);
    }
    // A holding mover is sent to its point as well, so its body is kept on the line.
    if (Game::GetLineByIndex(lineIndex) != nullptr) SendBodyTo(*this, UpdateLine(0));
}

void GameObj::SwitchFunction_PhysObj_Path_New() {
    if (path_switchmode == "start") {
        pathControlMode = moverForward;
    } else if (path_switchmode == "start_doubleswitch") {
        // From the very start it runs forward; from anywhere else, even in the middle of a forward
        // run, it heads back.
        lineSpeed = lineLinearPos == 0 ? std::abs(lineSpeed) : -std::abs(lineSpeed);
        pathControlMode = moverForward;
    } else if (path_switchmode == "stop") {
        pathControlMode = moverHolding;
    } else if (path_switchmode == "toggle_dir") {
        lineSpeed = -lineSpeed;
        // Turning round also starts a mover that was holding.
        pathControlMode = moverForward;
    } else if (path_switchmode == "toggle_movement") {
        pathControlMode = pathControlMode == moverHolding ? moverForward : moverHolding;
    }
}

void GameObj::RenderPathObjWithShadow() {
    // The shadow is drawn first so that the object covers it.
    RenderDispObjAt(xpos + shadowOffset, ypos + shadowOffset, dobj1, frame, nullptr, dir);
    RenderDispObjNormally();
}

void GameObj::RenderPathDebug() {
    Utils::RenderCircle(bd, pathPos.x, pathPos.y, 10, 0xffffffff);
}

void AddPathMoverBehaviours(BehaviourTable& table) {
    table.Add("InitPhysObj_Path", &GameObj::InitPhysObj_Path);
    // The plain and the "Normal" name share one setup.
    table.Add("InitPhysObj_Path_Normal", &GameObj::InitPhysObj_Path);
    table.Add("InitPhysObj_Path_Virtual", &GameObj::InitPhysObj_Path_Virtual);
    table.Add("InitPhysObj_Path_Deadly", &GameObj::InitPhysObj_Path_Deadly);
}

}  // namespace quendral
