/*
 * Creates, selects, drags and removes joints and copies their parameters, steered by the name in
 * subMode. That name is "null", "drag" or a step that FindJointStep knows; a click applies the
 * step to currentJoint and, if it succeeds, moves on to the step's successor. Update reads the
 * keys that start a step or act on the selected joint, while the mouse handlers pick and move. The
 * selected and hovered pointers have to be cleared when their items leave the level, or they would
 * still be drawn.
 */
#include "editor/modes/joints/edit_mode_joints.h"

#include <algorithm>

#include "editor/modes/joints/joint_steps.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/edit_params.h"
#include "frame/input/key_reader.h"

namespace quendral {
namespace {

using Key = KeyCodes;

struct CreationKey {
    int key;
    std::string_view firstStep;
};

// If two of these keys are pressed in the same tick, the earlier row wins.
constexpr CreationKey creationKeys[] = {
    {Key::KEY_R, "newrev"},    {Key::KEY_D, "newdist"},  {Key::KEY_P, "newprism"},
    {Key::KEY_L, "new_logic"}, {Key::KEY_W, "new_weld"},
};

}  // namespace

void EditMode_Joints::EnterMode() {
    PhysEditor::CursorText_Show();
    SetSubMode("null");
    selectedJoint = nullptr;
    hoveredObj = nullptr;
}

void EditMode_Joints::AfterUndo() {
    // Undo puts fresh copies in the level, so the old pointers would lead to joints that are no
    // longer in it.
    selectedJoint = currentJoint = hoveredJoint = nullptr;
    hoveredObj = nullptr;
    subMode = "null";
    drag.End();
}

void EditMode_Joints::SetSubMode(std::string_view name) {
    subMode = name;
    // Update keeps asking for "drag" while Control is held, so this returns before drag.End, which
    // would cut off a drag under way. Any other name ends the drag.
    if (subMode == "drag") return PhysEditor::CursorText_Set("drag joint");
    drag.End();
    const JointStep* step = FindJointStep(subMode);
    PhysEditor::CursorText_Set(step != nullptr ? step->prompt : "");
}

EdItemPtr EditMode_Joints::PickEnd(bool jointsToo) const {
    return jointsToo ? PhysEditor::HitTestAnyObject(mxs, mys, mx, my)
                     : PhysEditor::HitTestAnyObjectNoJoints(mxs, mys, mx, my);
}

void EditMode_Joints::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    const JointStep* step = FindJointStep(subMode);
    if (step == nullptr) return SelectJointUnderPointer();

    EdItemPtr item;
    if (step->picks != JointStep::Picks::Nothing) item = PickEnd(step->picks == JointStep::Picks::ItemOrJoint);
    // If the step does not accept the click, subMode stays and the same step waits for another.
    // The item is null when the step picks nothing or the pointer hits nothing.
    if (step->Apply(currentJoint, Point(mxs, mys), item.get())) SetSubMode(step->next);
}

void EditMode_Joints::SelectJointUnderPointer() {
    selectedJoint = currentJoint = PhysEditor::HitTestJoint(mxs, mys);
    if (subMode == "drag") {
        drag.Begin(Point(mxs, mys));
    } else {
        EditParams::AddParameterListBoxOrClear(selectedJoint ? selectedJoint->objParameters : nullptr);
    }
}

void EditMode_Joints::OnMouseUp(const DisplayEvent& event) {
    EditMode_Base::OnMouseUp(event);
    drag.End();
}

void EditMode_Joints::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    hoveredObj = nullptr;
    hoveredJoint = nullptr;
    if (event.buttonDown) {
        const Point step = drag.Step(Point(mxs, mys));
        if (selectedJoint) selectedJoint->MoveBy(step.x, step.y);
        return;
    }
    // The button is up, so a drag ends here even if no OnMouseUp reached this mode.
    drag.End();
    if (IsIdle()) hoveredJoint = PhysEditor::HitTestJoint(mxs, mys);
    HoverForStep();
}

void EditMode_Joints::HoverForStep() {
    const JointStep* step = FindJointStep(subMode);
    // Steps without a prefix keep the prompt that SetSubMode wrote.
    if (step == nullptr || step->hoverPrefix.empty()) return;
    hoveredObj = PickEnd(step->picks == JointStep::Picks::ItemOrJoint);
    PhysEditor::CursorText_Set(std::string(step->hoverPrefix) + (hoveredObj ? hoveredObj->GetEditorHoverName() : "BG"));
}

