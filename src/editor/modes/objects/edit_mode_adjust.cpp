// The object mode's sub-modes, and which key or pointer event does what in each.
#include "editor/modes/objects/edit_mode_adjust.h"

#include <algorithm>

#include "editor/shell/phys_editor.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"

namespace quendral {
namespace {

using Key = KeyCodes;

// Rows with this key are entered by SetSubMode from code; no key handler below asks for them.
constexpr int noKey = 0;
// The same quantity changes at three rates: by tick for held keys, by pixel for drags, by notch
// for the wheel. Holding 5 for 100 ticks adds 1 to the scale, as does a drag of 100 pixels or ten
// notches.
constexpr double scalePerTick = 0.01;
constexpr double scalePerPixel = 0.01;
constexpr double scalePerNotch = 0.1;
constexpr double degreesPerNotch = 45;
constexpr double pixelsPerDefinition = 10;

// S and R serve two rows each, so rows are found by name.
constexpr EditSubModeData keypressModes[] = {
    {"null", false, noKey, ""},
    {"place", true, noKey, "Place Object"},
    {"place_scale", true, Key::KEY_S, "Drag to Scale Place Object"},
    {"place_rot", true, Key::KEY_R, "Drag to Rotate Place Object"},
    {"place_change", true, Key::KEY_F, "Drag to Change Place Object"},
    {"pick", true, Key::KEY_P, ""},
    {"duplicate", false, Key::KEY_D, ""},
    {"edit", true, Key::KEY_E, "Edit"},
    {"dragscale", true, Key::KEY_S, "Drag for Scale"},
    {"dragrot", true, Key::KEY_R, "Drag for Rotation"},
    {"dragpos", true, Key::KEY_CONTROL, "Drag Object"},
    {"delete", false, Key::KEY_DELETE, ""},
    {"copyparams", false, Key::KEY_C, ""},
    {"pasteparams", false, Key::KEY_V, ""},
};

// An unknown name gives the first row, which sets no sub-mode and has no cursor text, so callers
// need no null test.
const EditSubModeData& RowNamed(std::string_view name) {
    const auto* row = std::ranges::find(keypressModes, name, &EditSubModeData::name);
    return row != std::end(keypressModes) ? *row : keypressModes[0];
}

void SetCursorTextFromKeypressName(std::string_view name) {
    const std::string_view text = RowNamed(name).displayName;
    if (!text.empty()) PhysEditor::CursorText_Set(text);
}

// World units or degrees a tick. The second key wins when both are held.
int HeldStep(int lessKey, int moreKey) {
    // Control makes the step ten times larger: Left alone gives -1, with Control -10.
    const int step = KeyReader::Down(Key::KEY_CONTROL) ? 10 : 1;
    if (KeyReader::Down(moreKey)) return step;
    return KeyReader::Down(lessKey) ? -step : 0;
}

// The two key states are subtracted, so 4 and 5 held together cancel to 0, unlike in HeldStep.
double HeldScaleStep() {
    return (KeyReader::Down(Key::KEY_5) - KeyReader::Down(Key::KEY_4)) * scalePerTick;
}

int PressedDefinitionStep() {
    return KeyReader::Pressed(Key::KEY_9) - KeyReader::Pressed(Key::KEY_8);
}

}  // namespace

void EditMode_Adjust::EnterMode() {
    PhysEditor::CursorText_Show();
    // The "null" row has an empty text, which SetSubMode skips, so the old cursor text has to be
    // cleared here.
    PhysEditor::CursorText_Set("");
    SetSubMode("null");
    currentPlacementObject = nullptr;
    currentAdjustObject = nullptr;
    ClearPlacementObjectsList();
    AddMenu();
}

void EditMode_Adjust::ExitMode() {
    // Takes away what AddMenu added, so each EnterMode needs its ExitMode before the next one.
    PhysEditor::menuBar->RemoveAdded();
}

void EditMode_Adjust::AfterUndo() {
    // The placement object and the sub-mode stay. The sub-mode can thus be "edit" with no edit
    // object, which is why Update and the pointer handlers test the pointer before they use it.
    currentAdjustObject = nullptr;
}

void EditMode_Adjust::AddMenu() {
    PhysEditor::menuBar->StartAdd();
    ButtonMenu& menu = PhysEditor::menuBar->AddMenu("ADJUST");
    // The change is a plain function pointer, so the lambdas passed in can't capture anything. The
    // button's handler keeps copies of `this` and `change` but not of `menu`, so it holds no
    // reference to a local of AddMenu.
    const auto addButton = [this, &menu](std::string_view caption, void (*change)(EdPlacementObj&)) {
        menu.AddButton(
            caption,
            [this, change] {
                // Tested at the click, since the placement object can come and go after the menu
                // is built.
                if (!currentPlacementObject) return;
                PhysEditor::UndoTakeSnapshot();
                change(*currentPlacementObject);
            },
            [this] { return ButtonMenuButtonState::NormalIf(currentPlacementObject != nullptr); });
    };
    addButton("Reset Angle", [](EdPlacementObj& object) { object.rot = 0; });
    addButton("Rotate 90 cw", [](EdPlacementObj& object) { object.rot += 90; });
    menu.AddSpacer();
    addButton("Reset Scale", [](EdPlacementObj& object) { object.scale = 1; });
}

void EditMode_Adjust::SetSubMode(std::string_view name) {
    subMode = name;
    // DragPosition measures in world units for "dragpos" and in pixels otherwise. A drag that ran
    // on into another sub-mode would subtract one kind from the other and make the object jump.
    drag.End();
    SetCursorTextFromKeypressName(name);
}

void EditMode_Adjust::Trigger(const EditSubModeData& row) {
    // Rows such as "delete" and "copyparams" are one-off actions: their operation runs and the
    // sub-mode stays.
    if (row.setMode) SetSubMode(row.name);
}

void EditMode_Adjust::HandleKeypress(std::string_view name, Operation operation) {
    const EditSubModeData& row = RowNamed(name);
    if (!KeyReader::Pressed(row.keyCode)) return;
    // The sub-mode changes before the operation runs, so if the operation sets a sub-mode itself,
    // that one stays.
    Trigger(row);
    if (operation != nullptr) (this->*operation)();
}

void EditMode_Adjust::HandleKeypressModifier(std::string_view name) {
    const EditSubModeData& row = RowNamed(name);
    if (KeyReader::Down(row.keyCode)) Trigger(row);
}

void EditMode_Adjust::HandleKeypressModifierNotHeld(std::string_view modeName, std::string_view newMode) {
    if (!KeyReader::Down(RowNamed(modeName).keyCode)) SetSubMode(newMode);
}

// Each line sees the sub-mode that the lines before it left.
void EditMode_Adjust::Update() {
    if (subMode == "place") ReadPlaceKeys();
    if (subMode == "null") ReadPickKeys();
    if (subMode == "edit") ReadEditKeys();
    // Runs after ReadEditKeys: a tick that has just entered "dragpos" finds Control still down and
    // stays there. Letting go of Control returns to "edit".
    if (subMode == "dragpos") HandleKeypressModifierNotHeld("dragpos", "edit");
    if (KeyReader::Pressed(Key::KEY_TAB) && KeyReader::Down(Key::KEY_CONTROL)) ClearLevelObjects();
    // From here the held object decides and not the sub-mode, so the number keys also work during
    // a drag.
    if (currentAdjustObject) AdjustEditObjectByKeys();
    if (currentPlacementObject) AdjustPlacementObjectByKeys();
}

// Shared by "null", "place" and "edit", so P and E work from these three but not in the drag
// sub-modes.
void EditMode_Adjust::ReadPickKeys() {
    HandleKeypress("pick", &EditMode_Adjust::PickObject);
    HandleKeypress("edit", &EditMode_Adjust::PickEditPiece);
}

void EditMode_Adjust::ReadPlaceKeys() {
    SetCurrentPlacementObjectPosition();
    ReadPickKeys();
    // These three leave "place", so the object stops following the pointer and stays put while the
    // pointer's travel shapes it. OnMouseUp returns to "place".
    HandleKeypress("place_scale");
    HandleKeypress("place_rot");
    HandleKeypress("place_change");
    if (KeyReader::Pressed(Key::KEY_X)) XflipPlaceObject();
    if (KeyReader::Pressed(Key::KEY_J)) ReplaceObject();
}

void EditMode_Adjust::ReadEditKeys() {
    ReadPickKeys();
    HandleKeypress("duplicate", &EditMode_Adjust::DuplicateEditObject);
    HandleKeypress("delete", &EditMode_Adjust::DeleteEditObject);
    HandleKeypress("dragscale");
    HandleKeypress("dragrot");
    HandleKeypress("copyparams", &EditMode_Adjust::CopyParameters);
    HandleKeypress("pasteparams", &EditMode_Adjust::PasteParameters);
    // Asks whether Control is down, not newly pressed, so it also works if Control was held before
    // "edit" began. It comes after S and R, so Control wins over them in the same tick.
    HandleKeypressModifier("dragpos");
    if (KeyReader::Pressed(Key::KEY_X)) XflipObject();
    if (KeyReader::Pressed(Key::KEY_HOME)) CentreOnObjectCurrentObject();
}

void EditMode_Adjust::AdjustEditObjectByKeys() {
    EdObj& object = *currentAdjustObject;
    const int dx = HeldStep(Key::KEY_LEFT, Key::KEY_RIGHT);
    const int dy = HeldStep(Key::KEY_UP, Key::KEY_DOWN);
    // The arrows count only with Shift. Up gives a negative dy, as y grows downwards.
    const bool nudging = KeyReader::Down(Key::KEY_SHIFT) && (dx != 0 || dy != 0);
    heldNudge.Update(nudging);
    if (nudging) {
        // Unlike a drag, a nudge leaves the anchors of distance joints behind.
        object.x += dx;
        object.y += dy;
    }
    object.scale += HeldScaleStep();
    // The step is 0 in a tick without 8 or 9, so StepDefinition has to take 0 as no change.
    // AddCurrentPlacementObject gets such zeros too.
    StepDefinition(object.typeName, PressedDefinitionStep());
    const int degrees = HeldStep(Key::KEY_6, Key::KEY_7);
    heldTurn.Update(degrees != 0);
    object.rot += degrees;
    if (KeyReader::Pressed(Key::KEY_I)) CurrentAdjustObject_EnterID();
}

void EditMode_Adjust::AdjustPlacementObjectByKeys() {
    if (KeyReader::Pressed(Key::KEY_M)) PickRandomPlacementObject();
    currentPlacementObject->scale += HeldScaleStep();
    currentPlacementObject->rot += HeldStep(Key::KEY_6, Key::KEY_7);
    AddCurrentPlacementObject(PressedDefinitionStep());
}

bool EditMode_Adjust::IsShapingPlacement() const {
    return subMode == "place_rot" || subMode == "place_scale" || subMode == "place_change";
}

bool EditMode_Adjust::IsDraggingEditObject() const {
    return subMode == "dragpos" || subMode == "dragrot" || subMode == "dragscale";
}

// A move follows the pointer through the world. The other drags count pixels, whatever the zoom.
Point EditMode_Adjust::DragPosition() const {
    return subMode == "dragpos" ? Point(mxs, mys) : Point(mx, my);
}

void EditMode_Adjust::OnRightMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnRightMouseDown(event);
    PickEditPiece();
}

