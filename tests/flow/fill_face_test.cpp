// The invisible walls that fill pockets between props, as a car meets them: wherever a car can drive up to one, a body
// that the player sees stands beside it, so that nothing stops a car in what looks like open ground. A prop drawn under
// another's picture is not seen.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flow/game_settings.h"
#include "flow/game_vars.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "objects/core/render_grid.h"
#include "platform/core/numbers.h"
#include "platform/display/bitmap_data.h"
#include "platform/physics/space.h"
#include "playtest/scenery_probe.h"
#include "playtest/solids.h"
#include "playtest/team.h"
#include "playtest/way_finder.h"
#include "render/display_obj.h"
#include "render/display_obj_frame.h"
#include "support/running_game.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_line.h"
#include "world/level/ed_obj.h"
#include "world/level/levels.h"
#include "world/physics/body_user_data.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr int levelCount = 18;
constexpr double step = 1;         // units between the points tried along a face
constexpr double outside = 2;      // units beyond the face where the ground is tried
constexpr double seen = 6;         // units: a visible body this near a point of a face shows what stops the car
constexpr double longestBare = 8;  // units of a face that a car reaches with no visible body beside it
constexpr double sideRoom = 6;     // units that the way finder keeps free beyond a car's half width
constexpr double cellSlack = 20;   // units: the way finder's cells
constexpr double boxMargin = 200;  // units round the level's bodies that the flood covers
// A barrier's posts, drawn beyond either end of its body whether it is shut or open: units, unscaled.
constexpr double barrierHalfLength = 110;
constexpr double postLength = 28;
constexpr double postHalfWidth = 23;
constexpr double sampleStep = 4;  // units between the points of a prop that are looked at for what covers them
constexpr int hidingAlpha = 85;   // of 255: art a third opaque or more hides what is drawn under it

double DistanceToSegment(Point point, Point a, Point b) {
    return (NearestOnSegment(point, a, b) - point).Length();
}

// Physics polygons are convex, and so are a barrier's posts: the point lies on the same side of every edge.
bool InsideConvex(Point point, const std::vector<Point>& corners) {
    bool left = false;
    bool right = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point edge = corners[(i + 1) % corners.size()] - corners[i];
        const Point to = point - corners[i];
        const double side = edge.x * to.y - edge.y * to.x;
        left = left || side > 0;
        right = right || side < 0;
    }
    return !(left && right);
}

// The solid shapes of the fixed bodies that a car hits, each marked as seen or not.
struct Shape {
    std::vector<Point> corners;  // none for a circle
    Point centre;
    double radius = 0;
    bool visible = true;

    bool Contains(Point point) const {
        return corners.empty() ? (point - centre).Length() < radius : InsideConvex(point, corners);
    }

    double Distance(Point point) const {
        if (corners.empty()) return std::max(0.0, (point - centre).Length() - radius);
        if (InsideConvex(point, corners)) return 0;
        double nearest = std::numeric_limits<double>::max();
        for (size_t i = 0; i < corners.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(point, corners[i], corners[(i + 1) % corners.size()]));
        return nearest;
    }
};

bool IsInvisibleWall(const EdLine& line) {
    const PolyMaterial* material = line.GetCurrentPolyMaterial();
    return material != nullptr && material->initFunctionName == "InitGameObjLine_Invisible";
}

// A point of a barrier's drawing, along and across it from its middle.
Point BarrierCorner(const EdObj& barrier, double along, double across) {
    return Point{barrier.x, barrier.y} +
           Rotated(Point{along, across} * barrier.scale, barrier.rot * std::numbers::pi / 180);
}

struct Car {
    const GameObj* object = nullptr;
    double halfWidth = 0;
};

// The pictures of the level's scenery as the game draws them, in the order of the render grid's items.
class Pictures {
public:
    Pictures() {
        for (const RenderGridItem& item : RenderGrid::items) {
            if (item.go != nullptr && item.go->active && item.go->visible && !item.lineObj)
                drawn.push_back({item.go, PictureCorners(*item.go)});
        }
    }

