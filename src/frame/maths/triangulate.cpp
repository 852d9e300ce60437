/*
 * Cuts a polygon into triangles by walking round its corners and removing one ear at a time until
 * two corners are left, so n corners give n - 2 triangles. The contour is first turned clockwise,
 * which the sign tests in IsEar and insideTriangle depend on. The form that returns an optional
 * wraps the one that fills the caller's list.
 */
#include "frame/maths/triangulate.h"

#include <algorithm>

namespace quendral {
namespace {

double Cross(Point u, Point v) {
    return u.x * v.y - u.y * v.x;
}

bool IsEar(const std::vector<Point>& corners, size_t u, size_t v, size_t w) {
    // The negated comparison refuses NaN as well as hollow and straight corners.
    if (!(Cross(corners[v] - corners[u], corners[w] - corners[u]) >= Triangulate::EPSILON)) return false;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (i == u || i == v || i == w) continue;
        if (Triangulate::insideTriangle(corners[u], corners[v], corners[w], corners[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<Point>> Triangulate::process(std::span<const Point> contour) {
    std::vector<Point> triangles;
    if (!process(contour, triangles)) return std::nullopt;
    return triangles;
}

bool Triangulate::process(std::span<const Point> contour, std::vector<Point>& triangles) {
    if (contour.size() < 3) {
        triangles.clear();
        return false;
    }
    // Kept from call to call, like the caller's list, so that cutting allocates nothing once both have grown.
    thread_local std::vector<Point> corners;
    corners.assign(contour.begin(), contour.end());
    const bool isClockwise = area(contour) > 0;
    triangles.clear();  // only now, as the contour may lie in it
    if (!isClockwise) std::ranges::reverse(corners);
    // An index is at most one past the end, even after an erase, so one test is enough to wrap it.
    const auto wrapped = [](size_t index) { return index < corners.size() ? index : 0; };

    size_t rejected = 0;
    for (size_t v = corners.size() - 1; corners.size() > 2;) {
        const size_t u = wrapped(v);
        v = wrapped(u + 1);
        const size_t w = wrapped(v + 1);
        if (IsEar(corners, u, v, w)) {
            triangles.insert(triangles.end(), {corners[u], corners[v], corners[w]});
            // After this, v names the corner that followed, and the next try starts from there.
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(v));
            rejected = 0;
        } else if (++rejected > corners.size()) {
            // More refusals in a row than there are corners means a full round found no ear; with
            // four corners the fifth one ends the search. Triangles already cut are dropped.
            triangles.clear();
            return false;
        }
    }
    return true;
}

double Triangulate::area(std::span<const Point> contour) {
    double sum = 0;
    // For an empty contour p wraps round, but the loop body does not run and the area is 0.
    for (size_t p = contour.size() - 1, q = 0; q < contour.size(); p = q++) sum += Cross(contour[p], contour[q]);
    return sum / 2;
}

// The triangle must be clockwise; in the other orientation its inner points fail the tests.
bool Triangulate::insideTriangle(Point a, Point b, Point c, Point p) {
    return Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0 && Cross(b - a, p - a) >= 0;
}

}  // namespace quendral
