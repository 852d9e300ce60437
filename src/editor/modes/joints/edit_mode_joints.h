#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "editor/items/joint_upkeep.h"
#include "editor/modes/mode_tools.h"
#include "editor/shell/edit_mode_base.h"

namespace quendral {

// The joint mode (F7). A joint is made by a short sequence of clicks, each of which is one step (joint_steps.h).
class EditMode_Joints : public EditMode_Base, public JointUpkeep {
public:
    void EnterMode() override;
    void AfterUndo() override;
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseUp(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void Update() override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;

    void SetSubMode(std::string_view name);

    std::string subMode = "null";            // "null", "drag" or a step
    std::shared_ptr<EdJoint> selectedJoint;  // what the keys act on
    std::shared_ptr<EdJoint> currentJoint;   // what the steps write to
    std::shared_ptr<EdJoint> hoveredJoint;
    EdItemPtr hoveredObj;
    std::shared_ptr<ObjParameters> copiedParameters;

private:
    bool IsIdle() const { return subMode == "null" || subMode == "drag"; }
    EdItemPtr PickEnd(bool jointsToo) const;
    void SelectJointUnderPointer();
    void HoverForStep();

    void ReadSelectedJointKeys();
    void RepickEnds();
    void PasteParameters();
    void RemoveSelectedJoint();
    void ClearJoints();

    PointerDrag drag;
};

}  // namespace quendral