void EditMode_Joints::Update() {
    if (selectedJoint) ReadSelectedJointKeys();
    const auto* creation = std::ranges::find_if(creationKeys, KeyReader::Pressed, &CreationKey::key);
    if (creation != std::end(creationKeys)) SetSubMode(creation->firstStep);

    const bool control = KeyReader::Down(Key::KEY_CONTROL);
    // A step waiting for its click is not idle, so holding Control does not break it off.
    if (IsIdle()) SetSubMode(control ? "drag" : "null");
    if (control && KeyReader::Pressed(Key::KEY_TAB)) ClearJoints();
}

// One key acts per tick, in this order. Delete can use Down because the removal clears
// selectedJoint, so holding the key takes one joint, not one per tick.
void EditMode_Joints::ReadSelectedJointKeys() {
    if (KeyReader::Pressed(Key::KEY_E)) {
        RepickEnds();
    } else if (KeyReader::Pressed(Key::KEY_C)) {
        copiedParameters = selectedJoint->objParameters->Clone();
    } else if (KeyReader::Pressed(Key::KEY_V)) {
        PasteParameters();
    } else if (KeyReader::Down(Key::KEY_DELETE) || KeyReader::Down(Key::KEY_SQUIGGLE)) {
        RemoveSelectedJoint();
    }
}

void EditMode_Joints::RepickEnds() {
    const int type = selectedJoint->type;
    if (type != EdJoint::Type_Rev && type != EdJoint::Type_Distance) return;
    // The existing joint becomes the current one, and the steps start at "firstrev" or "firstdist"
    // rather than "newrev" or "newdist", so that the picks go to this joint.
    currentJoint = selectedJoint;
    SetSubMode(type == EdJoint::Type_Rev ? "firstrev" : "firstdist");
}

void EditMode_Joints::PasteParameters() {
    PhysEditor::UndoTakeSnapshot();
    if (!copiedParameters) return;
    // Cloned again, so that pasting onto several joints does not leave them sharing one set of
    // parameters.
    selectedJoint->objParameters = copiedParameters->Clone();
    EditParams::AddParameterListBox(selectedJoint->objParameters);
}

// Joints that name the removed one as an end stay.
void EditMode_Joints::RemoveSelectedJoint() {
    PhysEditor::UndoTakeSnapshot();
    // The hover pointer may name the same joint and would go on highlighting it after its removal.
    if (hoveredJoint == selectedJoint) hoveredJoint = nullptr;
    EditParams::ClearParameterListBox();
    PhysEditor::DeleteJoint(selectedJoint.get());
    selectedJoint = nullptr;
}

void EditMode_Joints::ClearJoints() {
    // Taken once, before either removal, so that a single undo brings back the joints and, with
    // Shift, everything else.
    PhysEditor::UndoTakeSnapshot();
    if (KeyReader::Down(Key::KEY_SHIFT)) PhysEditor::RemoveEverything();
    RemoveAllJoints();
    PhysEditor::ForgetSelections();
}

// The highlights go over the finished scene, the selected joint last, so that its highlight lies
// on top when it is also the hovered one.
void EditMode_Joints::Render(BitmapData& view) {
    PhysEditor::RenderScene(view);
    if (hoveredObj) hoveredObj->RenderHighlighted(EdJoint::HIGHLIGHT_HOVER);
    if (hoveredJoint) hoveredJoint->RenderHighlighted(EdJoint::HIGHLIGHT_HOVER);
    if (selectedJoint) selectedJoint->RenderHighlighted(EdJoint::HIGHLIGHT_SELECTED);
}

int EditMode_Joints::RenderHud(int x, int y) {
    y = AddHudLines(x, y,
                    {"R: Add Revolute Joint", "D: Add Distance Joint", "P: Add Prismatic Joint", "L: Add Logic Joint",
                     "W: Add Weld Joint", "DEL: Delete Joint", "C: Copy parameters", "V: Paste parameters"});
    if (!currentJoint) return y;
    return AddHudLines(x, y, {"Link A: " + currentJoint->obj0Name + "    Link B:" + currentJoint->obj1Name});
}

}  // namespace quendral
