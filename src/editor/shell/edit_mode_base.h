#pragma once

#include <any>
#include <string>

#include "editor/level/editor_level.h"
#include "platform/display/display_event.h"

namespace quendral {

class BitmapData;

// One way of using the editor. The current mode gets the pointer, the tick and the drawing. An override of a mouse
// handler or of EnterMode calls the base first.
class EditMode_Base {
public:
    virtual ~EditMode_Base() = default;

    // Runs when all the mode objects exist, but before the editor's display does.
    virtual void InitOnce() { editSubMode = 0; }
    virtual void ExitMode() {}
    virtual void EnterMode();

    virtual void OnRightMouseDown(const DisplayEvent& event);
    virtual void OnRightMouseUp(const DisplayEvent& event);
    virtual void OnMouseDown(const DisplayEvent& event) { GetMousePositions(event); }
    virtual void OnMouseUp(const DisplayEvent& event) { GetMousePositions(event); }
    virtual void OnMouseMove(const DisplayEvent& event) { GetMousePositions(event); }
    virtual void OnMouseWheel(int /*delta*/) {}

    virtual void Update() {}
    virtual void Render(BitmapData& /*view*/) {}
    // Adds the mode's side-panel lines and gives the y below them.
    virtual int RenderHud(int /*x*/, int y) { return y; }
    // What follows the mode's name in the side panel.
    virtual std::string GetHudDetail() const { return ""; }

    // F8 and "Save All". The base saves the levels.
    virtual void Save();

    // These three reach every mode, current or not. ToUndo gives what the mode adds to a snapshot, and FromUndo gets
    // it back. AfterUndo says that the level's items were replaced, by an undo or by another level: let go of them.
    virtual std::any ToUndo() const { return {}; }
    virtual void FromUndo(const std::any& /*data*/) {}
    virtual void AfterUndo() {}

    void GetMousePositions(const DisplayEvent& event);

    static Level* GetCurrentLevel() { return EditorLevel::GetCurrentLevel(); }
    static EdObjList& GetCurrentLevelInstances() { return EditorLevel::GetCurrentLevelInstances(); }
    static EdLineList& GetCurrentLevelLines() { return EditorLevel::GetCurrentLevelLines(); }
    static EdJointList& GetCurrentLevelJoints() { return EditorLevel::GetCurrentLevelJoints(); }
    static void SetCurrentLevelInstances(EdObjList list) { EditorLevel::SetCurrentLevelInstances(std::move(list)); }

    bool rightButtonDown = false;
    int editSubMode = 0;

    // EditorView's mouse snapshot, as of this mode's last pointer event.
    int mx = 0, my = 0;
    double sx = 0, sy = 0;
    int mxs = 0, mys = 0;
    int mxs_nogrid = 0, mys_nogrid = 0;
};

}  // namespace quendral
