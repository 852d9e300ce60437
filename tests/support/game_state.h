// A clean start for every test, in a process that runs many: CTest gives each test a process, but a maintainer runs a
// whole test program, with filters, shuffled or repeated.
#pragma once

namespace quendral {

// Puts what the game keeps in static state back as it is when the program begins, so that the next start in this
// process begins afresh. Every test program calls it before each test; call it only while the game is stopped.
void ResetGameState();

}  // namespace quendral
