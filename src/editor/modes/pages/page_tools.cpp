// The UI layout mode's menus: arranging, hit shapes and numbering.
#include <fmt/format.h>

#include "editor/modes/pages/edit_mode_ui.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/button_menu.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/menu_bar.h"
#include "editor/widgets/typed_number.h"
#include "frame/defs.h"
#include "frame/utils.h"

namespace quendral {
namespace {

// Any axis other than x is treated as vertical.
bool IsHorizontal(double UIX_Placement::*axis) {
    return axis == &UIX_Placement::x;
}

// Reorders the given list only, not the page. Instances at equal positions keep the order they
// had.
void SortAlong(UIX_InstanceList& instances, double UIX_Placement::*axis) {
    std::ranges::stable_sort(instances, {}, [axis](const auto& instance) { return (*instance).*axis; });
}

}  // namespace

void EditMode_UI::AddMenus() {
    MenuBar& bar = *PhysEditor::menuBar;
    // Opens the additions that ExitMode removes again, so the menus last only as long as the mode.
    bar.StartAdd();

    ButtonMenu& align = bar.AddMenu("ALIGN");
    AddAxisButtons(align, &UIX_Placement::x);
    AddAxisButtons(align, &UIX_Placement::y);
    align.AddButton("Griddify", [this] { AskGrid(); });

    ButtonMenu& collision = bar.AddMenu("COLLISION");
    collision.AddButton("Draw Collision", [this] { StartDrawCollision(); });
    collision.AddButton("Copy Collision", [this] { CopyCollision(); });
    collision.AddButton("Paste Collision", [this] { PasteCollision(); });

    ButtonMenu& tools = bar.AddMenu("TOOLS");
    tools.AddButton("Set Transon Order", [this] { SetTransonOrder(); });
    tools.AddButton("Set Instance Name Sequence", [this] { SetInstanceNameSequence(); });
}

// The axis is captured by value, so one set of commands serves both directions.
void EditMode_UI::AddAxisButtons(ButtonMenu& menu, Axis axis) {
    const std::string letter = IsHorizontal(axis) ? "X" : "Y";
    menu.AddButton("Align " + letter, [this, axis] { Align(axis); });
    menu.AddButton("Space " + letter, [this, axis] { AskSpacing(axis); });
    menu.AddButton("Space " + letter + " from 2", [this, axis] { SpaceFromTwoItems(axis); });
    menu.AddButton("Centre " + letter, [this, axis] { Centre(axis); });
}

// Takes the undo snapshot if there is anything to arrange.
EditMode_UI::SelectionBefore EditMode_UI::KeepSelection() const {
    // Places are kept as well as pointers, because an undo can put other records on the page and
    // the old pointers would then select nothing there.
    SelectionBefore before{PlacesIn(GetInstances(), selectedObjects), {}};
    for (const auto& instance : selectedObjects)
        before.positions.emplace_back(instance, Point{instance->x, instance->y});
    return before;
}

bool EditMode_UI::Accepted(const EdModalDialogResult& result, const SelectionBefore& before) {
    // A preview counts as accepted, so the caller applies the typed numbers while the dialog is
    // still open.
    if (result.yes || result.preview) return true;
    for (const auto& [instance, position] : before.positions) {
        instance->x = position.x;
        instance->y = position.y;
    }
    // Takes back exactly one step, so whoever opens a dialog with this check must have taken a
    // snapshot just before.
    PhysEditor::DoUndo();
    // Looked up after the undo, in the list as it is by then.
    Select(AtPlaces(GetInstances(), before.places));
    return false;
}

// The common start of the commands that need a reference and something to move. Fewer than two
// selected instances change nothing and leave no undo step.
bool EditMode_UI::BeginArranging() const {
    if (selectedObjects.size() < 2) return false;
    PhysEditor::UndoTakeSnapshot();
    return true;
}

void EditMode_UI::Align(Axis axis) {
    if (!BeginArranging()) return;
    // The instance selected first stays put and the others take its coordinate.
    for (const auto& instance : selectedObjects) (*instance).*axis = (*selectedObjects[0]).*axis;
}

void EditMode_UI::Centre(Axis axis) {
    if (!BeginArranging()) return;
    // The selection stays sorted afterwards, so the first along this axis becomes the reference
    // for a later Align.
    SortAlong(selectedObjects, axis);
    Rect all;
    for (const auto& instance : selectedObjects) {
        const Rect own = instance->component ? instance->component->GetBoundingRect() : Rect{};
        all = all.Union({own.x + instance->x, own.y + instance->y, own.width, own.height});
    }
    const double start =
        IsHorizontal(axis) ? Defs::displayarea_w2 - all.width / 2 : Defs::displayarea_h2 - all.height / 2;
    const double shift = start - (*selectedObjects[0]).*axis;
    // One shift for all keeps the gaps: with a shift of 40, positions 100 and 180 become 140 and
    // 220.
    for (const auto& instance : selectedObjects) (*instance).*axis += shift;
}

// The first along the axis is the anchor: at 20 with a spacing of 50, three instances end up at
// 20, 70 and 120. The factor 1.0 makes the product a double, so a large typed spacing cannot
// overflow an int.
void EditMode_UI::Space(Axis axis, int spacing) {
    SortAlong(selectedObjects, axis);
    for (int k = 1; k < Count(selectedObjects); ++k)
        (*selectedObjects[k]).*axis = (*selectedObjects[0]).*axis + 1.0 * k * spacing;
}

void EditMode_UI::SpaceFromTwoItems(Axis axis) {
    // The gap is read in the order of selecting, before Space sorts: 100 and then 160 give 60.
    // BeginArranging has to pass first, as it guarantees that a second instance exists.
    if (BeginArranging()) Space(axis, ToInt((*selectedObjects[1]).*axis - (*selectedObjects[0]).*axis));
}

void EditMode_UI::AskSpacing(Axis axis) {
    // Taken whatever the size of the selection, because a No always undoes one step. Without it,
    // No would take back an earlier edit.
    PhysEditor::UndoTakeSnapshot();
    const bool horizontal = IsHorizontal(axis);
    // Refers to a member, not to a local, so the callback can go on using it after this function
    // has returned.
    int& spacing = horizontal ? currentSpaceX : currentSpaceY;
    EdModalDialog::StartAdjuster(horizontal ? "Space Selected Items Horizontally" : "Space Selected Items Vertically",
                                 horizontal ? "X Spacing" : "Y Spacing", std::to_string(spacing), "", "", "", "", "",
                                 "",
                                 [this, axis, &spacing, before = KeepSelection()](const EdModalDialogResult& result) {
                                     // Runs for each preview too. The size is checked after
                                     // Accepted, so that a No is still honoured for a small
                                     // selection.
                                     if (!Accepted(result, before) || selectedObjects.size() < 2) return;
                                     spacing = result.resultInt;
                                     Space(axis, spacing);
                                     SetSelectedParameters();
                                 });
    EdModalDialog::RequireInts({0});
}

void EditMode_UI::AskGrid() {
    // Balances the undo that a No performs, as in AskSpacing.
    PhysEditor::UndoTakeSnapshot();
    EdModalDialog::StartAdjuster("Grid current selection", "X Spacing", std::to_string(currentSpaceX), "Y Spacing",
                                 std::to_string(currentSpaceY), "Num Horizontal Items",
                                 std::to_string(currentGridWidth), "", "",
                                 [this, before = KeepSelection()](const EdModalDialogResult& result) {
                                     if (!Accepted(result, before) || selectedObjects.size() < 2) return;
                                     currentSpaceX = result.resultInt;
                                     currentSpaceY = result.resultInt1;
                                     currentGridWidth = result.resultInt2;
                                     LayOutGrid();
                                     SetSelectedParameters();
                                 });
    // The three fields read above as resultInt, resultInt1 and resultInt2.
    EdModalDialog::RequireInts({0, 1, 2});
    EdModalDialog::Refuse(
        [](const EdModalDialogResult& result) { return NotAboveZero("number of items", result.resultString2); });
}

void EditMode_UI::LayOutGrid() {
    // Keeps the division below from dividing by zero.
    const int columns = std::max(currentGridWidth, 1);
    for (int k = 1; k < Count(selectedObjects); ++k) {
        // Fills row by row in the order of the selection, around the fixed first instance. With 5
        // columns, k = 7 gives row 1, column 2.
        const auto [row, column] = std::div(k, columns);
        selectedObjects[k]->x = selectedObjects[0]->x + 1.0 * column * currentSpaceX;
        selectedObjects[k]->y = selectedObjects[0]->y + 1.0 * row * currentSpaceY;
    }
}

void EditMode_UI::SetTransonOrder() {
    if (selectedObjects.empty()) return;
    PhysEditor::UndoTakeSnapshot();
    // Numbers from 1 in the order of the selection, so the instance selected first gets the
    // shortest delay.
    for (int k = 0; k < Count(selectedObjects); ++k) selectedObjects[k]->transonDelay = k + 1;
}

void EditMode_UI::SetInstanceNameSequence() {
    if (!BeginArranging()) return;
    // A copy, since the loop renames this very instance and still needs the old stem.
    const std::string first = selectedObjects[0]->GetInstanceName();
    // For a name that is empty or all digits the search returns npos, and adding 1 wraps it to 0,
    // so there is no stem and nothing is renamed. For "slot7" the length is 4, and the selection
    // becomes slot7, slot8, slot9 and so on.
    const size_t stemLength = first.find_last_not_of("0123456789") + 1;
    if (stemLength == 0) return;
    std::int64_t number = TextToInt(first.substr(stemLength));
    for (const auto& instance : selectedObjects) {
        instance->SetInstanceName(fmt::format("{}{}", first.substr(0, stemLength), number++));
        EdConsole::AddText("Set instance sequence name " + instance->GetInstanceName());
    }
}

void EditMode_UI::StartDrawCollision() {
    if (dragCollision || selectedObjects.size() != 1 || !selectedObjects[0]->component) return;
    // The box stays empty until a press in the view, which is how OnMouseUp tells a finished
    // drawing from one that has not begun.
    dragCollision = {.target = selectedObjects[0]};
}

// The component's first shape follows the drag. The instance's rotation and scale are not taken off.
void EditMode_UI::DragCollision_Move() {
    auto& [target, box] = *dragCollision;
    if (!box) return;
    box->dragRectX1 = mxs;
    box->dragRectY1 = mys;
    auto& shapes = target->component->GetCollisions();
    // Only the first shape is redrawn, and any others stay. It belongs to the component, so the
    // other instances of that component get it too.
    if (shapes.empty()) shapes.push_back(std::make_shared<UIX_ComponentCollisionItem>());
    // Stored relative to the instance: with the instance at x 100, a drag from 120 to 180 gives 20
    // to 80.
    shapes[0]->InitRect(Utils::RectangleFromCoords(box->dragRectX0 - target->x, box->dragRectY0 - target->y,
                                                   mxs - target->x, mys - target->y));
}

void EditMode_UI::CopyCollision() {
    if (selectedObjects.size() != 1 || !selectedObjects[0]->component) return;
    // A clone, so drawing on the component afterwards does not alter what will be pasted.
    collisionsCopy = selectedObjects[0]->component->CloneCollisions();
}

// Does nothing until something has been copied. Selected instances without a component are passed
// over.
void EditMode_UI::PasteCollision() {
    for (const auto& instance : selectedObjects) {
        if (collisionsCopy && instance->component) instance->component->CopyInCollisions(*collisionsCopy);
    }
}

}  // namespace quendral
