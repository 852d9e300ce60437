/*
 * Builds outlines line by line, searches lists of them and samples a Catmull-Rom curve through
 * their points. Each new line goes through Append, which also grows the bounding rectangle, while
 * the curve functions read only pointList. Length and drawing both step through
 * GetPointOnCatmullRom, which picks four neighbouring points and leaves the blending to
 * PointOnCurve.
 */
#include "frame/maths/poly.h"

#include <algorithm>

#include "platform/display/bitmap_data.h"

namespace quendral {
namespace {

constexpr int pointsOfACurve = 4;

}  // namespace

Poly::Poly(std::string name, int type, double x, double y) : type(type), name(std::move(name)), pointList{{x, y}} {}

Poly Poly::MakeSplineFromPointList(std::span<const Point> points) {
    const Point start = points.empty() ? Point() : points.front();
    Poly poly("", polytype_PATH, start.x, start.y);
    for (size_t i = 1; i < points.size(); ++i) poly.AddLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    poly.CalculateCatmullRomLength();
    return poly;
}

std::vector<Poly*> Poly::FindAllByType(int type, std::span<Poly* const> list) {
    std::vector<Poly*> found;
    std::ranges::copy_if(list, std::back_inserter(found), [type](const Poly* poly) { return poly->type == type; });
    return found;
}

Poly* Poly::FindByName(std::string_view name, std::span<Poly* const> list) {
    const int index = FindIndexByName(name, list);
    return index < 0 ? nullptr : list[index];
}

int Poly::FindIndexByName(std::string_view name, std::span<Poly* const> list) {
    const auto found = std::ranges::find(list, name, &Poly::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void Poly::Append(const Line& line) {
    lineList.push_back(line);
    // Before the first line there is no rectangle, so that line's own bounds are the starting
    // value.
    boundingRectangle = boundingRectangle.value_or(line.boundingRect).Union(line.boundingRect);
}

void Poly::AddLine(double x0, double y0, double x1, double y1) {
    Append({x0, y0, x1, y1});
    pointList.push_back({x1, y1});
}

void Poly::Finish(bool close) {
    closed = close && !lineList.empty();
    // The closing line adds no point, as the first point is already in the list. Close only once:
    // a second call would append a line of zero length.
    if (closed) Append({lineList.back().x1, lineList.back().y1, lineList.front().x0, lineList.front().y0});
}

void Poly::OffsetFromStartPoint() {
    // A copy, because the first pass of the loop turns the front point into zero.
    const Point start = pointList.front();
    for (Point& point : pointList) point -= start;
    for (Line& line : lineList) {
        // Moving both ends alike leaves length, direction and normal valid, so they are not
        // derived again.
        line.x0 -= start.x;
        line.y0 -= start.y;
        line.x1 -= start.x;
        line.y1 -= start.y;
    }
}

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend.
Point Poly::PointOnCurve(double t, Point p0, Point p1, Point p2, Point p3) {
    const Point square = p0 * 2 - p1 * 5 + p2 * 4 - p3;
    const Point cube = p1 * 3 - p0 - p2 * 3 + p3;
    return (p1 * 2 + (p2 - p0) * t + square * (t * t) + cube * (t * t * t)) * 0.5;
}

Point Poly::GetPointOnCatmullRom(double t) const {
    if (GetNumPoints() < pointsOfACurve) return {};
    const int last = GetNumPoints() - 1;
    // Four points make three spans: t = 0.4 gives 1.2, so span 1 is used at 0.2 with points 0 to
    // 3.
    const int i = std::clamp(ToInt(last * t), 0, last);
    // Indices past either end repeat the end point, so the curve reaches the first and last points
    // too.
    const auto at = [&](int index) { return pointList[std::clamp(index, 0, last)]; };
    return PointOnCurve(last * t - i, at(i - 1), at(i), at(i + 1), at(i + 2));
}

// Sums straight chords between samples. The result is stored, and AddLine does not refresh it.
void Poly::CalculateCatmullRomLength() {
    std::vector<Point> samples;
    for (double t = 0; t < 1; t += 0.025) samples.push_back(GetPointOnCatmullRom(t));
    catmullRomLength = 0;
    for (size_t i = 0; i + 2 < samples.size(); ++i) catmullRomLength += (samples[i + 1] - samples[i]).Length();
}

void Poly::DrawCatmullRom(BitmapData& target, std::uint32_t colour, double xoff, double yoff) const {
    // Without this, every sample would be the same default point.
    if (GetNumPoints() < pointsOfACurve) return;
    for (double t = 0; t < 1; t += 0.001) {
        const Point point = GetPointOnCatmullRom(t);
        target.SetPixel32(ToInt(point.x + xoff), ToInt(point.y + yoff), colour);
    }
}

}  // namespace quendral
