// The multi-selection mode's keys, pointer, menus and drawing.
#include "editor/modes/multi/edit_mode_multi.h"

#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "frame/input/key_reader.h"
#include "world/parameters/object_parameters.h"

namespace quendral {
namespace {

using Key = KeyCodes;

// 100 units turn the selection by one radian, and about 157 by a quarter turn.
constexpr double radiansPerUnit = 0.01;  // of the pointer's way to the right
constexpr double scaleStep = 0.1;
constexpr std::uint32_t boxColour = 0xffffff;
constexpr double boxAlpha = 0.4;

constexpr struct {
    int key;
    Point step;
} stepKeys[] = {
    {Key::KEY_NUM_8, {0, -1}}, {Key::KEY_NUM_4, {-1, 0}}, {Key::KEY_NUM_6, {1, 0}}, {Key::KEY_NUM_2, {0, 1}}};

std::string_view CursorTextOf(std::string_view subMode) {
    if (subMode == "drag") return "Drag Selected Objects";
    if (subMode == "dragbox") return "Drag Selection Box";
    if (subMode == "dragrot") return "Drag Rotation";
    return "";
}

}  // namespace

// The panel shows only entries that have a kind. These are the objects' own fields.
void EditMode_Multi::InitOnce() {
    ObjectParameters::AddParamAngle("obj_rot", 0);
    ObjectParameters::AddParamNumber("obj_scale", 1, false, false, 0, 0, scaleStep);
    ObjectParameters::AddParamBool("obj_xflip", false);
}

void EditMode_Multi::EnterMode() {
    PhysEditor::CursorText_Show();
    SetSubMode("null");
    ClearSelected();
    hoveredObj = nullptr;
    AddMenus();
}

void EditMode_Multi::ExitMode() {
    PhysEditor::menuBar->RemoveAdded();
}

// The selection and the hovered item point at items that an undo replaces with copies, so they are
// dropped. A drag must end too, or the next move would carry on with a change that was just taken
// back.
void EditMode_Multi::AfterUndo() {
    selectedObjects.clear();
    hoveredObj = nullptr;
    drag.End();
}

void EditMode_Multi::AddMenus() {
    const auto atLeast = [this](int count) {
        // The button keeps this function and calls it after AddMenus has returned, so count is
        // captured by value. The selection is read afresh at each call.
        return [this, count] { return ButtonMenuButtonState::NormalIf(Count(selectedObjects) >= count); };
    };
    MenuBar& bar = *PhysEditor::menuBar;
    bar.StartAdd();

    ButtonMenu& position = bar.AddMenu("POSITION");
    position.AddButton(
        "X-Flip", [this] { XFlipObjectsAboutThemselves(); }, atLeast(1));
    position.AddButton(
        "Rotate 90 cw", [this] { RotateSelected90(); }, atLeast(1));

    ButtonMenu& align = bar.AddMenu("ALIGN");
    align.AddButton(
        "Align X", [this] { LineUp(Axis::X, false); }, atLeast(2));
    align.AddButton(
        "Space X from 2", [this] { LineUp(Axis::X, true); }, atLeast(2));
    align.AddButton(
        "Align Y", [this] { LineUp(Axis::Y, false); }, atLeast(2));
    align.AddButton(
        "Space Y from 2", [this] { LineUp(Axis::Y, true); }, atLeast(2));

    ButtonMenu& tools = bar.AddMenu("TOOLS");
    tools.AddButton(
        "Variable Sequence", [this] { ButtonClicked_VariableSequence(); }, atLeast(2));
    tools.AddButton(
        randomScale.title, [this] { OpenRandomDialog(randomScale); }, atLeast(1));
    tools.AddButton(
        randomRot.title, [this] { OpenRandomDialog(randomRot); }, atLeast(1));
    tools.AddButton(
        "Select All with libclass", [this] { SelectAllWithSameLibClass(); }, atLeast(1));
    tools.AddButton(
        "Randomise using libclass", [this] { RandomiseSelectedObjectsUsingLibClass(); }, atLeast(1));
    tools.AddButton(
        "Centre On Selection", [this] { CentreOnObjectCurrentObject(); }, atLeast(1));
}

void EditMode_Multi::SetSubMode(std::string_view name) {
    // Update passes the same name again on every tick while a modifier is held, so a drag is ended
    // only by a real change of sub-mode.
    if (name != subMode) drag.End();
    subMode = name;
    PhysEditor::CursorText_Set(CursorTextOf(name));
}

void EditMode_Multi::Update() {
    ReadStepKeys();
    if (KeyReader::Pressed(Key::KEY_HOME)) CentreOnObjectCurrentObject();
    if (KeyReader::Pressed(Key::KEY_T)) MakeTemplateFromSelection();
    // Tested ahead of ReadModifiers, where Shift starts a box and so clears the selection.
    // Returning here skips that for this tick. L without Shift is one of the tool keys.
    if (KeyReader::Pressed(Key::KEY_L) && KeyReader::Down(Key::KEY_SHIFT)) {
        return SetAllLevelsAllObjectsDefaultGameLayers();
    }
    if (KeyReader::Pressed(Key::KEY_X)) return XFlipObjectsAboutThemselves();
    if (KeyReader::Pressed(Key::KEY_D)) DuplicateSelectedObjects();
    ReadRemovalKeys();
    ReadModifiers();
}

void EditMode_Multi::ReadStepKeys() {
    // Each press moves the selection once, by 1 unit, or by 10 with Control, so keypad 8 with
    // Control moves it by (0, -10).
    const double units = KeyReader::Down(Key::KEY_CONTROL) ? 10 : 1;
    for (const auto& [key, step] : stepKeys) {
        if (KeyReader::Pressed(key)) MoveSelected(step * units);
    }
}

void EditMode_Multi::ReadRemovalKeys() {
    if (KeyReader::Pressed(Key::KEY_TAB) && KeyReader::Down(Key::KEY_CONTROL) && KeyReader::Down(Key::KEY_SHIFT)) {
        ClearLevel();
    }
    // Down makes this run on every tick while the key is held, so DeleteSelectedObjects has to
    // cope with a selection that is already empty.
    if (KeyReader::Down(Key::KEY_DELETE) || KeyReader::Down(Key::KEY_SQUIGGLE)) DeleteSelectedObjects();
}

// A held modifier chooses the sub-mode, and keeps the tool keys from acting.
void EditMode_Multi::ReadModifiers() {
    // The first match wins: Control goes before R, and R before Shift.
    if (KeyReader::Down(Key::KEY_CONTROL)) {
        SetSubMode("drag");
    } else if (KeyReader::Down(Key::KEY_R)) {
        SetSubMode("dragrot");
    } else if (KeyReader::Down(Key::KEY_SHIFT)) {
        // Only the tick in which Shift goes down begins a box. Doing so on every tick would drag
        // the first corner along with the pointer and keep emptying the selection.
        if (subMode != "dragbox") BeginBox();
        SetSubMode("dragbox");
    } else if (!ReadToolKey()) {
        // Letting go of Shift finishes the box, this time with the parameter panel brought up to
        // date. If a tool key is pressed in the same tick, this waits for a later tick.
        if (subMode == "dragbox") SelectInDragBox();
        SetSubMode("null");
    }
}

bool EditMode_Multi::ReadToolKey() {
    using Mode = EditMode_Multi;
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. They reach the mode through the argument instead.
    static constexpr struct {
        int key;
        void (*tool)(Mode&);
    } toolKeys[] = {
        {Key::KEY_C, [](Mode& mode) { mode.CopySelection(); }},
        {Key::KEY_V, [](Mode& mode) { mode.PasteSelection(); }},
        {Key::KEY_Q,
         [](Mode& mode) {
             mode.ClearSelected();
             EdConsole::AddText("selection cleared");
         }},
        {Key::KEY_S, [](Mode& mode) { mode.SelectAllWithSameLibClass(); }},
        {Key::KEY_J, [](Mode& mode) { mode.RandomiseSelectedObjectsUsingLibClass(); }},
        {Key::KEY_A, [](Mode& mode) { mode.SelectAll(); }},
        {Key::KEY_L,
         [](Mode& mode) {
             mode.SetDefaultGameLayers();
             mode.UpdateParameters();
             EdConsole::AddText("Default game layers set on this level");
         }},
    };
    for (const auto& [key, tool] : toolKeys) {
        // At most one tool runs in a tick, in the table's order: with C and V pressed together,
        // only the copy is made.
        if (!KeyReader::Pressed(key)) continue;
        tool(*this);
        return true;
    }
    return false;
}

void EditMode_Multi::BeginBox() {
    BeginDragRectangle(mxs, mys);
    ClearSelected();
}

EdItemPtr EditMode_Multi::PickUnderPointer() const {
    return PhysEditor::HitTestAnyObject(mxs, mys, mx, my);
}

void EditMode_Multi::OnRightMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnRightMouseDown(event);
    // Clearing first makes the toggle a plain selection of the one item under the pointer. Over
    // empty space nothing stays selected, since a null item is ignored.
    ClearSelected();
    ToggleSelected(PickUnderPointer());
}

