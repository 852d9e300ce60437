// The UI layout mode's keys, pointer and drawing.
#include "editor/modes/pages/edit_mode_ui.h"

#include <fmt/format.h>

#include <utility>

#include "editor/shell/phys_editor.h"
#include "editor/widgets/editor_layers.h"
#include "editor/widgets/menu_bar.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "frame/utils.h"
#include "platform/display/bitmap_data.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

constexpr std::uint32_t surroundColour = 0xff800000;
constexpr std::uint32_t white = 0xffffffff;
constexpr double radiansPerDragUnit = 0.01;
constexpr double longStep = 10;

// Laid out as on the numeric pad. y grows downwards, so 8 lowers it.
constexpr std::pair<int, Point> stepKeys[] = {
    {KeyReader::KEY_NUM_8, {0, -1}},
    {KeyReader::KEY_NUM_4, {-1, 0}},
    {KeyReader::KEY_NUM_6, {1, 0}},
    {KeyReader::KEY_NUM_2, {0, 1}},
};

// In the order of the sub-modes.
constexpr const char* cursorTexts[] = {
    "", "Drag Selected Objects", "Drag Selection Box", "Drag Rotation", "Drag Scale", "Place", "Select link ",
};
// Indexed by the number of links picked so far, so the order must match the one in which
// AddDpadLink hands the picks to SetDpadControls.
constexpr const char* linkDirections[] = {"UP", "RIGHT", "DOWN", "LEFT"};

void ScrollTo(double x, double y) {
    PhysEditor::scrollX = x;
    PhysEditor::scrollY = y;
}

std::string Describe(const UIX_Instance& instance) {
    return fmt::format("component: {}  id:{}   x:{}  y:{}  z:{}", instance.componentName, instance.GetInstanceName(),
                       NumberToText(instance.x), NumberToText(instance.y), NumberToText(instance.z));
}

std::string Describe(const UIX_DpadControl* link) {
    if (link == nullptr) return "NO DPAD CONTROLS DEFINED";
    return fmt::format("DPAD: {} / {} {} / {}", link->up, link->right, link->down, link->left);
}

}  // namespace

// Drops the gestures left unfinished, the copied collisions and the selection. The page index, the
// component being edited and the copied instances are not reset here. An instance to be placed
// must be created after this has run, or it is lost.
void EditMode_UI::EnterMode() {
    EditMode_Base::EnterMode();
    PhysEditor::CursorText_Show();
    SetSubMode(SubMode::Null);
    collisionsCopy.reset();
    dragCollision.reset();
    placementInstance.reset();
    ClearSelected();
    PhysEditor::ResetView();
    AddMenus();
}

void EditMode_UI::ExitMode() {
    PhysEditor::menuBar->RemoveAdded();
    PhysEditor::menuBar->UpdateMenus();
}

// Called on every frame while a gesture key is held, so asking for the current sub-mode again must
// not disturb a running drag. The cursor text is set even then, which is how the link text moves
// on from one direction to the next.
void EditMode_UI::SetSubMode(SubMode mode) {
    // A drag belongs to the gesture in which it was pressed.
    if (std::exchange(subMode, mode) != mode) drag.End();
    std::string text = cursorTexts[static_cast<int>(mode)];
    // Holds only while fewer than four names are stored. With one name stored the text ends in
    // RIGHT.
    if (mode == SubMode::DpadLink) text += linkDirections[dpadLinkObjs.size()];
    PhysEditor::CursorText_Set(text);
}

// An undo snapshot holds instances but not the page they came from, and FromUndo puts them on the
// current page. Snapshots kept across a change of page would land on the wrong one.
void EditMode_UI::SetPage(int index) {
    if (std::exchange(currentPageIndex, index) != index) PhysEditor::ClearUndo();
}

void EditMode_UI::Update() {
    if (KeyReader::Pressed(KeyReader::KEY_A)) Select(GetInstances());
    if (KeyReader::Pressed(KeyReader::KEY_8)) SetPage(StepIndex(currentPageIndex, -1, UIX::GetNumPageDefs()));
    if (KeyReader::Pressed(KeyReader::KEY_9)) SetPage(StepIndex(currentPageIndex, 1, UIX::GetNumPageDefs()));
    ReadStepKeys();
    if (KeyReader::Pressed(KeyReader::KEY_L)) StartDpadLinkage();
    ReadGestureKeys();
}

