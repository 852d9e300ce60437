// The one list of the editor's modes.
#include "editor/shell/editor_modes.h"

#include "editor/modes/joints/edit_mode_joints.h"
#include "editor/modes/library/edit_mode_level_manager.h"
#include "editor/modes/library/edit_mode_library.h"
#include "editor/modes/lines/edit_mode_lines.h"
#include "editor/modes/lines/edit_mode_obj_col.h"
#include "editor/modes/map/edit_mode_map.h"
#include "editor/modes/multi/edit_mode_multi.h"
#include "editor/modes/objects/edit_mode_adjust.h"
#include "editor/modes/objects/edit_mode_markers.h"
#include "editor/modes/objects/edit_mode_placement.h"
#include "editor/modes/objects/link_pickers.h"
#include "editor/modes/pages/edit_mode_ui.h"
#include "editor/modes/pages/edit_mode_ui_library.h"

namespace quendral {
namespace {

// The table owns the object and the typed field only points to it. The field is set before the
// move, which leaves the local pointer empty.
template <typename Mode>
void Add(int number, Mode*& field) {
    auto object = std::make_unique<Mode>();
    field = object.get();
    EditorModes::modeObjects.push_back({number, std::move(object)});
}

}  // namespace

// InitOnce runs in this order.
void EditorModes::CreateModeObjects() {
    // Destroys the objects of an earlier call. The typed fields dangle until the Add calls below
    // set each of them again.
    modeObjects.clear();

    // Numbers 4 and 8 get no object here, so switching to them gives the idle mode. Numbers must
    // be unique, because the lookup takes the first match.
    Add(editMode_Library, editModeObj_Library);
    Add(editMode_Placement, editModeObj_Placement);
    Add(editMode_Adjust, editModeObj_Adjust);
    Add(editMode_Markers, editModeObj_Markers);
    Add(editMode_Lines, editModeObj_Lines);
    Add(editMode_Map, editModeObj_Map);
    Add(editMode_Joints, editModeObj_Joints);
    Add(editMode_ObjCol, editModeObj_ObjCol);
    Add(editMode_PickPieceForLink, editModeObj_PickPieceForLink);
    Add(editMode_PickLineForLink, editModeObj_PickLineForLink);
    Add(editMode_Multi, editModeObj_Multi);
    Add(editMode_UI, editModeObj_UI);
    Add(editMode_UILibrary, editModeObj_UILibrary);
    Add(editMode_LevelManager, editModeObj_LevelManager);

    // Runs only after the whole table is built, so that a mode's InitOnce can reach any other mode
    // through its typed field.
    for (const auto& mode : modeObjects) mode.object->InitOnce();
}

}  // namespace quendral
