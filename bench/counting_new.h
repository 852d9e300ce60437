#pragma once

namespace quendral {

// Allocations through operator new on the threads that asked for counting. Box2D allocates with malloc, and so is
// left out, as the measure wants. Under AddressSanitizer nothing is counted.
void CountAllocationsOnThisThread();
long AllocationsSoFar();

// Records where the counted allocations come from, and prints the commonest places as offsets into the program.
void TraceAllocations(bool on);
void PrintAllocationTraces(int most);

}  // namespace quendral
