#pragma once

#include <any>
#include <vector>

#include "world/level/level.h"

namespace quendral {

// Undo by whole copies of the level's items and of whatever the modes add (EditMode_Base::ToUndo).
class EditorUndo {
public:
    struct Snapshot {
        LevelItems items;
        std::vector<std::any> modeData;  // one for each mode object
    };

    static void UndoTakeSnapshot();
    // Replaces every item of the level, closes the parameter panel and calls every mode's AfterUndo.
    static void DoUndo();
    // Call when another UI page becomes current: a snapshot must never land in anything but its source.
    static void ClearUndo() { undoList.clear(); }

    static inline std::vector<Snapshot> undoList;
};

}  // namespace quendral
