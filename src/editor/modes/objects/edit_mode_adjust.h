#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/items/ed_placement_obj.h"
#include "editor/modes/mode_tools.h"
#include "editor/shell/edit_mode_base.h"

namespace quendral {

class PhysObj;

// A key of the object mode.
struct EditSubModeData {
    std::string_view name;
    bool setMode = false;  // the key makes `name` the sub-mode
    int keyCode = 0;
    std::string_view displayName;  // the cursor text; empty leaves it as it is
};

// The object mode (F5): places objects, and adjusts them one at a time. It holds either an object of the level (the
// edit object) or the pattern of what a click places (the placement object).
class EditMode_Adjust : public EditMode_Base, public DragBox {
public:
    // Input, in edit_mode_adjust.cpp.
    void EnterMode() override;
    void ExitMode() override;
    void AfterUndo() override;
    void OnRightMouseDown(const DisplayEvent& event) override;
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseUp(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void OnMouseWheel(int delta) override;
    void Update() override;
    void SetSubMode(std::string_view name);

    // What the library hands over.
    void PickSinglePlacementObject(std::shared_ptr<EdPlacementObj> object);
    void ClearPlacementObjectsList() { currentPlacementObjects.clear(); }
    void AddPlacementObjectToList(std::shared_ptr<EdPlacementObj> object);
    void PickRandomPlacementObject();

    // Drawing, in adjust_drawing.cpp.
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;
    // The objects alone, in list order, with the edit object blinking. Render does not use it.
    void Editor_RenderObjects_AdjustMode() const;

    std::string subMode = "null";
    std::shared_ptr<EdObj> currentAdjustObject;
    std::shared_ptr<EdPlacementObj> currentPlacementObject;
    std::vector<std::shared_ptr<EdPlacementObj>> currentPlacementObjects;  // one is drawn after each placement
    std::shared_ptr<ObjParameters> copiedParameters;

    static inline bool doRandomXflipsWhenPlacingRandom = false;

private:
    using Operation = void (EditMode_Adjust::*)();

    void AddMenu();
    void HandleKeypress(std::string_view name, Operation operation = nullptr);
    void HandleKeypressModifier(std::string_view name);
    void HandleKeypressModifierNotHeld(std::string_view modeName, std::string_view newMode);
    void Trigger(const EditSubModeData& row);
    void ReadPickKeys();
    void ReadPlaceKeys();
    void ReadEditKeys();
    void AdjustEditObjectByKeys();
    void AdjustPlacementObjectByKeys();
    void DragPlacementObject();
    void DragEditObject();
    bool IsShapingPlacement() const;
    bool IsDraggingEditObject() const;
    Point DragPosition() const;

    // The placement object, in adjust_placing.cpp.
    void PickObject();
    void SetCurrentPlacementObjectPosition();
    void PlaceObject();
    void ReplaceObject();
    void XflipPlaceObject();
    void AddCurrentPlacementObject(int direction);
    const PhysObj* GetPlacementDefinition() const;
    std::shared_ptr<EdObj> AddObjectFromPlacement(const PhysObj& definition, Point at, double rot, double scale,
                                                  bool xflip) const;

    // The edit object, in adjust_editing.cpp.
    void PickEditPiece();
    void SelectEditObject(std::shared_ptr<EdObj> object);
    void ClearCurrentAdjustObject();
    void DuplicateEditObject();
    void DeleteEditObject();
    void XflipObject();
    void CentreOnObjectCurrentObject();
    void CopyParameters();
    void PasteParameters();
    void CurrentAdjustObject_EnterID();
    void ClearLevelObjects();
    static void RemoveWithJoints(const EdObj& object);
    static void StepDefinition(std::string& typeName, int direction);

    PointerDrag drag;
    HeldChange heldNudge;  // Shift and the arrows
    HeldChange heldTurn;   // 6 and 7
};

}  // namespace quendral
