#include "playtest/way_finder.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <queue>
#include <unordered_map>

#include "objects/core/game_obj.h"
#include "platform/physics/space.h"
#include "playtest/solids.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr double cellSize = 20;   // units: the grid that the search walks
constexpr double sideRoom = 6;    // units kept free beyond the vehicle's half width
constexpr double reach = 800;     // units round the start and the target within which a way is sought
constexpr int mostPassings = 16;  // bodies that give way, passed through by one ray
constexpr int lookAhead = 40;     // cells: how far a straight stretch of the way may run

struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(Cell, Cell) = default;
};

std::int64_t Key(Cell cell) {
    return (static_cast<std::int64_t>(cell.column) << 32) ^ static_cast<std::uint32_t>(cell.row);
}

// What stands in a vehicle's way: the fixed bodies that it would hit.
class Ground {
public:
    Ground(const Space& space, const InteractionFilter& filter, double halfWidth)
        : space(space), filter(filter), halfWidth(halfWidth) {}

    // Room for the vehicle to turn about the point.
    bool RoomAt(Point point) const {
        if (SolidAt(point)) return false;
        for (int way = 0; way < 8; ++way) {
            if (SolidAt(point + Polar(way * std::numbers::pi / 4, halfWidth))) return false;
        }
        return true;
    }

    // Whether the vehicle's whole width passes straight from one point to the other.
    bool Passes(Point from, Point to) const {
        const Point along = to - from;
        const double length = along.Length();
        if (length == 0) return true;
        const Point direction = along * (1 / length);
        const Point side{-direction.y, direction.x};
        for (const double offset : {-halfWidth, 0.0, halfWidth}) {
            if (!RayPasses(from + side * offset, direction, length)) return false;
        }
        return true;
    }

private:
    bool Blocks(const PhysShape& shape) const {
        return !shape.IsSensor() && shape.Kind() != ShapeKind::Outline && shape.GetBody().Type() != BodyType::Dynamic &&
               filter.ShouldCollide(shape.Filter());
    }

    bool SolidAt(Point point) const {
        for (const PhysShape& shape : space.ShapesUnderPoint(point)) {
            if (Blocks(shape)) return true;
        }
        return false;
    }

    // A ray is not stopped by a shape that it starts inside, so each that gives way is passed by starting again
    // just within it.
    bool RayPasses(Point from, Point direction, double length) const {
        double travelled = 0;
        for (int passing = 0; passing < mostPassings; ++passing) {
            const auto hit = space.RayCast(from + direction * travelled, direction, length - travelled, filter);
            if (!hit) return true;
            if (Blocks(hit->shape)) return false;
            travelled += hit->distance + 1;
            if (travelled >= length) return true;
        }
        return false;
    }

    Space space;
    InteractionFilter filter;
    double halfWidth;
};

// The search: A* over a grid of cells, each either with room for the vehicle or without.
class Search {
public:
    Search(const Ground& ground, Point start, Point target) : ground(ground), start(start), target(target) {
        const double left = std::min(start.x, target.x) - reach;
        const double top = std::min(start.y, target.y) - reach;
        origin = {left, top};
        columns = static_cast<int>((std::max(start.x, target.x) + reach - left) / cellSize) + 1;
        rows = static_cast<int>((std::max(start.y, target.y) + reach - top) / cellSize) + 1;
    }

    // The grid covers the box, the start within it.
    Search(const Ground& ground, Point start, Point least, Point most)
        : ground(ground), start(start), target(start), origin(least) {
        columns = static_cast<int>((most.x - least.x) / cellSize) + 1;
        rows = static_cast<int>((most.y - least.y) / cellSize) + 1;
    }

    // The cells from the start's to the target's, or none.
    std::vector<Cell> Run() {
        const Cell first = CellOf(start);
        const Cell last = CellOf(target);
        struct Open {
            double estimate;
            double cost;
            Cell cell;
            bool operator>(const Open& other) const { return estimate > other.estimate; }
        };
        std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
        std::unordered_map<std::int64_t, double> best;
        std::unordered_map<std::int64_t, Cell> cameFrom;
        open.push({Distance(first, last), 0, first});
        best[Key(first)] = 0;
        while (!open.empty()) {
            const Open next = open.top();
            open.pop();
            if (next.cost > best[Key(next.cell)]) continue;
            if (next.cell == last) return Back(cameFrom, first, last);
            for (const Cell neighbour : Neighbours(next.cell)) {
                if (neighbour != last && !HasRoom(neighbour)) continue;
                if (!ground.Passes(Centre(next.cell), Centre(neighbour))) continue;
                const double cost = next.cost + Distance(next.cell, neighbour);
                const auto known = best.find(Key(neighbour));
                if (known != best.end() && known->second <= cost) continue;
                best[Key(neighbour)] = cost;
                cameFrom[Key(neighbour)] = next.cell;
                open.push({cost + Distance(neighbour, last), cost, neighbour});
            }
        }
        return {};
    }

    // The start's cell stands for where the vehicle is, and the target's for the target.
    Point Centre(Cell cell) const {
        if (cell == CellOf(start)) return start;
        if (cell == CellOf(target)) return target;
        return Middle(cell);
    }

