#include "playtest/way_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <queue>
#include <unordered_map>
#include <unordered_set>

#include "objects/core/game_obj.h"
#include "platform/physics/space.h"
#include "playtest/body_flood.h"
#include "playtest/solids.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr double cellSize = 20;   // units: the grid that the search walks
constexpr double sideRoom = 6;    // units kept free beyond the vehicle's half width
constexpr double reach = 800;     // units round the start and the target within which a way is sought
constexpr int mostPassings = 16;  // bodies that give way, passed through by one ray
constexpr int lookAhead = 40;     // cells: how far a straight stretch of the way may run
// Along the body's flood: how many of its poses a straight stretch may pass, the least length of a stretch, and the
// units between the places where the car's body is tried along one.
constexpr size_t bodyLookAhead = 200;
constexpr double bodyPointsApart = 12;
constexpr double sweepStep = 2;
// Units beyond the distance asked for within which a reached cell of the grid leaves the answer to the grid's cells.
constexpr double gridMargin = 20;
constexpr double bodyLatticeRoom = 4;  // units: a place of the body's flood this near a point reaches it
constexpr double rayGap = 4;           // units between the rays across the car's width, fewer than the thinnest post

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

    // Whether the vehicle's whole width passes straight from one point to the other, by rays along its middle and its
    // sides.
    bool Passes(Point from, Point to) const { return PassesBy(from, to, 2); }

    // The same with rays close enough together across the width that no post slips between them, for the long
    // stretches of a way, where a post between three rays would stop the vehicle on it.
    bool WholeWidthPasses(Point from, Point to) const {
        return PassesBy(from, to, std::max(2, static_cast<int>(std::ceil(2 * halfWidth / rayGap))));
    }

private:
    // By that many spans of rays across the width, from one side to the other.
    bool PassesBy(Point from, Point to, int spans) const {
        const Point along = to - from;
        const double length = along.Length();
        if (length == 0) return true;
        const Point direction = along * (1 / length);
        const Point side{-direction.y, direction.x};
        for (int ray = 0; ray <= spans; ++ray) {
            if (!RayPasses(from + side * (-halfWidth + 2 * halfWidth * ray / spans), direction, length)) return false;
        }
        return true;
    }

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
        reached[Key(first)] = first;
        Spread({first});
    }

    // Each cell that the seeds lead to and that is not reached yet, breadth first, so that each cell is reached along
    // one of the fewest steps.
    void Spread(std::vector<Cell> next) {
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

    bool Reached(Cell cell) const { return reached.contains(Key(cell)); }

    // Takes every cell with room that the test passes and that is not reached yet as reached by a way of its own, and
    // floods on from them; returns them.
    template <typename Test>
    std::vector<Cell> SpreadFromEach(Test reachedOtherwise) {
        std::vector<Cell> seeds;
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                const Cell cell{column, row};
                if (reached.contains(Key(cell)) || !reachedOtherwise(Middle(cell)) || !HasRoom(cell)) continue;
                reached[Key(cell)] = cell;
                seeds.push_back(cell);
            }
        }
        Spread(seeds);
        return seeds;
    }

    // The cells with room about the point that the vehicle passes to from it with its width and room beside.
    std::vector<Cell> RoomyCellsAround(Point point) {
        std::vector<Cell> cells;
        const Cell centre = CellOf(point);
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                const Cell cell{centre.column + dc, centre.row + dr};
                if (Inside(cell) && HasRoom(cell) && ground.Passes(Middle(cell), point)) cells.push_back(cell);
            }
        }
        return cells;
    }

    // Of the flooded cells, the one nearest the point within that distance, with its distance.
    std::optional<std::pair<Cell, double>> ReachedNear(Point point, double within) const {
        const Cell centre = CellOf(point);
        const int span = static_cast<int>(std::ceil(within / cellSize));
        std::optional<std::pair<Cell, double>> best;
        double nearest = within;
        for (int dc = -span; dc <= span; ++dc) {
            for (int dr = -span; dr <= span; ++dr) {
                const Cell cell{centre.column + dc, centre.row + dr};
                const double distance = (Middle(cell) - point).Length();
                if (distance <= nearest && reached.contains(Key(cell))) {
                    nearest = distance;
                    best = {cell, distance};
                }
            }
        }
        return best;
    }

    // The flooded cells from the one that a way does not come to from a neighbour, or from the start's, to that one.
    std::vector<Cell> FloodedWay(Cell last) const {
        std::vector<Cell> cells{last};
        for (Cell from = reached.at(Key(last)); from != cells.back(); from = reached.at(Key(from)))
            cells.push_back(from);
        std::ranges::reverse(cells);
        return cells;
    }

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

