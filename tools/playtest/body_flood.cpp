#include "playtest/body_flood.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <set>

namespace quendral {
namespace {

constexpr double latticeStep = 4;  // units between the places of the lattice
constexpr int headingCount = 16;   // over half a turn
constexpr double headingStep = std::numbers::pi / headingCount;
constexpr double bodySlack = 0.25;  // units added to each side of the body: a mouth a unit wider than the car passes
constexpr double bucketSize = 32;   // units: the squares that the obstacles are filed by
constexpr double blockSize = 16;    // units: the squares of places that share one gathering of obstacles
constexpr int refineSteps = 6;      // pushes of a pose out of the bodies that it overlaps
constexpr size_t mostContacts = 6;  // the deepest overlaps that one push answers
constexpr double nearMargin = 2;    // units: obstacles this near the body are kept clear of as it is pushed
constexpr double pushBeyond = 0.02;
constexpr double stuckMove = 1e-3;  // units, and radians below, of a push that the share's edge has all but stopped
constexpr double stuckTurn = 1e-5;
// Units: an overlap that the first order leaves after the least move within a share, beyond what the turn's second
// order may take back.
constexpr double boxedOverlap = 1.5;  // units that each push carries the body past the face it pushes it from
// Units on both sides of the body within which a mouth counts as one that the car passes only just: wider than the
// widest gap that a car's width band holds.
constexpr double snugRoom = 6;

// The state of a place and heading, in one byte: how it was reached, and what is known of it.
constexpr std::uint8_t cameMask = 0x0f;  // 0: the start; 1 to 8: from a neighbouring place; 9, 10: a heading on
constexpr std::uint8_t fromLowerHeading = 9;
constexpr std::uint8_t fromHigherHeading = 10;
constexpr std::uint8_t knownBit = 0x10;
constexpr std::uint8_t fitsBit = 0x20;
constexpr std::uint8_t reachedBit = 0x40;

// The kinds of place: whether the body fits there at every heading, at none, or the headings must be tried.
constexpr std::uint8_t unknownPlace = 0;
constexpr std::uint8_t openPlace = 1;
constexpr std::uint8_t shutPlace = 2;
constexpr std::uint8_t mixedPlace = 3;

constexpr std::array<std::array<int, 2>, 8> steps{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// How the body stands to an obstacle that it overlaps or nearly meets.
struct Overlapping {
    Point normal;  // out of the obstacle
    double depth;  // how far the body overlaps it along the normal; less than 0 where it stands clear by so much
    Point at;      // where they meet
};

double Along(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

// The sign of a measure along an axis, none when the body's side lies along the axis.
double SideOf(double along) {
    constexpr double level = 1e-6;
    return along > level ? 1 : along < -level ? -1 : 0;
}

struct Move {
    Point along;
    double turn = 0;
};

// How much deeper the body would overlap the obstacle after the move, to the first order.
double Deeper(const Overlapping& contact, const CarPose& pose, const Move& move) {
    return -Dot(contact.normal, move.along) - Cross(contact.at - pose.at, contact.normal) * move.turn;
}

// The least move and turn of the body that leaves it just clear of each of the obstacles: the turn measured by the
// arc at the body's corners, so that it weighs as a move does. The move stays within its bounds (across, down, and
// the turn's arc): where the least move would leave them, that part is held at its bound and the rest solved again.
Move LeastMove(const CarPose& pose, const std::vector<Overlapping>& contacts, double radius,
               const std::array<double, 3>& low, const std::array<double, 3>& high) {
    const size_t count = std::min(contacts.size(), mostContacts);
    std::array<std::array<double, 3>, mostContacts> rows{};
    for (size_t i = 0; i < count; ++i) {
        const Overlapping& contact = contacts[i];
        rows[i] = {contact.normal.x, contact.normal.y, Cross(contact.at - pose.at, contact.normal) / radius};
    }
    std::array<bool, 3> held{};
    std::array<double, 3> move{};
    for (size_t round = 0; round < 3; ++round) {
        // The rows' own products over the free parts, solved: the move of least length that meets every row.
        std::array<std::array<double, mostContacts + 1>, mostContacts> system{};
        for (size_t i = 0; i < count; ++i) {
            double need = contacts[i].depth + pushBeyond;
            for (size_t axis = 0; axis < 3; ++axis) {
                if (held[axis]) need -= rows[i][axis] * move[axis];
            }
            system[i][count] = need;
            for (size_t j = 0; j < count; ++j) {
                for (size_t axis = 0; axis < 3; ++axis) {
                    if (!held[axis]) system[i][j] += rows[i][axis] * rows[j][axis];
                }
            }
            system[i][i] += 1e-9;
        }
        for (size_t column = 0; column < count; ++column) {
            size_t pivot = column;
            for (size_t row = column + 1; row < count; ++row) {
                if (std::abs(system[row][column]) > std::abs(system[pivot][column])) pivot = row;
            }
            std::swap(system[column], system[pivot]);
            for (size_t row = 0; row < count; ++row) {
                if (row == column) continue;
                const double factor = system[row][column] / system[column][column];
                for (size_t k = column; k <= count; ++k) system[row][k] -= factor * system[column][k];
            }
        }
        for (size_t axis = 0; axis < 3; ++axis) {
            if (!held[axis]) move[axis] = 0;
        }
        for (size_t i = 0; i < count; ++i) {
            const double weight = system[i][count] / system[i][i];
            for (size_t axis = 0; axis < 3; ++axis) {
                if (!held[axis]) move[axis] += weight * rows[i][axis];
            }
        }
        bool beyond = false;
        for (size_t axis = 0; axis < 3; ++axis) {
            if (held[axis] || (move[axis] >= low[axis] && move[axis] <= high[axis])) continue;
            move[axis] = std::clamp(move[axis], low[axis], high[axis]);
            held[axis] = true;
            beyond = true;
        }
        if (!beyond) break;
    }
    return {{move[0], move[1]}, move[2] / radius};
}

}  // namespace

Obstacles Obstacles::Of(const std::vector<FixedSolid>& solids) {
    Obstacles obstacles;
    for (const FixedSolid& solid : solids) {
        obstacles.polygons.insert(obstacles.polygons.end(), solid.polygons.begin(), solid.polygons.end());
        obstacles.circles.insert(obstacles.circles.end(), solid.circles.begin(), solid.circles.end());
    }
    return obstacles;
}

// The obstacles filed by the squares that they cover, and the body's overlap with them.
class BodyFlood::Shapes {
public:
    Shapes(Obstacles given, CarSize car, Point least, Point most)
        : obstacles(std::move(given)),
          halfLength(car.length / 2 + bodySlack),
          halfWidth(car.width / 2 + bodySlack),
          origin(least) {
        columns = static_cast<int>((most.x - least.x) / bucketSize) + 1;
        rows = static_cast<int>((most.y - least.y) / bucketSize) + 1;
        buckets.resize(static_cast<size_t>(columns) * rows);
        for (const auto& corners : obstacles.polygons) {
            Outline outline{corners.front(), corners.front()};
            for (size_t i = 0; i < corners.size(); ++i) {
                const Point edge = corners[(i + 1) % corners.size()] - corners[i];
                if (edge.Length() > 0) {
                    const Point normal = Point{-edge.y, edge.x} * (1 / edge.Length());
                    double low = std::numeric_limits<double>::max();
                    double high = std::numeric_limits<double>::lowest();
                    for (const Point corner : corners) {
                        low = std::min(low, Along(corner, normal));
                        high = std::max(high, Along(corner, normal));
                    }
                    outline.faces.push_back({normal, low, high});
                }
                outline.low = {std::min(outline.low.x, corners[i].x), std::min(outline.low.y, corners[i].y)};
                outline.high = {std::max(outline.high.x, corners[i].x), std::max(outline.high.y, corners[i].y)};
            }
            File(static_cast<int>(outlines.size()), outline.low, outline.high);
            outlines.push_back(std::move(outline));
        }
        for (size_t i = 0; i < obstacles.circles.size(); ++i) {
            const auto& [centre, radius] = obstacles.circles[i];
            File(static_cast<int>(obstacles.polygons.size() + i), centre - Point{radius, radius},
                 centre + Point{radius, radius});
        }
        seen.assign(obstacles.polygons.size() + obstacles.circles.size(), 0);
        bodyRadius = std::hypot(halfLength, halfWidth);
        for (int heading = 0; heading < headingCount; ++heading) noses[heading] = Polar(heading * headingStep, 1);
    }

    double HalfLength() const { return halfLength; }
    double HalfWidth() const { return halfWidth; }
    double Radius() const { return bodyRadius; }

    // The obstacles filed in the squares that the box about the point covers.
    void Gather(Point point, double reach, std::vector<int>& into) {
        into.clear();
        Each(point - Point{reach, reach}, point + Point{reach, reach}, [&](int shape) {
            into.push_back(shape);
            return true;
        });
    }

    // The obstacles that the body may come near anywhere in the share of a lattice place about the point, or that
    // lie within its radius of it: gathered once for each square of places.
    const std::vector<int>& Around(Point point) {
        const auto column = static_cast<int>(std::floor((point.x - origin.x) / blockSize));
        const auto row = static_cast<int>(std::floor((point.y - origin.y) / blockSize));
        const auto [block, fresh] = blocks.try_emplace(static_cast<std::int64_t>(row) * (columns * 8 + 8) + column);
        if (fresh) {
            const Point middle = origin + Point{column + 0.5, row + 0.5} * blockSize;
            Gather(middle,
                   bodyRadius + latticeStep / std::numbers::sqrt2 + nearMargin + 1 + blockSize / std::numbers::sqrt2,
                   block->second);
        }
        return block->second;
    }

    // How far the nearest obstacle lies from the point, up to the cap, no more than the body's radius.
    double Clearance(Point point, double cap) {
        double nearest = cap;
        const int polygons = static_cast<int>(obstacles.polygons.size());
        for (const int shape : Around(point)) {
            Point low;
            Point high;
            if (shape < polygons) {
                low = outlines[shape].low;
                high = outlines[shape].high;
            } else {
                const auto& [centre, round] = obstacles.circles[shape - polygons];
                low = centre - Point{round, round};
                high = centre + Point{round, round};
            }
            const double outX = std::max({0.0, low.x - point.x, point.x - high.x});
            const double outY = std::max({0.0, low.y - point.y, point.y - high.y});
            if (outX >= nearest || outY >= nearest) continue;
            nearest = std::min(nearest, Distance(shape, point));
            if (nearest == 0) break;
        }
        return nearest;
    }

    // Room for the pushes of one pose, kept from one to the next.
    std::vector<Overlapping> contacts;
    std::vector<Overlapping> held;
    std::vector<char> taken;

    // Whether the body, as wide as it is and that much wider, stands clear of every obstacle; with the obstacles that
    // it overlaps or comes within the margin of, when asked. Of a body that fits it returns 0, else the deepest
    // overlap.
    double Overlap(const CarPose& pose, std::vector<Overlapping>* contacts, double margin = 0, double wider = 0,
                   double aside = 0) {
        Gather(pose.at, std::hypot(halfLength, halfWidth + wider) + std::abs(aside) + margin, gathered);
        return OverlapAmong(gathered, pose, contacts, margin, wider, aside);
    }

    // The same, of the obstacles given alone: those gathered about the pose's place.
    double OverlapAmong(const std::vector<int>& shapes, const CarPose& pose, std::vector<Overlapping>* contacts,
                        double margin = 0, double wider = 0, double aside = 0) const {
        const Point nose = NoseOf(pose.angle);
        const Point side{-nose.y, nose.x};
        const Body body{pose.at + side * aside, nose, side, halfLength, halfWidth + wider};
        // The box about the body, the margin beyond it: an obstacle outside it is clear by more than the margin.
        const Point extent{body.Extent({1, 0}) + margin, body.Extent({0, 1}) + margin};
        const Point low = body.centre - extent;
        const Point high = body.centre + extent;
        const int polygons = static_cast<int>(obstacles.polygons.size());
        double deepest = 0;
        for (const int shape : shapes) {
            std::optional<Overlapping> contact;
            if (shape < polygons) {
                const Outline& outline = outlines[shape];
                if (outline.low.x > high.x || outline.high.x < low.x || outline.low.y > high.y ||
                    outline.high.y < low.y)
                    continue;
                contact = WithPolygon(body, shape, margin);
            } else {
                const auto& [centre, round] = obstacles.circles[shape - polygons];
                if (centre.x - round > high.x || centre.x + round < low.x || centre.y - round > high.y ||
                    centre.y + round < low.y)
                    continue;
                contact = WithCircle(body, shape - polygons);
            }
            if (!contact || contact->depth <= -margin) continue;
            deepest = std::max(deepest, contact->depth);
            if (contacts == nullptr) {
                if (deepest > 0) break;
                continue;
            }
            contacts->push_back(*contact);
        }
        return deepest;
    }

    // How far along the ray the first obstacle lies, up to the cap.
    double Ray(Point from, Point direction, double cap) {
        double nearest = cap;
        const Point to = from + direction * cap;
        Each({std::min(from.x, to.x), std::min(from.y, to.y)}, {std::max(from.x, to.x), std::max(from.y, to.y)},
             [&](int shape) {
                 if (shape < static_cast<int>(obstacles.polygons.size())) {
                     const auto& corners = obstacles.polygons[shape];
                     for (size_t i = 0; i < corners.size(); ++i) {
                         const Point a = corners[i];
                         const Point edge = corners[(i + 1) % corners.size()] - a;
                         const double across = Cross(direction, edge);
                         if (across == 0) continue;
                         const double along = Cross(a - from, edge) / across;
                         const double on = Cross(a - from, direction) / across;
                         if (along >= 0 && on >= 0 && on <= 1) nearest = std::min(nearest, along);
                     }
                 } else {
                     const auto& [centre, radius] = obstacles.circles[shape - obstacles.polygons.size()];
                     const Point apart = from - centre;
                     const double half = Dot(apart, direction);
                     const double rest = Dot(apart, apart) - radius * radius;
                     const double root = half * half - rest;
                     if (root >= 0) {
                         const double along = -half - std::sqrt(root);
                         nearest = std::min(nearest, std::max(0.0, along));
                     }
                 }
                 return true;
             });
        return nearest;
    }

    // The nose's direction at the angle: looked up at a heading of the lattice.
    Point NoseOf(double angle) const {
        const long heading = std::lround(angle / headingStep);
        if (heading >= 0 && heading < headingCount && heading * headingStep == angle) return noses[heading];
        return Polar(angle, 1);
    }

    // How far the point lies from the body at the pose, as large as the car is.
    double FromBody(const CarPose& pose, Point point) const {
        const Point nose = pose.Nose();
        const Point apart = point - pose.at;
        const double along = std::max(0.0, std::abs(Dot(apart, nose)) - (halfLength - bodySlack));
        const double across = std::max(0.0, std::abs(Cross(nose, apart)) - (halfWidth - bodySlack));
        return std::hypot(along, across);
    }

private:
    struct Body {
        Point centre;
        Point nose;
        Point side;
        double halfLength;
        double halfWidth;
        double Extent(Point axis) const {
            return halfLength * std::abs(Along(nose, axis)) + halfWidth * std::abs(Along(side, axis));
        }
        Point Support(Point direction) const {
            return centre + nose * (halfLength * SideOf(Dot(nose, direction))) +
                   side * (halfWidth * SideOf(Dot(side, direction)));
        }
    };

    void File(int shape, Point low, Point high) {
        const auto [firstColumn, firstRow] = BucketOf(low);
        const auto [lastColumn, lastRow] = BucketOf(high);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column)
                buckets[static_cast<size_t>(row) * columns + column].push_back(shape);
        }
    }