void EditMode_Multi::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    if (subMode == "null") return ToggleSelected(PickUnderPointer());
    if (subMode == "dragbox") return BeginBox();
    // Only "drag" and "dragrot" get this far. The snapshot is taken at the press and not in
    // OnMouseMove, so that the whole drag is undone in one step.
    PhysEditor::UndoTakeSnapshot();
    // The pivot stays at the press for the whole rotation, while the drag's anchor follows the
    // pointer.
    rotationPivot = Point(mxs, mys);
    drag.Begin(rotationPivot);
}

void EditMode_Multi::OnMouseUp(const DisplayEvent& event) {
    EditMode_Base::OnMouseUp(event);
    if (subMode == "dragbox") {
        SelectInDragBox();
        // Or the Shift that is still down would begin a new box and drop this selection.
        KeyReader::ClearKey(Key::KEY_SHIFT);
    }
    // This ends the drag as well. If Control or R is still down, the next Update brings its
    // sub-mode back, but nothing moves until another press.
    SetSubMode("null");
}

void EditMode_Multi::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    if (!event.buttonDown) {
        // Also ends a drag whose release did not reach OnMouseUp, as soon as the pointer moves
        // with the button up.
        drag.End();
        hoveredObj = PickUnderPointer();
        return;
    }
    hoveredObj = nullptr;
    if (subMode == "dragbox") {
        dragRectX1 = mxs;
        dragRectY1 = mys;
        // The false leaves the parameter panel alone during the drag. The selection made when the
        // box is finished updates it.
        SelectInDragBox(false);
    }
    // A press in the "null" sub-mode begins no drag, so a modifier that goes down later with the
    // button still held moves nothing.
    if (!drag.IsActive()) return;
    // Step gives the way since the last move, so the moves add up without counting anything twice:
    // x at 10, 14 and 19 gives steps of 4 and 5. In a rotation those turn by 0.04 and 0.05
    // radians, and the vertical part is ignored.
    const Point step = drag.Step(Point(mxs, mys));
    if (subMode == "drag") MoveSelected(step);
    if (subMode == "dragrot") RotateSelected(rotationPivot, step.x * radiansPerUnit);
}

