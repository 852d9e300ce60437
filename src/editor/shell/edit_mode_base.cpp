/*
 * Resets a mode's common state on entry and copies PhysEditor's mouse snapshot into the mode
 * whenever a pointer event arrives.
 */
#include "editor/shell/edit_mode_base.h"

#include "editor/shell/phys_editor.h"

namespace quendral {

void EditMode_Base::EnterMode() {
    PhysEditor::CursorText_Hide();
    PhysEditor::CursorText_Set("");
    editSubMode = 0;
    // A button released while another mode was current never reached this one, so a flag left true
    // is dropped here.
    rightButtonDown = false;
}

void EditMode_Base::OnRightMouseDown(const DisplayEvent& event) {
    rightButtonDown = true;
    GetMousePositions(event);
}

void EditMode_Base::OnRightMouseUp(const DisplayEvent& event) {
    rightButtonDown = false;
    GetMousePositions(event);
}

void EditMode_Base::Save() {
    PhysEditor::SaveLevels();
}

void EditMode_Base::GetMousePositions(const DisplayEvent& event) {
    // Goes first, as the copies below read what it works out.
    PhysEditor::GetMousePositionsXY(event.stageX, event.stageY);
    mx = PhysEditor::mx;
    my = PhysEditor::my;
    sx = PhysEditor::sx;
    sy = PhysEditor::sy;
    mxs = PhysEditor::mxs;
    mys = PhysEditor::mys;
    mxs_nogrid = PhysEditor::mxs_nogrid;
    mys_nogrid = PhysEditor::mys_nogrid;
}

}  // namespace quendral