    // Whether pictures drawn over the object's, nearer the eye or as near and listed before it, which the draw list
    // puts on top, hide all of its solid shapes: the points inside them, a few units apart, each lie under art that
    // is a third opaque or more. Under a camouflage net a barrel shows as a faint ring.
    bool Hide(const GameObj& object, const FixedSolid& solid) const {
        const auto mine = std::ranges::find(drawn, &object, &Drawn::object);
        std::vector<const Drawn*> over;
        for (auto other = drawn.begin(); other != drawn.end(); ++other) {
            const double depth = other->object->zpos;
            if (other->object != &object && (depth < object.zpos || (depth == object.zpos && other < mine)))
                over.push_back(&*other);
        }
        if (over.empty()) return false;
        bool any = false;
        for (double x = solid.least.x + sampleStep / 2; x < solid.most.x; x += sampleStep) {
            for (double y = solid.least.y + sampleStep / 2; y < solid.most.y; y += sampleStep) {
                const Point at{x, y};
                if (!Inside(solid, at)) continue;
                any = true;
                const auto hides = [at](const Drawn* cover) {
                    return InsideConvex(at, cover->corners) && Opacity(*cover->object, at) >= hidingAlpha;
                };
                if (!std::ranges::any_of(over, hides)) return false;
            }
        }
        return any;
    }

private:
    struct Drawn {
        const GameObj* object;
        std::vector<Point> corners;
    };

    static bool Inside(const FixedSolid& solid, Point at) {
        return std::ranges::any_of(solid.polygons, [at](const auto& corners) { return InsideConvex(at, corners); }) ||
               std::ranges::any_of(solid.circles,
                                   [at](const auto& circle) { return (at - circle.first).Length() < circle.second; });
    }

    // The alpha of the object's picture at the point, drawn alone on a clear pixel there.
    static int Opacity(const GameObj& object, Point at) {
        DisplayObjFrame* const frame = object.dobj != nullptr ? object.dobj->GetFrame(ToInt(object.frame)) : nullptr;
        if (frame == nullptr) return 0;
        // A frame on a texture page is cut out as a bitmap of its own only under the developer setting.
        const bool developer = std::exchange(GameSettings::usedebug, true);
        frame->GetBitmapData();
        GameSettings::usedebug = developer;
        BitmapData pixel(1, 1, true, 0);
        frame->RenderAtRotScaled(&pixel, object.xpos - std::floor(at.x), object.ypos - std::floor(at.y),
                                 object.scale * frame->modifierOneOverScale, object.dir);
        return static_cast<int>(pixel.Pixels()[0] >> 24);
    }

    std::vector<Drawn> drawn;
};

