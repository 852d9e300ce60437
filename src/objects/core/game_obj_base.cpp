/*
 * Resets a game object record for reuse, runs its per-frame slots, retires it, and gives it sound
 * and direction helpers. Init restores default slots and fields before the new occupant sets its
 * own. Removal takes two paths: RemoveObject only marks the object, while FreeAtOnce drops its
 * physics and reports its list index immediately.
 */
#include "objects/core/game_obj_base.h"

#include <array>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"

namespace quendral {

void GameObj_Base::Init(int newType) {
    static_cast<BehaviourSlots&>(*this) = {};
    // The texts are emptied in place, so that a reused record keeps their room and a new occupant needs no more.
    std::string* const texts[] = {&id, &name, &collisionType, &collisionExtra, &initParams};
    std::array<std::string, std::size(texts)> kept;
    for (size_t i = 0; i < kept.size(); ++i) kept[i] = std::move(*texts[i]);
    // Resetting with the strings still in place would replace their buffers, hence the move out
    // before and back after.
    static_cast<OccupantFields&>(*this) = {};
    for (size_t i = 0; i < kept.size(); ++i) {
        *texts[i] = std::move(kept[i]);
        texts[i]->clear();
    }
    type = newType;
    ForgetPhysics();
}

void GameObj_Base::ClearColFlags() {
    colFlag_isSwitch = colFlag_isPhysObj = colFlag_isEnemy = false;
    colFlag_canBePickedUp = colFlag_isBall = colFlag_isGoPhysObj = false;
}

void GameObj_Base::ForgetPhysics() {
    phys_bodies.clear();
    phys_joints.clear();
    hitContactPoint_Phys.reset();
    hitInteractionCallback_Phys = {};
}

void GameObj_Base::Update() {
    keepAwakeFunction(*this);
    updateFunction(*this);
}

void GameObj_Base::RemoveObject(Slot<void()> onRemoved) {
    // An empty slot leaves any earlier removeFunction in place; the callback is stored here, not
    // run.
    if (onRemoved) removeFunction = onRemoved;
    killed = true;
}

void GameObj_Base::FreeAtOnce() {
    RemovePhysObj();
    visible = false;
    active = false;
    GameObjects::NoteFreed(listIndex);
}

void GameObj_Base::SFX_OneShot(std::string_view sound, bool positional, double volume) {
    const double pan = positional ? Utils::ScaleToPreLimit(-1, 1, 0, Defs::displayarea_w, xpos - Game::camera.x) : 0;
    Audio::OneShot(sound, pan, volume);
}

void GameObj_Base::SFX_OneShot_DistanceToPlayer(std::string_view sound, double volume, double range) {
    const GameObj* player = GameVars::playerGO;
    if (player == nullptr) return;
    const double distance = Utils::DistBetweenPoints(xpos, ypos, player->xpos, player->ypos);
    // At exactly range the sound is still requested, with volume scaled to the zero end.
    if (distance > range) return;
    Audio::OneShot(sound, Utils::ScaleTo(-1, 1, 0, Defs::displayarea_w, xpos - Game::camera.x),
                   Utils::ScaleToPreLimit(volume, 0, 0, range, distance));
}

double GameObj_Base::GetDirBetween(double x0, double y0, double x1, double y1) {
    // Radians from the first point towards the second: (0,0) to (0,5) gives about 1.57, and
    // coincident points give 0.
    return std::atan2(y1 - y0, x1 - x0);
}

void GameObj_Base::GetVelFromDir(double speed) {
    // Replaces both velocity components; dir 0 with speed 3 gives xvel 3, yvel 0.
    xvel = std::cos(dir) * speed;
    yvel = std::sin(dir) * speed;
}

void GameObj_Base::GetUniqueId() {
    id = "uidig_";
    // Numbers are unpadded, so 7, 42, 0, 15, 3, 88 yields uidig_742015388.
    for (int i = 0; i < 6; ++i) id += std::to_string(Utils::RandBetweenInt(0, 99));
}

}  // namespace quendral
