/*
 * Shows the layout's components in a paged grid and turns a press into the start of a placement in
 * the UI layout mode. The component list is read afresh by each call, and the grid converts
 * between cells and indices into it. Drawing uses temporary instances, so browsing adds nothing to
 * a page.
 */
#include "editor/modes/pages/edit_mode_ui_library.h"

#include "editor/modes/pages/edit_mode_ui.h"
#include "editor/shell/phys_editor.h"
#include "frame/input/key_reader.h"
#include "platform/core/numbers.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

int NumComponents() {
    return Count(UIX::GetComponents());
}

}  // namespace

void EditMode_UILibrary::EnterMode() {
    EditMode_Base::EnterMode();
    PhysEditor::CursorText_Show();
    PhysEditor::CursorText_Set("");
    libraryFilters = PhysEditor::GetLibraryFilters();
    libraryFilterIndex = 0;
    grid = {};
}

void EditMode_UILibrary::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    // An index below 0 becomes 0, the first component.
    const int index = std::max(grid.IndexAt(mx, my, NumComponents()), 0);
    PhysEditor::SetEditMode(PhysEditor::editMode_UI);
    // With no components the mode still changes, but there is nothing to place.
    if (NumComponents() == 0) return;
    PhysEditor::editModeObj_UI->CreatePlacementInstanceFromLibraryComponent(*UIX::GetComponents()[index]);
    // Must come after the change of mode, since EnterMode there drops the placement instance and
    // sets the sub-mode to Null.
    PhysEditor::editModeObj_UI->SetSubMode(EditMode_UI::SubMode::Place);
}

void EditMode_UILibrary::OnMouseWheel(int delta) {
    grid.TurnPage(delta, NumComponents());
}

void EditMode_UILibrary::Update() {
    grid.ReadKeys(NumComponents());
    if (KeyReader::Pressed(KeyReader::KEY_1)) {
        libraryFilterIndex = StepIndex(libraryFilterIndex, 1, Count(libraryFilters));
        grid.library_page = 0;
    }
}

void EditMode_UILibrary::Render(BitmapData& view) {
    grid.Render(view);
    for (const PagedGrid::Cell& cell : grid.Cells(NumComponents())) {
        UIX_Instance sample;
        sample.component = UIX::GetComponents()[cell.index];
        sample.RenderInRectangle(&view, cell.Inner());
    }
}

int EditMode_UILibrary::RenderHud(int x, int y) {
    for (const PagedGrid::Cell& cell : grid.Cells(NumComponents()))
        PagedGrid::AddLabel(cell, UIX::GetComponents()[cell.index]->name);
    return grid.RenderHud(x, y, libraryFilters, libraryFilterIndex);
}

}  // namespace quendral