// The stretches of the current level's fills that a car can drive up to with nothing seen beside them, one line each.
class FillFaces {
public:
    explicit FillFaces(int level) : level(level) {
        const Level& current = *Levels::GetCurrent();
        for (const int slot : Team::Slots()) cars.push_back(Measured(*GameVars::voskelGOs[slot]));
        Point least{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        Point most{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
        const Pictures pictures;
        for (const FixedSolid& solid : FixedSolids(SolidFilter(cars.front().object->GetBody()))) {
            least = {std::min(least.x, solid.least.x), std::min(least.y, solid.least.y)};
            most = {std::max(most.x, solid.most.x), std::max(most.y, solid.most.y)};
            const EdLine* line = LineOf(solid.body, current);
            const GameObj* owner = BodyOwner(solid.body);
            // A prop drawn under another's picture, as under a crown of leaves or a net, is not seen.
            const bool visible =
                line != nullptr ? !IsInvisibleWall(*line) : owner == nullptr || !pictures.Hide(*owner, solid);
            for (const auto& corners : solid.polygons) shapes.push_back({.corners = corners, .visible = visible});
            for (const auto& [centre, radius] : solid.circles)
                shapes.push_back({.centre = centre, .radius = radius, .visible = visible});
        }
        for (const auto& object : current.instances) {
            if (!object->typeName.starts_with("object_barrier")) continue;
            for (const double end : {-1.0, 1.0}) {
                const double near = end * barrierHalfLength;
                const double far = end * (barrierHalfLength + postLength);
                shapes.push_back({.corners = {BarrierCorner(*object, near, -postHalfWidth),
                                              BarrierCorner(*object, far, -postHalfWidth),
                                              BarrierCorner(*object, far, postHalfWidth),
                                              BarrierCorner(*object, near, postHalfWidth)}});
            }
        }
        const Point margin{boxMargin, boxMargin};
        for (const Car& car : cars) reaches.emplace_back(*car.object, least - margin, most + margin);
        for (const auto& line : current.lines) {
            if (line->objParameters->GetValueString("line_material") == "poly_invisible_wall")
                fills.push_back(line.get());
        }
    }

    int FillCount() const { return static_cast<int>(fills.size()); }

    // The points of the fills' faces that a car drives up to, bare or not, as the last BareStretches counted them.
    int ReachedPoints() const { return reachedPoints; }

    std::vector<std::string> BareStretches() {
        reachedPoints = 0;
        std::vector<std::string> found;
        for (const EdLine* fill : fills) {
            const std::vector<Point> contour = fill->GetContour();
            // Corners run either way round: the outward side of each face follows from the signed area.
            double area = 0;
            for (size_t i = 0; i < contour.size(); ++i) {
                const Point a = contour[i];
                const Point b = contour[(i + 1) % contour.size()];
                area += a.x * b.y - b.x * a.y;
            }
            const double turn = area > 0 ? -1 : 1;
            for (size_t i = 0; i < contour.size(); ++i)
                Face(*fill, contour[i], contour[(i + 1) % contour.size()], turn, found);
        }
        return found;
    }

private:
    static Car Measured(const GameObj& object) {
        return {.object = &object, .halfWidth = MeasureCar(object.GetBody()).width / 2};
    }

    bool Occupied(Point point) const {
        return std::ranges::any_of(shapes, [point](const Shape& shape) { return shape.Contains(point); });
    }

    double NearestVisible(Point point) const {
        double nearest = std::numeric_limits<double>::max();
        for (const Shape& shape : shapes) {
            if (shape.visible) nearest = std::min(nearest, shape.Distance(point));
        }
        return nearest;
    }

    // Whether some car can stand with its side or nose against the face at that point: open ground runs straight out
    // from the face to where the car's middle would be, and the flood from its start reaches there.
    bool Reached(Point on, Point normal) const {
        for (size_t index = 0; index < cars.size(); ++index) {
            const double depth = cars[index].halfWidth + sideRoom;
            bool open = true;
            for (double out = outside; out <= depth && open; out += 2 * step) open = !Occupied(on + normal * out);
            if (open && reaches[index].Near(on + normal * depth, cellSlack)) return true;
        }
        return false;
    }

    void Face(const EdLine& fill, Point a, Point b, double turn, std::vector<std::string>& found) {
        const Point along = b - a;
        const double length = along.Length();
        if (length < step) return;
        const Point direction = along * (1 / length);
        const Point normal{-direction.y * turn, direction.x * turn};
        // The points half a step in from each end, where the outward side of the face is not in doubt.
        std::optional<double> bareFrom;
        double bareTo = 0;
        const auto close = [&] {
            if (bareFrom && bareTo - *bareFrom > longestBare) {
                const Point from = a + direction * *bareFrom;
                const Point to = a + direction * bareTo;
                found.push_back(fmt::format("level {}: {} is bare from {:.0f} {:.0f} to {:.0f} {:.0f}", level, fill.id,
                                            from.x, from.y, to.x, to.y));
            }
            bareFrom.reset();
        };
        for (double at = step / 2; at < length; at += step) {
            const Point on = a + direction * at;
            const bool open = !Occupied(on + normal * outside) && Reached(on, normal);
            reachedPoints += open ? 1 : 0;
            const bool bare = open && NearestVisible(on) > seen;
            if (!bare) {
                close();
                continue;
            }
            if (!bareFrom) bareFrom = at;
            bareTo = at;
        }
        close();
    }

    int level;
    std::vector<Car> cars;
    std::vector<Shape> shapes;
    std::vector<Reach> reaches;
    std::vector<const EdLine*> fills;
    int reachedPoints = 0;
};

TEST(Fills, EveryFaceThatACarMeetsHasAVisibleBodyBesideIt) {
    RunningGame game;
    int fills = 0;
    for (int level = 1; level <= levelCount; ++level) {
        ASSERT_TRUE(game.Play(fmt::format("level {}", level)));
        MakeAllScenery();
        FillFaces faces(level);
        fills += faces.FillCount();
        for (const std::string& stretch : faces.BareStretches()) ADD_FAILURE() << stretch;
        // A flood that reaches no face would find every face covered.
        if (faces.FillCount() > 0) {
            EXPECT_GT(faces.ReachedPoints(), 0) << "no car reaches a fill of level " << level;
        }
    }
    EXPECT_GT(fills, 0) << "the levels were read without their fills";
}

// The two barrels that stood to show the fill's face by the camouflage net were drawn under the net, as faint rings:
// the face counts as bare, though the barrels stand beside it.
TEST(Fills, APropDrawnUnderANetShowsNoFace) {
    RunningGame game({"--data", "tests/fixtures/net_over_barrels"});
    ASSERT_TRUE(game.Play("level 1"));
    MakeAllScenery();
    FillFaces faces(1);
    EXPECT_THAT(faces.BareStretches(),
                testing::Contains(testing::StartsWith("level 1: fill_lamp_and_camouflage_net is bare from ")));
}

// At night everything drawn behind the tint's layer is darkened. A prop drawn in front of it, as the barrels by the
// camouflage net once were, glows at full brightness beside dimmed cars: only the lamps, which give the light, stand
// there. And a prop that shows a fill's face is drawn behind the cars, so that it never paints over one that touches
// it.
TEST(Fills, NoPropButALampIsDrawnInFrontOfTheNightNorAPropThatShowsAFaceInFrontOfTheCars) {
    RunningGame game;
    int nights = 0;
    int showing = 0;
    for (int level = 1; level <= levelCount; ++level) {
        ASSERT_TRUE(game.Play(fmt::format("level {}", level)));
        MakeAllScenery();
        std::optional<double> night;
        GameObjects::ForEachActive([&night](const GameObj& object) {
            if (object.renderFunction == &GameObj::RenderTintOverlay) night = object.zpos;
        });
        nights += night ? 1 : 0;
        const double cars = GameVars::voskelGOs[Team::Slots().front()]->zpos;
        for (const RenderGridItem& item : RenderGrid::items) {
            const GameObj* prop = item.go;
            if (prop == nullptr || !prop->active || item.edObj == nullptr || !prop->GetBody()) continue;
            const std::string where = fmt::format("level {}: {} {} at {:.0f} {:.0f}", level, item.edObj->typeName,
                                                  item.edObj->id, prop->xpos, prop->ypos);
            if (night && prop->renderFunction != &GameObj::RenderLevelSceneryObject_Light) {
                EXPECT_GT(prop->zpos, *night) << where << " is drawn in front of the night";
            }
            if (item.edObj->id.starts_with("show_")) {
                ++showing;
                EXPECT_GT(prop->zpos, cars) << where << " is drawn in front of the cars";
            }
        }
    }
    EXPECT_GT(nights, 0) << "no level has a night";
    EXPECT_GT(showing, 0) << "no prop shows a fill";
}

}  // namespace
}  // namespace quendral