void EditMode_Adjust::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    // Ends any earlier drag before the test below, so a press beyond the display area can't leave
    // one running.
    drag.End();
    if (event.stageX > Defs::displayarea_w) return;
    if (subMode == "place") PlaceObject();
    // One snapshot at the press covers the whole move; DragEditObject takes none for "dragpos".
    if (subMode == "dragpos") PhysEditor::UndoTakeSnapshot();
    if (IsShapingPlacement() || IsDraggingEditObject()) drag.Begin(DragPosition());
}

// Returns to the resting sub-mode even if no drag had begun. If Control is still held, the next
// Update goes from "edit" back to "dragpos", so several moves can follow each other.
void EditMode_Adjust::OnMouseUp(const DisplayEvent& event) {
    EditMode_Base::OnMouseUp(event);
    if (IsShapingPlacement()) SetSubMode("place");
    if (IsDraggingEditObject()) SetSubMode("edit");
}

void EditMode_Adjust::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    if (subMode == "place") SetCurrentPlacementObjectPosition();
    // Catches a button that was released where OnMouseUp did not hear of it.
    if (!event.buttonDown) drag.End();
    if (!drag.IsActive()) return;
    if (currentPlacementObject && IsShapingPlacement()) DragPlacementObject();
    if (currentAdjustObject && IsDraggingEditObject()) DragEditObject();
}

