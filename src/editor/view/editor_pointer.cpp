/*
 * Passes the pointer's events on to whichever mode is current. Left presses and moves arrive from
 * the display, while releases and the right button come from the stage in another event type and
 * are converted first. A flag here remembers whether a left press is still owed its release; for
 * the right button the mode's own flag does that. The right-button handlers are connected only
 * when the debug setting is on.
 */
#include "editor/view/editor_pointer.h"

#include <utility>

#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "flow/game_settings.h"
#include "frame/defs.h"
#include "frame/input/mouse_control.h"
#include "platform/display/stage.h"

namespace quendral {
namespace {

using Type = DisplayEvent::Type;

// The mode has had a press, and is owed its release even if that comes over a widget.
bool leftHeld = false;

bool IsVeiled() {
    return EdModalDialog::IsOpen() || PhysEditor::entryMC != nullptr;
}

// The mode is looked up afresh for each event, and without one the event is dropped.
void Send(void (EditMode_Base::*handler)(const DisplayEvent&), const DisplayEvent& event) {
    if (EditMode_Base* mode = PhysEditor::currentModeObject) (mode->*handler)(event);
}

DisplayEvent ToDisplayEvent(Type type, const InputEvent& input) {
    return {.type = type, .stageX = input.x, .stageY = input.y, .shiftKey = input.shiftKey, .ctrlKey = input.ctrlKey};
}

void Editor_OnMouseDown(DisplayEvent& event) {
    // A press outside the view also clears the flag, so its release isn't sent either.
    leftHeld = Defs::screenRect.Contains(event.stageX, event.stageY);
    if (leftHeld) Send(&EditMode_Base::OnMouseDown, event);
}

void Editor_OnMouseMove(DisplayEvent& event) {
    Send(&EditMode_Base::OnMouseMove, event);
}

void Editor_OnMouseUp(const InputEvent& input) {
    // The flag is cleared before the mode's handler runs, so one press can't yield two releases.
    if (std::exchange(leftHeld, false)) Send(&EditMode_Base::OnMouseUp, ToDisplayEvent(Type::MouseUp, input));
}

void Editor_OnRightMouseDown(const InputEvent& input) {
    // This comes straight from the stage, so the veil and the view's bounds have to be checked
    // here.
    if (IsVeiled() || !Defs::screenRect.Contains(input.x, input.y)) return;
    Stage::Get().SetFocus(nullptr);
    Send(&EditMode_Base::OnRightMouseDown, ToDisplayEvent(Type::MouseDown, input));
}

void Editor_OnRightMouseUp(const InputEvent& input) {
    const EditMode_Base* mode = PhysEditor::currentModeObject;
    // The veil isn't asked about: a dialog opened during the press must not keep the release from
    // the mode.
    if (mode != nullptr && mode->rightButtonDown)
        Send(&EditMode_Base::OnRightMouseUp, ToDisplayEvent(Type::MouseUp, input));
}

void EditorWheelHandler(int delta) {
    if (PhysEditor::currentModeObject != nullptr && !IsVeiled()) PhysEditor::currentModeObject->OnMouseWheel(delta);
}

}  // namespace

void ConnectEditorPointer(Clip& editorDisplay) {
    leftHeld = false;
    editorDisplay.AddListener(Type::MouseDown, Editor_OnMouseDown);
    editorDisplay.AddListener(Type::MouseMove, Editor_OnMouseMove);
    MouseControl::SetWheelHandler(EditorWheelHandler);
    Stage& stage = Stage::Get();
    stage.mouseUp.Add(Editor_OnMouseUp);
    if (!GameSettings::usedebug) return;
    stage.rightMouseDown.Add(Editor_OnRightMouseDown);
    stage.rightMouseUp.Add(Editor_OnRightMouseUp);
}

void DisconnectEditorPointer() {
    Stage& stage = Stage::Get();
    stage.mouseUp.Remove(Editor_OnMouseUp);
    stage.rightMouseDown.Remove(Editor_OnRightMouseDown);
    stage.rightMouseUp.Remove(Editor_OnRightMouseUp);
}

}  // namespace quendral