    // Every cell that the start's leads to, each with the cell that it was reached from.
    void Flood() {
        const Cell first = CellOf(start);
        // Breadth first, so that each cell is reached along one of the fewest steps.
        std::vector<Cell> next{first};
        reached[Key(first)] = first;
        for (size_t index = 0; index < next.size(); ++index) {
            const Cell cell = next[index];
            for (const Cell neighbour : Neighbours(cell)) {
                if (reached.contains(Key(neighbour)) || !HasRoom(neighbour) ||
                    !ground.Passes(Centre(cell), Centre(neighbour))) {
                    continue;
                }
                reached[Key(neighbour)] = cell;
                next.push_back(neighbour);
            }
        }
    }

    // Of the flooded cells, the one nearest the point within that distance.
    std::optional<Cell> ReachedNear(Point point, double within) const {
        const Cell centre = CellOf(point);
        const int span = static_cast<int>(std::ceil(within / cellSize));
        std::optional<Cell> best;
        double nearest = within;
        for (int dc = -span; dc <= span; ++dc) {
            for (int dr = -span; dr <= span; ++dr) {
                const Cell cell{centre.column + dc, centre.row + dr};
                const double distance = (Middle(cell) - point).Length();
                if (distance <= nearest && reached.contains(Key(cell))) {
                    nearest = distance;
                    best = cell;
                }
            }
        }
        return best;
    }

    // The flooded cells from the start's to that one.
    std::vector<Cell> FloodedWay(Cell last) const { return Back(reached, CellOf(start), last); }

private:
    Point Middle(Cell cell) const {
        return origin + Point{(cell.column + 0.5) * cellSize, (cell.row + 0.5) * cellSize};
    }

    Cell CellOf(Point point) const {
        return {static_cast<int>((point.x - origin.x) / cellSize), static_cast<int>((point.y - origin.y) / cellSize)};
    }

    bool Inside(Cell cell) const {
        return cell.column >= 0 && cell.row >= 0 && cell.column < columns && cell.row < rows;
    }

    std::vector<Cell> Neighbours(Cell cell) const {
        std::vector<Cell> cells;
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                const Cell neighbour{cell.column + dc, cell.row + dr};
                if ((dc != 0 || dr != 0) && Inside(neighbour)) cells.push_back(neighbour);
            }
        }
        return cells;
    }

    static double Distance(Cell a, Cell b) { return std::hypot(a.column - b.column, a.row - b.row) * cellSize; }

    bool HasRoom(Cell cell) {
        const auto [known, added] = room.try_emplace(Key(cell), false);
        if (added) known->second = ground.RoomAt(Middle(cell));
        return known->second;
    }

    static std::vector<Cell> Back(const std::unordered_map<std::int64_t, Cell>& cameFrom, Cell first, Cell last) {
        std::vector<Cell> cells{last};
        while (!(cells.back() == first)) cells.push_back(cameFrom.at(Key(cells.back())));
        std::ranges::reverse(cells);
        return cells;
    }

    const Ground& ground;
    Point start;
    Point target;
    Point origin;
    int columns = 0;
    int rows = 0;
    std::unordered_map<std::int64_t, bool> room;
    std::unordered_map<std::int64_t, Cell> reached;
};

double HalfWidth(const Body& body) {
    return MeasureCar(body).width / 2;
}

Point Whole(Point point) {
    return {std::round(point.x), std::round(point.y)};
}

// Straight stretches, each as long as the vehicle's width can run.
std::vector<Point> Straightened(const Ground& ground, const Search& search, const std::vector<Cell>& cells) {
    std::vector<Point> way;
    size_t from = 0;
    while (from + 1 < cells.size()) {
        size_t to = std::min(cells.size() - 1, from + lookAhead);
        while (to > from + 1 && !ground.Passes(search.Centre(cells[from]), search.Centre(cells[to]))) --to;
        way.push_back(Whole(search.Centre(cells[to])));
        from = to;
    }
    return way;
}

}  // namespace

struct Reach::Grid {
    Grid(const Body& body, Point start, Point least, Point most)
        : ground(PhysicsBase::GetPhysSpace(), SolidFilter(body), HalfWidth(body) + sideRoom),
          search(ground, start, {std::min(least.x, start.x), std::min(least.y, start.y)},
                 {std::max(most.x, start.x), std::max(most.y, start.y)}) {
        search.Flood();
    }

    Ground ground;
    Search search;
};

Reach::Reach(const GameObj& vehicle, Point least, Point most) {
    if (const Body& body = vehicle.GetBody()) grid = std::make_unique<Grid>(body, vehicle.Position(), least, most);
}

Reach::~Reach() = default;
Reach::Reach(Reach&&) noexcept = default;
Reach& Reach::operator=(Reach&&) noexcept = default;

bool Reach::Near(Point point, double within) const {
    return grid && grid->search.ReachedNear(point, within).has_value();
}

std::vector<Point> Reach::WayTo(Point target, double within) const {
    const std::optional<Cell> last = grid ? grid->search.ReachedNear(target, within) : std::nullopt;
    if (!last) return {};
    return Straightened(grid->ground, grid->search, grid->search.FloodedWay(*last));
}

std::vector<Point> FindWay(const GameObj& vehicle, Point target) {
    const Body& body = vehicle.GetBody();
    if (!body) return {};
    const Ground ground(PhysicsBase::GetPhysSpace(), SolidFilter(body), HalfWidth(body) + sideRoom);
    Search search(ground, vehicle.Position(), target);
    const std::vector<Cell> cells = search.Run();
    if (cells.empty()) return {};
    return Straightened(ground, search, cells);
}

}  // namespace quendral
