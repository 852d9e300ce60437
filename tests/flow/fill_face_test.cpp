// The invisible walls that fill pockets between props, as a car meets them: wherever a car can drive up to one, a body
// that the player sees stands beside it, so that nothing stops a car in what looks like open ground. Whether a prop is
// seen is judged from the game's own pictures of the level, with it and without it, by day and at night.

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
#include <string_view>
#include <utility>
#include <vector>

#include "flow/game.h"
#include "flow/game_settings.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "objects/core/render_grid.h"
#include "platform/core/numbers.h"
#include "platform/display/bitmap_data.h"
#include "platform/physics/space.h"
#include "playtest/commands.h"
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
// Of 255, the least mean difference per channel over a prop's body between the pictures with and without it, by day
// and at night, for the prop to show the face beside it. The marks that read well come to 12 and more, half under a
// crown or the rocks of a cliff as some are; level 15's barrels in the lamp's wash came to 9 and 5 at night.
constexpr double standsOut = 12;
// Art drawn in front of the cars, two thirds opaque or more, such as a crown of leaves, hides a car's nose under it: a
// face within `seen` of such art is shown by it, as by a crown's edge where the car meets the face. A camouflage net,
// through which the car is seen, is not.
constexpr int hidingAlpha = 170;
constexpr double coverStep = 2;  // units between the points round a face's point that are looked at for such art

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

// The solid shapes of the fixed bodies that a car hits, each with the prop that it belongs to, if any, whose pictures
// decide whether it is seen.
struct Shape {
    std::vector<Point> corners;  // none for a circle
    Point centre;
    double radius = 0;
    bool visible = true;  // drawn, unless it belongs to a prop
    int prop = -1;        // the prop's solid, in FillFaces::solids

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

bool InSolid(const FixedSolid& solid, Point at) {
    return std::ranges::any_of(solid.polygons, [at](const auto& corners) { return InsideConvex(at, corners); }) ||
           std::ranges::any_of(solid.circles,
                               [at](const auto& circle) { return (at - circle.first).Length() < circle.second; });
}

// The game's pictures of the current level round one prop, with it and without it: the player's view with its middle
// on the prop, as when the car that meets it is driven there, drawn by day and, on a night level, at night too. The
// team's cars are left out of them, and so is the night's tint by day.
class Sight {
public:
    Sight() : driven(std::exchange(GameVars::playerGO, nullptr)), camera(Game::camera) {
        GameObjects::ForEachActive([this](GameObj& object) {
            if (object.renderFunction == &GameObj::RenderTintOverlay) night = &object;
        });
        for (const int slot : Team::Slots()) {
            GameObj* const car = GameVars::voskelGOs[slot];
            cars.emplace_back(car, std::exchange(car->visible, false));
        }
    }

    ~Sight() {
        for (const auto& [car, visible] : cars) car->visible = visible;
        if (night != nullptr) night->visible = true;
        GameVars::playerGO = driven;
        Game::camera = camera;
    }

    Sight(const Sight&) = delete;
    Sight& operator=(const Sight&) = delete;

    // The mean difference per channel, of 255, over the pixels of the prop's solid shapes, between the pictures with
    // and without it, by day and on a night level at night.
    struct Contrast {
        double day = 0;
        std::optional<double> night;

        double Least() const { return std::min(day, night.value_or(day)); }
        std::string Text() const {
            return night ? fmt::format("{:.1f} by day and {:.1f} at night", day, *night) : fmt::format("{:.1f}", day);
        }
    };

    Contrast Measure(GameObj& prop, const FixedSolid& solid) {
        Contrast contrast{.day = Drawn(prop, solid, false)};
        if (night != nullptr) contrast.night = Drawn(prop, solid, true);
        return contrast;
    }

private:
    double Drawn(GameObj& prop, const FixedSolid& solid, bool dark) {
        if (night != nullptr) night->visible = dark;
        const Point corner{std::floor(prop.xpos) - Defs::displayarea_w2, std::floor(prop.ypos) - Defs::displayarea_h2};
        const bool shown = std::exchange(prop.visible, true);
        const std::shared_ptr<BitmapData> with = DrawView(corner);
        prop.visible = false;
        const std::shared_ptr<BitmapData> without = DrawView(corner);
        prop.visible = shown;
        double sum = 0;
        int count = 0;
        const Point least = solid.least - corner;
        const Point most = solid.most - corner;
        for (int y = std::max(0, ToInt(std::floor(least.y))); y < std::min(with->Height(), ToInt(most.y) + 1); ++y) {
            for (int x = std::max(0, ToInt(std::floor(least.x))); x < std::min(with->Width(), ToInt(most.x) + 1); ++x) {
                if (!InSolid(solid, corner + Point{x + 0.5, y + 0.5})) continue;
                const uint32_t one = with->GetPixel32(x, y);
                const uint32_t other = without->GetPixel32(x, y);
                for (const int shift : {0, 8, 16})
                    sum +=
                        std::abs(static_cast<int>((one >> shift) & 0xff) - static_cast<int>((other >> shift) & 0xff));
                ++count;
            }
        }
        return count > 0 ? sum / (3.0 * count) : 0;
    }

