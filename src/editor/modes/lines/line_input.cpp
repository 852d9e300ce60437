// The line mode's keys, sub-modes and mouse.
#include "editor/modes/lines/edit_mode_lines.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/edit_params.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"

namespace quendral {
namespace {

using Key = KeyCodes;

// SetSubMode reads this table for the cursor text alone. A name that is not listed would still
// become the sub-mode, but the previous text would stay at the cursor.
constexpr struct {
    std::string_view name, cursorText;
} subModes[] = {
    {"null", ""},
    {"addpoint", "add point"},
    {"newline", "new line"},
    {"freeline", "free line"},
    {"newrectangle", "new rectangle"},
    {"dragpoint", "drag point"},
    {"dragline", "drag line"},
    {"scaleline", "scale line"},
    {"rotateline", "rotate line"},
};

// The first one held wins.
constexpr struct {
    // ChooseSubMode tests these on each run, so the sub-mode lasts as long as the key is held.
    // With T and Shift both down the result is scaleline. Holding one also drops a pending newline
    // or freeline, because its name is overwritten and the release leads to addpoint or null.
    int key;
    std::string_view subMode;
} dragKeys[] = {
    {Key::KEY_T, "scaleline"},
    {Key::KEY_Y, "rotateline"},
    {Key::KEY_SHIFT, "dragpoint"},
    {Key::KEY_CONTROL, "dragline"},
};

// A pointer exactly at displayarea_w still counts as over the level.
bool IsOverSidePanel(const DisplayEvent& event) {
    return event.stageX > Defs::displayarea_w;
}

}  // namespace

void EditMode_Lines::SetSubMode(std::string_view name) {
    // ChooseSubMode passes the same name again on each update while a drag key is held. Without
    // this test every such call would end the drag that is under way.
    if (subMode != name) draggedLine = nullptr;
    subMode = name;
    for (const auto& known : subModes) {
        if (known.name == name) PhysEditor::CursorText_Set(known.cursorText);
    }
}

// The order matters. Edit keys come first because one of them may change the mode, and
// ChooseSubMode runs after N and Space so that it decides from the sub-mode they have just set.
void EditMode_Lines::Update() {
    if (KeyReader::Pressed(Key::KEY_K) && HasCurrentPoint()) SplitAtPointer();
    ReadEditKeys();
    // E hands over to a picker, whose cursor text must stand.
    if (PhysEditor::currentModeObject != this) return;

    if (KeyReader::Pressed(Key::KEY_L)) SelectLineAtPointer();
    if (KeyReader::Pressed(Key::KEY_N)) SetSubMode("newline");
    // Space gets out of newline and freeline, which ChooseSubMode would otherwise leave standing.
    if (KeyReader::Pressed(Key::KEY_SPACE)) {
        SetSubMode("null");
        ClearSelection();
        EditParams::ClearParameterListBox();
    }
    if (KeyReader::Pressed(Key::KEY_TAB) && KeyReader::Down(Key::KEY_CONTROL)) ClearLevelLines();
    ChooseSubMode();
    // The toggle comes after ChooseSubMode, so the sub-mode reflects it from the next update on,
    // while a mouse press tests the flag directly.
    if (KeyReader::Pressed(Key::KEY_9)) addlineActive = !addlineActive;

    // R wins over I, and the bracket keys are read when neither was pressed.
    if (KeyReader::Pressed(Key::KEY_R)) {
        Lines_Reverse();
    } else if (KeyReader::Pressed(Key::KEY_I)) {
        Lines_EnterID();
    } else {
        if (KeyReader::Pressed(Key::KEY_LEFTSQUAREBRACKET)) Lines_ScrollToFirstPointOfSelectedLine();
        if (KeyReader::Pressed(Key::KEY_RIGHTSQUAREBRACKET)) Lines_ScrollToLastPointOfSelectedLine();
    }
}

// The keys that need a selected line. Only the first that applies acts.
void EditMode_Lines::ReadEditKeys() {
    enum Lines { AnyLine, PlainLine };
    enum Undo { NoStep, Step };
    // Rows are tried from the top and one action runs per update, so order decides when two keys
    // coincide. Q is tested with Down, so its action repeats on each update while the key is held.
    static constexpr struct {
        bool (*test)(int);
        int key;
        Lines lines;
        Undo undo;
        void (EditMode_Lines::*action)();
    } editKeys[] = {
        {KeyReader::Pressed, Key::KEY_DELETE, AnyLine, Step, &EditMode_Lines::Lines_DeleteSelectedLine},
        {KeyReader::Pressed, Key::KEY_SQUIGGLE, AnyLine, Step, &EditMode_Lines::Lines_DeleteSelectedLine},
        {KeyReader::Pressed, Key::KEY_X, PlainLine, Step, &EditMode_Lines::Lines_DeletePoint},
        {KeyReader::Pressed, Key::KEY_E, AnyLine, NoStep, &EditMode_Lines::Lines_PickPieceForObjCol},
        {KeyReader::Pressed, Key::KEY_D, AnyLine, Step, &EditMode_Lines::Lines_DuplicateSelectedLine},
        {KeyReader::Pressed, Key::KEY_C, AnyLine, NoStep, &EditMode_Lines::CopyParameters},
        {KeyReader::Pressed, Key::KEY_V, AnyLine, Step, &EditMode_Lines::PasteParameters},
        {KeyReader::Pressed, Key::KEY_S, PlainLine, Step, &EditMode_Lines::Lines_InsertPointOnCurrentLine},
        {KeyReader::Pressed, Key::KEY_A, PlainLine, Step, &EditMode_Lines::Lines_InsertPointAtMousePos},
        {KeyReader::Down, Key::KEY_Q, PlainLine, Step, &EditMode_Lines::Lines_SelectPoint},
    };

    if (GetCurrentLine() == nullptr) return;
    for (const auto& row : editKeys) {
        // A row that asks for a plain line is passed over when another kind is selected, and the
        // search goes on. X and D pressed together on a rectangle therefore duplicate it.
        if (!row.test(row.key) || (row.lines == PlainLine && !IsPlainLineSelected())) continue;
        // A held key is one step, taken when it goes down.
        if (row.undo == Step && KeyReader::Pressed(row.key)) PhysEditor::UndoTakeSnapshot();
        (this->*row.action)();
        return;
    }
}

void EditMode_Lines::ChooseSubMode() {
    for (const auto& row : dragKeys) {
        if (KeyReader::Down(row.key)) return SetSubMode(row.subMode);
    }
    // These two last until the mouse completes them.
    if (subMode == "newline" || subMode == "freeline") return;

    // F counts only when addpoint is already in force. Since the test sits below the early return,
    // it cannot disturb a line that waits for its first press.
    if (subMode == "addpoint" && KeyReader::Pressed(Key::KEY_F)) {
        SetSubMode("freeline");
    } else {
        SetSubMode(addlineActive && IsPlainLineSelected() ? "addpoint" : "null");
    }
}

// The snapshot precedes every removal, so one undo step covers both the lines and, with Shift,
// everything else. The selection goes too, as its index refers to a list that is now empty.
void EditMode_Lines::ClearLevelLines() {
    PhysEditor::UndoTakeSnapshot();
    if (KeyReader::Down(Key::KEY_SHIFT)) PhysEditor::RemoveEverything();
    GetCurrentLevelLines().clear();
    ClearSelection();
    EditParams::ClearParameterListBox();
}

void EditMode_Lines::OnRightMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnRightMouseDown(event);
    if (!IsOverSidePanel(event)) CycleLinesAtPointer();
}

