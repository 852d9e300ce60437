/*
 * Steps a 32-bit state with three xor shifts and scales it to a fraction, so equal states give
 * equal sequences.
 */
#include "frame/maths/seeded_random.h"

#include "platform/core/numbers.h"
#include "platform/core/random.h"

namespace quendral {

FastRandom::FastRandom() : fastrandomseed(ToInt(Random::Next() / FASTRANDOMTOFLOAT)) {}

double FastRandom::fastRandom() {
    // The state must not be 0, which the shifts would leave at 0 for ever.
    fastrandomseed ^= fastrandomseed << 21;
    fastrandomseed ^= fastrandomseed >> 3;
    fastrandomseed ^= fastrandomseed << 4;
    return fastrandomseed * FASTRANDOMTOFLOAT;
}

}  // namespace quendral