    std::pair<int, int> BucketOf(Point point) const {
        return {std::clamp(static_cast<int>(std::floor((point.x - origin.x) / bucketSize)), 0, columns - 1),
                std::clamp(static_cast<int>(std::floor((point.y - origin.y) / bucketSize)), 0, rows - 1)};
    }

    // Calls the visit with each obstacle filed in the squares that the box covers, once, while it asks for more.
    template <typename Visit>
    void Each(Point low, Point high, Visit visit) {
        ++stamp;
        const auto [firstColumn, firstRow] = BucketOf(low);
        const auto [lastColumn, lastRow] = BucketOf(high);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                for (const int shape : buckets[static_cast<size_t>(row) * columns + column]) {
                    if (seen[shape] == stamp) continue;
                    seen[shape] = stamp;
                    if (!visit(shape)) return;
                }
            }
        }
    }

    double Distance(int shape, Point point) const {
        if (shape < static_cast<int>(obstacles.polygons.size())) {
            const auto& corners = obstacles.polygons[shape];
            return Inside(point, corners) ? 0 : (NearestOnOutline(corners, point) - point).Length();
        }
        const auto& [centre, radius] = obstacles.circles[shape - obstacles.polygons.size()];
        return std::max(0.0, (point - centre).Length() - radius);
    }

    // The overlap of the body and a convex polygon, by the axis along which it is least, the body's two and the
    // polygon's faces; nothing when one parts them by more than the margin.
    std::optional<Overlapping> WithPolygon(const Body& body, int shape, double margin) const {
        const auto& corners = obstacles.polygons[shape];
        double least = std::numeric_limits<double>::max();
        Point push;
        bool bodyAxis = false;
        // Along one axis, the polygon's span on it given or measured.
        const auto tryAxis = [&](Point axis, bool ofBody, double low, double high) {
            if (ofBody) {
                for (const Point corner : corners) {
                    low = std::min(low, Along(corner, axis));
                    high = std::max(high, Along(corner, axis));
                }
            }
            const double extent = body.Extent(axis);
            const double middle = Along(body.centre, axis);
            const double backward = middle + extent - low;  // pushing the body back along the axis
            const double forward = high - (middle - extent);
            if (backward <= -margin || forward <= -margin) return false;
            if (backward < least) {
                least = backward;
                push = axis * -1;
                bodyAxis = ofBody;
            }
            if (forward < least) {
                least = forward;
                push = axis;
                bodyAxis = ofBody;
            }
            return true;
        };
        constexpr double none = std::numeric_limits<double>::max();
        constexpr double lowest = std::numeric_limits<double>::lowest();
        // The polygon's own faces first: their spans are known.
        for (const Face& face : outlines[shape].faces) {
            if (!tryAxis(face.normal, false, face.low, face.high)) return std::nullopt;
        }
        if (!tryAxis(body.nose, true, none, lowest) || !tryAxis(body.side, true, none, lowest)) return std::nullopt;
        // A corner of the polygon in the body's face, or a corner of the body in the polygon's.
        Point at = body.Support(push * -1);
        if (bodyAxis) {
            double farthest = std::numeric_limits<double>::lowest();
            for (const Point corner : corners) farthest = std::max(farthest, Dot(corner, push));
            Point sum;
            int count = 0;
            for (const Point corner : corners) {
                if (Dot(corner, push) >= farthest - 0.01) {
                    sum += corner;
                    ++count;
                }
            }
            at = sum * (1.0 / count);
        }
        return Overlapping{push, least, at};
    }

    std::optional<Overlapping> WithCircle(const Body& body, size_t circle) const {
        const auto& [centre, radius] = obstacles.circles[circle];
        const Point apart = centre - body.centre;
        const double along = Dot(apart, body.nose);
        const double across = Dot(apart, body.side);
        const Point nearest = body.centre + body.nose * std::clamp(along, -body.halfLength, body.halfLength) +
                              body.side * std::clamp(across, -body.halfWidth, body.halfWidth);
        const Point out = nearest - centre;
        const double distance = out.Length();
        if (distance > 0 && (std::abs(along) > body.halfLength || std::abs(across) > body.halfWidth))
            return Overlapping{out * (1 / distance), radius - distance, nearest};
        // The circle's centre lies in the body: out by the nearer of its sides.
        const double byNose = body.halfLength - std::abs(along) + radius;
        const double bySide = body.halfWidth - std::abs(across) + radius;
        if (byNose < bySide) return Overlapping{body.nose * (along > 0 ? -1 : 1), byNose, centre};
        return Overlapping{body.side * (across > 0 ? -1 : 1), bySide, centre};
    }

    Obstacles obstacles;
    // Of each polygon: its faces' normals with the span of its corners along each, and the box about it.
    struct Face {
        Point normal;
        double low;
        double high;
    };
    struct Outline {
        Point low;
        Point high;
        std::vector<Face> faces;
    };
    std::vector<Outline> outlines;
    std::vector<int> gathered;
    std::array<Point, headingCount> noses{};                    // at the lattice's headings
    std::unordered_map<std::int64_t, std::vector<int>> blocks;  // the obstacles about each square of places
    double bodyRadius = 0;
    double halfLength;
    double halfWidth;
    Point origin;
    int columns = 0;
    int rows = 0;
    std::vector<std::vector<int>> buckets;
    std::vector<std::uint32_t> seen;
    std::uint32_t stamp = 0;
};