// Straight stretches, each as long as the vehicle's width can run, from the first point, which is left out.
std::vector<Point> Straightened(const Ground& ground, const std::vector<Point>& points) {
    std::vector<Point> way;
    size_t from = 0;
    while (from + 1 < points.size()) {
        size_t to = std::min(points.size() - 1, from + lookAhead);
        while (to > from + 1 && !ground.WholeWidthPasses(points[from], points[to])) --to;
        way.push_back(Whole(points[to]));
        from = to;
    }
    return way;
}

std::vector<Point> Centres(const Search& search, const std::vector<Cell>& cells) {
    std::vector<Point> points;
    for (const Cell cell : cells) points.push_back(search.Centre(cell));
    return points;
}

// Whether the car, lined up with the stretch, fits at every few units along it.
bool BodyPasses(const BodyFlood& flood, Point from, Point to) {
    const Point along = to - from;
    const double length = along.Length();
    if (length == 0) return true;
    const double angle = std::atan2(along.y, along.x);
    const int samples = static_cast<int>(std::ceil(length / sweepStep));
    for (int sample = 0; sample <= samples; ++sample) {
        if (!flood.Fits({from + along * (static_cast<double>(sample) / samples), angle})) return false;
    }
    return true;
}

// Straight stretches along the poses of the body's flood, each as long as the car's width with room beside it, or
// its body lined up with the stretch, passes, and no shorter than bodyPointsApart but the last; the first point is
// left out.
std::vector<Point> StraightenedBody(const Ground& ground, const BodyFlood& flood, const std::vector<Point>& points) {
    std::vector<Point> way;
    size_t from = 0;
    while (from + 1 < points.size()) {
        size_t to = std::min(points.size() - 1, from + bodyLookAhead);
        while (to > from + 1 && !ground.Passes(points[from], points[to]) &&
               !BodyPasses(flood, points[from], points[to]))
            to = from + (to - from) * 3 / 4;
        while (to + 1 < points.size() && (points[to] - points[from]).Length() < bodyPointsApart) ++to;
        way.push_back(Whole(points[to]));
        from = to;
    }
    return way;
}

std::vector<Point> Rounded(std::vector<Point> way) {
    std::vector<Point> whole;
    for (const Point point : way) {
        if (whole.empty() || !(Whole(point) == whole.back())) whole.push_back(Whole(point));
    }
    return whole;
}

CarPose StartOf(const Body& body) {
    const Point nose = Rotated({0, 1}, body.Rotation());
    return {body.Position(), std::atan2(nose.y, nose.x)};
}

}  // namespace

struct Reach::Grid {
    Grid(const Body& body, Point start, Point least, Point most)
        : ground(PhysicsBase::GetPhysSpace(), SolidFilter(body), HalfWidth(body) + sideRoom),
          search(ground, start, {std::min(least.x, start.x), std::min(least.y, start.y)},
                 {std::max(most.x, start.x), std::max(most.y, start.y)}),
          flood(Obstacles::Of(FixedSolids(SolidFilter(body))), MeasureCar(body), StartOf(body),
                {std::min(least.x, start.x), std::min(least.y, start.y)},
                {std::max(most.x, start.x), std::max(most.y, start.y)}) {
        search.Flood();
        // The ground with room that the car's body gets to through mouths too narrow for the grid's cells.
        for (const Cell cell :
             search.SpreadFromEach([this](Point point) { return flood.Near(point, bodyLatticeRoom); }))
            throughBody.insert(Key(cell));
    }

    // Where the car has room to turn near reached cells, the grid's cells decide; away from them, in mouths,
    // corridors and the ground behind them, the body's flood.
    bool Near(Point point, double within) const {
        return search.ReachedNear(point, within).has_value() ||
               (!search.ReachedNear(point, within + gridMargin).has_value() && flood.Near(point, within));
    }

