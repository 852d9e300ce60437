/*
 * Looks up items and grid cells, answering a failed cell lookup with 0.
 */
#include "world/level/level.h"

#include "world/lookups.h"

namespace quendral {

EdLine* LevelItems::GetLineByName(std::string_view lineId) const {
    return FindSharedBy(lines, &EdLine::id, lineId);
}

EdLine* LevelItems::GetLineByIndex(int index) const {
    return ItemAt(lines, index);
}

EdObj* LevelItems::GetObjectByType(std::string_view typeName) const {
    return FindSharedBy(instances, &EdObj::typeName, typeName);
}

int LevelBase::GetMapCell(int cellX, int cellY) const {
    if (cellX < mapMinX || cellX > mapMaxX || cellY < mapMinY || cellY > mapMaxY) return 0;
    // In doubles, since a file's bounds may span more than an int.
    const double width = 1.0 + mapMaxX - mapMinX;
    // With mapMinX = -2, mapMaxX = 5 and mapMinY = 0 the width is 8, so cell (0, 1) has index 2 +
    // 1 * 8 = 10.
    const double index = (1.0 * cellX - mapMinX) + (1.0 * cellY - mapMinY) * width;
    return index < Count(map) ? map[ToInt(index)] : 0;
}

}  // namespace quendral
