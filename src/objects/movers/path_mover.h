// What the path movers of every form share.
#pragma once

#include "platform/core/geometry.h"

namespace quendral {

class GameObj;

constexpr int moverHolding = 0;
constexpr int moverForward = 1;
constexpr int moverBackward = 2;  // the two-way forms only: the others turn round by negating their speed

// Reads the speed, the start position and the facing from the current parameter table.
void ReadPathMotion(GameObj& mover, bool looping);
void ReadPathEasing(GameObj& mover);

// Logs a mover that has no body to move.
bool HasBodyToMove(const GameObj& mover);

// Puts the object and its body on the line at once, holding.
void PlaceOnPath(GameObj& mover);

// Sends the body toward the point in the next physics step, so that it pushes what is in its way.
void SendBodyTo(GameObj& mover, Point target);

}  // namespace quendral
