#pragma once

#include "editor/shell/edit_mode_base.h"

namespace quendral {

// Places all of PhysEditor::currentPieceList with one press, and can snap a single piece to the corners of other
// objects. No key selects it. It takes the pointer's position only at a press.
class EditMode_Placement : public EditMode_Base {
public:
    void EnterMode() override {}
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseUp(const DisplayEvent& /*event*/) override {}
    void OnMouseMove(const DisplayEvent& /*event*/) override {}
    void OnMouseWheel(int delta) override;
    void Update() override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;

private:
    Point GetPlacingPoint() const;
    void PickPiece() const;
};

}  // namespace quendral
