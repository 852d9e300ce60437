#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "editor/modes/lines/point_lists.h"
#include "editor/shell/edit_mode_base.h"

namespace quendral {

struct EdModalDialogResult;

// Draws and reshapes the level's lines. An operation on the selected line or point does nothing without one, and keys
// act where the last mouse event left the pointer. Positions are in the world.
class EditMode_Lines : public EditMode_Base {
public:
    // edit_mode_lines.cpp: entering, menus and drawing.
    void EnterMode() override;
    void ExitMode() override;
    void AfterUndo() override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;

    // line_input.cpp
    void Update() override;
    void OnRightMouseDown(const DisplayEvent& event) override;
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void OnMouseUp(const DisplayEvent& event) override;
    void SetSubMode(std::string_view name);

    // line_selection.cpp
    EdLine* GetCurrentLine() const { return Lines_GetLineByIndex(currentLineIndex); }
    static EdLine* Lines_GetLineByIndex(int index);
    std::string_view GetCurrentLinePrimitiveType() const;
    void Lines_SelectLineByArea(double x, double y);
    void Lines_SelectLineByPoint(double x, double y);
    void Lines_SelectLine(double x, double y);  // by its edge
    static EdLineList HitTestRectangle(const Rect& area);

    // line_tools.cpp: what an answer of the Gen Along Line dialog does. It keeps the line when no object is placed,
    // whatever the answer, even one that the dialog's rules refuse.
    // The line and point that were selected as the dialog opened, which No selects again.
    void ButtonClicked_GenAlongLine_Result(const EdModalDialogResult& result, int lineIndex, int pointIndex);

    int currentLineIndex = -1;
    int currentPointIndex = -1;
    std::string subMode = "null";
    bool addlineActive = false;  // a press adds a point to the selected line

private:
    void AddMenus();
    int TestFunc_LineSelected() const;
    void Editor_RenderLineToCursor() const;
    void RenderSelection() const;

    // line_input.cpp
    void ReadEditKeys();
    void ChooseSubMode();
    void ClearLevelLines();
    void StartLine();
    void StartRectangle();
    void StartDrag();
    void DragPoint();
    void DragLine();
    bool OwnsDrag() const { return draggedLine != nullptr && draggedLine == GetCurrentLine(); }
    Point Pointer() const { return {1.0 * mxs, 1.0 * mys}; }
    Point UnsnappedPointer() const { return {1.0 * mxs_nogrid, 1.0 * mys_nogrid}; }

    // line_selection.cpp
    bool IsPlainLineSelected() const { return GetCurrentLinePrimitiveType() == EdLine::PRIMITIVE_LINE; }
    bool HasCurrentPoint() const;
    void SelectLine(int index);
    void ClearSelection() { currentLineIndex = currentPointIndex = -1; }
    void SelectLineAtPointer();
    void CycleLinesAtPointer();
    static std::vector<int> Lines_SelectMultipleLinesByArea(Point at);
    void Lines_SelectPoint();
    void CurrentLine_SelectPoint(Point at) { currentPointIndex = GetCurrentLineHoveredPoint(at); }
    static int GetHoveredLine(Point at);
    int GetCurrentLineHoveredPoint(Point at) const;
    void AddLineParameterListBoxOrClear() const;

    // line_editing.cpp
    void Lines_NewLine();
    void Lines_NewRect();
    void Lines_DragRect();
    void DragRectangleCorner();
    void AppendLine(std::shared_ptr<EdLine> line);
    void Lines_AddPoint();
    void FreeLine_Start();
    void FreeLine_End();
    void Lines_InsertPointOnCurrentLine();
    void Lines_InsertPointAtMousePos();
    void Lines_DeletePoint();
    void SplitAtPointer();
    void Lines_SplitPoly(int from, int to);
    void Lines_DuplicateSelectedLine();
    void Lines_DeleteSelectedLine();
    void Lines_EnterID();
    void Lines_ScrollToFirstPointOfSelectedLine();
    void Lines_ScrollToLastPointOfSelectedLine();
    void CopyParameters();
    void PasteParameters();

    // line_tools.cpp
    void Lines_Scale();
    void Lines_Rotate();
    void Lines_Reverse();
    void Lines_MovePoints(double x, double y);
    void ButtonClicked_Rectangularize();
    void ButtonClicked_Squareize();
    void ButtonClicked_Subdivide();
    void Lines_PickPieceForObjCol();
    void PickObjectForObjColReturnFunction(const EdObj* object);
    void CreateObjLineCollision(const EdObj& object) const;
    void ButtonClicked_GenAlongLine();
    void UpdateObjectsWhichSnapToLines() const;

    // polygon_repair.cpp
    void ButtonClicked_SelectCCWPoly();
    void ButtonClicked_SelectDegeneratePoly();
    void ButtonClicked_FixAllCCWPolys();
    void ButtonClicked_FixAllDegeneratePolys();
    bool ShowFirstLine(bool (*test)(const EdLine&));
    void CentreOnObjectCurrentObject() const;

    int hoveredLineIndex = -1;
    int currentLineHoveredPointIndex = -1;
    int lastLineSelectedIndex = -1;  // new lines take its parameters
    int currentMultipleSelectionIndex = 0;
    std::shared_ptr<ObjParameters> copiedParameters;

    // Set from a press until the release or another sub-mode: a drag moves nothing unless its own press started it.
    const EdLine* draggedLine = nullptr;
    Point dragPoint;
    ShapeDrag shapeDrag;

    std::string genAlongLine_ObjectName = "scenery_marking_line";
    double genAlongLine_Spacing = 200;
    double genAlongLine_RotationOffset = 0;  // degrees
    EdObjList previewedObjects;
};

}  // namespace quendral