    // The way along the grid's cells to the reached cell nearest the target; else along them as far as the last pose
    // of the body's that they join, and on along the body's.
    std::vector<Point> WayTo(Point target, double within) {
        if (const auto cell = search.ReachedNear(target, within)) {
            const std::vector<Cell> cells = search.FloodedWay(cell->first);
            std::vector<Point> way = Straightened(ground, Centres(search, cells));
            if (throughBody.contains(Key(cells.front()))) {
                // Along the body's flood to the cell that the grid's way sets off from.
                std::vector<Point> before = BodyWayTo(search.Centre(cells.front()), bodyLatticeRoom);
                if (before.empty()) return {};
                before.insert(before.end(), way.begin(), way.end());
                way = std::move(before);
            }
            return Rounded(std::move(way));
        }
        if (search.ReachedNear(target, within + gridMargin)) return {};
        return BodyWayTo(target, within);
    }

    // The way along the grid's cells as far as the last pose of the body's that they join, and on along the body's.
    std::vector<Point> BodyWayTo(Point target, double within) {
        const std::vector<CarPose> poses = flood.WayTo(target, within);
        if (poses.empty()) return {};
        for (size_t joined = poses.size(); joined-- > 0;) {
            const Point at = poses[joined].at;
            std::optional<Cell> nearest;
            for (const Cell cell : search.RoomyCellsAround(at)) {
                if (search.Reached(cell) && !throughBody.contains(Key(search.FloodedWay(cell).front())) &&
                    (!nearest || (search.Centre(cell) - at).Length() < (search.Centre(*nearest) - at).Length()))
                    nearest = cell;
            }
            if (!nearest) continue;
            std::vector<Point> way = Straightened(ground, Centres(search, search.FloodedWay(*nearest)));
            std::vector<Point> tail{search.Centre(*nearest)};
            for (size_t index = joined; index < poses.size(); ++index) tail.push_back(poses[index].at);
            const std::vector<Point> rest = StraightenedBody(ground, flood, tail);
            way.insert(way.end(), rest.begin(), rest.end());
            return Rounded(std::move(way));
        }
        std::vector<Point> tail;
        for (const CarPose& pose : poses) tail.push_back(pose.at);
        return Rounded(StraightenedBody(ground, flood, tail));
    }

    const std::vector<std::pair<Point, Point>>& WaysIn() {
        if (!waysIn) waysIn = flood.WaysIn();
        return *waysIn;
    }

    Ground ground;
    Search search;
    BodyFlood flood;
    std::optional<std::vector<std::pair<Point, Point>>> waysIn;  // found when first asked for
    std::unordered_set<std::int64_t> throughBody;  // the cells that the grid's flood was seeded with from the body's
};

Reach::Reach(const GameObj& vehicle, Point least, Point most) {
    if (const Body& body = vehicle.GetBody()) grid = std::make_unique<Grid>(body, vehicle.Position(), least, most);
}

Reach::~Reach() = default;
Reach::Reach(Reach&&) noexcept = default;
Reach& Reach::operator=(Reach&&) noexcept = default;

bool Reach::Near(Point point, double within) const {
    return grid && grid->Near(point, within);
}

bool Reach::Touches(Point point, double within) const {
    return grid && grid->flood.Touches(point, within);
}

std::vector<Point> Reach::WayTo(Point target, double within) const {
    return grid ? grid->WayTo(target, within) : std::vector<Point>{};
}

std::vector<std::pair<Point, Point>> Reach::WaysIn() const {
    return grid ? grid->WaysIn() : std::vector<std::pair<Point, Point>>{};
}

std::vector<Point> FindWay(const GameObj& vehicle, Point target) {
    const Body& body = vehicle.GetBody();
    if (!body) return {};
    const Ground ground(PhysicsBase::GetPhysSpace(), SolidFilter(body), HalfWidth(body) + sideRoom);
    Search search(ground, vehicle.Position(), target);
    const std::vector<Cell> cells = search.Run();
    if (cells.empty()) return {};
    return Straightened(ground, Centres(search, cells));
}

}  // namespace quendral
