/*
 * Builds up a transform by multiplying each new step onto the left of the matrix, in full or by a
 * shortcut for scale and translation.
 */
#include "platform/core/matrix3d.h"

#include <glm/ext/matrix_transform.hpp>

namespace quendral {

Matrix3D& Matrix3D::Append(const Matrix3D& next) {
    m = next.m * m;
    return *this;
}

Matrix3D& Matrix3D::AppendRotation(double degrees, const Vector3D& axis) {
    return Append({glm::rotate(glm::dmat4(1), glm::radians(degrees), axis)});
}

Matrix3D& Matrix3D::AppendScale(double x, double y, double z) {
    // Scales the translation column too: a shift of 5 scaled by 2 becomes 10.
    for (int column = 0; column < 4; ++column) m[column] *= glm::dvec4(x, y, z, 1);
    return *this;
}

Matrix3D& Matrix3D::AppendTranslation(double x, double y, double z) {
    m[3] += glm::dvec4(x, y, z, 0);
    return *this;
}

}  // namespace quendral
