#pragma once

#include <glm/mat4x4.hpp>

namespace quendral {

using Vector3D = glm::dvec3;

// A 4 x 4 transform of column vectors. Each Append applies after what the matrix already does.
struct Matrix3D {
    glm::dmat4 m{1.0};  // m[column][row]

    Matrix3D& Identity() { return *this = {}; }
    Matrix3D& Append(const Matrix3D& next);
    Matrix3D& AppendRotation(double degrees, const Vector3D& axis = {0, 0, 1});
    Matrix3D& AppendScale(double x, double y, double z = 1);
    Matrix3D& AppendTranslation(double x, double y, double z = 0);

    Vector3D TransformPoint(const Vector3D& point) const { return m * glm::dvec4(point, 1); }
    Vector3D TransformDirection(const Vector3D& direction) const { return m * glm::dvec4(direction, 0); }
    Vector3D Translation() const { return m[3]; }
};

}  // namespace quendral
