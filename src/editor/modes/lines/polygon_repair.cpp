// Finding and mending the polygons that would get no body. Every line is tested, whatever its material.
#include <fmt/format.h>

#include "editor/modes/lines/edit_mode_lines.h"
#include "editor/modes/mode_tools.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "platform/physics/contour.h"

namespace quendral {
namespace {

// The point count is tested first, so the area is only worked out for three points or more. The
// area test also catches lines with enough points that enclose nothing, such as (0,0), (5,0),
// (9,0). The comparison is exact, so a thin sliver still counts as a polygon.
bool IsDegenerate(const EdLine& line) {
    return line.GetNumPoints() < 3 || SignedArea(line.points) == 0;
}

// A zero area has no direction, so degenerate lines are ruled out before the winding is asked for.
// No line can therefore pass both tests.
bool IsCounterClockwise(const EdLine& line) {
    return !IsDegenerate(line) && !IsClockwise(line.points);
}

}  // namespace

bool EditMode_Lines::ShowFirstLine(bool (*test)(const EdLine&)) {
    ClearSelection();
    // FindLine gives a negative index when no line passes, and that index is kept. A false result
    // thus leaves no current line, and callers must not use GetCurrentLine after it.
    currentLineIndex = FindLine(GetCurrentLevelLines(), test);
    if (currentLineIndex < 0) return false;
    AddLineParameterListBoxOrClear();
    CentreOnObjectCurrentObject();
    return true;
}

void EditMode_Lines::CentreOnObjectCurrentObject() const {
    CentreViewOn(GetCurrentLine()->GetCentreHandle());
}

void EditMode_Lines::ButtonClicked_SelectCCWPoly() {
    if (ShowFirstLine(IsCounterClockwise)) EdConsole::AddText(fmt::format("line is reversed: {}", currentLineIndex));
}

void EditMode_Lines::ButtonClicked_SelectDegeneratePoly() {
    if (!ShowFirstLine(IsDegenerate)) return;
    EdConsole::AddText(fmt::format("line is degenerate: {}, contains {} vertices.", currentLineIndex,
                                   GetCurrentLine()->GetNumPoints()));
}

void EditMode_Lines::ButtonClicked_FixAllCCWPolys() {
    PhysEditor::UndoTakeSnapshot();
    const EdLineList& lines = GetCurrentLevelLines();
    int fixed = 0;
    // Reversing a line leaves the list's length and order alone, so the indexes stay good
    // throughout the loop.
    for (int i = 0; i < Count(lines); ++i) {
        if (!IsCounterClockwise(*lines[i])) continue;
        lines[i]->Reverse();
        EdConsole::AddText(fmt::format("reversed line {}", i));
        ++fixed;
    }
    ClearSelection();
    EdConsole::AddText(fmt::format("Fixed {} CCW polys", fixed));
}

void EditMode_Lines::ButtonClicked_FixAllDegeneratePolys() {
    PhysEditor::UndoTakeSnapshot();
    ClearSelection();
    int removed = 0;
    // The search is made anew after each removal, as an index from before it may no longer fit the
    // list. The loop relies on the deletion taking the found line out, and it ends with a negative
    // index, so with no current line.
    while ((currentLineIndex = FindLine(GetCurrentLevelLines(), IsDegenerate)) >= 0) {
        EdConsole::AddText(
            fmt::format("degenerate poly: {} num points {}", currentLineIndex, GetCurrentLine()->GetNumPoints()));
        Lines_DeleteSelectedLine();
        ++removed;
    }
    EdConsole::AddText(fmt::format("Removed {} degenerate polys", removed));
}

}  // namespace quendral
