// The UI layout mode's selection, and the commands that add, remove, group and link instances.
#include <fmt/format.h>

#include <set>
#include <utility>

#include "editor/modes/pages/edit_mode_ui.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/edit_params.h"
#include "editor/widgets/editor_layers.h"
#include "frame/utils.h"
#include "ui/pages/uix.h"
#include "world/parameters/obj_parameters.h"

namespace quendral {
namespace {

constexpr double copyOffset = 30;
constexpr size_t linksOfANode = 4;

// New records in the same order, so that moving or editing a clone leaves its original alone.
UIX_InstanceList Clones(const UIX_InstanceList& instances) {
    UIX_InstanceList clones;
    for (const auto& instance : instances) clones.push_back(instance->Clone());
    return clones;
}

std::shared_ptr<UIX_Instance> CreateInstanceFromComponent(const UIX_Component& component) {
    auto instance = std::make_shared<UIX_Instance>();
    instance->componentName = component.name;
    // Works from the name, which therefore has to be set first.
    instance->SetComponentFromName();
    return instance;
}

bool CanSelect(const UIX_Instance& instance) {
    // An instance's layer counts from 1, EditorLayers from 0.
    return EditorLayers::CanSelect(instance.editorLayer - 1);
}

// `seen` ends the search in a layout that already has a circle.
bool IsOrContains(const UIX_Component* outer, const UIX_Component* inner, std::set<const UIX_Component*>& seen) {
    // A component met a second time was already compared on the first visit, so answering false
    // loses no match.
    if (outer == nullptr || !seen.insert(outer).second) return false;
    return outer == inner || std::ranges::any_of(outer->instances, [&](const auto& child) {
               return IsOrContains(child->component.get(), inner, seen);
           });
}

}  // namespace

// Always yields a definition, so callers need no check even when the index names no page.
UIX_PageDef& EditMode_UI::GetPageDef() const {
    if (const auto page = UIX::GetPageDefByIndex(currentPageIndex)) return *page;
    return pageless;
}

// The list that every command here adds to and deletes from. A component's list belongs to the
// component, not to the instance opened for editing. That instance must have a component, which
// the E key checks.
UIX_InstanceList& EditMode_UI::GetInstances() const {
    return currentEditInstance ? currentEditInstance->component->GetInstances() : GetPageDef().GetInstances();
}

void EditMode_UI::Save() {
    // Writes the whole layout, not only the current page.
    PhysEditor::SaveFile("UIXLayout.xml", UIX::ToXML());
}

// Components are compared by pointer, so a change inside a shared component makes no difference
// here. A field that Clone starts to copy has to be compared here too.
bool IsCopyOf(const UIX_Instance& copy, const UIX_Instance& instance) {
    const UIX_Placement& a = copy;
    const UIX_Placement& b = instance;
    return SameParameters(copy.objParameters, instance.objParameters) && a.componentName == b.componentName &&
           a.component == b.component && a.x == b.x && a.y == b.y && a.z == b.z && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY && a.rot == b.rot && a.frame == b.frame && a.colorMultiply == b.colorMultiply &&
           a.alpha == b.alpha && a.visible == b.visible && a.blackout == b.blackout && a.textparent == b.textparent &&
           a.transonDelay == b.transonDelay && a.transonType == b.transonType && a.transonFunc == b.transonFunc &&
           a.editorLayer == b.editorLayer && a.currentMatrix.m == b.currentMatrix.m &&
           a.boundingRectangle == b.boundingRectangle && a.ownBoundingRectangle == b.ownBoundingRectangle;
}

std::any EditMode_UI::ToUndo() const {
    // Takes the page's instances even while a component is being edited, so a component's nodes
    // are not in the snapshot.
    return undoCopies.Freeze(GetPageDef().instances);
}

void EditMode_UI::FromUndo(const std::any& data) {
    const auto& frozen = std::any_cast<const FrozenItems<UIX_Instance>&>(data);
    GetPageDef().SetInstances(frozen.Thaw());
    // Comes after SetInstances because it ties the frozen copies to the instances that are now on
    // the page.
    undoCopies.Remember(frozen, GetPageDef().instances);
}

// Must run before nodes are hit-tested or drawn, since the selected records carry no tree of their
// own.
void EditMode_UI::BuildTree() {
    pageInst = std::make_shared<UIX_PageInstance>();
    if (currentEditInstance) {
        pageInst->CreateFromComponentDef(currentEditInstance->component);
    } else {
        pageInst->CreateFromPageDef(GetPageDef());
    }
    pageInst->UpdateEditor();
}

// The frontmost node under the point wins, and stands for the top-level instance that holds it.
std::shared_ptr<UIX_Instance> EditMode_UI::HitTestInstance(Point at) {
    BuildTree();
    std::shared_ptr<UIX_Instance> hit;
    double nearest = infinity;
    for (const auto& top : pageInst->pageInstance->childInstances) {
        if (!CanSelect(*top)) continue;
        const auto test = [&](const UIX_Instance& node) {
            // A smaller z is nearer, and on a tie the node tested later wins. With z values 5, 2
            // and 2 all under the point, the third is taken.
            if (node.z > nearest || !node.HitTestUsingMatrix(at.x, at.y)) return;
            nearest = node.z;
            hit = top->pageDefInstance;
        };
        // The top node and its descendants compete on equal terms, so a child in front can win the
        // click for its whole instance.
        test(*top);
        ForEachDescendant(*top, test);
    }
    return hit;
}

// Replaces the selection on each call, so instances drop out again as the box shrinks. Only the
// top-level nodes are put to the test.
void EditMode_UI::SelectInDragBox() {
    BuildTree();
    const Rect box = selectionBox.GetDragRectangle();
    UIX_InstanceList inside;
    for (const auto& top : pageInst->pageInstance->childInstances) {
        if (CanSelect(*top) && top->HitTestRectUsingMatrix(box)) inside.push_back(top->pageDefInstance);
    }
    Select(std::move(inside));
}

// Takes the list by value, so a caller may pass GetInstances() itself: the selection gets its own
// list of the same records.
void EditMode_UI::Select(UIX_InstanceList instances) {
    selectedObjects = std::move(instances);
    SetSelectedParameters();
}

void EditMode_UI::ToggleSelected(const std::shared_ptr<UIX_Instance>& instance) {
    if (!instance) return;
    // Nothing erased means it was not selected. It goes to the end, because the order matters:
    // Align, for one, takes the first as its reference.
    if (std::erase(selectedObjects, instance) == 0) selectedObjects.push_back(instance);
    SetSelectedParameters();
}

void EditMode_UI::SetSelectedParameters() {
    if (selectedObjects.empty()) return EditParams::ClearParameterListBox();
    selectedParameters = std::make_shared<ObjParameters>();
    for (const auto& instance : selectedObjects) {
        // A copy, so that gathering the values leaves the instance's own parameter object as it
        // was.
        ObjParameters current = *instance->objParameters;
        current.CopyParamsToOriginalObject(*instance);
        selectedParameters->AddMultiParameters(&current);
    }
    EditParams::AddParameterListBox(selectedParameters, [this](ObjParameter& entry) { ParameterChanged(entry); });
}

// Applies one edit to every selected instance, then rebuilds the list from them. The entry may
// belong to the list being replaced, so it must not be used after that.
void EditMode_UI::ParameterChanged(ObjParameter& entry) {
    for (const auto& instance : selectedObjects) instance->objParameters->ParameterChanged(entry, *instance);
    SetSelectedParameters();
}

// A component that held itself, directly or deeper down, would never finish unfolding. While B is
// edited, B is refused, and so is an A that contains B. On a page everything is allowed. Each
// refusal also writes a warning.
bool EditMode_UI::MayAdd(const UIX_Instance& instance) const {
    std::set<const UIX_Component*> seen;
    if (!currentEditInstance || !IsOrContains(instance.component.get(), currentEditInstance->component.get(), seen))
        return true;
    EdConsole::AddWarning(fmt::format("{} cannot contain itself", currentEditInstance->componentName));
    return false;
}

void EditMode_UI::CreatePlacementInstanceFromLibraryComponent(const UIX_Component& component) {
    placementInstance = CreateInstanceFromComponent(component);
}

void EditMode_UI::PlaceInstance() {
    // Emptied before the checks, so a refused placement is given up as well and the next click
    // selects again.
    const auto instance = std::exchange(placementInstance, nullptr);
    SetSubMode(SubMode::Null);
    if (!instance || !MayAdd(*instance)) return;
    // Only now is it certain that something will be added, so a refused click leaves no undo step
    // behind.
    PhysEditor::UndoTakeSnapshot();
    instance->MoveBy(mxs - instance->x, mys - instance->y);
    GetInstances().push_back(instance);
}

// The copies become the selection.
void EditMode_UI::AddCopies(const UIX_InstanceList& originals) {
    // Cloned before anything else, since the originals may be the selection itself, which Select
    // replaces at the end.
    UIX_InstanceList copies = Clones(originals);
    std::erase_if(copies, [this](const auto& copy) { return !MayAdd(*copy); });
    for (const auto& copy : copies) {
        // Shifted so that a copy does not hide its original. Pasting clones the stored copies
        // again, so something copied at x 100 lands at 130 on every paste.
        copy->MoveBy(copyOffset, copyOffset);
        GetInstances().push_back(copy);
    }
    Select(std::move(copies));
}

void EditMode_UI::CopySelected() {
    // Clones, so later edits or deletion of the originals do not change what is pasted.
    copiedObjects = Clones(selectedObjects);
    for (const auto& instance : selectedObjects) EdConsole::AddText("Copied " + instance->componentName);
}

void EditMode_UI::PasteSelected() {
    if (!copiedObjects) return;
    AddCopies(*copiedObjects);
    for (const auto& instance : selectedObjects) EdConsole::AddText("Pasted " + instance->componentName);
}

// The snapshot is left to the caller. Clearing the selection keeps later commands from working on
// records that have left the list.
void EditMode_UI::DeleteSelectedObjects() {
    for (const auto& instance : selectedObjects) std::erase(GetInstances(), instance);
    ClearSelected();
}

// Replaces the selection with one instance of a new component that holds clones of it. Needs at
// least two instances.
void EditMode_UI::MakeComponentFromSelected() {
    if (selectedObjects.size() < 2) return;
    if (!std::ranges::all_of(selectedObjects, [this](const auto& instance) { return MayAdd(*instance); })) return;

    Point sum;
    double farthest = -infinity;
    for (const auto& instance : selectedObjects) {
        sum += {instance->x, instance->y};
        // The largest z, which is the one farthest back.
        farthest = std::max(farthest, instance->z);
    }
    const Point mean{sum.x / Count(selectedObjects), sum.y / Count(selectedObjects)};

    const auto component = std::make_shared<UIX_Component>();
    component->name = fmt::format("newone{}", Utils::RandBetweenInt(1000000, 9999999));
    component->instances = Clones(selectedObjects);
    // Children are stored relative to the group: x 100 and 200 have the mean 150 and become -50
    // and 50, and z 3 and 7 become -4 and 0. Moving the new instance by (150, mean y, 7) puts them
    // back where they stood.
    for (const auto& child : component->instances) child->MoveBy(-mean.x, -mean.y, -farthest);
    // Registered before an instance is made from it, because the instance finds its component by
    // name.
    UIX::AddComponent(component);

    GetInstances().push_back(CreateInstanceFromComponent(*component));
    GetInstances().back()->MoveBy(mean.x, mean.y, farthest);
    DeleteSelectedObjects();
}

void EditMode_UI::StartDpadLinkage() {
    if (selectedObjects.size() != 1) return EdConsole::AddWarning("StartDpadLinkage: must select one object");
    // Must precede SetSubMode, which picks the cursor text by the number of names.
    dpadLinkObjs.clear();
    SetSubMode(SubMode::DpadLink);
}

void EditMode_UI::AddDpadLink() {
    // The selection is checked at every pick, since it can change between clicks. The names picked
    // so far are then dropped at the next start.
    if (selectedObjects.size() != 1) return SetSubMode(SubMode::Null);
    const auto hit = HitTestInstance(Pointer());
    // A click on nothing stores an empty name and still counts as one of the four picks.
    dpadLinkObjs.push_back(hit ? hit->GetInstanceName() : "");
    EdConsole::AddText(hit ? "selected link instance" : "selected link null");
    if (dpadLinkObjs.size() < linksOfANode) return SetSubMode(SubMode::DpadLink);

    UIX_PageDef& page = GetPageDef();
    const std::string& from = selectedObjects[0]->GetInstanceName();
    // The old control for this name goes first, so the new one takes its place instead of joining
    // it.
    page.RemoveDpadControl(page.GetDpadControlByFromName(from));
    page.SetDpadControls(from, dpadLinkObjs[0], dpadLinkObjs[1], dpadLinkObjs[2], dpadLinkObjs[3]);
    SetSubMode(SubMode::Null);
}

}  // namespace quendral
