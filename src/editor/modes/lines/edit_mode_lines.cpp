/*
 * Sets up and tears down line editing, and draws the level with the selection marked over it.
 * EnterMode resets the indexes and fills the menus, and ExitMode has the menu bar remove what was
 * added. Menu buttons call back into this object, so it must outlive them. Render draws the scene
 * first, then the rubber band and the highlights, reading the indexes and subMode as they stand at
 * that moment.
 */
#include "editor/modes/lines/edit_mode_lines.h"

#include <fmt/format.h>

#include "editor/modes/mode_tools.h"
#include "editor/shell/phys_editor.h"

namespace quendral {
namespace {

constexpr std::uint32_t rubberBandColour = 0xff00ffff;
constexpr std::uint32_t selectedPointColour = 0xffffffff;
constexpr std::uint32_t hoveredPointColour = 0xffffff00;

}  // namespace

void EditMode_Lines::EnterMode() {
    EditMode_Base::EnterMode();
    PhysEditor::CursorText_Show();
    SetSubMode("null");
    // Indexes are positions in the level's line list, so values kept from an earlier visit could
    // name other lines; -1 names none.
    currentLineIndex = hoveredLineIndex = currentLineHoveredPointIndex = -1;
    currentMultipleSelectionIndex = 0;
    AddMenus();
}

void EditMode_Lines::ExitMode() {
    PhysEditor::menuBar->RemoveAdded();
}

// An undo can leave the indexes and draggedLine out of step with the lines. With both cleared,
// OwnsDrag is false and a drag in progress moves nothing more.
void EditMode_Lines::AfterUndo() {
    ClearSelection();
    draggedLine = nullptr;
}

void EditMode_Lines::AddMenus() {
    PhysEditor::menuBar->StartAdd();

    ButtonMenu& repairs = PhysEditor::menuBar->AddMenu("FIX POLYS");
    repairs.AddButton("Select CCW Poly", [this] { ButtonClicked_SelectCCWPoly(); });
    repairs.AddButton("Select Degenerate Poly", [this] { ButtonClicked_SelectDegeneratePoly(); });
    repairs.AddButton("Fix All CCW Polys", [this] { ButtonClicked_FixAllCCWPolys(); });
    repairs.AddButton("Fix All Degenerate Polys", [this] { ButtonClicked_FixAllDegeneratePolys(); });

    // The test reads the selection when it is called, not when the menu is built. The TOOLS
    // buttons take it; the FIX POLYS buttons are added without one.
    const auto lineSelected = [this] { return TestFunc_LineSelected(); };
    ButtonMenu& tools = PhysEditor::menuBar->AddMenu("TOOLS");
    tools.AddButton(
        "Rectangularize Poly", [this] { ButtonClicked_Rectangularize(); }, lineSelected);
    tools.AddButton(
        "Squareize Poly", [this] { ButtonClicked_Squareize(); }, lineSelected);
    tools.AddButton(
        "Gen Along Line", [this] { ButtonClicked_GenAlongLine(); }, lineSelected);
    tools.AddButton(
        "Subdivide", [this] { ButtonClicked_Subdivide(); }, lineSelected);
}

int EditMode_Lines::TestFunc_LineSelected() const {
    return ButtonMenuButtonState::NormalIf(GetCurrentLine() != nullptr);
}

void EditMode_Lines::Render(BitmapData& view) {
    PhysEditor::RenderScene(view);
    Editor_RenderLineToCursor();
    RenderSelection();
}

void EditMode_Lines::Editor_RenderLineToCursor() const {
    // The order of the tests matters: the plain line test stands before the dereference, and
    // empty() guards back().
    if (!addlineActive || subMode != "addpoint" || !IsPlainLineSelected() || GetCurrentLine()->points.empty()) return;
    // The band ends at the same Pointer() that Lines_AddPoint stores, so it shows the segment a
    // press would add.
    PhysEditor::RenderLine(PhysEditor::GetMapPos(GetCurrentLine()->points.back()), PhysEditor::GetMapPos(Pointer()),
                           rubberBandColour);
    PhysEditor::FlushOverlay();
}

void EditMode_Lines::RenderSelection() const {
    EdLine* line = GetCurrentLine();
    if (line == nullptr) {
        // A hovered line is highlighted only while nothing is selected.
        if (EdLine* hovered = Lines_GetLineByIndex(hoveredLineIndex)) {
            hovered->RenderHighlighted(EdLine::HIGHLIGHT_HOVER);
        }
        return;
    }
    line->RenderHighlighted(EdLine::HIGHLIGHT_SELECTED);
    if (HasCurrentPoint()) line->RenderHighlightSelectedPoint(currentPointIndex, selectedPointColour, 4);
    // The index may be left over from a longer line, hence the range check. Drawn after the
    // selected point, the hovered one ends up on top when both are the same point.
    if (HasIndex(line->points, currentLineHoveredPointIndex)) {
        line->RenderHighlightSelectedPoint(currentLineHoveredPointIndex, hoveredPointColour, 3);
    }
}

int EditMode_Lines::RenderHud(int x, int y) {
    const EdLine* line = GetCurrentLine();
    y = AddHudLines(x, y,
                    {
                        "I: Line ID: " + (line != nullptr ? line->id : "NONE"),
                        "L: Select Line",
                        "DEL: Delete Line",
                        "X: Delete Point",
                        "D: Duplicate Poly",
                        "SHIFT Drag Point",
                        "CTRL Drag Line",
                        "N: New line",
                        "F: Free Line Mode",
                        "S: Insert Point On Line",
                        "Q: Select Point",
                        "A: Insert Point After",
                        "T: Scale Line (drag)",
                        "Y: Rotate Line (drag)",
                        "9: Toggle addline display",
                        "R: Reverse Line Direction",
                        "[ and ]: Move to first / last point of selected line",
                    });
    // The second block starts at the y that the first one returned.
    return AddHudLines(x, y,
                       {
                           ScrollPosText(),
                           fmt::format("CursorPos: {} {}", PhysEditor::mxs, PhysEditor::mys),
                           fmt::format("GridCursorPos: {},{}   {},{}", mx, my, mxs, mys),
                       });
}

}  // namespace quendral
