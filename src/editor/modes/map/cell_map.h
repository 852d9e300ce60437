// Changes to a level's map of cells. Positions are in cells.
#pragma once

#include <span>

namespace quendral {

struct LevelBase;

struct MapCell {
    int x = 0;
    int y = 0;

    friend MapCell operator+(MapCell a, MapCell b) { return {a.x + b.x, a.y + b.y}; }
};

// Neither of these does anything where the map would have more cells than this.
inline constexpr double maxMapCells = 16'000'000;

// Grows the bounds to take in the cells.
void PlotMapCells(LevelBase& level, std::span<const MapCell> cells, int value);

// Replaces the start cell's value in all the cells that join it by their sides. Nothing outside the bounds.
void FloodFillMap(LevelBase& level, MapCell start, int value);

}  // namespace quendral
