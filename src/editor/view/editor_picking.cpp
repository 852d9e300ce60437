/*
 * Finds what lies under a point or inside a box of the current level. Joints, lines and boxes are
 * tested by geometry, but objects by drawing their art onto a single pixel, which is why the
 * combined tests take the same point both in world units and in view pixels. They try joints
 * first, then objects, then lines, and stop at the first hit. Two calls leave state behind: the
 * line test works through the line mode's current line, and the search for a hovered point stores
 * its result in the hover indices.
 */
#include "editor/view/editor_picking.h"

#include <ranges>
#include <span>

#include "editor/items/joint_upkeep.h"
#include "editor/modes/lines/edit_mode_lines.h"
#include "editor/shell/editor_modes.h"
#include "editor/view/editor_scene.h"
#include "editor/view/editor_view.h"
#include "editor/widgets/editor_layers.h"
#include "flow/game.h"
#include "frame/defs.h"
#include "objects/lines/game_obj_poly_renderer.h"
#include "objects/lines/vector_ground.h"
#include "platform/display/bitmap_data.h"
#include "world/definitions/phys_objs.h"
#include "world/definitions/poly_materials.h"

namespace quendral {
namespace {

constexpr double pointHoverReach = 3;  // world units

// Draws the object so that the point falls on a bitmap of one black pixel.
bool ArtCovers(const PhysObj& definition, const EdObj& object, Point viewPoint, BitmapData& pixel) {
    // With the object at view (210, 95) and the point at (200, 90), the art is drawn at (10, 5),
    // which puts the part under the point on pixel (0, 0).
    const Point position = EditorView::GetMapPos(object.x, object.y) - viewPoint;
    definition.RenderAt(position.x, position.y, object.rot, object.scale * EditorView::zoom, pixel,
                        {.xflip = object.isXFlipped});
    return pixel.Pixels()[0] != 0xff000000;
}

// A line without a material is not ground.
bool IsGround(const EdLine& line) {
    const PolyMaterial* material = line.GetCurrentPolyMaterial();
    return material != nullptr && material->edType == "surface";
}

// A ground line is open, and drawn as a band rather than as the polygon that its ends would close: a strip over the
// line, and below it a fill that reaches the bottom of the view.
bool GroundCovers(std::span<const Point> points, Point at) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Point from = points[i];
        const Point to = points[i + 1];
        // Segments that run leftwards or straight down are passed over, which also keeps the
        // division below from a zero width. The first segment that spans the x decides alone, even
        // if a later one spans it too.
        if (at.x < from.x || at.x > to.x || to.x <= from.x) continue;
        // Between (0, 100) and (50, 200), an x of 25 gives a height of 150. Since y grows
        // downwards, anything from the strip's rise above that height to any depth below it is a
        // hit.
        const double lineY = from.y + (to.y - from.y) * (at.x - from.x) / (to.x - from.x);
        return at.y >= lineY - GameObjPolyRenderer::surface_stripRise;
    }
    return false;
}

}  // namespace

bool EditorPicking::LineHolds(EdLine& line, double x, double y) {
    if (!EditorLayers::IsVisible(line.GetCurrentLayer())) return false;
    if (IsGround(line)) return GroundCovers(line.points, {x, y});
    const PolyMaterial* material = line.GetCurrentPolyMaterial();
    // An outline is hit only on its stroke, unless it has just two points. Those, and lines
    // without a material, take the polygon test.
    const bool outlineOnly = material != nullptr && material->edType == "outline" && line.GetNumPoints() != 2;
    return outlineOnly ? line.PointOnLine(x, y) : line.PointInPoly(x, y);
}

std::vector<Point> EditorPicking::PickedArea(const EdLine& line) {
    std::vector<Point> area = EditorView::GetMapPosPoints(line.points);
    if (!IsGround(line) || area.empty()) return area;
    // The rise is in world units and the area in view pixels, hence the zoom. Raising the line and
    // closing it at the view's bottom gives the same band that GroundCovers tests.
    for (Point& point : area) point.y -= GameObjPolyRenderer::surface_stripRise * EditorView::zoom;
    return ClosedAt(std::move(area), Defs::displayarea_h);
}

std::shared_ptr<EdJoint> EditorPicking::HitTestJoint(double x, double y) {
    return JointUpkeep::GetJointAtPosition(ToInt(x), ToInt(y));
}

