/*
 * Paints and fills the level's cell map with the pointer and keys, and draws it over the scene. A
 * view position becomes a cell in CellAtView by way of the editor's shared scroll, the brush adds
 * its offsets to that cell, and the resulting list goes to PlotMapCells. Render outlines the same
 * list, so the outline shows which cells a click would paint. A level whose cells have no size
 * yields no cell, and painting, filling and drawing of the map then do nothing.
 */
#include "editor/modes/map/edit_mode_map.h"

#include <fmt/format.h>

#include "editor/modes/mode_tools.h"
#include "editor/shell/phys_editor.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"

namespace quendral {
namespace {

// A row's place is the cell value it describes, so a row put in between would give the values
// after it another name and colour. Values 1 and 5 share a colour and look alike on the map, as do
// 2 and 6.
constexpr struct {
    std::string_view name;
    std::uint32_t colour;
} cellValues[] = {
    {"blank", 0},
    {"rough01", 0xffff00},
    {"water", 0xff00ff},
    {"cliff", 0x00ffff},
    {"undefined", 0x0000ff},
    {"undefined", 0xffff00},
    {"undefined", 0xff00ff},
    {"undefined", 0xffffff},
    {"undefined", 0xff0000},
};

constexpr MapCell dotBrush[] = {{0, 0}};
// With no middle cell, this one reaches right and down from the pointer's cell.
constexpr MapCell smallSquareBrush[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr MapCell plusBrush[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr MapCell squareBrush[] = {{-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {-1, -1}, {0, -1}, {1, -1}};
constexpr std::span<const MapCell> brushes[] = {dotBrush, smallSquareBrush, plusBrush, squareBrush};

// The number of steps up to full opacity. The map's alpha is mapper_transparency divided by this,
// so a setting of 2 gives 0.4.
constexpr int opaque = 5;
constexpr std::uint32_t brushColour = 0xffff8080;

// One unit is left free at the right and bottom, so that neighbouring cells stay apart. With cells
// 32 wide and a scroll of 100, cell 4 starts at 28 and is 31 wide.
Rect CellBox(const Level& level, MapCell cell) {
    const double width = level.mapCellW;
    const double height = level.mapCellH;
    return {cell.x * width - PhysEditor::scrollX, cell.y * height - PhysEditor::scrollY, width - 1, height - 1};
}

}  // namespace

// Cutting toward zero makes cell 0 twice as wide and high, as it is in the game's own look-up.
std::optional<MapCell> EditMode_Map::CellAtView(Point view) {
    const Level& level = *GetCurrentLevel();
    // This also keeps the divisions below from dividing by zero.
    if (level.mapCellW < 1 || level.mapCellH < 1) return std::nullopt;
    // With cells 32 wide, world x from -31 to 31 gives cell 0, and -32 gives cell -1.
    return MapCell{ToInt(view.x + PhysEditor::scrollX) / level.mapCellW,
                   ToInt(view.y + PhysEditor::scrollY) / level.mapCellH};
}

std::optional<MapCell> EditMode_Map::CellAtPointer() {
    return CellAtView({MouseControl::x, MouseControl::y});
}

std::vector<MapCell> EditMode_Map::CellsUnderBrush() const {
    std::vector<MapCell> cells;
    if (const auto centre = CellAtPointer()) {
        // The cells may lie outside the map's bounds, even at negative positions, and plotting
        // them then grows the map.
        for (MapCell offset : brushes[mapper_brushType]) cells.push_back(*centre + offset);
    }
    return cells;
}

void EditMode_Map::Mapper_PlotCell(int value) const {
    PlotMapCells(*GetCurrentLevel(), CellsUnderBrush(), value);
}

void EditMode_Map::Mapper_Fill(int value) {
    if (const auto start = CellAtPointer()) FloodFillMap(*GetCurrentLevel(), *start, value);
}

void EditMode_Map::StepValue(int step) {
    // StepIndex looks only at the sign, so a wheel delta of 3 still moves on by one value.
    mapper_currentCell = StepIndex(mapper_currentCell, step, Count(cellValues));
}

void EditMode_Map::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    Mapper_PlotCell(mapper_currentCell);
}

void EditMode_Map::OnMouseWheel(int delta) {
    StepValue(delta);
}

void EditMode_Map::Update() {
    // Read with Down, unlike the other keys, so that holding it while the pointer moves goes on
    // erasing.
    if (KeyReader::Down(KeyReader::KEY_1)) Mapper_PlotCell(0);
    if (KeyReader::Pressed(KeyReader::KEY_2)) StepValue(-1);
    if (KeyReader::Pressed(KeyReader::KEY_3)) StepValue(1);
    if (KeyReader::Pressed(KeyReader::KEY_4)) Mapper_Fill(mapper_currentCell);
    if (KeyReader::Pressed(KeyReader::KEY_5)) mapper_brushType = (mapper_brushType + 1) % Count(brushes);
    // Runs through 0 to 5 and back to 0, six settings in all.
    if (KeyReader::Pressed(KeyReader::KEY_6)) mapper_transparency = (mapper_transparency + 1) % (opaque + 1);
}

void EditMode_Map::Render(BitmapData& view) {
    view.FillRect(view.Bounds(), PhysEditor::backdropColour);
    PhysEditor::RenderBackground(view);
    PhysEditor::Editor_RenderObjects();
    PhysEditor::Editor_RenderLines();
    // Drawn after the objects and lines so that the cells tint them, with the brush's outline on
    // top of everything.
    RenderMap();
    for (MapCell cell : CellsUnderBrush())
        PhysEditor::RenderRectangle(CellBox(*GetCurrentLevel(), cell), brushColour, 2);
}

void EditMode_Map::RenderMap() const {
    const auto first = CellAtView({});
    const auto last = CellAtView({Defs::displayarea_w, Defs::displayarea_h});
    if (mapper_transparency == 0 || !first || !last) return;

    // One more to the left and above, where the cut toward zero leaves out a cell that is partly in view.
    const Level& level = *GetCurrentLevel();
    for (int y = first->y - 1; y <= last->y; ++y) {
        for (int x = first->x - 1; x <= last->x; ++x) {
            const int value = level.GetMapCell(x, y);
            if (value == 0) continue;
            // The map can hold a value that the table has no row for, and such a cell is drawn
            // black.
            const std::uint32_t colour = HasIndex(cellValues, value) ? cellValues[value].colour : 0;
            // The 1.0 makes this a real division. In whole numbers each setting below opaque would
            // come out as 0.
            PhysEditor::FillRectangle(CellBox(level, {x, y}), colour, 1.0 * mapper_transparency / opaque);
        }
    }
}

int EditMode_Map::RenderHud(int x, int y) {
    const Level& level = *GetCurrentLevel();
    const Point scroll{PhysEditor::scrollX, PhysEditor::scrollY};
    // Values and brushes are counted from 1 here, so value 1 shows as 2 / 9. The sizes start from
    // 1.0 to keep wide bounds from overflowing an int.
    return AddHudLines(
        x, y,
        {
            ScrollPosText(),
            fmt::format("CursorPos: {} {}", ToInt(MouseControl::x + scroll.x), ToInt(MouseControl::y + scroll.y)),
            fmt::format("Offset / Size: {},{}   {},{}", level.mapMinX, level.mapMinY,
                        NumberToText(1.0 + level.mapMaxX - level.mapMinX),
                        NumberToText(1.0 + level.mapMaxY - level.mapMinY)),
            "1: Erase cell(s)",
            fmt::format("2/3: Current Piece: {} / {}  ({})   ", mapper_currentCell + 1, Count(cellValues),
                        cellValues[mapper_currentCell].name),
            "4: Fill ",
            fmt::format("5: Brush: {} / {}", mapper_brushType + 1, Count(brushes)),
            fmt::format("6: Display : {} / {}", mapper_transparency, opaque),
        });
}

}  // namespace quendral
