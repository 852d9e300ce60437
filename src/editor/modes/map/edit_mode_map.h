#pragma once

#include <optional>
#include <vector>

#include "editor/modes/map/cell_map.h"
#include "editor/shell/edit_mode_base.h"

namespace quendral {

// Paints the level's map of cells. It ignores the zoom, and undo does not reach the map.
class EditMode_Map : public EditMode_Base {
public:
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseWheel(int delta) override;
    void Update() override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;

    int mapper_currentCell = 1;  // the value that is painted
    int mapper_brushType = 0;
    int mapper_transparency = 2;  // from 0, hidden, to 5, opaque

private:
    // Nothing while the level's cells have no size.
    static std::optional<MapCell> CellAtView(Point view);
    static std::optional<MapCell> CellAtPointer();
    std::vector<MapCell> CellsUnderBrush() const;

    void Mapper_PlotCell(int value) const;
    static void Mapper_Fill(int value);
    void StepValue(int step);
    void RenderMap() const;
};

}  // namespace quendral
