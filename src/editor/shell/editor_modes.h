#pragma once

#include <memory>
#include <vector>

#include "editor/shell/edit_mode_base.h"

namespace quendral {

class EditMode_Adjust;
class EditMode_Joints;
class EditMode_LevelManager;
class EditMode_Library;
class EditMode_Lines;
class EditMode_Map;
class EditMode_Markers;
class EditMode_Multi;
class EditMode_ObjCol;
class EditMode_PickLineForLink;
class EditMode_PickPieceForLink;
class EditMode_Placement;
class EditMode_UI;
class EditMode_UILibrary;

// The mode objects, which live from the editor's first opening on, and the switching between them.
class EditorModes {
public:
    static constexpr int editMode_Placement = 0;
    static constexpr int editMode_Library = 1;
    static constexpr int editMode_Commands1 = 4;
    static constexpr int editMode_Adjust = 5;
    static constexpr int editMode_Lines = 6;
    static constexpr int editMode_Joints = 7;
    static constexpr int editMode_GridCommands = 8;
    static constexpr int editMode_ObjCol = 9;
    static constexpr int editMode_Map = 10;
    static constexpr int editMode_PickPieceForLink = 11;
    static constexpr int editMode_PickLineForLink = 12;
    static constexpr int editMode_Multi = 13;
    static constexpr int editMode_UI = 14;
    static constexpr int editMode_UILibrary = 15;
    static constexpr int editMode_Markers = 16;
    static constexpr int editMode_LevelManager = 17;

    struct ModeEntry {
        int number;
        std::unique_ptr<EditMode_Base> object;
    };

    // Leaves and enters even the mode that is current. A number without an object gives a mode that does nothing.
    static void SetEditMode(int mode, bool clearParameters = true);
    // Closes the parameter panel and releases every key.
    static void ClearEditorMode();
    // Closes the panel and calls every mode's AfterUndo.
    static void ForgetSelections();

    static inline int editMode = 0;
    static inline int oldEditMode = 0;                         // where a picker returns to
    static inline EditMode_Base* currentModeObject = nullptr;  // null while the editor is closed
    static inline std::vector<ModeEntry> modeObjects;

    static inline EditMode_Library* editModeObj_Library = nullptr;
    static inline EditMode_Placement* editModeObj_Placement = nullptr;
    static inline EditMode_Adjust* editModeObj_Adjust = nullptr;
    static inline EditMode_Markers* editModeObj_Markers = nullptr;
    static inline EditMode_Lines* editModeObj_Lines = nullptr;
    static inline EditMode_Map* editModeObj_Map = nullptr;
    static inline EditMode_Joints* editModeObj_Joints = nullptr;
    static inline EditMode_ObjCol* editModeObj_ObjCol = nullptr;
    static inline EditMode_PickPieceForLink* editModeObj_PickPieceForLink = nullptr;
    static inline EditMode_PickLineForLink* editModeObj_PickLineForLink = nullptr;
    static inline EditMode_Multi* editModeObj_Multi = nullptr;
    static inline EditMode_UI* editModeObj_UI = nullptr;
    static inline EditMode_UILibrary* editModeObj_UILibrary = nullptr;
    static inline EditMode_LevelManager* editModeObj_LevelManager = nullptr;

protected:
    // In mode_table.cpp.
    static void CreateModeObjects();
};

}  // namespace quendral
