// Utils: ranges, sorting and chance.
#include <algorithm>

#include "frame/maths/seeded_random.h"
#include "frame/utils.h"
#include "platform/core/random.h"

namespace quendral {
namespace {

constexpr int largestTextureSide = 8192;

// For a fraction from 0 up to but not including 1, both ends can come out: from 1 to 6, a fraction
// of 0.5 gives 1 + 3 = 4. Starting from 1.0 makes the span a double, so a wide range does not
// overflow an int.
int IntBetween(int r0, int r1, double fraction) {
    return ToInt(r0 + std::trunc(fraction * (1.0 + r1 - r0)));
}

// NaN goes last, since a sort needs an order for every value.
bool Ascending(double a, double b) {
    return a < b || (std::isnan(b) && !std::isnan(a));
}

}  // namespace

// The input is limited before scaling, whereas ScaleToAndLimit scales first and limits the output.
double Utils::ScaleToPreLimit(double outMin, double outMax, double inMin, double inMax, double v) {
    return ScaleTo(outMin, outMax, inMin, inMax, LimitNumber(inMin, inMax, v));
}

double Utils::ScaleToAndLimit(double outMin, double outMax, double inMin, double inMax, double v) {
    return LimitNumber(outMin, outMax, ScaleTo(outMin, outMax, inMin, inMax, v));
}

// The span counts both ends, so from 0 to 9 a value of 10 becomes 0 and -1 becomes 9. At most one
// span is added or taken away, so a value further out stays outside.
double Utils::LoopNumber(double min, double max, double v) {
    const int span = ToInt(max - min + 1);
    if (v < min) v += span;
    return v > max ? v - span : v;
}

int Utils::AddIntAndLoop(int min, int max, int n, int add) {
    const int span = max - min + 1;
    n += add;
    if (n > max) n -= span;
    return n < min ? n + span : n;
}

// The limits stop the step from overshooting the target. The step must not be negative, or the
// value would move away from it.
double Utils::MoveNumberAtoB(double from, double to, double step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

// Rounds up and not to the nearest: 1.21 gives 1.3, and -1.29 gives -1.2.
double Utils::DP1(double v) {
    return std::ceil(v * 10) / 10;
}

double Utils::DP2(double v) {
    return std::ceil(v * 100) / 100;
}

// The result runs from 2 to largestTextureSide: 0 gives 2, 100 gives 128, and 9000 gives 8192.
int Utils::NearestSuperiorPow2(int n) {
    int power = 2;
    while (power < n && power < largestTextureSide) power *= 2;
    return power;
}

// Both bounds are inclusive and are cut to the list. An empty list makes last -1, so nothing is
// sorted.
void Utils::qsort(std::vector<double>& list, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, Count(list) - 1);
    if (first < last) std::stable_sort(list.begin() + first, list.begin() + last + 1, Ascending);
}

// With sortOption 0 the list must already be in ascending order, and the result is the index of
// the first match or -1. With any other value the caller's own list gets sorted, and the result
// only says whether the value is there, as 1 or 0.
int Utils::bsearch(std::vector<double>& list, double value, int sortOption) {
    if (sortOption != 0) qsort(list, 0, Count(list) - 1);
    const auto place = std::lower_bound(list.begin(), list.end(), value);
    const bool found = place != list.end() && *place == value;
    if (sortOption != 0) return found ? 1 : 0;
    return found ? static_cast<int>(place - list.begin()) : -1;
}

int Utils::RandBetweenInt(int r0, int r1) {
    return IntBetween(r0, r1, Random::Next());
}

double Utils::RandBetweenFloat(double r0, double r1) {
    return ScaleBetween(r0, r1, Random::Next());
}

bool Utils::RandBool() {
    return RandBetweenInt(0, 99) < 50;
}

double Utils::RandCircle() {
    return Random::Next() * twoPi;
}

Point Utils::RandCirclePosition(double radius) {
    const double angle = RandCircle();
    return {std::cos(angle) * RandBetweenFloat(0, radius), std::sin(angle) * RandBetweenFloat(0, radius)};
}

void Utils::RandSetSeed(int seed) {
    // A negative seed wraps, so -1 becomes 4294967295.
    SeededRandom::SetSeed(static_cast<std::uint32_t>(seed));
}

int Utils::RandBetweenInt_Seeded(int r0, int r1) {
    return IntBetween(r0, r1, SeededRandom::GetNumber());
}

double Utils::RandBetweenFloat_Seeded(double r0, double r1) {
    return ScaleBetween(r0, r1, SeededRandom::GetNumber());
}

std::vector<int>& Utils::ShuffleIntList(std::vector<int>& list, int swaps) {
    return RandomiseArray(list, swaps);
}

}  // namespace quendral