// Each pressed key counts, so 8 and 4 in the same frame move the selection diagonally. With
// Control a step is 10 units instead of 1.
void EditMode_UI::ReadStepKeys() {
    for (const auto& [key, direction] : stepKeys) {
        if (!KeyReader::Pressed(key)) continue;
        const Point step = direction * (KeyReader::Down(KeyReader::KEY_CONTROL) ? longStep : 1);
        for (const auto& instance : selectedObjects) instance->MoveBy(step.x, step.y);
    }
}

// Only the first key that applies counts.
void EditMode_UI::ReadGestureKeys() {
    using K = KeyReader;
    // Control and Shift are read first and return, so the letter commands below are reached only
    // while both are up.
    if (K::Down(K::KEY_CONTROL)) return SetSubMode(SubMode::Drag);
    if (K::Down(K::KEY_SHIFT)) {
        // Only the frame that enters the sub-mode starts a box and clears the selection. Doing so
        // on every frame would keep pulling the corner back to the pointer.
        if (subMode != SubMode::DragBox) {
            selectionBox.BeginDragRectangle(mxs, mys);
            ClearSelected();
        }
        return SetSubMode(SubMode::DragBox);
    }
    if (K::Pressed(K::KEY_C)) return CopySelected();
    if (K::Pressed(K::KEY_V)) return PasteSelected();
    if (K::Pressed(K::KEY_O)) return MakeComponentFromSelected();
    if (K::Pressed(K::KEY_X)) return Save();
    if (K::Down(K::KEY_E)) {
        if (selectedObjects.size() != 1 || !selectedObjects[0]->component) return;
        // From here on GetInstances returns the component's own list. The scroll puts the
        // component's origin in the middle of the display.
        currentEditInstance = selectedObjects[0];
        return ScrollTo(-Defs::displayarea_w2, -Defs::displayarea_h2);
    }
    if (K::Down(K::KEY_W)) {
        currentEditInstance.reset();
        return ScrollTo(0, 0);
    }
    if (K::Down(K::KEY_R)) return SetSubMode(SubMode::DragRot);
    if (K::Down(K::KEY_S)) return SetSubMode(SubMode::DragScale);
    if (K::Pressed(K::KEY_D)) {
        PhysEditor::UndoTakeSnapshot();
        return AddCopies(selectedObjects);
    }
    if (K::Pressed(K::KEY_DELETE)) {
        PhysEditor::UndoTakeSnapshot();
        return DeleteSelectedObjects();
    }
    // Reached once Shift is up: the box selects one last time before the sub-mode ends.
    if (subMode == SubMode::DragBox) SelectInDragBox();
    // Drag, scale and rotation last as long as their key is held. Place and DpadLink are started
    // by a command and must outlive this frame, until their clicks finish them.
    if (subMode != SubMode::Place && subMode != SubMode::DpadLink) SetSubMode(SubMode::Null);
}

void EditMode_UI::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    // Drawing a collision takes the pointer before any sub-mode does.
    if (dragCollision) {
        dragCollision->box.emplace().BeginDragRectangle(mxs, mys);
        return DragCollision_Move();
    }
    switch (subMode) {
        case SubMode::Null:
            return ToggleSelected(HitTestInstance(Pointer()));
        case SubMode::Place:
            return PlaceInstance();
        case SubMode::DpadLink:
            return AddDpadLink();
        case SubMode::DragBox:
            selectionBox.BeginDragRectangle(mxs, mys);
            return ClearSelected();
        case SubMode::Drag:
        case SubMode::DragRot:
        case SubMode::DragScale:
            // Taken once at the press, so that a single undo takes back the whole drag and not
            // just its last move.
            PhysEditor::UndoTakeSnapshot();
            // Stays where the button went down, so the selection turns about one fixed point
            // however far the pointer travels.
            rotationCentre = Pointer();
            return drag.Begin(Pointer());
    }
}

void EditMode_UI::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    if (dragCollision) {
        if (event.buttonDown) DragCollision_Move();
    } else if (!event.buttonDown) {
        // The difference puts the instance exactly at the pointer: at x 40 with the pointer at
        // 100, it moves by 60.
        if (placementInstance) placementInstance->MoveBy(mxs - placementInstance->x, mys - placementInstance->y);
    } else if (subMode == SubMode::DragBox) {
        selectionBox.dragRectX1 = mxs;
        selectionBox.dragRectY1 = mys;
        SelectInDragBox();
    } else if (drag.IsActive()) {
        DragSelection(drag.Step(Pointer()));
    }
}

