/*
 * Writes values into a level's cell map, either at a given list of cells or by spreading out from
 * one cell. The map is one flat array, stored row by row, and its bounds say which cell the first
 * element stands for. Both entry points settle the bounds, let ExpandMap make the array fit them,
 * and only then index it through IndexOf. That order matters, because the array may hold fewer
 * values than the level's bounds call for.
 */
#include "editor/modes/map/cell_map.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "world/level/level.h"

namespace quendral {
namespace {

// Inclusive. Sizes are doubles, since a file's bounds may span more than an int.
struct Bounds {
    int minX, maxX, minY, maxY;

    double Width() const { return 1.0 + maxX - minX; }
    double Height() const { return 1.0 + maxY - minY; }
    double CellCount() const { return Width() * Height(); }
    bool Contains(MapCell cell) const { return cell.x >= minX && cell.x <= maxX && cell.y >= minY && cell.y <= maxY; }
    // Only for cells inside the bounds. With x from -2 to 3 and y from 0, a row has 6 cells, so
    // cell (1, 2) is at 3 + 2 * 6 = 15.
    int IndexOf(MapCell cell) const { return (cell.x - minX) + (cell.y - minY) * ToInt(Width()); }

    Bounds With(MapCell cell) const {
        return {std::min(minX, cell.x), std::max(maxX, cell.x), std::min(minY, cell.y), std::max(maxY, cell.y)};
    }

    bool operator==(const Bounds&) const = default;
};

Bounds BoundsOf(const LevelBase& level) {
    return {level.mapMinX, level.mapMaxX, level.mapMinY, level.mapMaxY};
}

// Gives the map these bounds and a value for every cell in them, or false when they are too wide.
[[nodiscard]] bool ExpandMap(LevelBase& level, const Bounds& bounds) {
    if (bounds.CellCount() > maxMapCells) return false;
    // Matching bounds are not enough: an array that is too short for them is still rebuilt below.
    if (bounds == BoundsOf(level) && Count(level.map) >= bounds.CellCount()) return true;

    const int width = ToInt(bounds.Width());
    std::vector<int> values(ToInt(bounds.CellCount()));
    // GetMapCell reads through the level's present bounds and array, so every value is fetched
    // before either is replaced.
    for (int i = 0; i < Count(values); ++i)
        values[i] = level.GetMapCell(bounds.minX + i % width, bounds.minY + i / width);

    level.map = std::move(values);
    level.mapMinX = bounds.minX;
    level.mapMaxX = bounds.maxX;
    level.mapMinY = bounds.minY;
    level.mapMaxY = bounds.maxY;
    return true;
}

}  // namespace

void PlotMapCells(LevelBase& level, std::span<const MapCell> cells, int value) {
    Bounds bounds = BoundsOf(level);
    // The bounds are grown for the whole list at once, so the plot is all or nothing: one cell too
    // far away and none is written.
    for (MapCell cell : cells) bounds = bounds.With(cell);
    if (cells.empty() || !ExpandMap(level, bounds)) return;
    for (MapCell cell : cells) level.map[bounds.IndexOf(cell)] = value;
}

void FloodFillMap(LevelBase& level, MapCell start, int value) {
    const Bounds bounds = BoundsOf(level);
    const int replaced = level.GetMapCell(start.x, start.y);
    // When the start already has the new value, a filled cell would still match the replaced one
    // and the loop would never end. ExpandMap gets the level's own bounds here, so it can lengthen
    // a short array but not widen the map.
    if (!bounds.Contains(start) || replaced == value || !ExpandMap(level, bounds)) return;

    std::vector<MapCell> frontier;
    const auto visit = [&](MapCell cell) {
        if (!bounds.Contains(cell) || level.map[bounds.IndexOf(cell)] != replaced) return;
        // Written before it is queued, so that a cell reached from several sides is queued once.
        level.map[bounds.IndexOf(cell)] = value;
        frontier.push_back(cell);
    };
    visit(start);
    while (!frontier.empty()) {
        // The ring is moved out first, since visit pushes onto frontier while this loop runs.
        for (MapCell cell : std::exchange(frontier, {})) {
            for (MapCell side : {MapCell{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) visit(cell + side);
        }
    }
}

}  // namespace quendral
