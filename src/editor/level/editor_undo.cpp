#include "editor/level/editor_undo.h"

#include "editor/shell/editor_modes.h"

namespace quendral {
namespace {

template <typename List>
List CloneAll(const List& items) {
    List copies;
    copies.reserve(items.size());
    for (const auto& item : items) copies.push_back(item->Clone());
    return copies;
}

}  // namespace

void EditorUndo::UndoTakeSnapshot() {
    const Level& level = *EditorLevel::GetCurrentLevel();
    Snapshot snapshot{{CloneAll(level.instances), CloneAll(level.lines), CloneAll(level.joints)}, {}};
    for (const auto& mode : EditorModes::modeObjects) snapshot.modeData.push_back(mode.object->ToUndo());
    undoList.push_back(std::move(snapshot));
}

void EditorUndo::DoUndo() {
    if (undoList.empty()) return;
    Snapshot snapshot = std::move(undoList.back());
    undoList.pop_back();

    LevelItems& items = *EditorLevel::GetCurrentLevel();
    items = std::move(snapshot.items);
    for (int i = 0; i < Count(snapshot.modeData); ++i)
        EditorModes::modeObjects[i].object->FromUndo(snapshot.modeData[i]);
    EditorModes::ForgetSelections();
}

}  // namespace quendral
