#include "objects/core/render_grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/shape.h"
#include "render/display_obj.h"
#include "render/display_obj_frame.h"
#include "render/graphic_objects.h"
#include "render/text/text_renderer.h"
#include "world/definitions/phys_objs.h"
#include "world/definitions/poly_materials.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr double emptyBound = 9999999999;
// One stray item must not make a grid that fills the memory.
constexpr double maxCoordinate = 250000;

// Beyond this a picture is taken to be a mistake, so that one item cannot become the candidate of every cell.
constexpr double maxPictureReach = 2000;

constexpr double debugCellSize = 40;
constexpr double debugRangeInCells = 6;

// An unmade candidate of a cell, by how soon the view reaches it and then by its place in the cell's list.
struct Choice {
    double distance;
    size_t index;
};

// Emptied by each use; sized at the level's start for the largest cell.
std::vector<Choice> choices;

void AddItem(RenderGridItem item, std::string_view id) {
    for (const double bound : {item.grid_x0, item.grid_x1, item.grid_y0, item.grid_y1}) {
        if (!(std::abs(bound) <= maxCoordinate)) {
            Utils::traceerror(fmt::format("static item \"{}\" lies outside the world and is left out", id));
            return;
        }
    }
    RenderGrid::minx = std::min(RenderGrid::minx, item.grid_x0);
    RenderGrid::maxx = std::max(RenderGrid::maxx, item.grid_x1);
    RenderGrid::miny = std::min(RenderGrid::miny, item.grid_y0);
    RenderGrid::maxy = std::max(RenderGrid::maxy, item.grid_y1);
    RenderGrid::items.push_back(std::move(item));
}

// Cut toward zero, so the first row and column also hold what lies less than a cell before them.
int CellsBetween(double origin, double position) {
    return ToInt((position - origin) / RenderGrid::CELL_SIZE);
}

void LayCells() {
    using Grid = RenderGrid;
    Grid::numCellsX = CellsBetween(Grid::minx, Grid::maxx) + 1;
    Grid::numCellsY = CellsBetween(Grid::miny, Grid::maxy) + 1;
    for (int row = 0; row < Grid::numCellsY; ++row) {
        for (int column = 0; column < Grid::numCellsX; ++column) {
            Grid::cells.push_back({.gridIndex = Count(Grid::cells),
                                   .gridX = column,
                                   .gridY = row,
                                   .x0 = Grid::minx + column * Grid::CELL_SIZE,
                                   .y0 = Grid::miny + row * Grid::CELL_SIZE});
        }
    }
}

bool IsNear(const RenderGridItem& item, const RenderGridCell& cell) {
    const double boundary = RenderGrid::BOUNDARY_SIZE + item.reach;
    const double left = cell.x0 - boundary;
    const double top = cell.y0 - boundary;
    const double right = cell.x0 + RenderGrid::CELL_SIZE + boundary;
    const double bottom = cell.y0 + RenderGrid::CELL_SIZE + boundary;
    return item.grid_x1 >= left && item.grid_x0 <= right && item.grid_y1 >= top && item.grid_y0 <= bottom;
}

// In design units; 0 for a definition without a picture.
double PictureReach(const EdObj& placed, const PhysObj& definition) {
    if (definition.graphics.empty()) return 0;
    const PhysObj_Graphic& graphic = definition.graphics.front();
    const DisplayObj* picture = GraphicObjects::GetDisplayObjByName(graphic.graphicName);
    const DisplayObjFrame* frame = picture != nullptr ? picture->GetFrame(graphic.frame) : nullptr;
    const double reach = frame != nullptr ? frame->Reach() * std::abs(placed.scale) : 0;
    return std::isfinite(reach) ? std::min(reach, maxPictureReach) : 0;
}

void FindCandidates(RenderGridCell& cell) {
    for (RenderGridItem& item : RenderGrid::items) {
        if (IsNear(item, cell)) cell.instobjs.push_back({&item});
    }
}