// A press acts by the sub-mode that the last update chose. Presses over the side panel reach the
// base class but go no further.
void EditMode_Lines::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    if (IsOverSidePanel(event)) return;

    if (subMode == "scaleline" || subMode == "rotateline") {
        StartDrag();
    } else if (subMode == "dragpoint" || subMode == "dragline") {
        PhysEditor::UndoTakeSnapshot();
        // The point has to be chosen before the drag starts, because DragPoint moves whichever
        // point is current and does nothing when there is none.
        if (subMode == "dragpoint") CurrentLine_SelectPoint(UnsnappedPointer());
        StartDrag();
    } else if (subMode == "freeline") {
        FreeLine_Start();
    } else if (subMode == "newline") {
        StartLine();
    } else if (subMode == "newrectangle") {
        StartRectangle();
    } else if (addlineActive && IsPlainLineSelected()) {
        PhysEditor::UndoTakeSnapshot();
        Lines_AddPoint();
    }
}

// Both hover indices are refreshed on each move, with or without a button. The shape drags below
// run once OwnsDrag has passed, which matters because DragLine, Lines_Scale and Lines_Rotate use
// the current line without a null test.
void EditMode_Lines::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    hoveredLineIndex = GetHoveredLine(Pointer());
    currentLineHoveredPointIndex = GetCurrentLineHoveredPoint(Pointer());
    if (!event.buttonDown) {
        draggedLine = nullptr;  // the release may have gone to a menu
        return;
    }

    if (subMode == "freeline") Lines_AddPoint();
    if (subMode == "newrectangle") Lines_DragRect();
    if (!OwnsDrag()) return;
    if (subMode == "dragpoint") DragPoint();
    if (subMode == "dragline") DragLine();
    if (subMode == "scaleline") Lines_Scale();
    if (subMode == "rotateline") Lines_Rotate();
}

