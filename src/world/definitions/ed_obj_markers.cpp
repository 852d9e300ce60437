/*
 * Keeps an ordered list of shared markers and carries them between "marker" elements and memory.
 * Reading appends one marker per element and then rebuilds its panel entries, while writing takes
 * the values straight from the fields. Lookups walk the list in stored order, so reordering it can
 * change which marker a caller gets.
 */
#include "world/definitions/ed_obj_markers.h"

#include <iterator>

#include "frame/utils.h"
#include "world/definitions/definition_text.h"
#include "world/lookups.h"

namespace quendral {

void EdObjMarker::UpdateParams() {
    // A new set replaces the old one on each call, so a pointer to the earlier set keeps showing
    // the earlier values.
    objParameters = std::make_shared<ObjParameters>();
    objParameters->Add("marker_x", NumberToText(xpos), true, "xpos");
    objParameters->Add("marker_y", NumberToText(ypos), true, "ypos");
    objParameters->Add("marker_type", type, true, "type", "string");
    objParameters->Add("marker_data", data, true, "data", "string");
    objParameters->Add("marker_frame", NumberToText(frame), true, "frame");
    objParameters->Add("marker_radius", NumberToText(radius), true, "radius");
}

// The names match the field names given in UpdateParams. The result points into this marker, so it
// must not outlive it.
BoundField EdObjMarker::FindBoundField(std::string_view fieldName) {
    if (fieldName == "xpos") return &xpos;
    if (fieldName == "ypos") return &ypos;
    if (fieldName == "type") return &type;
    if (fieldName == "data") return &data;
    if (fieldName == "frame") return &frame;
    if (fieldName == "radius") return &radius;
    return {};
}

Point EdObjMarker::WorldPosition(Point objectPosition, double radians) const {
    // The turn comes before the shift, so it is about the object's origin. Marker (10, 0) on an
    // object at (100, 50) that is turned by half a circle lands at (90, 50).
    return Rotated({xpos, ypos}, radians) + objectPosition;
}

EdObjMarker* EdObjMarkers::Get(int index) const {
    return ItemAt(markers, index);
}

// The result is a new list in stored order that shares the markers themselves: editing one through
// it changes the original.
EdObjMarkers::List EdObjMarkers::GetListByType(std::string_view type) const {
    List found;
    std::ranges::copy_if(markers, std::back_inserter(found),
                         [type](const auto& marker) { return marker->type == type; });
    return found;
}

EdObjMarker* EdObjMarkers::GetSingleByType(std::string_view type) const {
    return FindSharedBy(markers, &EdObjMarker::type, type);
}

EdObjMarker* EdObjMarkers::GetSingleByData(std::string_view data) const {
    return FindSharedBy(markers, &EdObjMarker::data, data);
}

// The first marker in range wins, even if a later one is nearer. The comparison is strict, so with
// radius 10 a point exactly 10 away misses, and radius 0 can't be picked.
std::shared_ptr<EdObjMarker> EdObjMarkers::TestPickLocalSpace(int x, int y) const {
    for (const auto& marker : markers) {
        if (Utils::DistBetweenPoints(x, y, marker->xpos, marker->ypos) < marker->radius) return marker;
    }
    return nullptr;
}

std::shared_ptr<EdObjMarker> EdObjMarkers::Add(double x, double y, std::string_view type, std::string_view data,
                                               double radius) {
    auto marker = std::make_shared<EdObjMarker>();
    marker->xpos = x;
    marker->ypos = y;
    marker->type = type;
    marker->data = data;
    marker->radius = ToInt(radius);
    return markers.emplace_back(std::move(marker));
}

void EdObjMarkers::Delete(const EdObjMarker* marker) {
    // Entries are matched by address, so another marker with equal values stays. Those behind the
    // deleted one move down a position.
    std::erase_if(markers, [marker](const auto& entry) { return entry.get() == marker; });
}

void EdObjMarkers::FromXML(const XmlNode& definition) {
    for (const XmlNode& element : definition.Children("marker")) {
        EdObjMarker& marker = *markers.emplace_back(std::make_shared<EdObjMarker>());
        marker.frame = XmlHelper::GetAttrInt(element.Attribute("frame"));
        marker.xpos = XmlHelper::GetAttrNumber(element.Attribute("x"));
        marker.ypos = XmlHelper::GetAttrNumber(element.Attribute("y"));
        marker.radius = XmlHelper::GetAttrInt(element.Attribute("radius"), marker.radius);
        marker.type = XmlHelper::GetAttrString(element.Attribute("type"));
        marker.data = XmlHelper::GetAttrString(element.Attribute("data"));
        // The constructor built the entries from the default values, so they must be rebuilt once
        // the fields are read.
        marker.UpdateParams();
    }
}

std::string EdObjMarkers::ToXml() const {
    std::string text;
    for (const auto& marker : markers) {
        text += "\t<marker " + DefinitionAttr("frame", marker->frame) + DefinitionAttr("x", marker->xpos) +
                DefinitionAttr("y", marker->ypos) + DefinitionAttr("type", marker->type) +
                DefinitionAttr("radius", marker->radius) + DefinitionAttr("data", marker->data) + "/>\n";
    }
    return text;
}

}  // namespace quendral
