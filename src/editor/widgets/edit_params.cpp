/*
 * Opens and closes the single parameter panel and holds what it works on: the list, the callback
 * for changes and the panel's clip. Opening first closes the panel before it, so these static
 * fields serve one panel at a time. A row that has changed its entry calls DoChangedCallback,
 * which passes the entry to whoever opened the panel.
 */
#include "editor/widgets/edit_params.h"

#include <utility>

#include "editor/shell/phys_editor.h"
#include "editor/widgets/parameters/choice_items.h"
#include "editor/widgets/parameters/list_box.h"
#include "frame/defs.h"
#include "platform/app/app.h"

namespace quendral {

void EditParams::AddParameterListBox(std::shared_ptr<ObjParameters> list, ChangeCallback onChange) {
    ClearParameterListBox();
    // The old panel is gone by now, so a null list simply leaves none open;
    // AddParameterListBoxOrClear relies on this.
    if (!list || !PhysEditor::IsOpen()) return;
    objParameters = std::move(list);
    parameterChangedCallback = std::move(onChange);
    listBoxContainer = std::make_shared<EditParam_ListBox>();
    listBoxContainer->x = Defs::editor_x;
    listBoxContainer->SetParameters(objParameters);
    PhysEditor::editorMC->AddChild(listBoxContainer);
}

void EditParams::AddParameterListBoxOrClear(std::shared_ptr<ObjParameters> list) {
    AddParameterListBox(std::move(list));
}

void EditParams::ClearParameterListBox() {
    if (!listBoxContainer) return;
    listBoxContainer->RemoveFromParent();
    // One of its items may still be in its handler.
    App::KeepUntilTickEnds(std::exchange(listBoxContainer, nullptr));
    PhysEditor::isEntering = PhysEditor::entryMC != nullptr;
}

bool EditParams::IsChoosing() {
    return listBoxContainer && listBoxContainer->GetChildByName("popup") != nullptr;
}

void EditParams::StopChoosing() {
    if (!listBoxContainer) return;
    for (const auto& item : listBoxContainer->items) {
        if (auto* list = dynamic_cast<EditParam_EditItem_List*>(item.get())) list->ClosePopup();
    }
}

void EditParams::DoChangedCallback(ObjParameter& entry) {
    // The call runs on a copy, because the callback may open a panel again and so assign
    // parameterChangedCallback while it is still running.
    if (const ChangeCallback callback = parameterChangedCallback) callback(entry);
}

}  // namespace quendral
