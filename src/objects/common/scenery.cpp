// Small scenery behaviours.

#include <algorithm>

#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "render/display_obj.h"
#include "render/gpu/s3d.h"

namespace quendral {
namespace {

constexpr int cogWinding = 0;
constexpr int cogUnwinding = 1;
constexpr double cogSpeed = 0.1;  // radians per update
constexpr double cogRange = 6;

}  // namespace

// Starts out unwinding, so a cog whose dir is 0 stays still until its switch is first used.
void GameObj::InitCog() {
    state = cogUnwinding;
    switchFlag = false;
    switchName.clear();
    updateFunction = &GameObj::UpdateCog;
    switchFunction = &GameObj::SwitchedCog;
}

void GameObj::UpdateCog() {
    // The angle moves by one step and is held between 0 and 6, so a full wind takes about 60
    // updates. A switch in mid-turn reverses it from the angle it has reached, without a jump.
    dir = state == cogWinding ? std::min(dir + cogSpeed, cogRange) : std::max(dir - cogSpeed, 0.0);
}

void GameObj::SwitchedCog() {
    state = state == cogWinding ? cogUnwinding : cogWinding;
}

void GameObj::InitSmokePuff() {
    SetGraphic("fx_smoke");
    updateFunction = &GameObj::UpdateSmokePuff;
}

void GameObj::UpdateSmokePuff() {
    ypos -= 0.3;
    scale -= 0.02;
    // The scale is also the clock: a puff that starts at 1 loses 0.02 per update and goes after
    // about 45. InitSmokePuff does not set the scale, so a larger one also lives longer.
    if (scale <= 0.1) RemoveObject();
}

void GameObj::InitAnimatedWhenMoving() {
    frameVel = 0;
    updateFunction = &GameObj::UpdateAnimatedWhenMoving;
}

void GameObj::UpdateAnimatedWhenMoving() {
    // The step used here was worked out in the previous update. The first update therefore moves
    // by 0, which is why the init clears frameVel.
    CycleAnimation();
    frameVel = Utils::ScaleToPreLimit(0, 2, 0, 100, GetBodyLinearVelocity(0).Length());
}

void GameObj::InitLargeItemClip() {
    clipFunction = &GameObj::ClipFunction_Big;
}

// Its maker sets `dobj` to a graphic on the group's texture page, and `s3dTriListIndex` to the merged list.
void GameObj::AddCombinedStaticObj() {
    name = "combinedstatic";
    renderFunction = &GameObj::RenderCombinedStaticObj;
    // A merged list stands for many pieces at once, so it is not clipped by the position of this
    // one object.
    clipFunction = &GameObj::ClipFunction_NoClip;
}

void GameObj::RenderCombinedStaticObj() {
    if (dobj == nullptr) return;
    Matrix3D matrix;
    // The list is drawn at 0, 0 and moved by the negated camera position, so its vertices are
    // taken to be in world coordinates.
    matrix.AppendTranslation(-Game::camera.x, -Game::camera.y);
    s3d::RenderPreUploadedTriangleList1(0, 0, matrix, dobj->GetTexture(0), s3dTriListIndex);
    s3d::DumpCurrentList();
}

// An empty render slot would mean the default draw.
void GameObj::DoNoRender() {}

// AddCombinedStaticObj is left out: it needs fields that its maker fills in, so it is called
// directly and not found by name.
void AddSceneryBehaviours(BehaviourTable& table) {
    table.Add("InitCog", &GameObj::InitCog);
    table.Add("InitSmokePuff", &GameObj::InitSmokePuff);
    table.Add("InitAnimatedWhenMoving", &GameObj::InitAnimatedWhenMoving);
    table.Add("InitLargeItemClip", &GameObj::InitLargeItemClip);
}

}  // namespace quendral
