#pragma once

#include <memory>

#include "editor/level/editor_level.h"
#include "editor/level/editor_pieces.h"
#include "editor/level/editor_undo.h"
#include "editor/shell/editor_files.h"
#include "editor/shell/editor_hud.h"
#include "editor/shell/editor_modes.h"
#include "editor/shell/global_menu.h"
#include "editor/view/editor_canvas.h"
#include "editor/view/editor_picking.h"
#include "editor/view/editor_scene.h"
#include "editor/view/editor_view.h"
#include "editor/widgets/menu_bar.h"

namespace quendral {

// The developers' level editor: its opening, tick, frame and closing. Its bases hold the services that modes use, and
// all are called as PhysEditor::.
class PhysEditor : public EditorView,
                   public EditorCanvas,
                   public EditorHud,
                   public EditorLevel,
                   public EditorPicking,
                   public EditorScene,
                   public EditorPieces,
                   public EditorUndo,
                   public EditorFiles,
                   public EditorModes,
                   public GlobalMenu {
public:
    static constexpr int MENU_X = 10;
    static constexpr int MENU_Y = 10;

    // How the object-collision mode draws an outline.
    static constexpr int LM_FILL = 1;
    static constexpr int LM_LINK = 2;
    static constexpr int LM_NORMALS = 4;

    // Opens the UI layout mode on the page of the current screen.
    static void OpenOverScreen();
    // From wherever the game is, in the objects mode of the current level. A level being played stops, as leaving its
    // screen stops it, and leaving the editor plays it again from the start.
    static void OpenOnTheLevel();
    static void InitEditor(double x, double y);
    static void CloseEditor();
    static bool IsOpen() { return editorMC != nullptr; }

    static void UpdateEditor();
    static void RenderEditor();

    static inline bool firstTime = true;
    static inline int updateTimer = 0;      // ticks since the opening
    static inline bool isEntering = false;  // a text field has the keyboard, and the tick waits
    static inline std::shared_ptr<Clip> editorMC;
    static inline std::unique_ptr<MenuBar> menuBar;

private:
    static void InitEditorOnce();
    static void BuildDisplay();
};

}  // namespace quendral