    GameObj* const driven;
    const Camera camera;
    GameObj* night = nullptr;
    std::vector<std::pair<GameObj*, bool>> cars;
};

// The pictures of the level's scenery that are drawn in front of the team's cars.
class Covers {
public:
    explicit Covers(double cars) {
        for (const RenderGridItem& item : RenderGrid::items) {
            const GameObj* object = item.go;
            if (object == nullptr || !object->active || !object->visible || item.lineObj || object->zpos >= cars)
                continue;
            std::vector<Point> corners = PictureCorners(*object);
            if (!corners.empty()) covers.push_back({object, Shape{.corners = std::move(corners)}});
        }
    }

    // Whether such art, two thirds opaque or more, lies within `seen` of the point.
    bool Near(Point point) const {
        std::vector<const Cover*> near;
        for (const Cover& cover : covers) {
            if (cover.outline.Distance(point) <= seen) near.push_back(&cover);
        }
        if (near.empty()) return false;
        for (double x = -seen; x <= seen; x += coverStep) {
            for (double y = -seen; y <= seen; y += coverStep) {
                const Point at = point + Point{x, y};
                if (Point{x, y}.Length() > seen) continue;
                for (const Cover* cover : near) {
                    if (cover->outline.Contains(at) && Opacity(*cover->object, at) >= hidingAlpha) return true;
                }
            }
        }
        return false;
    }

private:
    struct Cover {
        const GameObj* object;
        Shape outline;  // the picture's quad
    };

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

