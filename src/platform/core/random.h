#pragma once

#include <cstdint>

namespace quendral {

// The one source of chance. It differs on every run until it is given a seed.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // Uniform in [0, 1).
    static double Next();
};

}  // namespace quendral
