#include "platform/physics/contour.h"

namespace quendral {
namespace {

// 1 when the point lies to the right of the line from a to b, as seen on the screen; -1 to the left; 0 on it.
int Side(Point a, Point b, Point point) {
    const double cross = Cross(b - a, point - a);
    return (cross > 0) - (cross < 0);
}

bool LiesOn(Point a, Point b, Point point) {
    return Side(a, b, point) == 0 && Dot(a - point, b - point) <= 0;
}

bool SegmentsMeet(Point a, Point b, Point c, Point d) {
    if (Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0) return true;
    return LiesOn(a, b, c) || LiesOn(a, b, d) || LiesOn(c, d, a) || LiesOn(c, d, b);
}

}  // namespace

double SignedArea(std::span<const Point> contour) {
    double doubled = 0;
    for (size_t i = 0; i < contour.size(); ++i) doubled += Cross(contour[i], contour[(i + 1) % contour.size()]);
    return doubled / 2;
}

bool IsSimple(std::span<const Point> contour) {
    const size_t count = contour.size();
    for (size_t i = 0; i + 2 < count; ++i) {
        const size_t end = i == 0 ? count - 1 : count;  // the last edge is the first one's neighbour
        for (size_t j = i + 2; j < end; ++j) {
            if (SegmentsMeet(contour[i], contour[i + 1], contour[j], contour[(j + 1) % count])) return false;
        }
    }
    return true;
}

}  // namespace quendral
