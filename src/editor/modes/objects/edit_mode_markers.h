#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/modes/mode_tools.h"
#include "editor/shell/edit_mode_base.h"

namespace quendral {

class EdObjMarker;
class PhysObj;

// The marker mode (F3): edits the markers of the definitions that are selected in the library. Undo does not cover it,
// and the library saves its work.
class EditMode_Markers : public EditMode_Base {
public:
    void InitOnce() override;
    void EnterMode() override;
    void OnRightMouseDown(const DisplayEvent& event) override;
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseUp(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void Update() override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;

    void ParameterChanged(ObjParameter& edited);

    std::shared_ptr<PhysObj> currentObj;
    std::shared_ptr<EdObjMarker> currentMarker;
    int currentObjIndex = 0;
    std::string subMode = "null";

private:
    void SetSubMode(std::string_view name);
    void StepSelection(int direction);
    void AddMarker();
    void PickMarker();
    void DeleteCurrentMarker();
    void UpdateParameters();

    std::vector<std::shared_ptr<PhysObj>> definitions;  // the library's selection
    std::shared_ptr<ObjParameters> defaultObjParams;    // of the last marker picked: new markers take after it
    PointerDrag drag;
};

}  // namespace quendral
