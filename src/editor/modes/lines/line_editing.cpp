// Making and removing lines and their points.
#include "editor/items/joint_upkeep.h"
#include "editor/modes/lines/edit_mode_lines.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/edit_params.h"
#include "editor/widgets/editor_layers.h"
#include "world/definitions/poly_materials.h"

namespace quendral {
namespace {

// World units.
constexpr double freeLine_MinDist = 10;
constexpr double duplicateOffset = 10;

// These index the order in which SetCorners stores the points.
constexpr int topLeft = 0;
constexpr int bottomRight = 2;

// From (10, 20) and (50, 60) the points are (10, 20), (50, 20), (50, 60) and (10, 60).
void SetCorners(EdLine& rectangle, Point first, Point opposite) {
    rectangle.points = {first, {opposite.x, first.y}, opposite, {first.x, opposite.y}};
}

}  // namespace

void EditMode_Lines::AppendLine(std::shared_ptr<EdLine> line) {
    // The count before the push is the new line's index, so the appended line becomes the selected
    // one. The point index is left to the caller.
    currentLineIndex = Count(GetCurrentLevelLines());
    GetCurrentLevelLines().push_back(std::move(line));
}

void EditMode_Lines::Lines_NewLine() {
    auto line = std::make_shared<EdLine>();
    if (const EdLine* model = Lines_GetLineByIndex(lastLineSelectedIndex)) {
        // The parameters are cloned so that editing one line does not change the other. The
        // material's default layer is used only when there is no earlier line to copy from.
        line->objParameters = model->objParameters->Clone();
    } else if (const PolyMaterial* material = line->GetCurrentPolyMaterial()) {
        line->objParameters->SetParam("game_layer", material->defaultGameLayer);
    }
    // This comes after the clone so that the active layer replaces the one copied from the model.
    line->objParameters->SetValueInt("editor_layer", EditorLayers::GetActive());
    AppendLine(std::move(line));
    lastLineSelectedIndex = currentLineIndex;
}

void EditMode_Lines::Lines_NewRect() {
    auto line = std::make_shared<EdLine>();
    line->primitiveType = EdLine::PRIMITIVE_RECTANGLE;
    // All four corners start at the pointer. Selecting the bottom right one lets
    // DragRectangleCorner move it while the top left stays put.
    SetCorners(*line, Pointer(), Pointer());
    if (const EdLine* model = Lines_GetLineByIndex(lastLineSelectedIndex)) {
        line->objParameters = model->objParameters->Clone();
    }
    AppendLine(std::move(line));
    currentPointIndex = bottomRight;
}

void EditMode_Lines::Lines_DragRect() {
    PhysEditor::UndoTakeSnapshot();
    EdLine* line = GetCurrentLine();
    if (line != nullptr && line->GetNumPoints() == 4) SetCorners(*line, line->points[topLeft], Pointer());
}

// A corner never reaches or passes the opposite one.
void EditMode_Lines::DragRectangleCorner() {
    EdLine& line = *GetCurrentLine();
    if (line.GetNumPoints() != 4) return;
    const Point first = currentPointIndex == topLeft ? Pointer() : line.points[topLeft];
    const Point opposite = currentPointIndex == bottomRight ? Pointer() : line.points[bottomRight];
    // With the top left at (10, 10), a pointer at (5, 40) fails the x test, and the rectangle
    // keeps its last valid shape.
    if (first.x < opposite.x && first.y < opposite.y) SetCorners(line, first, opposite);
}

void EditMode_Lines::Lines_AddPoint() {
    if (EdLine* line = GetCurrentLine()) line->points.push_back(Pointer());
}

void EditMode_Lines::FreeLine_Start() {
    // This snapshot is taken before the stroke's first point, and FreeLine_End takes none of its
    // own.
    PhysEditor::UndoTakeSnapshot();
    addlineActive = false;
    Lines_AddPoint();
}

void EditMode_Lines::FreeLine_End() {
    if (EdLine* line = GetCurrentLine()) line->points = Thinned(line->points, freeLine_MinDist);
    // Thinning can leave fewer points than the selected index needs, so an index that no longer
    // fits is dropped.
    if (!HasCurrentPoint()) currentPointIndex = -1;
    addlineActive = true;
    SetSubMode("addpoint");
}

// The reach is in pixels of the view, as a point's is, so that it can be hit at any zoom.
void EditMode_Lines::Lines_InsertPointOnCurrentLine() {
    // A line must be selected before the call. Dividing by the zoom turns pixels into world units:
    // at zoom 2 the reach covers half as many units.
    const int segment = FindOpenSegmentAt(GetCurrentLine()->points, Pointer(), pointReach / PhysEditor::zoom);
    if (segment < 0) return EdConsole::AddWarning("No segment of the selected line is under the pointer");
    currentPointIndex = segment;
    Lines_InsertPointAtMousePos();
}

void EditMode_Lines::Lines_InsertPointAtMousePos() {
    if (!HasCurrentPoint()) return;
    std::vector<Point>& points = GetCurrentLine()->points;
    // The index moves on first, so the new point lands after the selected one and becomes selected
    // itself. After the last of four points, it is added at the end as number 4.
    points.insert(points.begin() + ++currentPointIndex, Pointer());
}

// The point may be another line's.
void EditMode_Lines::Lines_DeletePoint() {
    EdLineList& lines = GetCurrentLevelLines();
    const LinePoint found = FindLastPointNear(lines, Pointer(), pointReach / PhysEditor::zoom);
    if (found.line < 0) return;

    currentPointIndex = -1;
    // True means that the line itself went. Lines after it move down one place, so the old indexes
    // could name the wrong line.
    if (!RemovePoint(lines, found)) return;
    ClearSelection();
    EditParams::ClearParameterListBox();
}

void EditMode_Lines::SplitAtPointer() {
    PhysEditor::UndoTakeSnapshot();
    // The point selected so far is one end of the cut and the point under the pointer is the
    // other. A miss, or the same point again, splits nothing but still changes the point
    // selection.
    const int from = currentPointIndex;
    CurrentLine_SelectPoint(Pointer());
    if (HasCurrentPoint() && currentPointIndex != from) Lines_SplitPoly(from, currentPointIndex);
}

void EditMode_Lines::Lines_SplitPoly(int from, int to) {
    const EdLine& whole = *GetCurrentLine();
    // Both halves are made from the same two points with the ends swapped, and each gets its own
    // clone of the parameters. They are appended at the end, so currentLineIndex still names the
    // whole line, which must be deleted last because both halves read from it.
    for (const auto& [start, end] : {std::pair{from, to}, std::pair{to, from}}) {
        auto half = std::make_shared<EdLine>();
        half->points = PointsBetween(whole.points, start, end);
        half->objParameters = whole.objParameters->Clone();
        GetCurrentLevelLines().push_back(std::move(half));
    }
    Lines_DeleteSelectedLine();
}

void EditMode_Lines::Lines_DuplicateSelectedLine() {
    std::shared_ptr<EdLine> copy = GetCurrentLine()->Clone();
    // Joints are kept up by line ID, so the copy must not answer to the original's. The small
    // offset keeps it from lying exactly over the original.
    copy->id.clear();
    copy->MoveBy(duplicateOffset, duplicateOffset);
    AppendLine(std::move(copy));
}

void EditMode_Lines::Lines_DeleteSelectedLine() {
    const EdLine* line = GetCurrentLine();
    // Joints are updated first because the line, and its ID with it, may be gone after the
    // deletion.
    JointUpkeep::UpdateJoints_ObjectDeleted(line->id);
    PhysEditor::DeleteLine(line);
    ClearSelection();
    EditParams::ClearParameterListBox();
}

void EditMode_Lines::Lines_EnterID() {
    PhysEditor::UndoTakeSnapshot();
    if (GetCurrentLine() == nullptr) return;
    PhysEditor::AddTextEntry(100, 100, "Line ID", GetCurrentLine()->id, [this](const std::string& text) {
        // The line is looked up afresh, so a selection lost while typing is harmless.
        if (EdLine* line = GetCurrentLine()) line->id = text;
    });
}

void EditMode_Lines::Lines_ScrollToFirstPointOfSelectedLine() {
    const EdLine* line = GetCurrentLine();
    if (line != nullptr && !line->points.empty()) PhysEditor::ScrollTo(line->points.front());
}

void EditMode_Lines::Lines_ScrollToLastPointOfSelectedLine() {
    const EdLine* line = GetCurrentLine();
    if (line != nullptr && !line->points.empty()) PhysEditor::ScrollTo(line->points.back());
}

void EditMode_Lines::CopyParameters() {
    // Cloning here keeps later edits of the line out of the copy. Pasting clones again, so lines
    // that receive the same parameters can still be edited separately.
    copiedParameters = GetCurrentLine()->objParameters->Clone();
}

void EditMode_Lines::PasteParameters() {
    if (copiedParameters == nullptr) return;
    PhysEditor::UndoTakeSnapshot();
    GetCurrentLine()->objParameters = copiedParameters->Clone();
    // The list box is set up again because the line's previous parameter object has just been
    // replaced.
    AddLineParameterListBoxOrClear();
}

}  // namespace quendral