void EditMode_Multi::Render(BitmapData& view) {
    PhysEditor::RenderScene(view);
    if (hoveredObj) hoveredObj->RenderHighlighted(EditableObjectBase::HIGHLIGHT_HOVER);
    // Drawn after the hover highlight, so an item that is both hovered and selected gets the
    // selected look last.
    for (const EdItemPtr& item : selectedObjects) item->RenderHighlighted(EditableObjectBase::HIGHLIGHT_SELECTED);
    if (subMode == "dragbox") {
        // The box is kept in world units and converted at each drawing, so it stays in place in
        // the level when the view scrolls.
        const Rect box = PhysEditor::GetMapPosRect(GetDragRectangle());
        PhysEditor::FillRectangle(box, boxColour, boxAlpha);
        PhysEditor::RenderRectangle(box, boxColour);
    }
}

int EditMode_Multi::RenderHud(int x, int y) {
    y = AddHudLines(
        x, y,
        {"Click Objects To Select / unselect", "CTRL: drag selected", "R: rotate selected", "Q: Clear All Selected",
         "A: Select All", "C: Copy Selection", "V: Paste Selection", "L: Set All SELECTED Objects Default Layers",
         "Shift-L: Set All Objects Default Layers (ALL LEVELS!)", "S: Select all with same library class",
         "J: Jiggle (randomise) selected objects", "X: Xflip selected objects", "D: Duplicate selection",
         "T: make template from selection", "Home: Centre on selection"});
    // The joined string is a temporary that lasts until the call has returned, which is as long as
    // the list's view of it is used.
    return hoveredObj ? AddHudLines(x, y, {"Hovered: " + hoveredObj->GetEditorHoverName()}) : y;
}

}  // namespace quendral
