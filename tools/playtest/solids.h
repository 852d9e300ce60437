// The one reading of a level's bodies that the runner's checks share: what a car hits, how big a car is, and the fixed
// bodies that stand in its way, shape by shape.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/physics/body.h"
#include "platform/physics/space.h"

namespace quendral {

class EdLine;
struct Level;

// The filter of the body's first solid shape: what the body hits.
InteractionFilter SolidFilter(const Body& body);

// A car's measures across its solid shapes, as it points up its own y axis.
struct CarSize {
    double width = 0;
    double length = 0;
    double Diagonal() const;
};

CarSize MeasureCar(const Body& body);

// The gaps between two fixed bodies that hold a car, about its measures: one about as wide as the car pinches it, and
// one between its length and its diagonal locks it lengthwise.
struct Band {
    double low = 0;
    double high = 0;
    bool Holds(double gap) const { return gap >= low && gap <= high; }
};

Band WidthBand(const CarSize& car);
Band LengthBand(const CarSize& car);

// The gaps below the width band into which another car may ram the car and hold it there.
Band ShoveBand(const CarSize& car);

// The width band of two cars side by side.
Band PairBand(const CarSize& one, const CarSize& other);

double Dot(Point a, Point b);
double Cross(Point a, Point b);

// The point of the segment from a to b nearest the point.
Point NearestOnSegment(Point point, Point a, Point b);

// The point of the polygon's outline nearest the point.
Point NearestOnOutline(const std::vector<Point>& corners, Point point);

// The point of the circle nearest the polygon.
Point TowardsOutline(Point centre, double radius, const std::vector<Point>& corners);

// Whether the point lies in the polygon.
bool Inside(Point point, const std::vector<Point>& corners);

// Whether the segments from a to b and from c to d cross.
bool SegmentsMeet(Point a, Point b, Point c, Point d);

// The nearest points of two polygons that do not overlap, first on one and then on the other: a corner of one and the
// other's outline.
std::pair<Point, Point> NearestOfPolygons(const std::vector<Point>& one, const std::vector<Point>& other);

// One fixed body's solid shapes, in the world, with the box round them.
struct FixedSolid {
    Body body;
    std::vector<std::vector<Point>> polygons;
    std::vector<std::pair<Point, double>> circles;  // centre and radius
    Point least{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Point most{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};

    void Take(Point low, Point high);
};

// The static bodies of the space that a body with that filter hits, each with its solid shapes; bodies that move,
// pushed or carried along, are left out, and so are sensors, outlines and bodies without a shape left.
std::vector<FixedSolid> FixedSolids(const InteractionFilter& filter);

// The line of the level that a body was built from, if any.
const EdLine* LineOf(const Body& body, const Level& level);

// The object's id or its definition's name, or the line's id or material, and where it stands.
std::string SolidName(const Body& body, const Level& level);

// How two solids stand to each other: the nearest points of their shapes, first on one and then on the other, as
// though none overlapped, and which of their shapes do overlap.
struct Apart {
    std::optional<std::pair<Point, Point>> nearest;  // nothing when only circles with one centre were measured
    bool polygonsOverlap = false;
    bool circleInside = false;  // the centre of a circle of one lies in a polygon of the other
    bool circlesMeet = false;
    bool concentric = false;  // two circles, one of each, have one centre
};

Apart HowApart(const FixedSolid& one, const FixedSolid& other);

// The nearest points of the two solids, first on one and then on the other; nothing when they touch or overlap.
std::optional<std::pair<Point, Point>> NearestPoints(const FixedSolid& one, const FixedSolid& other);

// Whether the straight line between the two points meets the solid's shapes.
bool Crosses(const FixedSolid& solid, Point from, Point to);

constexpr double acrossEnds = 1;  // units left off each end of a gap when looking for a third body across it

// Whether the straight line across a gap, bar its ends, keeps clear of every solid but the gap's own two,
// given by their index; the solid of each item of the list is found through the projection.
template <typename Items, typename Projection = std::identity>
bool NothingAcross(const Items& items, int first, int second, Point from, Point to, Projection solidOf = {}) {
    const Point inset = (to - from) * (acrossEnds / (to - from).Length());
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        if (index != first && index != second && Crosses(std::invoke(solidOf, items[index]), from + inset, to - inset))
            return false;
    }
    return true;
}

}  // namespace quendral
