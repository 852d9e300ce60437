#pragma once

#include <any>
#include <vector>

#include "editor/level/frozen_items.h"
#include "world/level/level.h"

namespace quendral {

// Undo by snapshots of the level's items and of whatever the modes add (EditMode_Base::ToUndo). Snapshots hold frozen
// copies, shared between them wherever the items did not change, and undo gives the level fresh copies of those.
class EditorUndo {
public:
    struct FrozenLevel {
        FrozenItems<EdObj> instances;
        FrozenItems<EdLine> lines;
        FrozenItems<EdJoint> joints;
    };
    struct Snapshot {
        FrozenLevel items;
        std::vector<std::any> modeData;  // one for each mode object
    };

    static void UndoTakeSnapshot();
    // Replaces every item of the level, closes the parameter panel and calls every mode's AfterUndo.
    static void DoUndo();
    // Forgets the last snapshot, of a change that left the level's items as they were: they and every selection stay.
    static void DropSnapshot();
    // Call when another UI page becomes current: a snapshot must never land in anything but its source.
    static void ClearUndo();

    static inline std::vector<Snapshot> undoList;
};

// Whether the copy holds everything that the item's Clone would copy.
bool IsCopyOf(const EdObj& copy, const EdObj& item);
bool IsCopyOf(const EdLine& copy, const EdLine& item);
bool IsCopyOf(const EdJoint& copy, const EdJoint& item);

}  // namespace quendral
