// Utils: angles, points and matrices.
#include <fmt/format.h>

#include "frame/utils.h"
#include "platform/core/text.h"

namespace quendral {
namespace {

// Up to here an angle is wrapped turn by turn; beyond it that would take too long, or for ever.
constexpr double largeAngle = 64 * twoPi;

// The result lies from lowest to lowest + twoPi with both ends allowed, so an angle of exactly one
// turn stays one turn when lowest is 0. NaN and infinity come back unchanged: taking a turn from
// infinity leaves infinity, and the loops would never end.
double WrapAngle(double angle, double lowest) {
    if (!std::isfinite(angle)) return angle;
    // The remainder keeps the sign of the angle and ignores lowest, so the loops below are still
    // needed to bring it into range.
    if (std::abs(angle) > largeAngle) angle = std::fmod(angle, twoPi);
    while (angle < lowest) angle += twoPi;
    while (angle > lowest + twoPi) angle -= twoPi;
    return angle;
}

}  // namespace

double Utils::NormalizeRot(double angle) {
    return WrapAngle(angle, 0);
}

double Utils::NormalizeRot180(double angle) {
    return WrapAngle(angle, -pi);
}

double Utils::DotProductAng(double a0, double a1) {
    return DotProduct(std::cos(a0), std::sin(a0), std::cos(a1), std::sin(a1));
}

double Utils::CrossProductAng(double a0, double a1) {
    return CrossProduct(std::cos(a0), std::sin(a0), std::cos(a1), std::sin(a1));
}

// A point on the line itself counts as true, because the comparison includes 0.
bool Utils::SideOfLine(double lx0, double ly0, double lx1, double ly1, double x, double y) {
    return CrossProduct(lx1 - lx0, ly1 - ly0, x - lx0, y - ly0) >= 0;
}

Point& Utils::RotatePoint(Point& point, double angle) {
    return point = Matrix().Rotate(angle).TransformPoint(point);
}

// The corners may come in either order, and the 1 counts both end coordinates: x from 7 to 3 gives
// x 3 and width 5.
Rect Utils::RectangleFromCoords(double x0, double y0, double x1, double y1) {
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1};
}

// Numbers pair up in order, so "1,2,3,4" gives (1,2) and (3,4). An odd count is logged and gives
// no points at all, and that check is what makes pieces[i + 1] exist in the loop.
std::vector<Point> Utils::PointArrayFromString(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ',');
    if (pieces.size() % 2 != 0) {
        print(fmt::format("PointArrayFromString. Error, numpoints={} , string= {}", pieces.size(), text));
        return {};
    }
    std::vector<Point> points;
    for (size_t i = 0; i < pieces.size(); i += 2)
        points.push_back({TextToNumber(pieces[i]), TextToNumber(pieces[i + 1])});
    return points;
}

// Only the image of the x axis is measured, so a different scale along y or z does not show in the
// result.
double Utils::GetScaleFromMatrix(const Matrix3D& matrix) {
    return glm::length(matrix.TransformDirection({1, 0, 0}));
}

double Utils::GetRotFromMatrix(const Matrix3D& matrix) {
    const Vector3D axis = matrix.TransformDirection({1, 0, 0});
    return std::atan2(axis.y, axis.x);
}

// glm indexes by column first: columns 0 and 1 hold the images of the x and y axes and column 3
// the translation. Everything that concerns z is dropped.
Matrix Utils::Matrix3dToMatrix(const Matrix3D& matrix) {
    const glm::dmat4& m = matrix.m;
    return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

// Just two opposite corners are transformed, and the size is their difference, so a matrix that
// mirrors an axis gives a negative width or height.
Rect Utils::Matrix3dTransformRectangle(const Matrix3D& matrix, const Rect& rect) {
    const Point first = Matrix3dTransformPoint(matrix, {rect.x, rect.y});
    const Point second = Matrix3dTransformPoint(matrix, {rect.Right(), rect.Bottom()});
    return {first.x, first.y, second.x - first.x, second.y - first.y};
}

Point Utils::Matrix3dTransformPoint(const Matrix3D& matrix, Point point) {
    return Matrix3dToMatrix(matrix).TransformPoint(point);
}

void Utils::MatrixTransformPointInPlace(const Matrix& matrix, Point& point) {
    point = matrix.TransformPoint(point);
}

}  // namespace quendral
