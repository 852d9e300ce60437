// The one reading of a level's bodies that the runner's checks share: what a car hits, how big a car is, and the fixed
// bodies that stand in its way, shape by shape.
#pragma once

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

// The nearest points of the two solids, first on one and then on the other; nothing when they touch or overlap.
std::optional<std::pair<Point, Point>> NearestPoints(const FixedSolid& one, const FixedSolid& other);

// Whether the straight line between the two points meets the solid's shapes.
bool Crosses(const FixedSolid& solid, Point from, Point to);

}  // namespace quendral
