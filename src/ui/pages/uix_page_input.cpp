// What a page makes of the pointer: clicks, text entry and drag boxes. Also its d-pad links.
#include <algorithm>
#include <utility>

#include "frame/start/screen_size.h"
#include "platform/display/stage.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_input_text.h"

namespace quendral {
namespace {

// Compared with mouseX, which is in design units, while the box itself is moved by distances in
// stage pixels.
constexpr double dragThreshold = 5;  // design units
// A release at 20 pixels an update glides for 11 updates and about 77 pixels in all, unless the
// box meets its limit first.
constexpr double flingDecay = 0.75;  // an update

}  // namespace

// The listeners capture a bare this and are registered under it, so they must be removed before
// the page dies. The destructor sees to that through Stop.
void UIX_PageInstance::StartMouseHandlers() {
    Stage& root = Stage::Get();
    stage = std::static_pointer_cast<Stage>(root.shared_from_this());
    root.mouseDown.Add(this, [this](const InputEvent& event) { OnMouseDown(event.x, event.y); });
    root.mouseMove.Add(this, [this](const InputEvent& event) { OnMouseMove(event.x, event.y); });
    root.mouseUp.Add(this, [this](const InputEvent& event) { OnMouseUp(event.x, event.y); });
}

void UIX_PageInstance::StopMouseHandlers() {
    const auto root = stage.lock();
    if (!root) return;
    root->mouseDown.Remove(this);
    root->mouseMove.Remove(this);
    root->mouseUp.Remove(this);
}

void UIX_PageInstance::StorePointer(double stageX, double stageY) {
    mouseX = ScreenSize::GetScaledMousePosX(stageX);
    mouseY = ScreenSize::GetScaledMousePosY(stageY);
}

void UIX_PageInstance::OnMouseDown(double stageX, double stageY) {
    StorePointer(stageX, stageY);
    dragLastStageX = stageX;
    // The search doesn't end at the first hit. Of several active drag boxes under the pointer, the
    // one visited last is taken, so a child goes before its parent.
    ForEachDescendant(*pageInstance, [this](UIX_Instance& node) {
        if (!node.dragBox_dragActive || !node.HitTestUsingMatrix(mouseX, mouseY)) return;
        if (node.component->type != UIX_Component::TYPE_DRAGBOX) return;
        dragMode = DragMode::Pressed;
        dragMoveInstance = &node;
        dragMoveStartX = mouseX;
        dragMoveX = 0;
    });
}

void UIX_PageInstance::OnMouseMove(double stageX, double stageY) {
    StorePointer(stageX, stageY);
    // The step since the last event, not since the press. OnMouseUp turns the final one into the
    // fling velocity.
    dragMoveX = stageX - dragLastStageX;
    dragLastStageX = stageX;
    // A press at 100 is still a click at 105 and becomes a drag at 106. Steps made before that are
    // dropped, so the box doesn't jump to catch up.
    if (dragMode == DragMode::Pressed && std::abs(mouseX - dragMoveStartX) > dragThreshold) {
        dragMode = DragMode::Dragging;
    }
    if (dragMode == DragMode::Dragging) MoveDragBox(dragMoveX);
}

void UIX_PageInstance::OnMouseUp(double stageX, double stageY) {
    StorePointer(stageX, stageY);
    // The mode is reset even when a covering page takes the releases; otherwise the box would go
    // on following the pointer.
    const bool wasDragging = std::exchange(dragMode, DragMode::None) == DragMode::Dragging;
    if (wasDragging) dragMoveVelocityX = dragMoveX;
    if (wasDragging || !takesReleases) return;

    UIX_Instance* button = FindButtonUnderPointer();
    if (button == nullptr) return;
    if (button->component->type == UIX_Component::TYPE_INPUTTEXT) {
        StartInput(button);
    } else {
        // A release on another button ends the text entry, while one that hits no button leaves it
        // open.
        StopInput();
        // Nothing may touch the page after this call, because the click can stop and drop it.
        button->MouseClick();
    }
}

// The smallest z wins, and among equals the node drawn last. A hidden parent does not shield its children.
UIX_Instance* UIX_PageInstance::FindButtonUnderPointer() const {
    UIX_Instance* winner = nullptr;
    ForEachDescendant(*pageInstance, [&](UIX_Instance& node) {
        if (!node.mouseEnabled || !node.visible || !node.button_canPress) return;
        if ((winner == nullptr || node.z <= winner->z) && node.HitTestUsingMatrix(mouseX, mouseY)) winner = &node;
    });
    return winner;
}

void UIX_PageInstance::UpdateDrag() {
    if (dragMode != DragMode::None || std::abs(dragMoveVelocityX) <= 1) return;
    MoveDragBox(dragMoveVelocityX);
    dragMoveVelocityX *= flingDecay;
}

// The position runs against the pointer: moving right lowers dragBox_x. With limits 0 and 300, a
// box at 10 moved by 25 stops at 0, and the callback gets the -10 really applied. If the limits
// cross, dragBox_maxX wins.
void UIX_PageInstance::MoveDragBox(double stageDistance) {
    if (dragMoveInstance == nullptr) return;
    UIX_Instance& box = *dragMoveInstance;
    const double before = box.dragBox_x;
    box.dragBox_x = std::min(std::max(before - stageDistance, box.dragBox_minX), box.dragBox_maxX);
    box.ClearMatrixCache();
    if (const auto onMoved = box.dragBox_CB) onMoved(box.dragBox_x - before);
}

void UIX_PageInstance::StartInput(UIX_Instance* node) {
    isInputtingText = true;
    node->SetText("");
    // The entry is given the bare node pointer, which is why Build stops the input before it
    // replaces the tree.
    inputText = std::make_shared<UIX_InputText>(this, node);
}

void UIX_PageInstance::StopInput() {
    isInputtingText = false;
    inputText.reset();
}

// The page works on copies, so its changes never reach the definition. Start calls this, so links
// and hover callbacks set earlier are lost.
void UIX_PageInstance::InitDpadControls() {
    dPadControls.clear();
    if (const auto definition = UIX::GetPageDefByName(pageName)) {
        for (const auto& link : definition->dPadControls) dPadControls.push_back(*link);
    }
    dPadCurrent = dPadControls.empty() ? "" : dPadControls.front().from;
    dpadPrevious.clear();
}

void UIX_PageInstance::SetDpadSelection(std::string_view name) {
    dpadPrevious = std::exchange(dPadCurrent, std::string(name));
}

void UIX_PageInstance::SetDpadControls(std::string_view from, std::string_view up, std::string_view right,
                                       std::string_view down, std::string_view left) {
    // Built before the old link is touched, since the views may point into its strings. The whole
    // link is replaced, so a hover callback has to be set again.
    UIX_DpadControl link(from, up, right, down, left);
    UIX_DpadControl* existing = GetDPadControl(from);
    (existing != nullptr ? *existing : dPadControls.emplace_back()) = std::move(link);
}

void UIX_PageInstance::SetDpadHoverCallback(std::string_view from, UIX_Callback callback) {
    if (UIX_DpadControl* link = GetDPadControl(from)) link->hoverCallback = std::move(callback);
}

// The pointer goes into the vector, so it holds only until a link is added or the list is rebuilt.
UIX_DpadControl* UIX_PageInstance::GetDPadControl(std::string_view from) {
    const auto found = std::ranges::find(dPadControls, from, &UIX_DpadControl::from);
    return found == dPadControls.end() ? nullptr : &*found;
}

}  // namespace quendral
