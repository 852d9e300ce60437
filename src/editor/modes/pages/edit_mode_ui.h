#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/level/frozen_items.h"
#include "editor/modes/mode_tools.h"
#include "editor/shell/edit_mode_base.h"
#include "ui/pages/uix_page_def.h"
#include "ui/pages/uix_page_instance.h"

namespace quendral {

class ButtonMenu;
class ObjParameters;
struct EdModalDialogResult;
struct ObjParameter;

// Whether the copy holds everything that the instance's Clone would copy.
bool IsCopyOf(const UIX_Instance& copy, const UIX_Instance& instance);

// Lays out the pages of the UI layout, or the inside of one of its components. The selection holds the layout's own
// records; a running tree is built from them afresh for every frame and every hit test.
class EditMode_UI : public EditMode_Base {
public:
    enum class SubMode { Null, Drag, DragBox, DragRot, DragScale, Place, DpadLink };

    // edit_mode_ui.cpp: input and drawing.
    void EnterMode() override;
    void ExitMode() override;
    void Update() override;
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void OnMouseUp(const DisplayEvent& event) override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;
    void SetSubMode(SubMode mode);
    void SetPage(int index);

    // page_editing.cpp: the selection and what is done with it.
    void Save() override;
    std::any ToUndo() const override;
    void FromUndo(const std::any& data) override;
    void AfterUndo() override { ClearSelected(); }
    void CreatePlacementInstanceFromLibraryComponent(const UIX_Component& component);
    UIX_PageDef& GetPageDef() const;
    UIX_InstanceList& GetInstances() const;  // the page's, or the edited component's
    // Where a layout without pages keeps the edits made on it, which no file holds.
    static inline UIX_PageDef pageless;

    UIX_InstanceList selectedObjects;  // in the order of their selecting
    std::shared_ptr<UIX_Instance> currentEditInstance;
    std::shared_ptr<UIX_Instance> placementInstance;
    mutable Freezer<UIX_Instance> undoCopies;  // of the page's instances
    int currentPageIndex = 0;
    SubMode subMode = SubMode::Null;

private:
    using Axis = double UIX_Placement::*;

    struct CollisionDrawing {
        std::shared_ptr<UIX_Instance> target;
        std::optional<DragBox> box;  // from the press on
    };

    // edit_mode_ui.cpp
    Point Pointer() const { return {1.0 * mxs, 1.0 * mys}; }
    void ReadStepKeys();
    void ReadGestureKeys();
    void DragSelection(Point step);
    void RenderGesture(BitmapData& view);

    // page_editing.cpp
    void BuildTree();
    std::shared_ptr<UIX_Instance> HitTestInstance(Point at);
    void SelectInDragBox();
    void Select(UIX_InstanceList instances);
    void ClearSelected() { Select({}); }
    void ToggleSelected(const std::shared_ptr<UIX_Instance>& instance);
    void SetSelectedParameters();
    void ParameterChanged(ObjParameter& entry);
    bool MayAdd(const UIX_Instance& instance) const;
    void PlaceInstance();
    void AddCopies(const UIX_InstanceList& originals);
    void CopySelected();
    void PasteSelected();
    void DeleteSelectedObjects();
    void MakeComponentFromSelected();
    void StartDpadLinkage();
    void AddDpadLink();

    // page_tools.cpp: the menus.
    void AddMenus();
    void AddAxisButtons(ButtonMenu& menu, Axis axis);
    bool BeginArranging() const;
    void Align(Axis axis);
    void Centre(Axis axis);
    void Space(Axis axis, int spacing);
    void SpaceFromTwoItems(Axis axis);
    void AskSpacing(Axis axis);
    void AskGrid();
    // The selection as an arranging dialog opened: its places in GetInstances, and where each of its instances stood.
    struct SelectionBefore {
        std::vector<int> places;
        std::vector<std::pair<std::shared_ptr<UIX_Instance>, Point>> positions;
    };
    SelectionBefore KeepSelection() const;
    // No takes back every preview and selects again what was selected. The snapshot from before the dialog puts back
    // the page's instances, but not the nodes of a component being edited, which are put back where they stood.
    bool Accepted(const EdModalDialogResult& result, const SelectionBefore& before);
    void LayOutGrid();
    void SetTransonOrder();
    void SetInstanceNameSequence();
    void StartDrawCollision();
    void DragCollision_Move();
    void CopyCollision();
    void PasteCollision();

    std::shared_ptr<UIX_PageInstance> pageInst;
    std::shared_ptr<ObjParameters> selectedParameters;
    std::optional<UIX_InstanceList> copiedObjects;
    PointerDrag drag;
    Point rotationCentre;
    DragBox selectionBox;
    std::vector<std::string> dpadLinkObjs;  // the names picked so far
    std::optional<CollisionDrawing> dragCollision;
    std::optional<UIX_Component::Collisions> collisionsCopy;
    int currentSpaceX = 50;
    int currentSpaceY = 50;
    int currentGridWidth = 5;
};

}  // namespace quendral