// Only horizontal travel counts: 30 pixels to the right add 30 degrees, or 0.3 to the scale.
void EditMode_Adjust::DragPlacementObject() {
    const Point at = DragPosition();
    if (subMode == "place_rot") {
        currentPlacementObject->rot += drag.Step(at).x;
    } else if (subMode == "place_scale") {
        currentPlacementObject->scale += drag.Step(at).x * scalePerPixel;
    } else if (std::abs(drag.Offset(at).x) > pixelsPerDefinition) {
        AddCurrentPlacementObject(ToInt(drag.Step(at).x));
    }
}

void EditMode_Adjust::DragEditObject() {
    EdObj& object = *currentAdjustObject;
    const Point step = drag.Step(DragPosition());
    // MoveBy takes the anchors of distance joints along, which a plain change of x and y would
    // not.
    if (subMode == "dragpos") return object.MoveBy(step.x, step.y);

    // Turning and scaling take their snapshot here, at each step, since the press took one only
    // for a move.
    PhysEditor::UndoTakeSnapshot();
    if (subMode == "dragrot") {
        object.rot += step.x;
    } else {
        object.scale += step.x * scalePerPixel;
    }
}

void EditMode_Adjust::OnMouseWheel(int delta) {
    // Without this a zero delta would still take a snapshot for the edit object.
    if (delta == 0) return;
    if (currentAdjustObject) {
        PhysEditor::UndoTakeSnapshot();
        StepDefinition(currentAdjustObject->typeName, delta);
    }
    if (!currentPlacementObject) return;
    // Control is tested first and wins over Shift. Two notches back give -90 degrees with Control
    // and -0.2 of scale with Shift; with neither key the wheel changes the definition.
    if (KeyReader::Down(Key::KEY_CONTROL)) {
        currentPlacementObject->rot += delta * degreesPerNotch;
    } else if (KeyReader::Down(Key::KEY_SHIFT)) {
        currentPlacementObject->scale += delta * scalePerNotch;
    } else {
        AddCurrentPlacementObject(delta);
    }
}

}  // namespace quendral
