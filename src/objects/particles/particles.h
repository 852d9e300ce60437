// The ring of particle records.
#pragma once

#include <vector>

#include "objects/particles/particle.h"

namespace quendral {

class BitmapData;

class Particles {
public:
    static void InitOnce(int count);
    static void Reset();

    // Takes the oldest record, alive or not, so the answer is never null. Call one kind's init on it at once.
    static Particle* Add(double x, double y);

    static void Update();
    // Draws with the blend mode and program that are current.
    static void Render(BitmapData* target);

    static int CountActive();
    static int GetNextIndex() { return nextIndex; }

    static inline std::vector<Particle> list;

private:
    static inline int nextIndex = 0;
};

}  // namespace quendral
