#pragma once

namespace quendral {

// Allocations through operator new on the threads that asked for counting. Box2D allocates with malloc, and so is
// left out, as the measure wants.
void CountAllocationsOnThisThread();
long AllocationsSoFar();

}  // namespace quendral