// The cells, one a row or column either way, whose reach may hold the span from low to high.
std::pair<int, int> CellsReaching(double origin, double low, double high, double itemReach, int count) {
    const double boundary = RenderGrid::BOUNDARY_SIZE + itemReach;
    const double reach = RenderGrid::CELL_SIZE + boundary;
    const int first = ToInt(std::floor((low - origin - reach) / RenderGrid::CELL_SIZE)) - 1;
    const int last = ToInt(std::ceil((high - origin + boundary) / RenderGrid::CELL_SIZE)) + 1;
    return {std::max(first, 0), std::min(last, count - 1)};
}

// Sizes the cells' lists for the candidates that the sweep will find, so that it allocates none.
void MakeRoomInCells() {
    using Grid = RenderGrid;
    std::vector<int> counts(Grid::cells.size());
    for (const RenderGridItem& item : Grid::items) {
        const auto [column0, column1] =
            CellsReaching(Grid::minx, item.grid_x0, item.grid_x1, item.reach, Grid::numCellsX);
        const auto [row0, row1] = CellsReaching(Grid::miny, item.grid_y0, item.grid_y1, item.reach, Grid::numCellsY);
        for (int row = row0; row <= row1; ++row) {
            for (int column = column0; column <= column1; ++column) {
                const int index = row * Grid::numCellsX + column;
                counts[index] += IsNear(item, Grid::cells[index]);
            }
        }
    }
    for (size_t i = 0; i < counts.size(); ++i) {
        Grid::cells[i].instobjs.reserve(counts[i]);
        Grid::cells[i].objs.reserve(counts[i]);
    }
    if (!counts.empty()) choices.reserve(*std::ranges::max_element(counts));
}

GameObj* Create(const RenderGridItem& item) {
    if (item.lineObj) {
        LineDrawing::Offer(*item.lineObj, item.lineDrawing);
        GameObj* object = PhysicsBase::InitLine(*item.lineObj);
        LineDrawing::Withdraw();
        return object;
    }
    const EdObj& placed = *item.edObj;
    const PhysObj* definition = Game::objectDefs.FindByName(placed.typeName);
    if (definition == nullptr || definition->bodies.empty()) {
        return Game::AddGameObjectAt(placed.typeName, placed.x, placed.y, placed.rot, placed.scale, placed.instanceName,
                                     item.params, placed.id, placed.isXFlipped, item.parsed);
    }
    return PhysicsBase::AddPhysObjAt(placed.typeName, placed.x, placed.y, placed.rot, placed.scale, placed.instanceName,
                                     item.params, placed.id, false, placed.isXFlipped, item.parsed);
}

// Gives the static records that the items will take the room for their texts and bodies, so that bringing an item
// into play allocates none.
void MakeRoomInStaticRecords() {
    size_t paramsLength = 0;
    size_t idLength = 0;
    size_t bodies = 1;
    for (const RenderGridItem& item : RenderGrid::items) {
        paramsLength = std::max(paramsLength, item.params.size());
        idLength = std::max(idLength, item.edObj ? item.edObj->id.size() : item.lineObj->id.size());
        if (!item.edObj) continue;
        if (const PhysObj* definition = item.edObj->FindDefinition()) {
            bodies = std::max(bodies, definition->bodies.size());
        }
    }
    // Objects of the objectives may take free records first.
    const int records = GameObjects::CountStaticActive() + 2 * Count(RenderGrid::items);
    for (int i = 0; i < std::min(records, Count(GameObjects::staticObjs)); ++i) {
        GameObj& record = *GameObjects::staticObjs[i];
        record.initParams.reserve(paramsLength);
        record.id.reserve(idLength);
        record.phys_bodies.reserve(bodies);
    }
}

// False when there was nothing new to list.
bool List(RenderGridCell& cell, RenderGridCell::Candidate& candidate) {
    if (candidate.listed || candidate.item->go == nullptr) return false;
    candidate.listed = true;
    cell.objs.push_back(candidate.item->go);
    return true;
}

