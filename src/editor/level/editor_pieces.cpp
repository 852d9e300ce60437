/*
 * Holds the pieces about to be placed and works out where a single one snaps.
 * Editor_GetNearbyGuidelines refills the shared guideLines from the corners of the placed objects'
 * body shapes, and SnapToObjects then takes the nearest vertical guide for x and the nearest
 * horizontal one for y. The guides stay in the list until the next search clears it.
 */
#include "editor/level/editor_pieces.h"

#include "editor/shell/phys_editor.h"
#include "flow/game.h"
#include "frame/utils.h"
#include "world/definitions/phys_objs.h"

namespace quendral {
namespace {

// World units.
constexpr double guideHalfLength = 100;
constexpr double guideReachAcross = 3;
constexpr double guideReachAlong = 20;

// One corner can give both guides, one or none. For a corner at (100, 50), a point at (110, 52)
// and an along distance of 20, the gaps are 10 and 2: a horizontal guide runs from x 0 to 200 at y
// 50, but there is no vertical one, as 10 is not below 3.
void AddGuidesThrough(Point corner, Point near, double alongDistance) {
    const Point gap{std::abs(corner.x - near.x), std::abs(corner.y - near.y)};
    if (gap.y < guideReachAcross && gap.x < alongDistance) {
        EditorPieces::guideLines.push_back({PhysEd_GuideLine::Type_Horizontal, corner.x - guideHalfLength, corner.y,
                                            corner.x + guideHalfLength, corner.y});
    }
    if (gap.x < guideReachAcross && gap.y < alongDistance) {
        EditorPieces::guideLines.push_back({PhysEd_GuideLine::Type_Vertical, corner.x, corner.y - guideHalfLength,
                                            corner.x, corner.y + guideHalfLength});
    }
}

std::optional<double> NearestGuide(int type, double PhysEd_GuideLine::*coordinate, double value) {
    std::optional<double> nearest;
    for (const PhysEd_GuideLine& guide : EditorPieces::guideLines) {
        if (guide.type != type) continue;
        // On a tie the guide found first stays.
        if (!nearest || std::abs(guide.*coordinate - value) < std::abs(*nearest - value)) nearest = guide.*coordinate;
    }
    return nearest;
}

}  // namespace

void EditorPieces::AddCurrentPiece(int id, double rot, double xoff, double yoff, double origx, double origy,
                                   std::string_view initParams) {
    // The values follow the order of EditorPiece's fields, the 1 being the scale.
    currentPieceList.push_back({id, rot, xoff, yoff, origx, origy, 1, std::string(initParams)});
}

Point EditorPieces::GetCurrentPieceInitialPos() {
    return currentPieceList.empty() ? Point{} : Point{currentPieceList[0].origx, currentPieceList[0].origy};
}

void EditorPieces::Editor_RenderPickedObjectsHilight() {
    for (const EditorPiece& piece : currentPieceList) {
        if (const PhysObj* definition = Game::objectDefs.GetByIndex(piece.id)) {
            definition->RenderOutline(piece.origx - PhysEditor::scrollX, piece.origy - PhysEditor::scrollY,
                                      PhysEditor::Overlay());
        }
    }
}

std::optional<Point> EditorPieces::SnapToObjects(double x, double y) {
    if (currentPieceList.size() != 1 || Game::objectDefs.GetByIndex(currentPieceList[0].id) == nullptr)
        return std::nullopt;
    Editor_GetNearbyGuidelines(nullptr, x, y, guideReachAlong);
    const auto snappedX = NearestGuide(PhysEd_GuideLine::Type_Vertical, &PhysEd_GuideLine::x0, x);
    const auto snappedY = NearestGuide(PhysEd_GuideLine::Type_Horizontal, &PhysEd_GuideLine::y0, y);
    // The two guides may come from different corners. For the point (100, 50), a corner at (98,
    // 40) gives x 98 and one at (115, 52) gives y 52, so the result is (98, 52), where no corner
    // need lie.
    if (!snappedX || !snappedY) return std::nullopt;
    return Point{*snappedX, *snappedY};
}

void EditorPieces::Editor_GetNearbyGuidelines(const EdObj* except, double x, double y, double alongDistance) {
    guideLines.clear();
    for (const auto& object : PhysEditor::GetCurrentLevelInstances()) {
        const PhysObj* definition = Game::objectDefs.FindByName(object->typeName);
        // An object whose type has no definition has no shapes to offer. The exception is matched
        // by address, and null leaves no object out.
        if (definition == nullptr || object.get() == except) continue;
        for (const PhysObj_Body& body : definition->bodies) {
            const Point origin = object->GetCentreHandle() + body.pos;
            for (const PhysObj_Shape& shape : body.shapes) {
                for (const Point corner : shape.poly_points)
                    AddGuidesThrough(origin + Rotated(corner, Utils::DegToRad(object->rot)), {x, y}, alongDistance);
            }
        }
    }
}

}  // namespace quendral
