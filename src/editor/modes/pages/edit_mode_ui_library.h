#pragma once

#include <string>
#include <vector>

#include "editor/shell/edit_mode_base.h"
#include "editor/widgets/paged_grid.h"

namespace quendral {

// Shows the components of the UI layout. A press takes one to the UI layout mode, to be placed.
class EditMode_UILibrary : public EditMode_Base {
public:
    void EnterMode() override;
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseWheel(int delta) override;
    void Update() override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;

    PagedGrid grid;

private:
    // The object library's classes. Choosing one only turns back to the first page: components have no class.
    std::vector<std::string> libraryFilters;
    int libraryFilterIndex = 0;
};

}  // namespace quendral
