/*
 * Shows one definition at a time, enlarged on nothing but the grid, and lets the pointer add,
 * select, drag and delete its markers. EnterMode takes the library's selection, and the bracket
 * keys step through it. Marker positions are relative to the definition's origin, which is drawn
 * at (cx, cy), so pointer positions have that point subtracted. Picking or dragging a marker
 * passes its fields to the parameter panel, and the panel's edits come back through
 * ParameterChanged. Update sets the sub-mode in every tick from the Control key.
 */
#include "editor/modes/objects/edit_mode_markers.h"

#include <fmt/format.h>

#include "editor/modes/library/edit_mode_library.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/edit_params.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "world/definitions/phys_obj.h"
#include "world/parameters/object_parameters.h"

namespace quendral {
namespace {

// Where the definition's origin is drawn, whatever the scroll and zoom.
constexpr int cx = Defs::displayarea_w2;
constexpr int cy = Defs::displayarea_h2;

constexpr int defaultRadius = 10;
constexpr double crossArm = 3;
// The bit is clear for four ticks and set for the next four: counts 0 to 3 are dark, 4 to 7 lit.
constexpr int blinkBit = 4;  // of the tick counter

constexpr std::uint32_t white = 0xffffff;
constexpr std::uint32_t red = 0xff0000;
constexpr std::uint32_t green = 0x00ff00;
constexpr std::uint32_t blue = 0x0000ff;

void RenderMarker(const EdObjMarker& marker, bool lit) {
    const double x = cx + marker.xpos;
    const double y = cy + marker.ypos;
    PhysEditor::RenderCircle(x, y, marker.radius, lit ? green : white);
    // A second circle one unit wider gives a two-coloured rim, which shows up on both light and
    // dark graphics.
    PhysEditor::RenderCircle(x, y, marker.radius + 1.0, lit ? blue : red);
    PhysEditor::RenderLine(x - crossArm, y, x + crossArm, y, red);
    PhysEditor::RenderLine(x, y - crossArm, x, y + crossArm, red);
}

}  // namespace

// AddMarker and the panel find these parameters by name, so a name changed here must change there
// too.
void EditMode_Markers::InitOnce() {
    const auto addNumber = [](std::string_view name, double defaultValue) {
        ObjectParameters::AddParamNumber(name, defaultValue, false, false, 0, 0, 0);
    };
    addNumber("marker_x", 0);
    addNumber("marker_y", 0);
    ObjectParameters::AddParam("marker_type", "list", "normal", "normal,attachment,spawn");
    ObjectParameters::AddParamString("marker_data");
    addNumber("marker_frame", 0);
    addNumber("marker_radius", defaultRadius);
}

void EditMode_Markers::EnterMode() {
    PhysEditor::CursorText_Show();
    SetSubMode("null");
    PhysEditor::ResetView();
    // The list is copied but the definitions are shared: a later change of selection doesn't reach
    // this mode until it is entered again, while marker edits go straight to the library's
    // definitions.
    definitions = PhysEditor::editModeObj_Library->selectedObjects;
    currentObjIndex = 0;
    currentObj = definitions.empty() ? nullptr : definitions.front();
    currentMarker = nullptr;
    defaultObjParams = nullptr;
}

void EditMode_Markers::SetSubMode(std::string_view name) {
    // Update calls this in every tick, so ending the drag without the test would cut off each drag
    // at once.
    if (name != "drag") drag.End();
    subMode = name;
    PhysEditor::CursorText_Set(name);
}

void EditMode_Markers::Update() {
    if (KeyReader::Pressed(KeyCodes::KEY_LEFTSQUAREBRACKET)) StepSelection(-1);
    if (KeyReader::Pressed(KeyCodes::KEY_RIGHTSQUAREBRACKET)) StepSelection(1);
    if (KeyReader::Pressed(KeyCodes::KEY_DELETE)) DeleteCurrentMarker();
    SetSubMode(KeyReader::Down(KeyCodes::KEY_CONTROL) ? "drag" : "null");
}

void EditMode_Markers::StepSelection(int direction) {
    if (definitions.empty()) return;
    currentObjIndex = StepIndex(currentObjIndex, direction, Count(definitions));
    currentObj = definitions[currentObjIndex];
    // The marker belongs to the definition just left; keeping it would let Delete look for it in
    // the wrong list.
    currentMarker = nullptr;
}

void EditMode_Markers::OnRightMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnRightMouseDown(event);
    PickMarker();
}

