// Two modes that wait for one click and hand what lies under it, or null, to whoever asked. The asker stores its mode
// in PhysEditor::oldEditMode, sets returnFunction and switches here; the return function switches back.
#pragma once

#include <functional>
#include <memory>

#include "editor/shell/edit_mode_base.h"

namespace quendral {

class EditMode_PickLineForLink : public EditMode_Base {
public:
    void EnterMode() override;
    void AfterUndo() override { hoveredLine = nullptr; }
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void Render(BitmapData& view) override;

    std::function<void(std::shared_ptr<EdLine>)> returnFunction;
    std::shared_ptr<EdLine> pickedLine;
    std::shared_ptr<EdLine> hoveredLine;
};

class EditMode_PickPieceForLink : public EditMode_Base {
public:
    void EnterMode() override;
    void AfterUndo() override { hoveredObj = nullptr; }
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;

    std::function<void(std::shared_ptr<EdObj>)> returnFunction;
    std::shared_ptr<EdObj> pickedObject;
    std::shared_ptr<EdObj> hoveredObj;
};

}  // namespace quendral
