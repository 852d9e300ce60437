// Street furniture that the side-view vehicle smashes, and the snowball and the rock that roll at it.

#include <fmt/format.h>

#include "flow/game_vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/particles/particles.h"

namespace quendral {
namespace {

constexpr int collidableWhole = 0;
constexpr int collidableHit = 1;
// A hit sets the timer to 2, the next update lowers it to 1 and waits, and the one after that
// reaches 0 and breaks the object.
constexpr double breakDelayUpdates = 2;

constexpr int asleep = 0;
constexpr int snowballRolling = 10;
constexpr int rockRolling = 2;
// Matches neither branch of RollWhenPlayerIsNear, so a shattered rock neither wakes again nor asks
// to be removed a second time.
constexpr int rockShattered = 3;
constexpr double rollRange = 1000;
constexpr int rockDebrisCount = 12;

// The order matters: InitSnowball numbers the graphics by position in this list, so moving an
// entry pairs its offset with another picture.
constexpr Point snowballPieceOffsets[] = {{-36, -39}, {-15, -47}, {7, -37},  {-45, -24}, {-21, -27},
                                          {-5, -21},  {13, -19},  {-44, -8}, {-29, -11}, {-11, -4},
                                          {10, -6},   {-34, 7},   {-17, 13}, {2, 10}};

// Shared by the five kinds of furniture with pieces and the plain one, which passes an empty list.
// The two slots set here drive the rest: the hit function only marks the object and starts the
// timer, and the update function does the breaking.
void InitCollidable(GameObj& object, std::vector<BreakablePieceDef> pieces) {
    object.breakable_piece_def_list = std::move(pieces);
    object.state = collidableWhole;
    object.updateFunction = &GameObj::UpdateCollidable_RemoveAfterHit;
    object.onHitFunction = &GameObj::OnHitCollidable_RemoveAfterHit;
}

// Runs once per update for both rollers. The state goes from asleep to rolling and never back, so
// a roller keeps going when the player moves out of range again. Neither InitSnowball nor
// InitRollingRock sets the state, so waking depends on it being 0 when they run.
void RollWhenPlayerIsNear(GameObj& object, int rollingState) {
    if (object.state == asleep && object.PlayerIsWithin(rollRange)) {
        object.state = rollingState;
        object.PhysicsSetActive();
    } else if (object.state == rollingState) {
        // Tested only from the update after waking, because this is the other branch of the same
        // test. A roller that still sleeps is never removed here, however far away it is.
        object.RemoveWhenLeftBehind();
    }
}

}  // namespace

void GameObj::InitCollidable_RemoveAfterHit() {
    InitCollidable(*this, {});
}

void GameObj::InitCollidable_RemoveAfterHit_Phonebooth() {
    InitCollidable(*this, {{22.25, -2.25, "phonebooth_bit8"},
                           {-12.35, -24.7, "phonebooth_bit7"},
                           {-15.8, -0.55, "phonebooth_bit6"},
                           {3.7, -6.85, "phonebooth_bit5"},
                           {-10.65, 20.6, "phonebooth_bit4"},
                           {15.35, 22.15, "phonebooth_bit2"},
                           {16.75, -28.3, "phonebooth_bit1"}});
}

void GameObj::InitCollidable_RemoveAfterHit_Barrier() {
    InitCollidable(*this, {{-31.35, -2.2, "barrier_bit5"},
                           {-6.25, -16, "barrier_bit4"},
                           {-10.35, 2.65, "barrier_bit3"},
                           {17.3, 0.7, "barrier_bit2"},
                           {29.7, -12.05, "barrier_bit1"}});
}

void GameObj::InitCollidable_RemoveAfterHit_Cone() {
    InitCollidable(*this, {{0.4, -11, "cone_bit3"}, {-0.25, -1.85, "cone_bit2"}, {-0.35, 7.55, "cone_bit1"}});
}

void GameObj::InitCollidable_RemoveAfterHit_Postbox() {
    InitCollidable(*this, {{-10.4, -8.6, "postbox_bit4"},
                           {4.75, -10.5, "postbox_bit3"},
                           {9, 9.25, "postbox_bit2"},
                           {-9.2, 11.65, "postbox_bit1"}});
}

void GameObj::InitCollidable_RemoveAfterHit_Hydrant() {
    InitCollidable(*this, {{0.35, 18.1, "hydrant_bit2"}, {0.05, -8.55, "hydrant_bit1"}});
}

void GameObj::OnHitCollidable_RemoveAfterHit(GameObj* other) {
    // Only the first hit by the side-view player counts. Without the state test, a vehicle that
    // stays in contact would set the timer back to 2 with each hit and put off the break.
    if (state != collidableWhole || !IsSideViewPlayer(other)) return;
    state = collidableHit;
    timer = breakDelayUpdates;
}

void GameObj::UpdateCollidable_RemoveAfterHit() {
    // The state is tested first, so the timer is counted down only after a hit and an untouched
    // object keeps whatever value it holds.
    if (state != collidableHit || --timer > 0) return;
    // The bits are generated from this same object on the next line, so RemoveObject has to leave
    // it usable until this update returns.
    RemoveObject(&GameObj::RemovePhysObj);
    GenerateBreakableBits();
}

void GameObj::InitSnowball() {
    std::vector<BreakablePieceDef> pieces;
    for (const Point offset : snowballPieceOffsets) {
        // The size is read before the new piece goes in, so the names run from snowball_split1 for
        // {-36, -39} to snowball_split14 for {2, 10}.
        pieces.push_back({offset.x, offset.y, fmt::format("snowball_split{}", pieces.size() + 1)});
    }
    Init_Breakable_Pieces(std::move(pieces));
    // UpdateSnowball calls Update_Breakable_Pieces itself, so the breaking logic goes on running
    // beside the rolling.
    updateFunction = &GameObj::UpdateSnowball;
    // The body stays inactive until RollWhenPlayerIsNear activates it, which keeps the snowball in
    // place before the player comes within range.
    PhysicsSetInactive();
}

void GameObj::UpdateSnowball() {
    Update_Breakable_Pieces();
    RollWhenPlayerIsNear(*this, snowballRolling);
}

void GameObj::InitRollingRock() {
    updateFunction = &GameObj::UpdateRollingRock;
    onHitFunction = &GameObj::OnHitRollingRock;
    PhysicsSetInactive();
}

void GameObj::UpdateRollingRock() {
    RollWhenPlayerIsNear(*this, rockRolling);
}

void GameObj::OnHitRollingRock(GameObj* other) {
    // The null test must come first, since the name is read from the other object. Requiring the
    // rolling state means a sleeping rock ignores contacts, and a shattered one cannot throw its
    // debris twice if several contacts arrive together.
    if (other == nullptr || state != rockRolling || !(IsSideViewPlayer(other) || other->name == "bomb")) return;
    if (GameVars::playerGO != nullptr) GameVars::playerGO->PlayerHitByRock();
    state = rockShattered;
    RemoveObject(&GameObj::RemovePhysObj);
    // The debris starts at the rock's own position, read after RemoveObject was called.
    for (int i = 0; i < rockDebrisCount; ++i) Particles::Add(xpos, ypos)->InitRockDebris(true);
}

// Only the init functions are listed. The update and hit functions are reached through the slots
// that the inits fill, so they need no name. Add throws on a name that is already taken, so these
// must differ from those of every other family.
void AddObstacleBehaviours(BehaviourTable& table) {
    table.Add("InitCollidable_RemoveAfterHit", &GameObj::InitCollidable_RemoveAfterHit);
    table.Add("InitCollidable_RemoveAfterHit_Phonebooth", &GameObj::InitCollidable_RemoveAfterHit_Phonebooth);
    table.Add("InitCollidable_RemoveAfterHit_Barrier", &GameObj::InitCollidable_RemoveAfterHit_Barrier);
    table.Add("InitCollidable_RemoveAfterHit_Cone", &GameObj::InitCollidable_RemoveAfterHit_Cone);
    table.Add("InitCollidable_RemoveAfterHit_Postbox", &GameObj::InitCollidable_RemoveAfterHit_Postbox);
    table.Add("InitCollidable_RemoveAfterHit_Hydrant", &GameObj::InitCollidable_RemoveAfterHit_Hydrant);
    table.Add("InitSnowball", &GameObj::InitSnowball);
    table.Add("InitRollingRock", &GameObj::InitRollingRock);
}

}  // namespace quendral
