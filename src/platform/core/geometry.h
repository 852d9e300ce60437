// Plane geometry with y growing downward, and colour transforms.
#pragma once

#include <algorithm>
#include <cmath>

namespace quendral {

struct Point {
    double x = 0;
    double y = 0;

    double Length() const { return std::sqrt(x * x + y * y); }

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
    Point& operator+=(Point other) { return *this = *this + other; }
    Point& operator-=(Point other) { return *this = *this - other; }
};

// The vector of that length at an angle from +x. Angles are radians, and grow clockwise on the screen.
inline Point Polar(double angle, double length) {
    return {std::cos(angle) * length, std::sin(angle) * length};
}

inline Point Rotated(Point p, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
}

// The left and top borders belong to a rectangle, the right and bottom ones do not.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    Point Centre() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }
    bool Contains(double px, double py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
    bool Contains(Point p) const { return Contains(p.x, p.y); }

    bool Intersects(const Rect& other) const {
        return !IsEmpty() && !other.IsEmpty() && x < other.Right() && other.x < Right() && y < other.Bottom() &&
               other.y < Bottom();
    }

    // An empty rectangle adds nothing.
    [[nodiscard]] Rect Union(const Rect& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }

    [[nodiscard]] Rect Inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty. Each operation applies after those before it.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Matrix& Identity() { return *this = {}; }
    Matrix& Concat(const Matrix& m) {
        return *this = {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                        c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
    Matrix& Rotate(double radians) {
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        return Concat({cosine, sine, -sine, cosine, 0, 0});
    }
    Matrix& Scale(double sx, double sy) { return *this = {a * sx, b * sy, c * sx, d * sy, tx * sx, ty * sy}; }
    Matrix& Translate(double dx, double dy) {
        tx += dx;
        ty += dy;
        return *this;
    }

    // Not finite when the matrix flattens the plane.
    [[nodiscard]] Matrix Inverted() const {
        const double det = a * d - b * c;
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    Point TransformPoint(Point p) const { return {p.x * a + p.y * c + tx, p.x * b + p.y * d + ty}; }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

// A channel value c becomes c * multiplier + offset, limited to 0..255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace quendral
