#pragma once

#include <cstdint>

namespace quendral {

// The minimal standard generator, for drawings that must come out the same in every frame.
class SeededRandom {
public:
    static void SetSeed(std::uint32_t state) { seed = state; }
    static std::uint32_t GetInt() { return seed = static_cast<std::uint32_t>(seed * multiplier % modulus); }
    static double GetNumber() { return GetInt() / static_cast<double>(modulus); }

    static inline std::uint32_t seed = 1;

private:
    static constexpr std::uint64_t multiplier = 16807;
    static constexpr std::uint64_t modulus = 2147483647;
};

// A cheap shift generator with a state of its own.
class FastRandom {
public:
    static constexpr double FASTRANDOMTOFLOAT = 2.3283064370807974e-10;

    FastRandom();

    // In [0, 1].
    double fastRandom();

    std::uint32_t fastrandomseed;
};

}  // namespace quendral
