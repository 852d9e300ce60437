// Joints in the editor: their diagrams, picking and names.
#include "editor/shell/phys_editor.h"
#include "world/physics/collision.h"

namespace quendral {
namespace {

// World units.
constexpr double anchorReach = 10;
// This bound is inclusive, while anchorReach is exclusive: a point 2 units from a line hits it,
// but one exactly 10 units from an anchor does not.
constexpr double linkReach = 2;

constexpr std::uint32_t pivotColour = 0xff0000;
constexpr std::uint32_t wireColour = 0xff00ff;

// By type.
constexpr std::string_view typeNames[] = {"rev", "dist", "prims", "mouse", "pulley", "switch", "logic", "weld"};

using End = std::optional<Point>;

// An empty id, or one that no item has, gives no end. Callers must test for that before they use
// the point.
End CentreOfItem(const std::string& id) {
    const auto item = id.empty() ? nullptr : PhysEditor::GetAnyObjectById(id);
    return item ? End(item->GetCentreHandle()) : std::nullopt;
}

End CentreOfObject(const std::string& id) {
    const auto object = id.empty() ? nullptr : PhysEditor::GetInstanceById(id);
    return object ? End(object->GetCentreHandle()) : std::nullopt;
}

bool IsWire(const EdJoint& joint) {
    return joint.type == EdJoint::Type_Switch || joint.type == EdJoint::Type_LogicLink ||
           joint.type == EdJoint::Type_Weld;
}

// Only a logic link is picked by its way to a line or a joint.
std::pair<End, End> PickableEnds(const EdJoint& joint) {
    // Both branches are plain functions of the same signature, so `find` is a function pointer.
    // Either returned end may be missing.
    const auto find = joint.type == EdJoint::Type_LogicLink ? CentreOfItem : CentreOfObject;
    return {find(joint.obj0Name), find(joint.obj1Name)};
}

bool CollideWithLine(End from, End to, Point point) {
    if (!from || !to) return false;
    // The call also leaves the nearest point in Collision::closestX and closestY, so they must be
    // read before anything else calls it. A position outside 0 to 1 lies past an end of the
    // segment: for a line from (0,0) to (100,0), the point (50,2) hits and (103,0) does not.
    const double along = Collision::ClosestPointOnLine(from->x, from->y, to->x, to->y, point.x, point.y);
    return along >= 0 && along <= 1 && (point - Point{Collision::closestX, Collision::closestY}).Length() <= linkReach;
}

void Disc(Point centre, double radius, std::uint32_t colour) {
    PhysEditor::FillCircle(centre.x, centre.y, radius, colour);
}

void DrawPivot(const EdJoint& joint, int extra) {
    // Only positions go through the map transform. Radii and widths are not multiplied by the
    // zoom, so the diagram keeps its size on the screen.
    const Point pivot = PhysEditor::GetMapPos(joint.rev_pos);
    Disc(pivot, 6 + extra, pivotColour);
    PhysEditor::RenderCircle(pivot.x, pivot.y, 6 + extra, 0x000000, 2);
    // The pivot has a position of its own, so it is drawn even when one or both objects are
    // missing. Only the spoke to the missing one is left out.
    for (const End end : {CentreOfItem(joint.obj0Name), CentreOfItem(joint.obj1Name)}) {
        if (!end) continue;
        const Point centre = PhysEditor::GetMapPosPoint(*end);
        PhysEditor::RenderLine(pivot, centre, pivotColour, 2 + extra);
        Disc(centre, 3 + extra, 0xffffff);
    }
}

void DrawDistance(const EdJoint& joint, int extra) {
    const Point from = PhysEditor::GetMapPos(joint.dist_pos0);
    const Point to = PhysEditor::GetMapPos(joint.dist_pos1);
    PhysEditor::RenderLine(from, to, 0x00ffff, 2 + extra);
    for (const Point anchor : {from, to}) Disc(anchor, 5 + extra, 0x00cccc);
}

void DrawWire(const EdJoint& joint, int extra) {
    const End first = CentreOfItem(joint.obj0Name);
    const End second = CentreOfItem(joint.obj1Name);
    // A wire has no stored position, so without both ends there is nothing to draw.
    if (!first || !second) return;
    const Point from = PhysEditor::GetMapPosPoint(*first);
    const Point to = PhysEditor::GetMapPosPoint(*second);
    for (const Point end : {from, to}) Disc(end, 3 + extra, wireColour);
    PhysEditor::RenderLine(from, to, wireColour, 2 + extra);
}

// `extra` pixels are added to every width and radius.
void Draw(const EdJoint& joint, int extra) {
    // A joint has one type, so at most one of these branches draws. Types named in none of them,
    // such as the mouse and pulley joints, show nothing.
    if (joint.type == EdJoint::Type_Rev) DrawPivot(joint, extra);
    if (joint.type == EdJoint::Type_Distance) DrawDistance(joint, extra);
    if (IsWire(joint)) DrawWire(joint, extra);
    if (joint.type == EdJoint::Type_Prismatic) {
        PhysEditor::RenderLine(PhysEditor::GetMapPos(joint.prism_pos), PhysEditor::GetMapPos(joint.prism_pos1),
                               0xffffff, 2 + extra);
    }
}

}  // namespace

// Does not flush the overlay itself, unlike RenderHighlighted.
void EdJoint::Render() {
    Draw(*this, 0);
}

void EdJoint::RenderHighlighted(int highlight) {
    // Hovering thickens more than any other highlight: a pivot disc of radius 6 grows to 9 when
    // hovered and to 7 otherwise.
    Draw(*this, highlight == HIGHLIGHT_HOVER ? 3 : 1);
    PhysEditor::FlushOverlay();
}

// The point is compared with the stored anchors directly, so it must be in world units, not in
// pixels of the view.
bool EdJoint::HitTest(int x, int y) const {
    const Point point{1.0 * x, 1.0 * y};
    const auto isNear = [point](Point anchor) { return (anchor - point).Length() < anchorReach; };
    if (type == Type_Distance)
        return isNear(dist_pos0) || isNear(dist_pos1) || CollideWithLine(dist_pos0, dist_pos1, point);
    if (type == Type_Prismatic) return CollideWithLine(prism_pos, prism_pos1, point);

    // Distance and prismatic joints have returned by now. They carry both of their positions, so
    // they need no lookup by id.
    const auto [first, second] = PickableEnds(*this);
    // A missing end makes CollideWithLine false, so a pivot without objects can still be picked
    // near rev_pos.
    if (type == Type_Rev)
        return isNear(rev_pos) || CollideWithLine(rev_pos, first, point) || CollideWithLine(rev_pos, second, point);
    return IsWire(*this) && CollideWithLine(first, second, point);
}

// Looks at end points only: a joint that crosses the area with both ends outside it is not caught.
bool EdJoint::HitTestRectangle(const Rect& area) const {
    if (type == Type_Distance) return area.Contains(dist_pos0) || area.Contains(dist_pos1);
    if (type == Type_Prismatic) return area.Contains(prism_pos) || area.Contains(prism_pos1);

    const auto [first, second] = PickableEnds(*this);
    const bool holdsAnEnd = (first && area.Contains(*first)) || (second && area.Contains(*second));
    if (type == Type_Rev) return holdsAnEnd || area.Contains(rev_pos);
    // A logic link needs both ends found, as its drawing does, even if only one of them lies in
    // the area.
    if (type == Type_LogicLink) return holdsAnEnd && first && second;
    return IsWire(*this) && holdsAnEnd;
}

std::string EdJoint::GetEditorHoverName() const {
    // The type is the index into typeNames, so that table must keep the order of the enum. A type
    // past its end gives just the prefix.
    return "JNT: " + std::string(HasIndex(typeNames, type) ? typeNames[type] : "");
}

// Moves a copied joint from the original items to their copies, by looking up which item had the
// named id before. An end whose item was not copied keeps its old link.
void EdJoint::UpdateLinkages() {
    if (type == Type_Mouse || type == Type_Pulley || type == Type_Line) return;
    for (std::string* end : {&obj0Name, &obj1Name}) {
        if (end->empty()) continue;
        if (const auto copy = PhysEditor::GetAnyObjectByPreviousId(*end)) *end = copy->id;
    }
}

}  // namespace quendral