void EditMode_Markers::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    // A drag moves the marker already selected, wherever the press lands, and doesn't pick one.
    if (subMode == "drag") {
        drag.Begin(Point(mxs, mys));
    } else {
        AddMarker();
    }
}

void EditMode_Markers::OnMouseUp(const DisplayEvent& event) {
    EditMode_Base::OnMouseUp(event);
    drag.End();
    subMode = "null";
}

void EditMode_Markers::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    if (!event.buttonDown) drag.End();
    if (!drag.IsActive() || !currentMarker) return;
    const Point step = drag.Step(Point(mxs, mys));
    currentMarker->xpos += step.x;
    currentMarker->ypos += step.y;
    UpdateParameters();
}

// A pointer 20 units right of cx gives an xpos of 20. Until a marker has been picked since
// EnterMode, new ones keep empty texts and the default radius; after that they take type, data and
// radius from the last one picked, but not its position.
void EditMode_Markers::AddMarker() {
    if (!currentObj) return;
    currentMarker = currentObj->markers.Add(mxs - cx, mys - cy, "", "", defaultRadius);
    if (!defaultObjParams) return;
    currentMarker->type = defaultObjParams->GetParam("marker_type");
    currentMarker->data = defaultObjParams->GetParam("marker_data");
    currentMarker->radius = defaultObjParams->GetValueInt("marker_radius");
}

void EditMode_Markers::PickMarker() {
    if (!currentObj) return;
    currentMarker = currentObj->markers.TestPickLocalSpace(mxs - cx, mys - cy);
    // A miss deselects the marker but keeps the defaults of the earlier pick.
    if (!currentMarker) return;
    UpdateParameters();
    // Cloned after UpdateParameters has brought the parameters in line with the marker, and as a
    // copy, so later edits to this marker don't change the defaults.
    defaultObjParams = currentMarker->objParameters->Clone();
}

void EditMode_Markers::DeleteCurrentMarker() {
    if (!currentMarker) return;
    // currentMarker is set only from currentObj's list and dropped when the definition changes, so
    // currentObj needs no test here.
    currentObj->markers.Delete(currentMarker.get());
    currentMarker = nullptr;
}

void EditMode_Markers::UpdateParameters() {
    currentMarker->objParameters->CopyParamsToOriginalObject(*currentMarker);
    EditParams::AddParameterListBox(currentMarker->objParameters,
                                    [this](ObjParameter& edited) { ParameterChanged(edited); });
}

// The panel then shows the fields as they are, so a refused value is seen to be refused.
void EditMode_Markers::ParameterChanged(ObjParameter& edited) {
    // The panel can still call back after its marker has been deleted or deselected.
    if (!currentMarker) return;
    currentMarker->objParameters->ParameterChanged(edited, *currentMarker);
    UpdateParameters();
}

void EditMode_Markers::Render(BitmapData& view) {
    view.FillRect(Defs::screenRect, PhysEditor::backdropColour);
    PhysEditor::RenderBackground(view);
    PhysEditor::Editor_RenderGrid(view);
    if (!currentObj) return;

    currentObj->RenderAt(cx, cy, 0, 1, view);
    const bool blink = (PhysEditor::updateTimer & blinkBit) != 0;
    for (const auto& marker : currentObj->markers.GetList()) RenderMarker(*marker, blink && marker == currentMarker);
}

int EditMode_Markers::RenderHud(int x, int y) {
    if (!currentObj) return y;
    return AddHudLines(
        x, y,
        {fmt::format("Current Obj Index {}/{}", currentObjIndex + 1, definitions.size()),
         "Current Obj " + currentObj->name, "Left Click : place a marker", "Right Click : Select a marker",
         "Delete : Delete current marker", "Ctrl : Drag Marker", "[: Previous Obj", "]: Next Obj"});
}

}  // namespace quendral
