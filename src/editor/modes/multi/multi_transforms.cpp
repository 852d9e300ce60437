// Moving, turning, lining up and removing the multi-selection.
#include <fmt/format.h>

#include "editor/items/joint_upkeep.h"
#include "editor/modes/multi/edit_mode_multi.h"
#include "editor/modes/multi/item_copies.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"

namespace quendral {

// An object takes the anchors of its distance joints along. A selected joint moves whole anyway, so its anchors are
// set from where they began, and move only once.
void EditMode_Multi::MoveSelected(Point offset) {
    struct Anchors {
        EdJoint* joint;
        Point first, second;
    };
    std::vector<Anchors> before;
    for (const EdItemPtr& item : selectedObjects) {
        if (auto* joint = dynamic_cast<EdJoint*>(item.get())) {
            before.push_back({joint, joint->dist_pos0, joint->dist_pos1});
        }
    }
    for (const EdItemPtr& item : selectedObjects) item->MoveBy(offset.x, offset.y);
    for (const auto& [joint, first, second] : before) {
        joint->dist_pos0 = first + offset;
        joint->dist_pos1 = second + offset;
    }
}

void EditMode_Multi::RotateSelected(Point pivot, double radians) {
    for (const EdItemPtr& item : selectedObjects) item->RotateBy(pivot.x, pivot.y, radians);
}

void EditMode_Multi::RotateSelected90() {
    PhysEditor::UndoTakeSnapshot();
    for (const EdItemPtr& item : selectedObjects) {
        const Point centre = item->GetCentreHandle();
        item->RotateBy(centre.x, centre.y, halfPi);
        EdConsole::AddText(item->GetEditorHoverName() + " rotated 90 degrees");
    }
}

void EditMode_Multi::XFlipObjectsAboutThemselves() {
    for (const EdItemPtr& item : selectedObjects) item->SelfXFlip();
}

void EditMode_Multi::XFlipLevel(double centreX) {
    for (const EdItemPtr& item : selectedObjects) item->XFlip(centreX);
}

// On the first item, or onward from it in steps as long as the one to the second. Only objects move.
void EditMode_Multi::LineUp(Axis axis, bool spaced) {
    if (selectedObjects.size() < 2) return;
    PhysEditor::UndoTakeSnapshot();
    const Point first = selectedObjects[0]->GetCentreHandle();
    const Point step = spaced ? selectedObjects[1]->GetCentreHandle() - first : Point{};
    for (int i = 0; i < Count(selectedObjects); ++i) {
        const Point place = first + step * i;
        if (axis == Axis::X) selectedObjects[i]->SetX(place.x);
        if (axis == Axis::Y) selectedObjects[i]->SetY(place.y);
    }
}

void EditMode_Multi::CentreOnObjectCurrentObject() {
    if (selectedObjects.empty()) return;
    CentreViewOn(CentreOf(selectedObjects));
    EdConsole::AddText("Centred on objects");
}

void EditMode_Multi::DeleteSelectedObjects() {
    PhysEditor::UndoTakeSnapshot();
    for (const EdItemPtr& item : selectedObjects) {
        PhysEditor::DeleteObject(item.get());
        if (item->classType != "joint") JointUpkeep::UpdateJoints_ObjectDeleted(item->id);
    }
    EdConsole::AddText(fmt::format("{} objects deleted", selectedObjects.size()));
    ClearSelected();
    hoveredObj = nullptr;
}

void EditMode_Multi::ClearLevel() {
    PhysEditor::UndoTakeSnapshot();
    PhysEditor::RemoveEverything();
    PhysEditor::ForgetSelections();
    EdConsole::AddText("Level cleared");
}

}  // namespace quendral
