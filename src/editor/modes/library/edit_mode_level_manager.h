#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/shell/edit_mode_base.h"
#include "editor/widgets/paged_grid.h"

namespace quendral {

// Shows the levels as thumbnails. Dragging one onto another reorders them, and the right button opens one.
class EditMode_LevelManager : public EditMode_Base {
public:
    void EnterMode() override;
    void ExitMode() override;
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void OnMouseUp(const DisplayEvent& event) override;
    void OnRightMouseDown(const DisplayEvent& event) override;
    void OnMouseWheel(int delta) override;
    void Update() override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;

    PagedGrid grid;

private:
    static void AddMenu();
    std::shared_ptr<Level> GetPieceAtMouse(const DisplayEvent& event) const;
    void EndDrag();
    // The moved level lands right after the target.
    static void MoveLevel(const std::shared_ptr<Level>& moved, const std::shared_ptr<Level>& target);
    // Draws through the editor's view, and so overwrites it.
    static void RenderLevelToBitmapData(int position);

    std::shared_ptr<Level> dragPiece;  // null unless a drag is under way
    std::shared_ptr<Level> dropTarget;
};

}  // namespace quendral