void EditMode_Lines::OnMouseUp(const DisplayEvent& event) {
    EditMode_Base::OnMouseUp(event);
    // Scales once more for the position of the release. draggedLine is cleared last, since
    // OwnsDrag is still asked here.
    if (subMode == "scaleline" && OwnsDrag()) Lines_Scale();
    if (subMode == "freeline") FreeLine_End();
    draggedLine = nullptr;
}

// Leaves addlineActive on and the sub-mode at addpoint, so the presses that follow extend the new
// line. The point index is reset first because it belonged to the line selected before.
void EditMode_Lines::StartLine() {
    PhysEditor::UndoTakeSnapshot();
    addlineActive = true;
    currentPointIndex = -1;
    Lines_NewLine();
    Lines_AddPoint();
    AddLineParameterListBoxOrClear();
    SetSubMode("addpoint");
}

void EditMode_Lines::StartRectangle() {
    PhysEditor::UndoTakeSnapshot();
    addlineActive = true;
    Lines_NewRect();
    AddLineParameterListBoxOrClear();
    SetSubMode("addpoint");
}

// Keeps two records of the press: dragPoint, which DragLine moves along, and shapeDrag, a copy of
// the points that stays fixed until the next drag starts.
void EditMode_Lines::StartDrag() {
    draggedLine = GetCurrentLine();
    if (draggedLine == nullptr) return;
    dragPoint = UnsnappedPointer();
    shapeDrag = {Pointer(), draggedLine->points};
}

void EditMode_Lines::DragPoint() {
    if (!HasCurrentPoint()) return;
    // Attached objects are updated before the point is overwritten, because their place is worked
    // out from the segments as they still are.
    if (IsPlainLineSelected()) {
        UpdateObjectsWhichSnapToLines();
        GetCurrentLine()->points[currentPointIndex] = Pointer();
    } else {
        DragRectangleCorner();
    }
}

void EditMode_Lines::DragLine() {
    // Each step is measured from the previous move. Pointer positions 100, 104 and 110 give steps
    // of 4 and 6, together 10; if dragPoint were not advanced, the second step would add 10 to the
    // 4 already made.
    const Point step = Pointer() - dragPoint;
    GetCurrentLine()->MoveBy(step.x, step.y);
    dragPoint = Pointer();
}

}  // namespace quendral