// The driven vehicle, or the centre of the view in a level without one.
Point PlayerPosition() {
    const GameObj* player = GameVars::playerGO;
    if (player != nullptr) return {player->xpos, player->ypos};
    return {Game::camera.x + Defs::displayarea_w2, Game::camera.y + Defs::displayarea_h2};
}

// False when the attempt gave no object to draw.
bool Make(RenderGridCell& cell, RenderGridCell::Candidate& candidate) {
    RenderGridItem& item = *candidate.item;
    if (item.instantiated) return false;
    item.instantiated = true;
    item.go = Create(item);
    return List(cell, candidate);
}

// How soon an item comes into a view centred on the point: its distance from the point in each direction, as a share
// of the view's size that way, the larger of the two.
double ViewDistance(const RenderGridItem& item, Point centre) {
    const double dx = std::max({item.grid_x0 - item.reach - centre.x, centre.x - item.grid_x1 - item.reach, 0.0});
    const double dy = std::max({item.grid_y0 - item.reach - centre.y, centre.y - item.grid_y1 - item.reach, 0.0});
    return std::max(dx / Defs::displayarea_w, dy / Defs::displayarea_h);
}

// Makes one of the cell's unmade candidates that gives an object to draw: the nearest, and of those equally near the
// first. The candidates are measured once and ordered only as far as the attempts go, as many give nothing to draw.
void MakeNearestUnmade(RenderGridCell& cell, Point centre) {
    choices.clear();
    for (size_t i = 0; i < cell.instobjs.size(); ++i) {
        const RenderGridItem& item = *cell.instobjs[i].item;
        if (!item.instantiated) choices.push_back({ViewDistance(item, centre), i});
    }
    const auto later = [](const Choice& a, const Choice& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.index > b.index;
    };
    std::ranges::make_heap(choices, later);
    while (!choices.empty()) {
        std::ranges::pop_heap(choices, later);
        RenderGridCell::Candidate& candidate = cell.instobjs[choices.back().index];
        choices.pop_back();
        if (Make(cell, candidate)) return;
    }
}

void SetDebugLineStyle(Graphics& graphics, const RenderGridCell& cell, bool isCurrent) {
    uint32_t colour = cell.instantiated ? 0xff00ff : 0xffffff;
    if (isCurrent) colour = 0xff0000;
    if (cell.instobjs.empty()) colour = 0xffff00;
    graphics.LineStyle(isCurrent ? 3 : 1, colour, isCurrent ? 1 : 0.9);
}

}  // namespace

void RenderGrid::Clear() {
    cells.clear();
    items.clear();
    numCellsX = numCellsY = 0;
    minx = miny = emptyBound;
    maxx = maxy = -emptyBound;
    firstTimeForLevel = true;
    upward = {-1, 0, -1};
    downward = {0, 0, 1};
}

void RenderGrid::InitForLevel() {
    Clear();
    if (const Level* background = Levels::GetCurrentBackgroundLevel()) Init_AddLevelObjects(*background);
    if (const Level* level = Levels::GetCurrent()) Init_AddLevelObjects(*level);
    if (items.empty()) return;
    for (RenderGridItem& item : items) {
        if (item.lineObj) item.lineDrawing = LineDrawing::Prepare(*item.lineObj);
    }
    MakeRoomInStaticRecords();
    LayCells();
    MakeRoomInCells();
    AddObjectsToCellsFirstTime();
}

void RenderGrid::Init_AddLevelObjects(const Level& level) {
    for (const auto& placed : level.instances) {
        const PhysObj* definition = placed->FindDefinition();
        if (definition == nullptr || !definition->staticGameObj) continue;
        std::string params = placed->objParameters->ToString();
        ParsedParamList parsed = Utils::ParseParams(params);
        RenderGridItem item{.edObj = placed,
                            .grid_x0 = placed->x,
                            .grid_x1 = placed->x,
                            .grid_y0 = placed->y,
                            .grid_y1 = placed->y,
                            .params = std::move(params),
                            .parsed = std::move(parsed),
                            .reach = PictureReach(*placed, *definition)};
        AddItem(std::move(item), placed->id);
    }
    for (const auto& line : level.lines) {
        const PolyMaterial* material = line->GetCurrentPolyMaterial();
        if (material == nullptr || !material->isStaticObj) continue;
        line->CalcBoundingRectangle();
        if (const auto& bounds = line->boundingRectangle) {
            AddItem({nullptr, line, bounds->x, bounds->Right(), bounds->y, bounds->Bottom()}, line->id);
        }
    }
}

