/*
 * Turns a struck object into a burst of pieces. An init method stores a list of piece offsets and
 * graphics on the object and installs the shared hit and update functions. A hard enough hit only
 * changes the state; the object's next update then plays the sound, removes body and object, and
 * hands each stored piece to the particles. The piece methods further down give game objects a
 * similar flight with a limited life. Positive y points down, so negative offsets lie above the
 * centre.
 */
#include "objects/destruction/breakables.h"

#include <fmt/format.h>

#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/particles/particles.h"

namespace quendral {
namespace {

// Value of `state` after the breaking hit. The init methods leave `state` alone, so an object must
// not start with this value.
constexpr int broken = 1;
constexpr double breakingSpeed = 1;  // units per second

constexpr int sandcastlePieces = 10;
constexpr double pieceGravity = 0.3;  // units per update, each update

// The graphics are the stem followed by 1, 2 and so on.
std::vector<BreakablePieceDef> NumberedPieces(std::string_view stem, std::initializer_list<Point> offsets) {
    std::vector<BreakablePieceDef> pieces;
    // The number comes from the size before the push, so the order of the offsets picks the
    // graphic: the third offset of "Block_part" gets "Block_part3".
    for (const Point offset : offsets)
        pieces.push_back({offset.x, offset.y, fmt::format("{}{}", stem, pieces.size() + 1)});
    return pieces;
}

}  // namespace

void GameObj::InitBreakable_WoodenCrate() {
    Init_Breakable_Pieces(NumberedPieces(
        "woodenCrate1_part", {{-11, -11}, {12, -12}, {24, -7}, {-13, 9}, {-1, -1}, {15, 3}, {1, 12}, {18, 14}}));
}

void GameObj::InitBreakable_Sandcastle() {
    std::vector<BreakablePieceDef> pieces(sandcastlePieces);
    // The pieces share one graphic and get fresh random places, above the object's position, for
    // each sandcastle.
    for (auto& piece : pieces)
        piece = {Utils::RandBetweenFloat(-60, 60), Utils::RandBetweenFloat(-75, -20), "sandParticle"};
    Init_Breakable_Pieces(std::move(pieces));
}

void GameObj::InitBreakable_WoodenPost() {
    Init_Breakable_Pieces({{0, -20, "woodPost0_part3"}, {0, -1, "woodPost0_part2"}, {0, 19, "woodPost0_part1"}});
}

void GameObj::InitBreakable_Block() {
    Init_Breakable_Pieces(
        NumberedPieces("Block_part", {{-20, 0}, {-7, 19}, {18, 10}, {9, 6}, {-6, 0}, {-17, -18}, {4, -13}, {17, -12}}));
}

void GameObj::InitBreakable_Wood() {
    Init_Breakable_Pieces(NumberedPieces(
        "Wood_part", {{-32, 0}, {-9, 1}, {8, 5}, {34, 4}, {49, 1}, {21, -2}, {2, -2}, {-14, -4}, {2, 2}, {26, 3}}));
}

void GameObj::InitBreakable_SwitchCover() {
    name = "switch_cover";
    Init_Breakable_Pieces(NumberedPieces(
        "lever_part", {{2, 4}, {19, -10}, {12, 5}, {-8, 4}, {18, -8}, {-3, -4}, {6, 3}, {-13, 4}, {-2, 2}, {11, 2}}));
}

void GameObj::Init_Breakable_Pieces(std::vector<BreakablePieceDef> pieces) {
    breakable_piece_def_list = std::move(pieces);
    frame = 0;
    health = maxHealth = 1;
    updateFunction = &GameObj::Update_Breakable_Pieces;
    onHitFunction = &GameObj::OnHit_Breakable_Pieces;
}

void GameObj::OnHit_Breakable_Pieces(GameObj* other) {
    // A speed of exactly 1 breaks the object; anything slower leaves the slot filled, so a later
    // hit can still do it.
    if (!IsSideViewPlayer(other) || other->GetBodyLinearVelocity(0).Length() < breakingSpeed) return;
    frame = 0;
    frameVel = 1;
    state = broken;
    // With the slot empty, further hits before the removal do nothing.
    onHitFunction = nullptr;
}

void GameObj::Update_Breakable_Pieces() {
    if (state != broken) return;
    SFX_OneShot(fmt::format("sfx_wood_snap{}", Utils::RandBetweenInt(1, 4)));
    RemovePhysObj();
    RemoveObject();
    // Still reads this object's position, angle and piece list, so RemoveObject has to leave them
    // intact.
    GenerateBreakableBits();
}

void GameObj::GenerateBreakableBits() {
    for (const BreakablePieceDef& piece : breakable_piece_def_list) {
        Particles::Add(xpos, ypos)->InitBreakablePiece(piece, dir);
    }
}

// Pieces can also be game objects of their own, flying freely or with a body.

void GameObj::InitBreakable_Piece(const BreakablePieceDef& piece, double angle) {
    SetGraphic(piece.objname);
    // The offset belongs to the unturned object, so it is turned first. After a half turn, a piece
    // listed at (0, -20) starts at (0, 20).
    MoveTo(Position() + Matrix().Rotate(angle).TransformPoint({piece.x, piece.y}));
    dir = angle;
    // Direction, then speed: from straight up to straight right, so no piece starts off to the
    // left or downwards.
    const Vec flight{Utils::RandBetweenFloat(-halfPi, 0), Utils::RandBetweenFloat(10, 15)};
    xvel = flight.X();
    yvel = flight.Y();
    rotVel = Utils::RandBetweenFloat(0.1, 0.2);
    if (Utils::RandBetweenInt(0, 1000) < 500) rotVel = -rotVel;
    timer = timerMax = Utils::RandBetweenInt(30, 40);
    updateFunction = &GameObj::UpdateBreakable_Piece;
}

void GameObj::UpdateBreakable_Piece() {
    dir += rotVel;
    MoveTo(Position() + Point{xvel, yvel});
    yvel += pieceGravity;
    if (--timer <= 0) RemoveObject();
    // Fades evenly with the time left: with a life of 40 updates, alpha is 0.975 after the first
    // and 0 after the last.
    alpha = timer / timerMax;
}

void GameObj::InitBreakable_Piece_Physics() {
    updateFunction = &GameObj::UpdateBreakable_Piece_Physics;
}

// Sets the countdown that UpdateBreakable_Piece_Physics uses, so call it before the piece's first
// update.
void GameObj::PostInitBreakable_Piece(const BreakablePieceDef& piece, Point impulse) {
    SetGraphic(piece.objname);
    ApplyImpulse(impulse.x, impulse.y);
    timer = timerMax = Utils::RandBetweenInt(100, 200);
}

void GameObj::UpdateBreakable_Piece_Physics() {
    if (--timer <= 0) RemoveObject(&GameObj::RemovePhysObj);
}

void AddBreakableBehaviours(BehaviourTable& table) {
    table.Add("InitBreakable_WoodenCrate", &GameObj::InitBreakable_WoodenCrate);
    table.Add("InitBreakable_Sandcastle", &GameObj::InitBreakable_Sandcastle);
    table.Add("InitBreakable_WoodenPost", &GameObj::InitBreakable_WoodenPost);
    table.Add("InitBreakable_Block", &GameObj::InitBreakable_Block);
    table.Add("InitBreakable_Wood", &GameObj::InitBreakable_Wood);
    table.Add("InitBreakable_SwitchCover", &GameObj::InitBreakable_SwitchCover);
    table.Add("InitBreakable_Piece_Physics", &GameObj::InitBreakable_Piece_Physics);
}

}  // namespace quendral
