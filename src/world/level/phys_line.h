#pragma once

#include <memory>
#include <string>

#include "world/level/line_geometry.h"
#include "world/parameters/obj_parameters.h"

namespace quendral {

// An outline drawn round a definition's art in the editor's object-collision mode. It is no level item.
class PhysLine : public LineGeometry {
public:
    std::shared_ptr<PhysLine> Clone() const {
        auto copy = std::make_shared<PhysLine>();
        CopyGeometryTo(*copy);
        copy->id = id;
        copy->objParameters = objParameters->Clone();
        return copy;
    }

    Point GetInterpolatedPoint1(double pos, bool loop) { return GetInterpolatedPoint_SegmentRatio(pos, loop); }
    Point GetInterpolatedPoint(double pos, bool loop, bool isSpline = false) const {
        return GetInterpolatedPoint_EqualSpacing(pos, loop, isSpline);
    }

    std::string id;
    std::shared_ptr<ObjParameters> objParameters = std::make_shared<ObjParameters>();
};

}  // namespace quendral
