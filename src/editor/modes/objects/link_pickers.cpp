/*
 * Two modes that let the user click a line or an object and hand it to a waiting caller. Pointer
 * moves refresh the hovered item, which Render highlights over a plain scene. A press runs the hit
 * test again and passes the result to returnFunction if one is set. Lines are tested in world
 * coordinates, objects in view coordinates.
 */
#include "editor/modes/objects/link_pickers.h"

#include "editor/modes/mode_tools.h"
#include "editor/shell/phys_editor.h"
#include "frame/defs.h"

namespace quendral {
namespace {

constexpr std::uint32_t pickerBackdropColour = 0xff334455;

// Only what can be picked: no grid, joints or background level.
void RenderPickerScene(BitmapData& view) {
    view.FillRect(Defs::screenRect, pickerBackdropColour);
    // Lines go first, or a floor would hide every object on it.
    PhysEditor::Editor_RenderLines();
    PhysEditor::Editor_RenderObjects();
    PhysEditor::Editor_RenderPickedObjectsHilight();
}

}  // namespace

void EditMode_PickLineForLink::EnterMode() {
    PhysEditor::CursorText_Show();
    hoveredLine = nullptr;
}

void EditMode_PickLineForLink::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    pickedLine = PhysEditor::HitTestLineArea(mxs, mys);
    // Called through a copy, so the callback may replace returnFunction while it runs. The result
    // is passed on even if it is null.
    if (const auto answer = returnFunction) answer(pickedLine);
}

void EditMode_PickLineForLink::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    hoveredLine = PhysEditor::HitTestLineArea(mxs, mys);
}

void EditMode_PickLineForLink::Render(BitmapData& view) {
    RenderPickerScene(view);
    PhysEditor::HighlightLinePoly(hoveredLine.get());
}

void EditMode_PickPieceForLink::EnterMode() {
    PhysEditor::CursorText_Show();
    // Clears the last pick and hover, so neither carries over into a new request.
    pickedObject = nullptr;
    hoveredObj = nullptr;
}

void EditMode_PickPieceForLink::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    // Tests afresh instead of using hoveredObj, which dates from the last pointer move.
    pickedObject = PhysEditor::HitTestPhysObjGraphics(mx, my);
    if (const auto answer = returnFunction) answer(pickedObject);
}

void EditMode_PickPieceForLink::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    hoveredObj = PhysEditor::HitTestPhysObjGraphics(mx, my);
}

void EditMode_PickPieceForLink::Render(BitmapData& view) {
    RenderPickerScene(view);
    if (hoveredObj) hoveredObj->RenderHighlighted(EdObj::HIGHLIGHT_HOVER);
}

int EditMode_PickPieceForLink::RenderHud(int x, int y) {
    return AddHudLines(x, y, {"Pick an Object"});
}

}  // namespace quendral
