#pragma once

#include <cmath>

#include "platform/core/geometry.h"

namespace quendral {

// A vector in polar form.
struct Vec {
    void Set(double newRot, double newSpeed) { *this = {newRot, newSpeed}; }
    void SetAng(double newRot) { rot = newRot; }
    void SetFromDxDy(double dx, double dy);
    void Add(const Vec& other);

    double X() const { return std::cos(rot) * speed; }
    double Y() const { return std::sin(rot) * speed; }
    double UnitX() const { return std::cos(rot); }
    double UnitY() const { return std::sin(rot); }
    Point GetUnitTangent() const;

    void AddRot(double angle);
    void NormalizeRot();
    double dotRot(double angle) const;

    bool NearRot(double angle, double tolerance) const;
    double NearRotGetAngle(double angle, double tolerance = 0) const;

    // Positive when the angle lies less than half a turn ahead.
    double GetRotationDirection(double turnSpeed, double angle) const;

    // One step toward an angle, or toward the direction between two points. True on arrival.
    bool RotateToRequiredAng(double step, double angle);
    bool RotateToRequiredAngNoLimits(double step, double angle);
    bool RotateToRequiredRot(double step, double x0, double y0, double x1, double y1);

    // Gives the step instead of taking it. Near the target it snaps there and gives the difference that was left.
    double RotateToRequiredRot1(double step, double x0, double y0, double x1, double y1);

    double rot = 0;  // radians
    double speed = 0;
};

}  // namespace quendral
