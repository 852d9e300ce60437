#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/modes/mode_tools.h"
#include "editor/shell/edit_mode_base.h"
#include "editor/widgets/typed_number.h"

namespace quendral {

struct EdModalDialogResult;

// The multi-selection mode (F1): works on any mix of objects, lines and joints.
class EditMode_Multi : public EditMode_Base, public DragBox {
public:
    // Input and drawing, in edit_mode_multi.cpp.
    void InitOnce() override;
    void EnterMode() override;
    void ExitMode() override;
    void AfterUndo() override;
    // The layout templates, which T adds to: U takes a template back as it takes back an edit of the level.
    std::any ToUndo() const override;
    void FromUndo(const std::any& data) override;
    void OnRightMouseDown(const DisplayEvent& event) override;
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseUp(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void Update() override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;
    void SetSubMode(std::string_view name);

    // The selection and its parameter panel, in multi_selection.cpp. A null item is ignored.
    void AddToSelected(const EdItemPtr& item, bool updateParameters = true);
    void RemoveFromSelected(const EdItemPtr& item);
    bool IsInSelectedList(const EdItemPtr& item) const;
    void ToggleSelected(const EdItemPtr& item);
    void ClearSelected();
    void SelectAll(bool updateParameters = true);
    void SelectInDragBox(bool updateParameters = true);
    void ParameterChanged(ObjParameter& edited);

    // Stamps a copy into the middle of the view, and selects it.
    void AddTemplate(const LayoutTemplate& layoutTemplate);
    void SetAllLevelsAllObjectsDefaultGameLayers();
    // Each x becomes centreX - x.
    void XFlipLevel(double centreX);

    EdItemList selectedObjects;  // in the order of selecting
    EdItemList copiedObjects;    // the items themselves: a paste copies them as they are by then
    EdItemPtr hoveredObj;
    std::string subMode = "null";  // or "drag", "dragbox", "dragrot"

private:
    enum class Axis { X, Y };

    // A dialog that gives one field of every selected object a random value. It keeps its range between openings.
    struct RandomRange {
        std::string_view title;
        double EdObj::*field;
        double min;
        double max;
        std::string (*ruledOut)(std::string_view typed);  // what the field's range refuses
        bool hasPreviewed = false;
    };

    void AddMenus();
    void ReadStepKeys();
    void ReadRemovalKeys();
    void ReadModifiers();
    bool ReadToolKey();
    void BeginBox();
    EdItemPtr PickUnderPointer() const;

    void UpdateParameters();
    void ShowParameters();
    void Select(EdItemList items);
    EdObjList GetSelectedObjects() const;

    // Geometry and removal, in multi_transforms.cpp.
    void MoveSelected(Point offset);
    void RotateSelected(Point pivot, double radians);
    void RotateSelected90();
    void XFlipObjectsAboutThemselves();
    void LineUp(Axis axis, bool spaced);
    void CentreOnObjectCurrentObject();
    void DeleteSelectedObjects();
    void ClearLevel();

    // Copies and templates, in multi_copies.cpp.
    void DuplicateSelectedObjects();
    void CopySelection();
    void PasteSelection();
    void MakeTemplateFromSelection();

    // In multi_tools.cpp.
    void ButtonClicked_VariableSequence();
    void ButtonClicked_VariableSequence_Result(const EdModalDialogResult& result, const std::vector<int>& selection);
    void OpenRandomDialog(RandomRange& range);
    void ApplyRandomDialog(RandomRange& range, const EdModalDialogResult& result, const std::vector<int>& selection);
    // No takes back what the dialog's previews did, and selects again what was selected as it opened (its places in
    // GetAllObjectsList then).
    bool TakeBackIfRefused(const EdModalDialogResult& result, const std::vector<int>& selection);
    std::vector<std::string> GetSelectedLibClasses() const;
    void SelectAllWithSameLibClass();
    void RandomiseSelectedObjectsUsingLibClass();
    void SetDefaultGameLayers();

    std::shared_ptr<ObjParameters> selectedParameters;  // all the selected items' lists, merged
    PointerDrag drag;
    Point rotationPivot;

    std::string variableSequence_varName = "index";
    int variableSequence_startIndex = 1;
    int variableSequence_skip = 1;
    RandomRange randomScale{"Random Scale", &EdObj::scale, 0.7, 1, NotAScale};
    RandomRange randomRot{"Random Rotation", &EdObj::rot, 0, 360, NotAnAngle};
};

}  // namespace quendral