BodyFlood::BodyFlood(Obstacles obstacles, CarSize car, CarPose start, Point least, Point most) : car(car) {
    const double margin = car.Diagonal();
    origin = least - Point{margin, margin};
    columns = static_cast<int>((most.x - least.x + 2 * margin) / latticeStep) + 1;
    rows = static_cast<int>((most.y - least.y + 2 * margin) / latticeStep) + 1;
    shapes =
        std::make_unique<Shapes>(std::move(obstacles), car, origin,
                                 origin + Point{static_cast<double>(columns), static_cast<double>(rows)} * latticeStep);
    kinds.assign(static_cast<size_t>(columns) * rows, unknownPlace);
    states.assign(kinds.size() * headingCount, 0);

    // The start's own place and heading, else the nearest that fits.
    const Point local = (start.at - origin) * (1 / latticeStep);
    const int column = static_cast<int>(std::lround(local.x));
    const int row = static_cast<int>(std::lround(local.y));
    const double turned = std::fmod(std::fmod(start.angle, std::numbers::pi) + std::numbers::pi, std::numbers::pi);
    const int heading = static_cast<int>(std::lround(turned / headingStep)) % headingCount;
    std::optional<int> seed;
    for (int ring = 0; ring <= 2 && !seed; ++ring) {
        for (int dr = -ring; dr <= ring && !seed; ++dr) {
            for (int dc = -ring; dc <= ring && !seed; ++dc) {
                if (std::max(std::abs(dr), std::abs(dc)) != ring) continue;
                if (column + dc < 0 || row + dr < 0 || column + dc >= columns || row + dr >= rows) continue;
                const int place = PlaceOf(column + dc, row + dr);
                for (int turn = 0; turn < headingCount && !seed; ++turn) {
                    const int state = place * headingCount + (heading + turn) % headingCount;
                    if (StateFits(state)) seed = state;
                }
            }
        }
    }
    if (seed) Flood(*seed);
}

