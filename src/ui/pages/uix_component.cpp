/*
 * Reads components and their hit shapes from layout XML, writes them back, and answers hit tests
 * on them. Shapes stay in the component's own space, and each test or drawing carries them through
 * the matrix it is given, so one component can serve many nodes. Tests and outlines share the same
 * carrying helpers, which keeps a drawn outline in line with the area that is tested. A component
 * read from XML ends up with at least one shape, because a default rectangle fills an empty list.
 * Shape lists are cloned on their way in and out through the copying methods, so that two
 * components don't edit the same shape.
 */
#include "ui/pages/uix_component.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/xml_helper.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/shape.h"
#include "ui/pages/layout_format.h"
#include "ui/pages/uix_instance.h"

namespace quendral {
namespace {

constexpr Rect defaultHitArea{0, 0, 16, 16};

Point Carry(const Matrix3D& matrix, Point point) {
    const Vector3D moved = matrix.TransformPoint({point.x, point.y, 0});
    return {moved.x, moved.y};
}

Rect CarryCorners(const Matrix3D& matrix, const Rect& rect) {
    const Point first = Carry(matrix, {rect.x, rect.y});
    const Point size = Carry(matrix, {rect.Right(), rect.Bottom()}) - first;
    return {first.x, first.y, size.x, size.y};
}

// Measures the length along the x axis only, so a circle stays a circle under uneven scaling:
// radius 10 with scale 2 across and 1 down becomes 20.
double CarryLength(const Matrix3D& matrix, double length) {
    const Vector3D moved = matrix.TransformDirection({length, 0, 0});
    return Point{moved.x, moved.y}.Length();
}

// The list comes by value, so the pointers are replaced in a copy and the caller's list keeps its
// own shapes.
UIX_Component::Collisions CloneAll(UIX_Component::Collisions shapes) {
    for (auto& shape : shapes) shape = shape->Clone();
    return shapes;
}

}  // namespace

// Resets the shape first, so that nothing from an earlier read remains. For a rectangle the
// numbers 10, 20, 29, 39 give a position of (10, 20) and a size of 20 by 20. A missing type
// becomes "null", which never hits.
void UIX_ComponentCollisionItem::FromXML(const XmlNode& element) {
    *this = {};
    type = XmlHelper::GetAttrString(element.Attribute("type"), "null");
    const auto values = ReadLayoutNumbers(element, "values");
    if (type == TYPE_RECTANGLE) {
        // The file's second corner is inclusive.
        rect = {values[0], values[1], values[2] - values[0] + 1, values[3] - values[1] + 1};
    } else if (type == TYPE_CIRCLE) {
        circlePos = {values[0], values[1]};
        circleRadius = values[2];
    }
}

std::string UIX_ComponentCollisionItem::ToXML() const {
    std::string values;
    if (type == TYPE_RECTANGLE) {
        // Goes back to the inclusive corner that FromXML expects: a rectangle at x 10 with width
        // 20 ends at 30 and is written as 29. Only the second corner passes through ToInt.
        values = LayoutNumbers("values", {rect.x, rect.y, ToInt(rect.Right()) - 1.0, ToInt(rect.Bottom()) - 1.0}) + " ";
    } else if (type == TYPE_CIRCLE) {
        values = LayoutNumbers("values", {circlePos.x, circlePos.y, circleRadius}) + " ";
    }
    return fmt::format("<collision {} {} />", LayoutText("type", type), values);
}

void UIX_ComponentCollisionItem::InitRect(const Rect& area) {
    type = TYPE_RECTANGLE;
    rect = area;
}

std::shared_ptr<UIX_ComponentCollisionItem> UIX_ComponentCollisionItem::Clone() const {
    return std::make_shared<UIX_ComponentCollisionItem>(*this);
}

bool UIX_ComponentCollisionItem::DoHitTest(double x, double y, const Matrix3D& matrix) const {
    if (type == TYPE_RECTANGLE) return CarryCorners(matrix, rect).Contains(x, y);
    // A point exactly on the circle's edge is a miss, as the distance must be smaller than the
    // radius.
    return type == TYPE_CIRCLE && (Point{x, y} - Carry(matrix, circlePos)).Length() < CarryLength(matrix, circleRadius);
}

// Circles never meet an area; they react to single points only.
bool UIX_ComponentCollisionItem::DoHitTestRect(const Rect& area, const Matrix3D& matrix) const {
    return type == TYPE_RECTANGLE && CarryCorners(matrix, rect).Intersects(area);
}

void UIX_ComponentCollisionItem::Render(BitmapData* target, const Matrix3D& matrix, double dx, double dy,
                                        uint32_t color) const {
    if (target == nullptr) return;
    Shape outline;
    // The top eight bits of the color are its opacity and the rest is the RGB value: 0xffff00ff
    // draws 0xff00ff at 255 / 255 = 1.
    outline.graphics.LineStyle(1, color & 0xffffff, (color >> 24) / 255.0);
    if (type == TYPE_RECTANGLE) {
        const Rect area = CarryCorners(matrix, rect);
        // The shift is added after the matrix, so it counts in the target's units and isn't scaled
        // or turned with the node.
        outline.graphics.DrawRect(area.x + dx, area.y + dy, area.width, area.height);
    } else if (type == TYPE_CIRCLE) {
        const Point centre = Carry(matrix, circlePos);
        outline.graphics.DrawCircle(centre.x + dx, centre.y + dy, CarryLength(matrix, circleRadius));
    }
    target->Draw(outline);
}

void UIX_Component::FromXML(const XmlNode& element) {
    name = XmlHelper::GetAttrString(element.Attribute("name"), "undefined_name");
    type = XmlHelper::GetAttrString(element.Attribute("type"), TYPE_NORMAL);
    mcName = XmlHelper::GetAttrString(element.Attribute("mc"));
    frame = XmlHelper::GetAttrInt(element.Attribute("frame"), 1);
    autoType = XmlHelper::GetAttrString(element.Attribute("autotype"));
    uiPage = XmlHelper::GetAttrInt(element.Attribute("uipage"));
    instances = ReadLayoutRecords<UIX_Instance>(element, "instance");
    collisions = ReadLayoutRecords<UIX_ComponentCollisionItem>(element, "collision");
    if (collisions.empty()) {
        // InitRect works on the element just stored, as emplace_back returns a reference to it.
        collisions.emplace_back(std::make_shared<UIX_ComponentCollisionItem>())->InitRect(defaultHitArea);
    }
}

// A default shape is written like any other, so a component that was read without shapes gains a
// collision element with the corners 0, 0 and 15, 15, which reads back as the same 16 by 16 area.
std::string UIX_Component::ToXML() const {
    return fmt::format("<component {} {} {} frame=\"{}\" {} uipage=\"{}\" >\n{}{}</component>",
                       LayoutText("name", name), LayoutText("type", type), LayoutText("mc", mcName), frame,
                       LayoutText("autotype", autoType), uiPage, LayoutLines(collisions, " "),
                       LayoutLines(instances, " "));
}

Rect UIX_Component::GetBoundingRect() const {
    // Text is taken to be centred on its origin, from -50 to 50 across, while other components
    // start at their origin.
    return ShowsText() ? Rect{-50, -10, 100, 30} : Rect{0, 0, 100, 100};
}

bool UIX_Component::DoHitTest(double x, double y, const Matrix3D& matrix) const {
    return std::ranges::any_of(collisions, [&](const auto& shape) { return shape->DoHitTest(x, y, matrix); });
}

bool UIX_Component::DoHitTestRect(const Rect& area, const Matrix3D& matrix) const {
    return std::ranges::any_of(collisions, [&](const auto& shape) { return shape->DoHitTestRect(area, matrix); });
}

void UIX_Component::RenderCollision(BitmapData* target, const Matrix3D& matrix, double dx, double dy,
                                    uint32_t color) const {
    for (const auto& shape : collisions) shape->Render(target, matrix, dx, dy, color);
}

UIX_Component::Collisions UIX_Component::CloneCollisions() const {
    return CloneAll(collisions);
}

void UIX_Component::CopyInCollisions(const Collisions& shapes) {
    // The clones are complete before the old list is dropped, so a component may even be given its
    // own list.
    collisions = CloneAll(shapes);
}

}  // namespace quendral
