/*
 * Saves the level's items and the modes' own data before a change, and puts the last saved state
 * back on undo. The freezers remember what was last frozen or restored, so they have to keep in
 * step with the level: DoUndo tells them of the fresh items, and ClearUndo resets them together
 * with the list. UndoTakeSnapshot has to run before the change that it is to undo.
 */
#include "editor/level/editor_undo.h"

#include "editor/shell/editor_modes.h"

namespace quendral {
namespace {

struct LevelFreezers {
    Freezer<EdObj> instances;
    Freezer<EdLine> lines;
    Freezer<EdJoint> joints;
};

LevelFreezers freezers;

bool SameBase(const EditableObjectBase& copy, const EditableObjectBase& item) {
    return copy.id == item.id && SameParameters(copy.objParameters, item.objParameters);
}

// Each kind of item lists what its Clone copies, and that same list is compared here.
template <typename Item>
bool IsCopyOfItem(const Item& copy, const Item& item) {
    return SameBase(copy, item) && Item::CopiedFields(copy) == Item::CopiedFields(item);
}

}  // namespace

bool IsCopyOf(const EdObj& copy, const EdObj& item) {
    return IsCopyOfItem(copy, item);
}

bool IsCopyOf(const EdLine& copy, const EdLine& item) {
    return IsCopyOfItem(copy, item);
}

bool IsCopyOf(const EdJoint& copy, const EdJoint& item) {
    return IsCopyOfItem(copy, item);
}

void EditorUndo::UndoTakeSnapshot() {
    const Level& level = *EditorLevel::GetCurrentLevel();
    Snapshot snapshot{{freezers.instances.Freeze(level.instances), freezers.lines.Freeze(level.lines),
                       freezers.joints.Freeze(level.joints)},
                      {}};
    // Entry i belongs to modeObjects[i], which is how DoUndo hands it back.
    for (const auto& mode : EditorModes::modeObjects) snapshot.modeData.push_back(mode.object->ToUndo());
    undoList.push_back(std::move(snapshot));
}

void EditorUndo::DoUndo() {
    if (undoList.empty()) return;
    Snapshot snapshot = std::move(undoList.back());
    undoList.pop_back();

    // Seen as LevelItems, since the three lists are all that is replaced; the level's other fields
    // stay.
    LevelItems& items = *EditorLevel::GetCurrentLevel();
    items.instances = snapshot.items.instances.Thaw();
    items.lines = snapshot.items.lines.Thaw();
    items.joints = snapshot.items.joints.Thaw();
    // Pairs the fresh items' addresses with their frozen copies. Without this the next snapshot
    // would not recognise the items and would clone them again.
    freezers.instances.Remember(snapshot.items.instances, items.instances);
    freezers.lines.Remember(snapshot.items.lines, items.lines);
    freezers.joints.Remember(snapshot.items.joints, items.joints);
    for (int i = 0; i < Count(snapshot.modeData); ++i)
        EditorModes::modeObjects[i].object->FromUndo(snapshot.modeData[i]);
    // The selections may still point to the replaced items, so they are let go once the lists and
    // the modes' data are back.
    EditorModes::ForgetSelections();
}

// The freezers may go on sharing with the snapshot's copies, which hold what the items still hold.
void EditorUndo::DropSnapshot() {
    if (!undoList.empty()) undoList.pop_back();
}

void EditorUndo::ClearUndo() {
    undoList.clear();
    freezers = {};
}

}  // namespace quendral