BodyFlood::~BodyFlood() = default;
BodyFlood::BodyFlood(BodyFlood&&) noexcept = default;
BodyFlood& BodyFlood::operator=(BodyFlood&&) noexcept = default;

Point BodyFlood::Centre(int place) const {
    return origin + Point{static_cast<double>(place % columns), static_cast<double>(place / columns)} * latticeStep;
}

CarPose BodyFlood::PoseOf(int state) const {
    if (const auto found = moved.find(state); found != moved.end()) return found->second;
    return {Centre(state / headingCount), (state % headingCount) * headingStep};
}

bool BodyFlood::Fits(const CarPose& pose) const {
    return shapes->Overlap(pose, nullptr) == 0;
}

std::uint8_t BodyFlood::PlaceKind(int place) {
    std::uint8_t& kind = kinds[place];
    if (kind != unknownPlace) return kind;
    const double radius = shapes->Radius();
    const double clearance = shapes->Clearance(Centre(place), radius);
    const double shift = latticeStep / std::numbers::sqrt2;
    kind = clearance >= radius ? openPlace : clearance + shift < shapes->HalfWidth() ? shutPlace : mixedPlace;
    return kind;
}

// A pose within the state's share of the lattice, half a step about its place and half a heading's step about its
// heading, pushed out of whatever it overlaps, a turn for a push off its middle, until it fits or cannot.
bool BodyFlood::StateFits(int state) {
    std::uint8_t& known = states[state];
    if ((known & knownBit) != 0) return (known & fitsBit) != 0;
    known |= knownBit;
    const std::uint8_t kind = PlaceKind(state / headingCount);
    if (kind == openPlace) known |= fitsBit;
    if (kind != mixedPlace) return kind == openPlace;
    ++tried;
    const int place = state / headingCount;
    const CarPose lattice{Centre(place), (state % headingCount) * headingStep};
    const double shift = latticeStep / 2;
    const std::vector<int>& nearby = shapes->Around(lattice.at);
    const double hopeless = shift * std::numbers::sqrt2 + shapes->Radius() * headingStep / 2 + 0.5;
    CarPose pose = lattice;
    std::vector<Overlapping>& contacts = shapes->contacts;
    std::vector<Overlapping>& held = shapes->held;
    std::vector<char>& taken = shapes->taken;
    for (int push = 0; push <= refineSteps; ++push) {
        contacts.clear();
        const double deepest = shapes->OverlapAmong(nearby, pose, &contacts, nearMargin);
        if (deepest == 0) {
            known |= fitsBit;
            if (push > 0) moved.emplace(state, pose);
            return true;
        }
        if (deepest > hopeless || push == refineSteps) break;
        // Out of every obstacle that it overlaps, and of those that it comes near, as the move would carry it into
        // them.
        std::ranges::sort(contacts, std::greater<>(), &Overlapping::depth);
        held.clear();
        taken.assign(contacts.size(), 0);
        for (size_t i = 0; i < contacts.size() && contacts[i].depth > 0 && held.size() < mostContacts; ++i) {
            held.push_back(contacts[i]);
            taken[i] = 1;
        }
        const double radius = shapes->Radius();
        const std::array<double, 3> low{lattice.at.x - shift - pose.at.x, lattice.at.y - shift - pose.at.y,
                                        (lattice.angle - headingStep / 2 - pose.angle) * radius};
        const std::array<double, 3> high{lattice.at.x + shift - pose.at.x, lattice.at.y + shift - pose.at.y,
                                         (lattice.angle + headingStep / 2 - pose.angle) * radius};
        Move move = LeastMove(pose, held, radius, low, high);
        for (bool grew = true; grew && held.size() < mostContacts;) {
            grew = false;
            for (size_t i = 0; i < contacts.size() && held.size() < mostContacts; ++i) {
                if (taken[i] || contacts[i].depth + Deeper(contacts[i], pose, move) <= -pushBeyond / 2) continue;
                held.push_back(contacts[i]);
                taken[i] = 1;
                grew = true;
            }
            if (grew) move = LeastMove(pose, held, radius, low, high);
        }
        // Where even the least move within the share leaves the body well in an obstacle, as far as the first order
        // tells, no push will free it.
        if (std::ranges::any_of(held, [&](const Overlapping& contact) {
                return contact.depth + Deeper(contact, pose, move) > boxedOverlap;
            }))
            break;
        const CarPose before = pose;
        pose.at = {std::clamp(pose.at.x + move.along.x, lattice.at.x - shift, lattice.at.x + shift),
                   std::clamp(pose.at.y + move.along.y, lattice.at.y - shift, lattice.at.y + shift)};
        pose.angle =
            std::clamp(pose.angle + move.turn, lattice.angle - headingStep / 2, lattice.angle + headingStep / 2);
        // Held at the edge of its share: the pushes would only repeat.
        if ((pose.at - before.at).Length() < stuckMove && std::abs(pose.angle - before.angle) < stuckTurn) break;
    }
    return false;
}

