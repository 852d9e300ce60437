#include "playtest/way_finder.h"

#include <algorithm>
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
// Mouths: where two bodies stand nearer than the grid's cells need, the car's own body is tried through the opening,
// lined up with it, at these slants from straight across.
constexpr double bodyRoom = 0.5;    // units kept free beyond the car's half width in a mouth
constexpr double widestMouth = 52;  // units beyond the car's width: wider openings the grid finds by itself
constexpr double mouthStep = 4;     // units between the places of the car tried along a mouth's line
constexpr double mouthDepth = 240;  // units from a mouth's middle within which the car comes to room on each side
constexpr double lineUpRun = 60;    // units before a mouth's end where the car lines up with it, room allowing
constexpr double mouthSlants[] = {0, 0.15, -0.15, 0.3, -0.3};
constexpr double rayGap = 4;  // units between the rays across the car's width, fewer than the thinnest post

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

    // The same with rays close enough together across the width that no post slips between them, for the long
    // stretches of a way, where a post between three rays would stop the vehicle on it.
    bool WholeWidthPasses(Point from, Point to) const {
        const Point along = to - from;
        const double length = along.Length();
        if (length == 0) return true;
        const Point direction = along * (1 / length);
        const Point side{-direction.y, direction.x};
        const int rays = static_cast<int>(std::ceil(2 * halfWidth / rayGap));
        for (int ray = 0; ray <= rays; ++ray) {
            if (!RayPasses(from + side * (-halfWidth + 2 * halfWidth * ray / rays), direction, length)) return false;
        }
        return true;
    }

    // Whether the car's body, its middle at the point and its nose along the heading, stands clear of every fixed body.
    bool BodyFits(Point point, Point heading, CarSize car) const {
        const Point side{-heading.y, heading.x};
        const double half = car.width / 2 + bodyRoom;
        const int rays = static_cast<int>(std::ceil(2 * half / rayGap));
        for (int ray = 0; ray <= rays; ++ray) {
            const Point rear = point + side * (-half + 2 * half * ray / rays) - heading * (car.length / 2);
            if (SolidAt(rear) || !RayPasses(rear, heading, car.length)) return false;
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

    // Marks the cell as reached by a way that does not come from a neighbour, and whether it was not reached before.
    bool Enter(Cell cell) { return reached.try_emplace(Key(cell), cell).second; }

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

// The openings between two fixed bodies too narrow for the grid's cells and steps but wide enough for the car's own
// body, lined up with them, and the ground that the flood reaches through them. A car drives through such a mouth
// along a line across it; on each side the line runs out to where the car has room to turn and the grid's cells take
// over, or, behind it, as far as the car's body goes.
class Mouths {
public:
    Mouths(const Ground& ground, Search& search, const InteractionFilter& filter, CarSize car)
        : ground(ground), search(search), car(car) {
        const std::vector<FixedSolid> solids = FixedSolids(filter);
        const double least = car.width + 2 * bodyRoom;
        const double most = car.width + widestMouth;
        for (size_t first = 0; first < solids.size(); ++first) {
            for (size_t second = first + 1; second < solids.size(); ++second) {
                const FixedSolid& one = solids[first];
                const FixedSolid& other = solids[second];
                if (one.least.x > other.most.x + most || other.least.x > one.most.x + most ||
                    one.least.y > other.most.y + most || other.least.y > one.most.y + most) {
                    continue;
                }
                const auto nearest = NearestPoints(one, other);
                if (!nearest) continue;
                const double width = (nearest->second - nearest->first).Length();
                if (width >= least && width <= most) Try(nearest->first, nearest->second);
            }
        }
    }

    // Floods on through every mouth that a reached cell leads to, until no more ground is reached.
    void Flood() {
        for (bool grew = true; grew;) {
            grew = false;
            for (int index = 0; index < static_cast<int>(mouths.size()); ++index) {
                Mouth& mouth = mouths[index];
                for (int side = 0; side < 2; ++side) {
                    if (mouth.entry[side]) continue;
                    const auto entry = std::ranges::find_if(mouth.sides[side].cells,
                                                            [this](Cell cell) { return search.Reached(cell); });
                    if (entry == mouth.sides[side].cells.end()) continue;
                    mouth.entry[side] = *entry;
                    grew = true;
                    std::vector<Cell> beyond;
                    for (const Cell cell : mouth.sides[1 - side].cells) {
                        if (search.Enter(cell)) {
                            beyond.push_back(cell);
                            through[Key(cell)] = {index, side};
                        }
                    }
                    const Side& other = mouth.sides[1 - side];
                    const bool deadEnd = other.cells.empty() && std::abs(other.along) >= car.length / 2;
                    mouth.newGround = mouth.newGround || !beyond.empty() || deadEnd;
                    search.Spread(std::move(beyond));
                }
            }
        }
    }

    // The place on a mouth's line that the car reaches nearest the point within that distance, and its distance.
    struct Place {
        int mouth = 0;
        int side = 0;  // entered from
        double along = 0;
    };

    std::optional<std::pair<Place, double>> NearestPlace(Point point, double within) const {
        std::optional<std::pair<Place, double>> best;
        for (int index = 0; index < static_cast<int>(mouths.size()); ++index) {
            const Mouth& mouth = mouths[index];
            const int side = mouth.entry[0] ? 0 : 1;
            if (!mouth.entry[side]) continue;
            const double first = mouth.sides[0].along;
            const double last = mouth.sides[1].along;
            const double along = std::clamp(Dot(point - mouth.middle, mouth.heading), first, last);
            const double distance = (mouth.At(along) - point).Length();
            if (distance <= within && (!best || distance < best->second)) best = {{index, side, along}, distance};
        }
        return best;
    }

    // The way from the start to the place, through every mouth on it.
    std::vector<Point> WayTo(const Place& place) const {
        std::vector<Point> way = WayTo(*mouths[place.mouth].entry[place.side]);
        const std::vector<Point> across = Across(place);
        way.insert(way.end(), across.begin(), across.end());
        return Rounded(std::move(way));
    }

    // The way from the start to the cell: the flood's cells straightened between mouths, and each mouth's line, with
    // points close enough along it that the car keeps to the line.
    std::vector<Point> WayTo(Cell last) const {
        std::vector<std::vector<Point>> stretches;  // from the last back to the start
        std::vector<std::vector<Point>> acrosses;   // the mouth before each stretch but the first
        for (Cell cell = last;;) {
            const std::vector<Cell> cells = search.FloodedWay(cell);
            std::vector<Point> stretch = Centres(search, cells);
            const auto came = through.find(Key(cells.front()));
            if (came == through.end()) {
                stretches.push_back(std::move(stretch));
                break;
            }
            const Mouth& mouth = mouths[came->second.mouth];
            const int side = came->second.side;
            stretch.insert(stretch.begin(), mouth.At(mouth.sides[1 - side].along));
            stretches.push_back(std::move(stretch));
            acrosses.push_back(Across({came->second.mouth, side, mouth.sides[1 - side].along}));
            cell = *mouth.entry[side];
        }
        std::vector<Point> way;
        for (size_t index = stretches.size(); index-- > 0;) {
            if (index + 1 < stretches.size()) {
                const std::vector<Point>& across = acrosses[index];
                way.insert(way.end(), across.begin(), across.end());
            }
            const std::vector<Point> straight = Straightened(ground, stretches[index]);
            way.insert(way.end(), straight.begin(), straight.end());
        }
        return Rounded(std::move(way));
    }

    // The mouths that lead to ground that the car reaches through them alone, by the nearest points of their bodies.
    std::vector<std::pair<Point, Point>> WaysIn() const {
        std::vector<std::pair<Point, Point>> ways;
        for (const Mouth& mouth : mouths) {
            if (mouth.newGround) ways.emplace_back(mouth.from, mouth.to);
        }
        return ways;
    }

private:
    // One side of a mouth: how far along the mouth's line its end lies, its sign the side's, and the cells with room
    // that the end leads to; none where the line ends where the car's body goes no further.
    struct Side {
        double along = 0;
        std::vector<Cell> cells;
    };

    struct Mouth {
        Point from;  // the nearest points of the two bodies
        Point to;
        Point middle;
        Point heading;  // along the line through the mouth, towards the second side
        Side sides[2];
        std::optional<Cell> entry[2];  // the reached cell from which the car comes to each side's end
        bool newGround = false;        // the flood reached ground through it that it had not reached before
        Point At(double along) const { return middle + heading * along; }
    };

    struct Came {
        int mouth = 0;
        int side = 0;
    };

    // The mouth between the two nearest points, straight across or at a slant, when the car's body fits in it and
    // either side leads to room.
    void Try(Point from, Point to) {
        const Point middle = (from + to) * 0.5;
        const Point across = (to - from) * (1 / (to - from).Length());
        const Point normal{-across.y, across.x};
        for (const double slant : mouthSlants) {
            const Point heading = Rotated(normal, slant);
            if (!ground.BodyFits(middle, heading, car)) continue;
            Mouth mouth{.from = from, .to = to, .middle = middle, .heading = heading};
            mouth.sides[0] = Walk(middle, heading, -1);
            mouth.sides[1] = Walk(middle, heading, 1);
            if (!mouth.sides[0].cells.empty() || !mouth.sides[1].cells.empty()) mouths.push_back(std::move(mouth));
            return;
        }
    }

    // Out from the mouth's middle along its line, to the first place where the car has room to turn and cells with
    // room lie about it, and on as far as the run in which it lines up, while that room lasts.
    Side Walk(Point middle, Point heading, double sign) {
        Side side;
        double roomy = 0;  // how far the car has come with room
        for (double along = mouthStep; along <= mouthDepth; along += mouthStep) {
            const Point point = middle + heading * (sign * along);
            if (!ground.BodyFits(point, heading, car)) break;
            std::vector<Cell> cells;
            if (ground.RoomAt(point)) cells = search.RoomyCellsAround(point);
            if (cells.empty()) {
                if (!side.cells.empty()) break;
                side.along = sign * along;
                continue;
            }
            side.along = sign * along;
            side.cells = std::move(cells);
            roomy += mouthStep;
            if (roomy >= lineUpRun) break;
        }
        return side;
    }

    // The line across the mouth from the end of the side that the car enters from to the place, with points no
    // farther apart than a third of the run in which the car lines up.
    std::vector<Point> Across(const Place& place) const {
        const Mouth& mouth = mouths[place.mouth];
        const double from = mouth.sides[place.side].along;
        const double step = place.along > from ? lineUpRun / 3 : -lineUpRun / 3;
        std::vector<Point> points;
        for (double along = from; (place.along - along) * step > 0; along += step) points.push_back(mouth.At(along));
        points.push_back(mouth.At(place.along));
        return points;
    }

    static std::vector<Point> Rounded(std::vector<Point> way) {
        std::vector<Point> whole;
        for (const Point point : way) {
            if (whole.empty() || !(Whole(point) == whole.back())) whole.push_back(Whole(point));
        }
        return whole;
    }

    const Ground& ground;
    Search& search;
    CarSize car;
    std::vector<Mouth> mouths;
    std::unordered_map<std::int64_t, Came> through;  // the cells reached through a mouth, and which
};

}  // namespace

struct Reach::Grid {
    Grid(const Body& body, Point start, Point least, Point most)
        : ground(PhysicsBase::GetPhysSpace(), SolidFilter(body), HalfWidth(body) + sideRoom),
          search(ground, start, {std::min(least.x, start.x), std::min(least.y, start.y)},
                 {std::max(most.x, start.x), std::max(most.y, start.y)}),
          mouths(ground, search, SolidFilter(body), MeasureCar(body)) {
        search.Flood();
        mouths.Flood();
    }

    Ground ground;
    Search search;
    Mouths mouths;
};

Reach::Reach(const GameObj& vehicle, Point least, Point most) {
    if (const Body& body = vehicle.GetBody()) grid = std::make_unique<Grid>(body, vehicle.Position(), least, most);
}

Reach::~Reach() = default;
Reach::Reach(Reach&&) noexcept = default;
Reach& Reach::operator=(Reach&&) noexcept = default;

bool Reach::Near(Point point, double within) const {
    return grid && (grid->search.ReachedNear(point, within).has_value() ||
                    grid->mouths.NearestPlace(point, within).has_value());
}

std::vector<Point> Reach::WayTo(Point target, double within) const {
    if (!grid) return {};
    const auto cell = grid->search.ReachedNear(target, within);
    const auto place = grid->mouths.NearestPlace(target, within);
    if (place && (!cell || place->second < cell->second)) return grid->mouths.WayTo(place->first);
    if (!cell) return {};
    return grid->mouths.WayTo(cell->first);
}

std::vector<std::pair<Point, Point>> Reach::WaysIn() const {
    return grid ? grid->mouths.WaysIn() : std::vector<std::pair<Point, Point>>{};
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
