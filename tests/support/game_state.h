// A clean start for every test, in a process that runs many: CTest gives each test a process, but a maintainer runs a
// whole test program, with filters, shuffled or repeated.
#pragma once

#include <cstddef>
#include <vector>

namespace quendral {

// Puts what the game keeps in static state back as it is when the program begins, so that the next start in this
// process begins afresh. Every test program calls it before each test; call it only while the game is stopped.
void ResetGameState();

// A static that ResetGameState puts back, told by the reset as it takes its value, for the guard that checks that
// every static of the game is put back or has a reason to be left.
struct PutBackStatic {
    const void* place;
    size_t size;
};
std::vector<PutBackStatic> PutBackStatics();

}  // namespace quendral