// Breadth first from the seed through every state that fits. A place where every heading fits is entered at every
// heading at once.
void BodyFlood::Flood(int seed) {
    std::vector<int> queue;
    const auto reach = [&](int state, std::uint8_t came) {
        states[state] = static_cast<std::uint8_t>((states[state] & ~cameMask) | reachedBit | came);
        ++reachedCount;
    };
    // Every heading of an open place, each as it is reached from the neighbour's state at the same heading, or, when
    // that is only at one heading, turned from it.
    const auto enterOpen = [&](int place, std::uint8_t came, std::optional<int> onlyHeading) {
        for (int heading = 0; heading < headingCount; ++heading) {
            std::uint8_t from = came;
            if (onlyHeading && heading != *onlyHeading) {
                const int ahead = (heading - *onlyHeading + headingCount) % headingCount;
                from = ahead <= headingCount / 2 ? fromLowerHeading : fromHigherHeading;
            }
            reach(place * headingCount + heading, from);
        }
        queue.push_back(place * headingCount);
    };
    if (PlaceKind(seed / headingCount) == openPlace) {
        enterOpen(seed / headingCount, 0, seed % headingCount);
    } else {
        reach(seed, 0);
        queue.push_back(seed);
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const int state = queue[next];
        const int place = state / headingCount;
        const int heading = state % headingCount;
        const bool open = kinds[place] == openPlace;
        const int column = place % columns;
        const int row = place / columns;
        for (size_t way = 0; way < steps.size(); ++way) {
            const int toColumn = column + steps[way][0];
            const int toRow = row + steps[way][1];
            if (toColumn < 0 || toRow < 0 || toColumn >= columns || toRow >= rows) continue;
            const int to = PlaceOf(toColumn, toRow);
            const auto came = static_cast<std::uint8_t>(way + 1);
            if (PlaceKind(to) == openPlace) {
                if ((states[to * headingCount] & reachedBit) == 0)
                    enterOpen(to, came, open ? std::nullopt : std::optional(heading));
                continue;
            }
            for (int turn = 0; turn < (open ? headingCount : 1); ++turn) {
                const int onward = to * headingCount + (open ? turn : heading);
                if ((states[onward] & reachedBit) != 0 || !StateFits(onward)) continue;
                reach(onward, came);
                queue.push_back(onward);
            }
        }
        if (open) continue;
        for (const int turn : {1, headingCount - 1}) {
            const int onward = place * headingCount + (heading + turn) % headingCount;
            if ((states[onward] & reachedBit) != 0 || !StateFits(onward)) continue;
            reach(onward, turn == 1 ? fromLowerHeading : fromHigherHeading);
            queue.push_back(onward);
        }
    }
}

