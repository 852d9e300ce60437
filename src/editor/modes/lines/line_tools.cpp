// The tools that reshape the selected line, or make something else out of it.
#include <fmt/format.h>

#include "editor/modes/lines/edit_mode_lines.h"

#include <utility>
#include "editor/modes/lines/line_objects.h"
#include "editor/modes/objects/link_pickers.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/typed_number.h"
#include "flow/game.h"
#include "frame/external_data.h"
#include "frame/utils.h"
#include "world/definitions/phys_objs.h"
#include "world/definitions/poly_materials.h"

namespace quendral {
namespace {

// For each world unit that the pointer is right of the press.
constexpr double scalePerUnit = 0.005;
// A pointer 100 units right of the press turns the line by 0.5 radians, and one to the left turns
// it the other way.
constexpr double radiansPerUnit = 0.005;

// The result points into the definition itself, so a write through it changes the shared
// definition. Only the first shape of the first body is considered.
PhysObj_Shape* FirstShapeIfPolygon(PhysObj* definition) {
    if (definition == nullptr || definition->bodies.empty() || definition->bodies[0].shapes.empty()) return nullptr;
    PhysObj_Shape& shape = definition->bodies[0].shapes[0];
    return shape.type == PhysObj_Shape::Type_Poly ? &shape : nullptr;
}

}  // namespace

// 100 units to the right give a factor of 1.5. At 200 to the left the factor is 0 and the points
// meet at the centre; beyond that the shape is mirrored. Moving back restores it, as the points
// saved at the press are the source.
void EditMode_Lines::Lines_Scale() {
    shapeDrag.Scale(GetCurrentLine()->points, 1 + (mxs - shapeDrag.centre.x) * scalePerUnit);
}

void EditMode_Lines::Lines_Rotate() {
    shapeDrag.Rotate(GetCurrentLine()->points, (mxs - shapeDrag.centre.x) * radiansPerUnit);
}

void EditMode_Lines::Lines_Reverse() {
    PhysEditor::UndoTakeSnapshot();
    // The R key arrives here without the check for a selected line that ReadEditKeys makes, hence
    // the null test.
    if (EdLine* line = GetCurrentLine()) line->Reverse();
}

void EditMode_Lines::Lines_MovePoints(double x, double y) {
    if (EdLine* line = GetCurrentLine()) PushApart(line->points, {x, y});
}

void EditMode_Lines::ButtonClicked_Rectangularize() {
    PhysEditor::UndoTakeSnapshot();
    if (EdLine* line = GetCurrentLine()) Rectangularize(line->points);
}

void EditMode_Lines::ButtonClicked_Squareize() {
    PhysEditor::UndoTakeSnapshot();
    if (EdLine* line = GetCurrentLine()) Squareize(line->points);
}

void EditMode_Lines::ButtonClicked_Subdivide() {
    EdLine* line = GetCurrentLine();
    if (line == nullptr) return;
    PhysEditor::UndoTakeSnapshot();
    // Passing the number of points as the end includes the closing segment, so 4 points become 8.
    line->points = Subdivided(line->points, 0, line->GetNumPoints());
}

void EditMode_Lines::Lines_PickPieceForObjCol() {
    // The mode has to be noted before the switch below, since PickObjectForObjColReturnFunction
    // goes back to it.
    PhysEditor::oldEditMode = PhysEditor::editMode;
    // The callback holds this mode by plain pointer, so the mode must still exist when the pick
    // ends.
    PhysEditor::editModeObj_PickPieceForLink->returnFunction = [this](const std::shared_ptr<EdObj>& object) {
        PickObjectForObjColReturnFunction(object.get());
    };
    PhysEditor::SetEditMode(PhysEditor::editMode_PickPieceForLink, false);
    PhysEditor::CursorText_Set("Pick Object For ObjCol");
}

// The earlier mode and an empty cursor text come back even when nothing was picked or no line is
// selected.
void EditMode_Lines::PickObjectForObjColReturnFunction(const EdObj* object) {
    if (object != nullptr && GetCurrentLine() != nullptr) CreateObjLineCollision(*object);
    PhysEditor::SetEditMode(PhysEditor::oldEditMode, false);
    PhysEditor::CursorText_Set("");
}

void EditMode_Lines::CreateObjLineCollision(const EdObj& object) const {
    std::vector<Point> outline = GetCurrentLine()->points;
    // Makes the outline relative to the object: a point at (130, 50) with the object at (100, 40)
    // becomes (30, 10). The level line is untouched, as this is a copy.
    for (Point& point : outline) point -= {object.x, object.y};

    if (PhysObj_Shape* shape = FirstShapeIfPolygon(Game::objectDefs.FindByName(object.typeName))) {
        shape->poly_points = outline;
        EdConsole::AddText("Added collision to " + object.typeName);
    }
    // The text is written out even if no polygon definition was found. The object's position is
    // already taken off, so the origin is zero here. VerticesText gives whole units, whereas
    // poly_points keeps the fractions.
    const std::string attribute = fmt::format("vertices=\"{}\"", VerticesText(outline, {}));
    Utils::print(attribute);
    ExternalData::OutputString(attribute);
}

// The snapshot is taken before the dialog opens, because cancelling goes back to it. The line and
// point indices are captured by value for the same purpose.
void EditMode_Lines::ButtonClicked_GenAlongLine() {
    PhysEditor::UndoTakeSnapshot();
    previewedObjects.clear();
    EdModalDialog::StartAdjuster("Generate Along Line", "Object", genAlongLine_ObjectName, "Spacing",
                                 NumberToText(genAlongLine_Spacing), "Rotation Offset",
                                 NumberToText(genAlongLine_RotationOffset), "", "",
                                 [this, line = currentLineIndex, point = currentPointIndex](const auto& result) {
                                     ButtonClicked_GenAlongLine_Result(result, line, point);
                                 });
    EdModalDialog::RequireNumbers({1, 2});
    // Reports one reason at a time, the spacing before the angle.
    EdModalDialog::Refuse([](const EdModalDialogResult& result) {
        const std::string reason = NotAboveZero("spacing", result.resultString1);
        return reason.empty() ? NotAnAngle(result.resultString2) : reason;
    });
}

// Handles preview, acceptance and cancelling alike. The objects of the last preview are removed
// first in each case, so repeated previews do not pile up.
void EditMode_Lines::ButtonClicked_GenAlongLine_Result(const EdModalDialogResult& result, int lineIndex,
                                                       int pointIndex) {
    for (const auto& object : std::exchange(previewedObjects, {})) PhysEditor::DeleteObject(object.get());
    if (!result.yes && !result.preview) {
        PhysEditor::DoUndo();
        // The selection is put back by index after the undo, and the parameter box is then filled
        // from the line found there.
        currentLineIndex = lineIndex;
        currentPointIndex = pointIndex;
        return AddLineParameterListBoxOrClear();
    }

    EdLine* line = GetCurrentLine();
    // ObjectsAlongLine relies on two points or more.
    if (line == nullptr || line->GetNumPoints() < 2) return;
    genAlongLine_ObjectName = result.resultString0;
    genAlongLine_Spacing = result.resultNumber1;
    genAlongLine_RotationOffset = result.resultNumber2;

    const auto objects =
        ObjectsAlongLine(*line, genAlongLine_ObjectName, genAlongLine_Spacing, genAlongLine_RotationOffset);
    if (!objects) return EdConsole::AddWarning(fmt::format("That spacing needs over {} objects", maxObjectsAlongLine));
    // The line gives way to its objects only once there are some.
    if (objects->empty()) return EdConsole::AddWarning("No object fits along the line; it is kept");

    std::ranges::copy(*objects, std::back_inserter(GetCurrentLevelInstances()));
    // A preview remembers the objects it added so that the next result can delete them, and it
    // keeps the line. Acceptance leaves the objects in the level and deletes the line.
    if (result.preview) {
        previewedObjects = *objects;
    } else {
        Lines_DeleteSelectedLine();
    }
}

// Relies on DragPoint having checked the current line and point. Nothing moves unless the line's
// material has the initType "surface".
void EditMode_Lines::UpdateObjectsWhichSnapToLines() const {
    const EdLine& line = *GetCurrentLine();
    const PolyMaterial* material = line.GetCurrentPolyMaterial();
    if (material == nullptr || material->initType != "surface") return;
    FollowSurfacePoint(GetCurrentLevelInstances(), line.points, currentPointIndex, Pointer());
}

}  // namespace quendral
