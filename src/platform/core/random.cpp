#include "platform/core/random.h"

#include <random>

namespace quendral {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

double Random::Next() {
    // The standard's distributions differ between libraries; the top 53 bits do not.
    return static_cast<double>(Engine()() >> 11) * 0x1p-53;
}

}  // namespace quendral