std::shared_ptr<EdObj> EditorPicking::HitTestPhysObjGraphics(double viewX, double viewY, bool onlyPhysical) {
    if (!Defs::screenRect.Contains(viewX, viewY)) return nullptr;
    // One pixel serves all candidates: it stays black until some art changes it, and that object
    // is returned at once.
    BitmapData pixel(1, 1, false, 0);
    const Point corner{std::floor(viewX), std::floor(viewY)};
    const EdObjList reaching =
        EditorScene::ReachingInto(EditorLevel::GetCurrentLevelInstances(), {corner.x, corner.y, 1, 1});
    // Goes from the last drawn to the first, so the object on top wins. Objects of unknown type or
    // on a locked layer are skipped, which lets one beneath them be picked.
    for (const auto& object : EditorScene::InDrawOrder(reaching) | std::views::reverse) {
        const PhysObj* definition = Game::objectDefs.FindByName(object->typeName);
        if (definition == nullptr || (onlyPhysical && !definition->hasPhysics)) continue;
        if (EditorLayers::IsLocked(object->GetCurrentLayer())) continue;
        if (ArtCovers(*definition, *object, corner, pixel)) return object;
    }
    return nullptr;
}

// Where lines overlap, the one earliest in the level's list wins; -1 means none. Unlike
// HitTestLineArea, this leaves the line mode alone.
int EditorPicking::FindLineIndexAt(double x, double y) {
    const EdLineList& lines = EditorLevel::GetCurrentLevelLines();
    for (int i = 0; i < Count(lines); ++i) {
        if (LineHolds(*lines[i], x, y)) return i;
    }
    return -1;
}

std::shared_ptr<EdLine> EditorPicking::HitTestLineArea(double x, double y) {
    // The mode's current line is the result, and it stays changed after the call.
    EditorModes::editModeObj_Lines->Lines_SelectLineByArea(x, y);
    const int index = EditorModes::editModeObj_Lines->currentLineIndex;
    return index >= 0 ? EditorLevel::GetCurrentLevelLines()[index] : nullptr;
}

EdItemPtr EditorPicking::HitTestAnyObject(double x, double y, double viewX, double viewY) {
    // A joint ends the search here, before the line test can change the line mode's current line.
    if (auto joint = HitTestJoint(x, y)) return joint;
    return HitTestAnyObjectNoJoints(x, y, viewX, viewY);
}

EdItemPtr EditorPicking::HitTestAnyObjectNoJoints(double x, double y, double viewX, double viewY) {
    if (auto object = HitTestPhysObjGraphics(viewX, viewY)) return object;
    return HitTestLineArea(x, y);
}

EdItemList EditorPicking::DragBoxAnyObject(const Rect& area) {
    // The list is a copy, so erasing what the box misses takes nothing out of the level.
    EdItemList caught = EditorLevel::GetAllObjectsList();
    std::erase_if(caught, [&area](const auto& item) { return !item->HitTestRectangle(area); });
    return caught;
}

EdObjList EditorPicking::ObjectsHitTestRectangle(const Rect& area) {
    EdObjList caught = EditorLevel::GetCurrentLevelInstances();
    std::erase_if(caught, [&area](const auto& object) { return !object->HitTestRectangle(area); });
    return caught;
}

void EditorPicking::Lines_GetCurrentPointUnderCursor(double x, double y) {
    const EdLineList& lines = EditorLevel::GetCurrentLevelLines();
    // The members themselves are the loop counters, so returning leaves both on the point found.
    // That is the first one within reach, not the nearest: an offset of (2, 2), about 2.83 away,
    // counts, while (3, 0) does not. The reach is in world units, so it covers more pixels as the
    // zoom grows.
    for (hoverLineIndex = 0; hoverLineIndex < Count(lines); ++hoverLineIndex) {
        const std::vector<Point>& points = lines[hoverLineIndex]->points;
        for (hoverPointIndex = 0; hoverPointIndex < Count(points); ++hoverPointIndex) {
            if ((points[hoverPointIndex] - Point{x, y}).Length() < pointHoverReach) return;
        }
    }
    // Without a hit the counters stand past the ends of their lists, so both must be reset.
    hoverLineIndex = hoverPointIndex = -1;
}

}  // namespace quendral
