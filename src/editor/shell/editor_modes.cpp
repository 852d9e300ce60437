/*
 * Switches the editor between its modes. A switch leaves the old mode object, looks the new number
 * up in the mode table and enters what it finds, and currentModeObject then serves the editor's
 * tick and frame until the next switch.
 */
#include "editor/shell/editor_modes.h"

#include <fmt/format.h>

#include "editor/shell/editor_hud.h"
#include "editor/widgets/edit_params.h"
#include "frame/input/key_reader.h"
#include "platform/app/app.h"
#include "platform/core/text.h"

namespace quendral {
namespace {

// The idle mode is one shared object, so after a switch currentModeObject is never null, even for
// a number such as 4 that has no entry.
EditMode_Base* FindMode(int number) {
    static EditMode_Base idleMode;
    const auto found = std::ranges::find(EditorModes::modeObjects, number, &EditorModes::ModeEntry::number);
    return found != EditorModes::modeObjects.end() ? found->object.get() : &idleMode;
}

}  // namespace

void EditorModes::SetEditMode(int mode, bool clearParameters) {
    KeyReader::Reset();
    // Set before ExitMode runs, so the mode being left already sees the new number.
    editMode = mode;
    if (currentModeObject != nullptr) currentModeObject->ExitMode();
    currentModeObject = FindMode(mode);
    if (clearParameters) EditParams::ClearParameterListBox();
    currentModeObject->EnterMode();
    App::Announce(fmt::format("Editor: Mode = {}", Trim(EditorHud::CurrentModeName())));
}

void EditorModes::ClearEditorMode() {
    EditParams::ClearParameterListBox();
    KeyReader::Reset();
}

void EditorModes::ForgetSelections() {
    EditParams::ClearParameterListBox();
    for (const auto& mode : modeObjects) mode.object->AfterUndo();
}

}  // namespace quendral