std::optional<int> BodyFlood::NearestReached(Point point, double within) const {
    const Point local = (point - origin) * (1 / latticeStep);
    const int span = static_cast<int>(std::ceil(within / latticeStep));
    const int column = static_cast<int>(std::lround(local.x));
    const int row = static_cast<int>(std::lround(local.y));
    std::optional<int> best;
    double nearest = within;
    for (int r = std::max(0, row - span); r <= std::min(rows - 1, row + span); ++r) {
        for (int c = std::max(0, column - span); c <= std::min(columns - 1, column + span); ++c) {
            const int place = PlaceOf(c, r);
            const double distance = (Centre(place) - point).Length();
            if (distance > nearest) continue;
            for (int heading = 0; heading < headingCount; ++heading) {
                if ((states[place * headingCount + heading] & reachedBit) == 0) continue;
                nearest = distance;
                best = place * headingCount + heading;
                break;
            }
        }
    }
    return best;
}

bool BodyFlood::Near(Point point, double within) const {
    return NearestReached(point, within).has_value();
}

bool BodyFlood::Touches(Point point, double within) const {
    const double span = shapes->Radius() + within + latticeStep;
    const Point local = (point - origin) * (1 / latticeStep);
    const int cells = static_cast<int>(std::ceil(span / latticeStep));
    const int column = static_cast<int>(std::lround(local.x));
    const int row = static_cast<int>(std::lround(local.y));
    for (int r = std::max(0, row - cells); r <= std::min(rows - 1, row + cells); ++r) {
        for (int c = std::max(0, column - cells); c <= std::min(columns - 1, column + cells); ++c) {
            const int place = PlaceOf(c, r);
            if ((Centre(place) - point).Length() > span) continue;
            for (int heading = 0; heading < headingCount; ++heading) {
                const int state = place * headingCount + heading;
                if ((states[state] & reachedBit) != 0 && shapes->FromBody(PoseOf(state), point) <= within) return true;
            }
        }
    }
    return false;
}

