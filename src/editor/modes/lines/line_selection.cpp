// How the line mode picks lines and points.
#include "editor/modes/lines/edit_mode_lines.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/edit_params.h"
#include "world/lookups.h"

namespace quendral {
namespace {

// Any point of a plain line can be picked, but only two corners of a rectangle.
int FindHandle(const EdLine& line, Point at) {
    // Dividing by the zoom shrinks the reach in world units as the view is enlarged: at zoom 2 it
    // is 1.5 instead of 3.
    if (line.primitiveType == EdLine::PRIMITIVE_LINE) {
        return FindPointNear(line.points, at, pointReach / PhysEditor::zoom);
    }
    // Corners 0 and 2 lie diagonally opposite. The index test covers a rectangle with fewer
    // points.
    for (int corner : {0, 2}) {
        if (HasIndex(line.points, corner) && (line.points[corner] - at).Length() < pointReach) return corner;
    }
    return -1;
}

}  // namespace

EdLine* EditMode_Lines::Lines_GetLineByIndex(int index) {
    return ItemAt(GetCurrentLevelLines(), index);
}

std::string_view EditMode_Lines::GetCurrentLinePrimitiveType() const {
    const EdLine* line = GetCurrentLine();
    return line != nullptr ? std::string_view(line->primitiveType) : "";
}

bool EditMode_Lines::HasCurrentPoint() const {
    const EdLine* line = GetCurrentLine();
    return line != nullptr && HasIndex(line->points, currentPointIndex);
}

// A point index means nothing on another line, so picking a line drops it. A miss leaves the
// number as it was, but HasCurrentPoint is false as long as there is no current line.
void EditMode_Lines::SelectLine(int index) {
    currentLineIndex = index;
    if (index >= 0) currentPointIndex = -1;
}

void EditMode_Lines::Lines_SelectLineByArea(double x, double y) {
    SelectLine(PhysEditor::FindLineIndexAt(x, y));
}

void EditMode_Lines::Lines_SelectLineByPoint(double x, double y) {
    SelectLine(FindLineByPoint(GetCurrentLevelLines(), {x, y}));
}

void EditMode_Lines::Lines_SelectLine(double x, double y) {
    SelectLine(FindLineByEdge(GetCurrentLevelLines(), {x, y}));
}

EdLineList EditMode_Lines::HitTestRectangle(const Rect& area) {
    // This is a copy of the list, so erasing the misses takes nothing out of the level.
    EdLineList hits = GetCurrentLevelLines();
    std::erase_if(hits, [&](const auto& line) { return !line->HitTestRectangle(area); });
    return hits;
}

// Gives indices in list order, which CycleLinesAtPointer steps through.
std::vector<int> EditMode_Lines::Lines_SelectMultipleLinesByArea(Point at) {
    std::vector<int> hits;
    const EdLineList& lines = GetCurrentLevelLines();
    for (int i = 0; i < Count(lines); ++i) {
        if (PhysEditor::LineHolds(*lines[i], at.x, at.y)) hits.push_back(i);
    }
    return hits;
}

// A line whose area holds the pointer comes before one that is merely touched at its edge.
int EditMode_Lines::GetHoveredLine(Point at) {
    const int byArea = PhysEditor::FindLineIndexAt(at.x, at.y);
    return byArea >= 0 ? byArea : FindLineByEdge(GetCurrentLevelLines(), at);
}

int EditMode_Lines::GetCurrentLineHoveredPoint(Point at) const {
    const EdLine* line = GetCurrentLine();
    return line != nullptr ? FindHandle(*line, at) : -1;
}

// Over empty ground the index is -1, so the selection is dropped and the parameter box cleared.
void EditMode_Lines::SelectLineAtPointer() {
    lastLineSelectedIndex = GetHoveredLine(Pointer());
    SelectLine(lastLineSelectedIndex);
    AddLineParameterListBoxOrClear();
}

// Reaches the lines that lie under others.
void EditMode_Lines::CycleLinesAtPointer() {
    const std::vector<int> hits = Lines_SelectMultipleLinesByArea(Pointer());
    // With fewer than two areas there is nothing to cycle, and the ordinary pick can still find a
    // line by its edge.
    if (hits.size() < 2) return SelectLineAtPointer();

    if (++currentMultipleSelectionIndex >= Count(hits)) currentMultipleSelectionIndex = 0;
    lastLineSelectedIndex = hits[currentMultipleSelectionIndex];
    SelectLine(lastLineSelectedIndex);
    AddLineParameterListBoxOrClear();
}

// The point may be another line's.
void EditMode_Lines::Lines_SelectPoint() {
    const int owner =
        FindLine(GetCurrentLevelLines(), [&](const EdLine& line) { return FindHandle(line, Pointer()) >= 0; });
    // The first line in list order with a handle here becomes current. If there is none, the
    // current line stays and the point is sought on it.
    if (owner >= 0) currentLineIndex = owner;
    CurrentLine_SelectPoint(Pointer());
}

void EditMode_Lines::AddLineParameterListBoxOrClear() const {
    const EdLine* line = GetCurrentLine();
    EditParams::AddParameterListBoxOrClear(line != nullptr ? line->objParameters : nullptr);
}

}  // namespace quendral