    std::vector<Cover> covers;
};

// The stretches of the current level's fills that a car can drive up to with nothing seen beside them, one line each.
class FillFaces {
public:
    explicit FillFaces(int level) : level(level) {
        const Level& current = *Levels::GetCurrent();
        for (const int slot : Team::Slots()) cars.push_back(Measured(*GameVars::voskelGOs[slot]));
        Point least{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        Point most{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
        solids = FixedSolids(SolidFilter(cars.front().object->GetBody()));
        for (int index = 0; index < static_cast<int>(solids.size()); ++index) {
            const FixedSolid& solid = solids[index];
            least = {std::min(least.x, solid.least.x), std::min(least.y, solid.least.y)};
            most = {std::max(most.x, solid.most.x), std::max(most.y, solid.most.y)};
            const EdLine* line = LineOf(solid.body, current);
            const bool visible = line == nullptr || !IsInvisibleWall(*line);
            const int prop = line == nullptr && BodyOwner(solid.body) != nullptr ? index : -1;
            for (const auto& corners : solid.polygons)
                shapes.push_back({.corners = corners, .visible = visible, .prop = prop});
            for (const auto& [centre, radius] : solid.circles)
                shapes.push_back({.centre = centre, .radius = radius, .visible = visible, .prop = prop});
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

    // How far the prop of that id stands out in the pictures, if the level has such a prop.
    std::optional<Sight::Contrast> ContrastOf(std::string_view id) {
        for (int index = 0; index < static_cast<int>(solids.size()); ++index) {
            const GameObj* owner = BodyOwner(solids[index].body);
            if (owner != nullptr && LineOf(solids[index].body, *Levels::GetCurrent()) == nullptr && owner->id == id)
                return Contrast(index);
        }
        return std::nullopt;
    }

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

    // Whether a body that the player sees stands within `seen` of the point: a line's other than a fill's, a
    // barrier's post, or a prop that stands out in the pictures with and without it.
    bool Shown(Point point) {
        std::vector<int> near;
        for (const Shape& shape : shapes) {
            if (!shape.visible || shape.Distance(point) > seen) continue;
            if (shape.prop < 0) return true;
            near.push_back(shape.prop);
        }
        return std::ranges::any_of(near, [this](int prop) { return Contrast(prop).Least() >= standsOut; });
    }

    // Each prop's is measured once, when a face first needs it.
    const Sight::Contrast& Contrast(int prop) {
        auto known = contrasts.find(prop);
        if (known == contrasts.end())
            known = contrasts.emplace(prop, sight.Measure(*BodyOwner(solids[prop].body), solids[prop])).first;
        return known->second;
    }

    // The props beside the point that stand out too little, and by how much they do.
    std::string Faint(Point point) {
        std::string list;
        for (const Shape& shape : shapes) {
            if (shape.prop < 0 || shape.Distance(point) > seen || list.find(Named(shape.prop)) != std::string::npos)
                continue;
            list += fmt::format("; {} stands out by {}", Named(shape.prop), Contrast(shape.prop).Text());
        }
        return list;
    }

    std::string Named(int prop) const { return SolidName(solids[prop].body, *Levels::GetCurrent()); }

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
                found.push_back(fmt::format("level {}: {} is bare from {:.0f} {:.0f} to {:.0f} {:.0f}{}", level,
                                            fill.id, from.x, from.y, to.x, to.y, Faint((from + to) * 0.5)));
            }
            bareFrom.reset();
        };
        for (double at = step / 2; at < length; at += step) {
            const Point on = a + direction * at;
            const bool open = !Occupied(on + normal * outside) && Reached(on, normal);
            reachedPoints += open ? 1 : 0;
            const bool bare = open && !Shown(on) && !covers.Near(on);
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
    std::vector<FixedSolid> solids;
    std::vector<Shape> shapes;
    Sight sight;
    std::map<int, Sight::Contrast> contrasts;
    Covers covers{GameVars::voskelGOs[Team::Slots().front()]->zpos};
    std::vector<Reach> reaches;
    std::vector<const EdLine*> fills;
    int reachedPoints = 0;
};

TEST(Fills, EveryFaceThatACarMeetsHasAVisibleBodyBesideIt) {
    RunningGame game({}, true);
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

// Two marks that stood out hardly more than the bound, or less, where the face beside them was seen for other reasons:
// level 3's barrel half under a crown by the bush west of the command tent (1.8), and level 15's sandbags by the lamp,
// whose east end lay under the lamp's own picture (12.8 at night). Each now stands where it reads, with room to spare
// by day and at night, so that a small change of the place does not leave the face with a mark that nobody sees.
TEST(Fills, TheMarksThatOnceStoodOutTooLittleReadWithRoomToSpare) {
    struct Mark {
        int level;
        const char* id;
    };
    constexpr double roomToSpare = 20;
    RunningGame game({}, true);
    for (const Mark mark : {Mark{3, "show_fill_tent_and_wood_1"}, Mark{15, "show_fill_lamp_and_camouflage_net_1"}}) {
        ASSERT_TRUE(game.Play(fmt::format("level {}", mark.level)));
        MakeAllScenery();
        FillFaces faces(mark.level);
        const std::optional<Sight::Contrast> contrast = faces.ContrastOf(mark.id);
        ASSERT_TRUE(contrast) << "level " << mark.level << " has no " << mark.id;
        EXPECT_GE(contrast->Least(), roomToSpare)
            << "level " << mark.level << ": " << mark.id << " stands out by " << contrast->Text();
    }
}

// The barrels that stood to show the face of the fill between the lamp and the camouflage net, as a player hardly saw
// them: first drawn under the net, as faint rings, and then behind the cars and the night in the lamp's wash, where at
// night they differ from the ground under them by 9 and 5 of 255. Either way the face counts as bare.
class FaintProps : public testing::TestWithParam<const char*> {};

TEST_P(FaintProps, ShowNoFace) {
    RunningGame game({"--data", GetParam()}, true);
    ASSERT_TRUE(game.Play("level 1"));
    MakeAllScenery();
    FillFaces faces(1);
    EXPECT_THAT(faces.BareStretches(),
                testing::Contains(testing::StartsWith("level 1: fill_lamp_and_camouflage_net is bare from ")));
}

INSTANTIATE_TEST_SUITE_P(Fills, FaintProps,
                         testing::Values("tests/fixtures/net_over_barrels",
                                         "tests/fixtures/barrels_in_the_lamps_wash"));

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