// Each step is applied on top of the earlier ones, so it must be the movement since the last call
// and not since the press.
void EditMode_UI::DragSelection(Point step) {
    const bool uniform = KeyReader::Down(KeyReader::KEY_SHIFT);
    for (const auto& instance : selectedObjects) {
        if (subMode == SubMode::Drag) instance->MoveBy(step.x, step.y);
        if (subMode == SubMode::DragScale) instance->ScaleBy(step.x, uniform ? step.x : step.y);
        // Only the horizontal part counts: a step of 50 turns the selection by 0.5 radians, about
        // 29 degrees.
        if (subMode == SubMode::DragRot)
            instance->RotateBy(rotationCentre.x, rotationCentre.y, radiansPerDragUnit * step.x);
    }
    // The parameter list shows values read from the instances, so it is rebuilt after they change.
    SetSelectedParameters();
}

void EditMode_UI::OnMouseUp(const DisplayEvent& event) {
    EditMode_Base::OnMouseUp(event);
    if (dragCollision) {
        // The release that ends the click on the menu entry has no press in the view before it.
        if (dragCollision->box) dragCollision.reset();
        return;
    }
    if (subMode == SubMode::DragBox) {
        SelectInDragBox();
        // Shift may still be held when the button is released. Left set, it would make the next
        // Update start a new box and clear the selection just made.
        KeyReader::ClearKey(KeyReader::KEY_SHIFT);
    }
    if (subMode != SubMode::Place && subMode != SubMode::DpadLink) SetSubMode(SubMode::Null);
}

void EditMode_UI::Render(BitmapData& view) {
    view.FillRect(Defs::screenRect, surroundColour);
    PhysEditor::RenderBackground(view);

    BuildTree();
    for (const auto& node : pageInst->pageInstance->childInstances) {
        // The tree's nodes are not the selected records. Each top-level node points back to its
        // record, and that is what is looked up.
        node->editor_selected = std::ranges::count(selectedObjects, node->pageDefInstance) > 0;
    }
    pageInst->StartEditor(&view);
    // Instances count their layers from 1 and EditorLayers from 0, so layer 1 asks about 0.
    pageInst->RenderEditor(
        {{PhysEditor::scrollX, PhysEditor::scrollY}, [](int layer) { return EditorLayers::IsVisible(layer - 1); }});
    RenderGesture(view);

    // Leaves out the centre lines alone, so anything to be drawn at every zoom belongs above this
    // return.
    if (PhysEditor::zoom != 1) return;
    PhysEditor::RenderLine(0, Defs::displayarea_h2, Defs::displayarea_w, Defs::displayarea_h2, white);
    PhysEditor::RenderLine(Defs::displayarea_w2, 0, Defs::displayarea_w2, Defs::displayarea_h, white);
}

void EditMode_UI::RenderGesture(BitmapData& view) {
    if (subMode == SubMode::Place && placementInstance) {
        // The scroll is taken off a clone, because the placement instance itself must stay in
        // layout coordinates. With a scroll of 100, an instance at x 250 is drawn at 150.
        const auto preview = placementInstance->Clone();
        preview->MoveBy(-PhysEditor::scrollX, -PhysEditor::scrollY);
        preview->RenderAtEditor(&view);
    }
    if (subMode == SubMode::DragBox) {
        const Rect box = PhysEditor::GetMapPosRect(selectionBox.GetDragRectangle());
        PhysEditor::FillRectangle(box, white, 0.4);
        PhysEditor::RenderRectangle(box, white);
    }
    if (dragCollision && dragCollision->box) {
        PhysEditor::RenderRectangle(PhysEditor::GetMapPosRect(dragCollision->box->GetDragRectangle()), white, 2);
    }
}

int EditMode_UI::RenderHud(int x, int y) {
    const UIX_Instance* only = selectedObjects.size() == 1 ? selectedObjects[0].get() : nullptr;
    // There is no tree until the first drawing, hit test or box selection builds one, so the name
    // may be empty.
    y = AddHudLines(x, y, {"Screen: " + (pageInst ? pageInst->pageName : "")});
    if (only != nullptr) y = AddHudLines(x, y, {Describe(*only)});
    y = AddHudLines(x, y, {"Click Objects To Select / unselect", fmt::format("Mouse x:{}  y:{}", mxs, mys)});
    if (only != nullptr)
        y = AddHudLines(x, y, {Describe(GetPageDef().GetDpadControlByFromName(only->GetInstanceName()))});
    return y;
}

}  // namespace quendral
