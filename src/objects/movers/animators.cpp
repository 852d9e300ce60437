// Scenery that turns or plays its frames, and the placeholders for backgrounds and layers.
#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "render/display_obj.h"

namespace quendral {
namespace {

// The states of a switched animation, in the order in which it passes through them.
constexpr struct {
    const char* startLabel;
    const char* endLabel;
    // An idle phase repeats until a switch moves it on; the others play once and lead to the next
    // phase.
    bool idle;
} phases[] = {
    {"idle_off_start", "idle_off_end", true},
    {"off_on_start", "off_on_end", false},
    {"idle_on_start", "idle_on_end", true},
    {"on_off_start", "on_off_end", false},
};

int PhaseAfter(int phase) {
    // The phases form a ring: after 3 comes 0.
    return (phase + 1) % Count(phases);
}

// The list is the definition's own parameters: pairs of an animation's name and its frames per update.
void StartListedAnimation(GameObj& object, int index) {
    // The parameter table in Utils is shared, so the list is read again for each animation instead
    // of relying on what an earlier call left there.
    Utils::GetParams(object.initFunctionVarString);
    object.numAnims = Count(Utils::ParamNames());
    // This must come before the remainder below, which would otherwise divide by zero.
    if (object.numAnims == 0) return;
    // The caller may pass one past the end: with 3 animations, index 3 starts again at 0.
    object.currentAnim = index % object.numAnims;
    const std::string& animation = Utils::ParamNames()[object.currentAnim];
    object.frameVel = TextToNumber(Utils::ParamValues()[object.currentAnim].value_or(""));
    object.SetAnimRange(animation + "_start", animation + "_end");
}

}  // namespace

void GameObj::Init_SimpleRotator() {
    GetInitParams();
    const double degrees = Utils::GetParamNumber("rotation_speed");
    // A speed that is not a finite number becomes 0; otherwise the first update would spoil the
    // angle for good.
    rotVel = std::isfinite(degrees) ? Utils::DegToRad(degrees) : 0;
    updateFunction = &GameObj::Update_SimpleRotator;
}

void GameObj::Update_SimpleRotator() {
    dir = Utils::NormalizeRot(dir + rotVel);
}

void GameObj::Init_PlayAnimList() {
    StartListedAnimation(*this, 0);
    // With an empty list the update function is left alone, as there is no range to play.
    if (numAnims > 0) updateFunction = &GameObj::Update_PlayAnimList;
}

void GameObj::Update_PlayAnimList() {
    // A true result means the range has run out, and the next one in the list starts in the same
    // update.
    if (PlayAnimationEx()) StartListedAnimation(*this, currentAnim + 1);
}

void GameObj::Init_SwitchedAnim() {
    GetInitParams();
    switchName = Utils::GetParam("switch");
    // The start position is an index into the phases, so 0 begins idle and off, 2 idle and on.
    Set_SwitchedAnim(Utils::GetParamInt("startpos"));
    updateFunction = &GameObj::Update_SwitchedAnim;
    if (!switchName.empty()) switchFunction = &GameObj::SwitchFunction_SwitchedAnim;
}

void GameObj::Set_SwitchedAnim(int phase) {
    // The state is stored even when it lies outside the table. Updates and switches then ignore
    // the object, and its frame range stays as it was.
    state = phase;
    if (HasIndex(phases, state)) SetAnimRange(phases[state].startLabel, phases[state].endLabel);
}

void GameObj::Update_SwitchedAnim() {
    if (!HasIndex(phases, state)) return;
    if (phases[state].idle) {
        CycleAnimationEx();
    } else if (PlayAnimationEx()) {
        // Only the two changes get here: 1 leads to 2, and 3 leads to 0.
        Set_SwitchedAnim(PhaseAfter(state));
    }
}

void GameObj::SwitchFunction_SwitchedAnim() {
    // A switch thrown while a change is still playing is dropped, not saved for later.
    if (!HasIndex(phases, state) || !phases[state].idle) return;
    const int change = PhaseAfter(state);
    const bool isDrawn = dobj != nullptr && dobj->DoesFrameIndexLabelExist(phases[change].startLabel);
    // A graphic without the labels for the change jumps straight to the idle phase behind it: from
    // 0, phase 1 is skipped and 2 begins.
    Set_SwitchedAnim(isDrawn ? change : PhaseAfter(change));
}

void GameObj::InitCycleAnimation() {
    updateFunction = &GameObj::CycleAnimation;
}

void GameObj::InitBackground() {
    xpos = ypos = xpos2 = ypos2 = 0;
    clipFunction = &GameObj::ClipFunction_NoClip;
    renderFunction = &GameObj::DoNoRender;
    updateFunction = &GameObj::UpdateBackground;
}

void GameObj::UpdateBackground() {
    // The object isn't drawn, but its position follows the camera at each update.
    MoveTo({Game::camera.x, Game::camera.y});
}

void GameObj::InitTraceBackground() {
    clipFunction = &GameObj::ClipFunction_NoClip;
}

void GameObj::InitPolyLayer() {
    renderFunction = &GameObj::DoNoRender;
}

void GameObj::RenderPhysObj_Generic() {
    RenderDispObjNormally();
}

void AddAnimatorBehaviours(BehaviourTable& table) {
    table.Add("Init_SimpleRotator", &GameObj::Init_SimpleRotator);
    table.Add("Init_PlayAnimList", &GameObj::Init_PlayAnimList);
    table.Add("Init_SwitchedAnim", &GameObj::Init_SwitchedAnim);
    table.Add("InitCycleAnimation", &GameObj::InitCycleAnimation);
    table.Add("InitBackground", &GameObj::InitBackground);
    table.Add("InitTraceBackground", &GameObj::InitTraceBackground);
    table.Add("InitPolyLayer", &GameObj::InitPolyLayer);
}

}  // namespace quendral