std::vector<CarPose> BodyFlood::WayTo(Point target, double within) const {
    const std::optional<int> last = NearestReached(target, within);
    if (!last) return {};
    std::vector<CarPose> poses;
    for (int state = *last;;) {
        poses.push_back(PoseOf(state));
        const std::uint8_t came = states[state] & cameMask;
        const int place = state / headingCount;
        const int heading = state % headingCount;
        if (came == 0) break;
        if (came == fromLowerHeading) {
            state = place * headingCount + (heading + headingCount - 1) % headingCount;
        } else if (came == fromHigherHeading) {
            state = place * headingCount + (heading + 1) % headingCount;
        } else {
            const auto& step = steps[came - 1];
            state = PlaceOf(place % columns - step[0], place / columns - step[1]) * headingCount + heading;
        }
    }
    std::ranges::reverse(poses);
    return poses;
}

// Whether the body has less than the snug room on both sides at the pose.
bool BodyFlood::Snug(const CarPose& pose) const {
    return shapes->Overlap(pose, nullptr, 0, snugRoom / 2, snugRoom / 2) > 0 &&
           shapes->Overlap(pose, nullptr, 0, snugRoom / 2, -snugRoom / 2) > 0;
}

std::pair<Point, Point> BodyFlood::Across(const CarPose& pose) const {
    const Point nose = pose.Nose();
    const Point side{-nose.y, nose.x};
    const double cap = car.width + 2 * snugRoom;
    return {pose.at - side * shapes->Ray(pose.at, side * -1, cap), pose.at + side * shapes->Ray(pose.at, side, cap)};
}

