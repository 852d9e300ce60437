// Markers: named points in a definition's own frame, such as wheels, lights and seats.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "world/parameters/obj_parameters.h"

namespace quendral {

class XmlNode;

class EdObjMarker : public ParameterOwner {
public:
    EdObjMarker() { UpdateParams(); }

    // Rebuilds the entries that the editor's panel shows from the fields.
    void UpdateParams();
    BoundField FindBoundField(std::string_view fieldName) override;

    // Where the marker is on an object at that position and direction. Scale and x-flip play no part.
    Point WorldPosition(Point objectPosition, double radians) const;

    double xpos = 0;
    double ypos = 0;
    std::string type;
    std::string data;
    int frame = 0;
    int radius = 10;
    std::shared_ptr<ObjParameters> objParameters;
};

// Behaviours read markers by position, so the order matters. Every lookup gives nullptr when it finds nothing.
class EdObjMarkers {
public:
    using List = std::vector<std::shared_ptr<EdObjMarker>>;

    int Count() const { return static_cast<int>(markers.size()); }
    EdObjMarker* Get(int index) const;
    const List& GetList() const { return markers; }
    List GetListByType(std::string_view type) const;
    EdObjMarker* GetSingleByType(std::string_view type) const;
    EdObjMarker* GetSingleByData(std::string_view data) const;
    std::shared_ptr<EdObjMarker> TestPickLocalSpace(int x, int y) const;

    std::shared_ptr<EdObjMarker> Add(double x, double y, std::string_view type, std::string_view data, double radius);
    void Delete(const EdObjMarker* marker);

    // Appends the marker children of a definition's element.
    void FromXML(const XmlNode& definition);
    std::string ToXml() const;

    List markers;
};

}  // namespace quendral
