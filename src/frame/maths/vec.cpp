/*
 * Keeps a vector as angle and speed, passes through x and y to add another, and turns toward a
 * target angle in limited steps. The turning methods share NearRot to detect arrival and
 * StepToward to choose the side. RotateToRequiredAng takes the step itself, while
 * RotateToRequiredRot1 returns it for the caller to apply.
 */
#include "frame/maths/vec.h"

#include "frame/utils.h"

namespace quendral {
namespace {

// The step, signed so that it turns the shorter way.
double StepToward(const Vec& vec, double angle, double step) {
    return vec.dotRot(angle + halfPi) < 0 ? step : -step;
}

}  // namespace

void Vec::SetFromDxDy(double dx, double dy) {
    // A zero vector gets angle 0, as atan2(0, 0) is 0.
    Set(std::atan2(dy, dx), Point{dx, dy}.Length());
}

void Vec::Add(const Vec& other) {
    // Both sums are computed before this vector changes, so it may be added to itself.
    SetFromDxDy(X() + other.X(), Y() + other.Y());
}

Point Vec::GetUnitTangent() const {
    return {std::cos(rot + halfPi), std::sin(rot + halfPi)};
}

void Vec::AddRot(double angle) {
    rot += angle;
    NormalizeRot();
}

void Vec::NormalizeRot() {
    rot = Utils::NormalizeRot(rot);
}

double Vec::dotRot(double angle) const {
    return Utils::DotProductAng(rot, angle);
}

bool Vec::NearRot(double angle, double tolerance) const {
    return std::abs(NearRotGetAngle(angle)) <= tolerance;
}

// Positive when rot is past the angle. For rot = 6.2 and angle = 0.1 the plain gap of 6.1 exceeds
// pi, so the result is about -0.18.
double Vec::NearRotGetAngle(double angle, double) const {
    // Wrapping one way is enough: rot stays in [0, 2 pi] and targets come from atan2.
    return rot - angle > pi ? rot - (angle + twoPi) : rot - angle;
}

double Vec::GetRotationDirection(double, double angle) const {
    return dotRot(angle - halfPi);
}

bool Vec::RotateToRequiredAngNoLimits(double step, double angle) {
    const bool arrived = NearRot(angle, step);
    // Within one step it lands on the angle exactly, so it does not swing back and forth across
    // it.
    rot = arrived ? angle : rot + StepToward(*this, angle, step);
    return arrived;
}

bool Vec::RotateToRequiredAng(double step, double angle) {
    const bool arrived = RotateToRequiredAngNoLimits(step, angle);
    if (!arrived) NormalizeRot();
    return arrived;
}

bool Vec::RotateToRequiredRot(double step, double x0, double y0, double x1, double y1) {
    return RotateToRequiredAng(step, std::atan2(y1 - y0, x1 - x0));
}

double Vec::RotateToRequiredRot1(double step, double x0, double y0, double x1, double y1) {
    const double angle = std::atan2(y1 - y0, x1 - x0);
    if (!NearRot(angle, step)) return StepToward(*this, angle, step);
    // Read before rot is overwritten, or it would be 0.
    const double difference = NearRotGetAngle(angle);
    rot = angle;
    return difference;
}

}  // namespace quendral
