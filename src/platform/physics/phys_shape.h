#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class Body;
struct ShapeRecord;

// Mass is density x area / 1000. Only the dynamic friction acts; the other two are kept for whoever asks.
struct Material {
    double density = 1;
    double dynamicFriction = 1;
    double staticFriction = 1;
    double rollingFriction = 1;
    double elasticity = 0;

    friend bool operator==(const Material&, const Material&) = default;
};

// Two shapes meet when each one's category shares a bit with the other's mask. The collision pair decides for two solid
// shapes, the sensor pair when either is a sensor. Nothing simulates fluids.
struct InteractionFilter {
    int collisionCategory = 0;
    int collisionMask = 0;
    int sensorCategory = 0;
    int sensorMask = 0;
    int fluidCategory = 0;
    int fluidMask = 0;

    bool ShouldCollide(const InteractionFilter& other) const {
        return (collisionCategory & other.collisionMask) != 0 && (other.collisionCategory & collisionMask) != 0;
    }
    bool ShouldSense(const InteractionFilter& other) const {
        return (sensorCategory & other.sensorMask) != 0 && (other.sensorCategory & sensorMask) != 0;
    }

    friend bool operator==(const InteractionFilter&, const InteractionFilter&) = default;
};

struct FluidProperties {
    double density = 0;
    double viscosity = 0;
};

// Everything about a new shape but its geometry.
struct ShapeDef {
    Material material;
    InteractionFilter filter;
    bool isSensor = false;  // weighs nothing on a body that also has a solid shape
    bool isFluid = false;
    FluidProperties fluidProperties;
    std::string materialName;
    std::string shapeName;
};

enum class ShapeKind { Polygon, Circle, Outline };

// A handle to one shape of a body. An empty handle, or one whose body or space has gone, does nothing and answers 0.
class PhysShape {
public:
    PhysShape() = default;
    explicit PhysShape(std::shared_ptr<ShapeRecord> record) : record(std::move(record)) {}

    explicit operator bool() const;
    friend bool operator==(const PhysShape&, const PhysShape&) = default;

    Body GetBody() const;
    ShapeKind Kind() const;
    bool IsPolygon() const { return *this && Kind() == ShapeKind::Polygon; }
    bool IsCircle() const { return *this && Kind() == ShapeKind::Circle; }

    const ShapeDef& Def() const;
    bool IsSensor() const { return Def().isSensor; }
    const InteractionFilter& Filter() const { return Def().filter; }
    void SetFilter(const InteractionFilter& filter) const;
    void SetCollisionMask(int mask) const;
    void SetSensorMask(int mask) const;
    void SetMaterial(const Material& material) const;

    // Of a circle.
    double Radius() const;
    void SetRadius(double radius) const;
    Point WorldCentre() const;

    // Of a polygon or an outline, clockwise on the screen.
    std::span<const Point> LocalVertices() const;
    std::vector<Point> WorldVertices() const;

    bool Contains(Point worldPoint) const;

private:
    friend struct RecordAccess;

    std::shared_ptr<ShapeRecord> record;
};

}  // namespace quendral
