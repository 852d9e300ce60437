/*
 * Turns an object into flying pieces when the side-view player runs into it fast enough. The
 * contact only marks the object as broken; its next update plays the snap, removes body and
 * object, and spawns one particle per stored piece.
 */
#include "objects/common/breakables.h"

#include <fmt/format.h>

#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "objects/particles/particles.h"

namespace quendral {
namespace {

constexpr int broken = 1;
constexpr double breakingSpeed = 1;  // units per second

}  // namespace

void GameObj::Init_Breakable_Pieces(std::vector<BreakablePieceDef> pieces) {
    breakable_piece_def_list = std::move(pieces);
    frame = 0;
    health = maxHealth = 1;
    updateFunction = &GameObj::Update_Breakable_Pieces;
    onHitFunction = &GameObj::OnHit_Breakable_Pieces;
}

void GameObj::OnHit_Breakable_Pieces(GameObj* other) {
    // A speed of exactly 1 breaks it.
    if (!IsSideViewPlayer(other) || other->GetBodyLinearVelocity(0).Length() < breakingSpeed) return;
    frame = 0;
    frameVel = 1;
    state = broken;
    // Dropping the handler makes the break happen once.
    onHitFunction = nullptr;
}

void GameObj::Update_Breakable_Pieces() {
    if (state != broken) return;
    SFX_OneShot(fmt::format("sfx_wood_snap{}", Utils::RandBetweenInt(1, 4)));
    RemovePhysObj();
    RemoveObject();
    // The pieces take their list, position and dir from the object just removed.
    GenerateBreakableBits();
}

void GameObj::GenerateBreakableBits() {
    for (const BreakablePieceDef& piece : breakable_piece_def_list) {
        Particles::Add(xpos, ypos)->InitBreakablePiece(piece, dir);
    }
}

}  // namespace quendral