void RenderGrid::AddObjectsToCellsFirstTime() {
    const RenderGridCell* cell = GetPlayerCell();
    if (cell == nullptr) return;  // the sweep starts at the top
    upward.row = cell->gridY;
    downward.row = cell->gridY + 1;
    upward.FillRow();
    upward.FillRow();
    downward.FillRow();
}

void RenderGrid::Sweep::FillNextCell() {
    RenderGridCell* cell = GetCellFromGridXY(column, row);
    if (cell == nullptr) return;
    FindCandidates(*cell);
    if (++column < numCellsX) return;
    column = 0;
    row += rowStep;
}

void RenderGrid::Sweep::FillRow() {
    for (int i = 0; i < numCellsX; ++i) FillNextCell();
}

void RenderGrid::Update() {
    upward.FillNextCell();
    downward.FillNextCell();

    RenderGridCell* cell = GetPlayerCell();
    if (cell == nullptr) return;
    cell->instantiated = true;
    for (auto& candidate : cell->instobjs) List(*cell, candidate);
    if (firstTimeForLevel) {
        for (auto& candidate : cell->instobjs) Make(*cell, candidate);
        // Pairing up what may touch among so many new shapes is the costliest part of the next step, which is then
        // the first in which the player drives.
        PhysicsBase::GetPhysSpace().PairNewShapes();
        firstTimeForLevel = false;
        return;
    }
    // Later on, one made object an update, and the one that the view will reach first.
    MakeNearestUnmade(*cell, PlayerPosition());
}

RenderGridCell* RenderGrid::GetCellFromPos(double x, double y) {
    return GetCellFromGridXY(CellsBetween(minx, x), CellsBetween(miny, y));
}

RenderGridCell* RenderGrid::GetCellFromGridXY(int column, int row) {
    if (column < 0 || column >= numCellsX || row < 0 || row >= numCellsY) return nullptr;
    return &cells[row * numCellsX + column];
}

RenderGridCell* RenderGrid::GetPlayerCell() {
    const auto [x, y] = PlayerPosition();
    return GetCellFromPos(x, y);
}

void RenderGrid::UpdateAroundCurrent(const RenderGridCell& cell) {
    constexpr std::pair<int, int> steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& [dx, dy] : steps) {
        RenderGridCell* neighbour = GetCellFromGridXY(cell.gridX + dx, cell.gridY + dy);
        if (neighbour == nullptr || !neighbour->instantiated) continue;
        neighbour->instantiated = false;
        for (GameObj* object : neighbour->objs) object->gridOnExitFunction(*object);
    }
}

void RenderGrid::DebugRender(BitmapData* target, double originX, double originY, double px, double py) {
    if (!renderDebug || !Game::usedebug) return;
    const int column = CellsBetween(minx, px);
    const int row = CellsBetween(miny, py);
    Shape outlines;
    for (const RenderGridCell& cell : cells) {
        const Point steps{static_cast<double>(cell.gridX) - column, static_cast<double>(cell.gridY) - row};
        if (steps.Length() >= debugRangeInCells) continue;
        const auto [x, y] = Point{originX, originY} + steps * debugCellSize;
        SetDebugLineStyle(outlines.graphics, cell, steps == Point{});
        outlines.graphics.DrawRect(x, y, debugCellSize, debugCellSize);
        if (cell.instantiated) {
            const std::string counts = fmt::format("{}/{}", cell.instobjs.size(), cell.objs.size());
            TextRenderer::RenderAt(0, target, x + debugCellSize / 2, y, counts, 0, 0.4);
        }
    }
    if (target != nullptr) target->Draw(outlines);
}

}  // namespace quendral
