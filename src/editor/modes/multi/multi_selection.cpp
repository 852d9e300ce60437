// The multi-selection itself, and the parameter panel that shows all its items as one.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/modes/multi/edit_mode_multi.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/edit_params.h"

namespace quendral {
namespace {

// As "3 objects, 4 lines and 1 joint selected.", naming only the kinds that are there.
std::string SelectionReport(const EdItemList& items) {
    constexpr struct {
        std::string_view classType, one, many;
    } kinds[] = {{"obj", "object", "objects"}, {"line", "line", "lines"}, {"joint", "joint", "joints"}};
    std::vector<std::string> counts;
    for (const auto& [classType, one, many] : kinds) {
        // The projection lets count compare each item's classType with the kind's own name.
        const auto count = std::ranges::count(items, classType, [](const EdItemPtr& item) { return item->classType; });
        if (count > 0) counts.push_back(fmt::format("{} {}", count, count == 1 ? one : many));
    }
    if (counts.empty()) return "Nothing selected.";
    // The last count is held back so that "and" can stand before it. From "3 objects", "4 lines"
    // and "1 joint" the first two are joined with a comma, and the third follows "and"; a single
    // count stands alone.
    std::string report = counts.back();
    if (counts.size() > 1) {
        counts.pop_back();
        report = fmt::format("{} and {}", fmt::join(counts, ", "), report);
    }
    return report + " selected.";
}

}  // namespace

// A null item is ignored, and one that is already selected is not added twice. Callers that add
// many items pass false and call UpdateParameters once at the end, which saves rebuilding the
// panel for each item.
void EditMode_Multi::AddToSelected(const EdItemPtr& item, bool updateParameters) {
    if (!item) return;
    if (!IsInSelectedList(item)) selectedObjects.push_back(item);
    if (updateParameters) UpdateParameters();
}

void EditMode_Multi::RemoveFromSelected(const EdItemPtr& item) {
    if (!item) return;
    std::erase(selectedObjects, item);
    UpdateParameters();
}

bool EditMode_Multi::IsInSelectedList(const EdItemPtr& item) const {
    // Items are compared by pointer, so two items with equal contents still count as different.
    return std::ranges::find(selectedObjects, item) != selectedObjects.end();
}

void EditMode_Multi::ToggleSelected(const EdItemPtr& item) {
    if (IsInSelectedList(item)) {
        RemoveFromSelected(item);
    } else {
        AddToSelected(item);
    }
}

// Replaces the whole selection and takes the list as it comes, without looking for duplicates.
void EditMode_Multi::Select(EdItemList items) {
    selectedObjects = std::move(items);
    UpdateParameters();
}

void EditMode_Multi::ClearSelected() {
    // With an empty list UpdateParameters also closes the parameter panel.
    Select({});
}

void EditMode_Multi::SelectAll(bool updateParameters) {
    selectedObjects = PhysEditor::GetAllObjectsList();
    if (updateParameters) UpdateParameters();
    EdConsole::AddText(SelectionReport(selectedObjects));
}

void EditMode_Multi::SelectInDragBox(bool updateParameters) {
    // This empties the panel as well, so with updateParameters false it does not go on showing the
    // former selection.
    ClearSelected();
    selectedObjects = PhysEditor::DragBoxAnyObject(GetDragRectangle());
    if (updateParameters) UpdateParameters();
}

// Lines and joints are left out, and the objects keep their order in the selection.
EdObjList EditMode_Multi::GetSelectedObjects() const {
    EdObjList objects;
    for (const EdItemPtr& item : selectedObjects) {
        if (auto object = std::dynamic_pointer_cast<EdObj>(item)) objects.push_back(std::move(object));
    }
    return objects;
}

void EditMode_Multi::UpdateParameters() {
    if (selectedObjects.empty()) return EditParams::ClearParameterListBox();
    // A fresh list is built each time, so nothing remains from items that have left the selection.
    selectedParameters = std::make_shared<ObjParameters>();
    for (const EdItemPtr& item : selectedObjects) {
        // Both the item's own parameters and its standard ones are merged into the one list that
        // the panel shows.
        selectedParameters->AddMultiParameters(item->objParameters.get());
        selectedParameters->AddMultiParameters(item->GetStandardParameters().get());
    }
    ShowParameters();
}

void EditMode_Multi::ShowParameters() {
    // The callback captures this, so an edit in the panel comes back to ParameterChanged on this
    // mode.
    EditParams::AddParameterListBox(selectedParameters, [this](ObjParameter& edited) { ParameterChanged(edited); });
}

void EditMode_Multi::ParameterChanged(ObjParameter& edited) {
    // A field that was confirmed as it stood must not write its placeholder over the items' own values.
    if (edited.Text() == ObjParameter::multipleValuesText) return;
    // The items are all about to receive the same text, so the field no longer stands for
    // differing values.
    edited.multipleValues = false;
    for (const EdItemPtr& item : selectedObjects) {
        // The edit is offered to both the item's own parameters and its standard ones, without
        // first finding out which of them the name belongs to.
        item->objParameters->SetParam(edited.name, edited.Text());
        item->SetStandardParameter(edited);
    }
    // The merged list already holds the edited value, so it is shown again without being rebuilt
    // from the items.
    ShowParameters();
}

}  // namespace quendral