// Whether the car enters the snug states from one side only and its body goes in half its length or more, so that
// it drives into them and backs out.
bool BodyFlood::DeadEnd(const std::vector<int>& group, const std::set<int>& entrances) const {
    if (entrances.empty()) return false;
    // The entrances joined to each other: one side.
    std::set<int> side{*entrances.begin()};
    std::vector<int> queue{*entrances.begin()};
    for (size_t next = 0; next < queue.size(); ++next) {
        const int place = queue[next] / headingCount;
        for (const int other : entrances) {
            const int otherPlace = other / headingCount;
            if (std::abs(otherPlace % columns - place % columns) <= 1 &&
                std::abs(otherPlace / columns - place / columns) <= 1 && side.insert(other).second)
                queue.push_back(other);
        }
    }
    if (side.size() < entrances.size()) return false;
    double deepest = 0;
    for (const int state : group) {
        double nearest = std::numeric_limits<double>::max();
        for (const int entrance : entrances)
            nearest = std::min(nearest, (Centre(state / headingCount) - Centre(entrance / headingCount)).Length());
        deepest = std::max(deepest, nearest);
    }
    return deepest >= car.length / 2;
}

std::vector<std::pair<Point, Point>> BodyFlood::WaysIn() const {
    // The snug states, and the flood from the start that keeps out of them.
    std::vector<int> snug;
    std::vector<bool> isSnug(states.size(), false);
    int seed = -1;
    for (int state = 0; state < static_cast<int>(states.size()); ++state) {
        if ((states[state] & reachedBit) == 0) continue;
        if ((states[state] & cameMask) == 0) seed = state;
        if (kinds[state / headingCount] == mixedPlace && Snug(PoseOf(state))) {
            isSnug[state] = true;
            snug.push_back(state);
        }
    }
    if (snug.empty() || seed < 0 || isSnug[seed]) return {};
    std::vector<bool> beside(states.size(), false);
    const auto neighbours = [this](int state, auto visit) {
        const int place = state / headingCount;
        const int heading = state % headingCount;
        for (const auto& step : steps) {
            const int column = place % columns + step[0];
            const int row = place / columns + step[1];
            if (column >= 0 && row >= 0 && column < columns && row < rows)
                visit(PlaceOf(column, row) * headingCount + heading);
        }
        visit(place * headingCount + (heading + 1) % headingCount);
        visit(place * headingCount + (heading + headingCount - 1) % headingCount);
    };
    std::vector<int> queue{seed};
    beside[seed] = true;
    for (size_t next = 0; next < queue.size(); ++next) {
        neighbours(queue[next], [&](int state) {
            if (beside[state] || isSnug[state] || (states[state] & reachedBit) == 0) return;
            beside[state] = true;
            queue.push_back(state);
        });
    }
    // Each stretch of snug states that leads to reached ground that the flood outside them misses is a way in.
    std::vector<bool> grouped(states.size(), false);
    std::set<std::pair<std::pair<long, long>, std::pair<long, long>>> lines;
    std::vector<std::pair<Point, Point>> ways;
    for (const int first : snug) {
        if (grouped[first]) continue;
        std::vector<int> group{first};
        grouped[first] = true;
        bool leadsOn = false;
        std::set<int> entrances;  // the states outside it that it is entered from
        for (size_t next = 0; next < group.size(); ++next) {
            neighbours(group[next], [&](int state) {
                if ((states[state] & reachedBit) == 0) return;
                if (!isSnug[state]) {
                    leadsOn = leadsOn || !beside[state];
                    entrances.insert(state);
                    return;
                }
                if (grouped[state]) return;
                grouped[state] = true;
                group.push_back(state);
            });
        }
        if (!leadsOn && !DeadEnd(group, entrances)) continue;
        for (const int state : group) {
            const auto [from, to] = Across(PoseOf(state));
            const auto key = std::pair(std::pair(std::lround(from.x), std::lround(from.y)),
                                       std::pair(std::lround(to.x), std::lround(to.y)));
            if (lines.insert(key).second) ways.emplace_back(from, to);
        }
    }
    return ways;
}

}  // namespace quendral
