// The flood of a car's body among made-up fixed bodies: which mouths it passes and which ground it reaches.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "playtest/body_flood.h"

namespace quendral {
namespace {

constexpr CarSize scout{.width = 40, .length = 64};
constexpr double wallThickness = 16;

// A straight wall from one point to another, its faces half the thickness to either side.
std::vector<Point> Wall(Point from, Point to, double thickness = wallThickness) {
    const Point along = to - from;
    const Point side = Point{-along.y, along.x} * (thickness / 2 / along.Length());
    return {from - side, to - side, to + side, from + side};
}

Point Turned(Point point, Point about, double angle) {
    return about + Rotated(point - about, angle);
}

// A square pen 240 across about the point, turned by the angle, whose south wall has a mouth that wide in its middle.
Obstacles Pen(Point middle, double angle, double mouth) {
    const double half = 120;
    const auto at = [&](double x, double y) { return Turned(middle + Point{x, y}, middle, angle); };
    Obstacles obstacles;
    obstacles.polygons = {Wall(at(-half, -half), at(half, -half)), Wall(at(half, -half), at(half, half)),
                          Wall(at(-half, half), at(-half, -half)), Wall(at(-half, half), at(-mouth / 2, half)),
                          Wall(at(mouth / 2, half), at(half, half))};
    return obstacles;
}

const Point penMiddle{0, 0};
const CarPose outside{{40, 300}, 0.4};
const Point least{-400, -400};
const Point most{400, 400};

TEST(BodyFlood, PassesAMouthAUnitWiderThanTheCarAtAnySlantAndNoNarrowerOne) {
    struct Case {
        double overWidth;
        bool passes;
    };
    for (const double angle : {0.0, 0.05, 0.3, 0.71}) {
        for (const Case& mouth : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{3, true}, Case{12, true}}) {
            const BodyFlood flood(Pen(penMiddle, angle, scout.width + mouth.overWidth), scout, outside, least, most);
            EXPECT_EQ(flood.Near(penMiddle, 4), mouth.passes)
                << "a mouth " << mouth.overWidth << " wider than the car, the pen turned by " << angle;
            // The way there runs through the mouth from the start.
            if (mouth.passes) {
                const std::vector<CarPose> way = flood.WayTo(penMiddle, 4);
                ASSERT_FALSE(way.empty());
                EXPECT_LE((way.front().at - outside.at).Length(), 4);
                EXPECT_LE((way.back().at - penMiddle).Length(), 4);
                for (const CarPose& pose : way) EXPECT_TRUE(flood.Fits(pose));
            }
        }
    }
}

TEST(BodyFlood, ReachesNothingThroughAWallAndTouchesOnlyWhatTheBodyComesNear) {
    const BodyFlood flood(Pen(penMiddle, 0.2, 0), scout, outside, least, most);
    EXPECT_FALSE(flood.Near(penMiddle, 100));
    // Just within the wall's inner face: the body outside comes no nearer than the wall is thick.
    const Point inside = Turned({0, 120 - wallThickness / 2 - 2}, penMiddle, 0.2);
    EXPECT_FALSE(flood.Touches(inside, wallThickness - 2));
    EXPECT_TRUE(flood.Touches(inside, wallThickness + 4));
    EXPECT_TRUE(flood.Near({300, 300}, 4));
}

TEST(BodyFlood, PassesALongCorridorAUnitWiderThanTheCarAtASlant) {
    // A corridor 320 long, at a slant, into a pen.
    const double angle = 0.37;
    const auto at = [angle](double x, double y) { return Rotated({x, y}, angle); };
    for (const double overWidth : {-1.0, 1.0, 3.0}) {
        const double side = (scout.width + overWidth) / 2 + wallThickness / 2;
        Obstacles corridor;
        corridor.polygons = {Wall(at(-side, 0), at(-side, 320)), Wall(at(side, 0), at(side, 320)),
                             Wall(at(-side, 0), at(-150, 0)),    Wall(at(side, 0), at(150, 0)),
                             Wall(at(-150, 0), at(-150, -200)),  Wall(at(150, 0), at(150, -200)),
                             Wall(at(-150, -200), at(150, -200))};
        const BodyFlood flood(corridor, scout, {at(0, 380), angle + 1.2}, least, most);
        EXPECT_EQ(flood.Near(at(0, -100), 4), overWidth > 0) << overWidth;
        EXPECT_EQ(flood.WaysIn().empty(), overWidth < 0) << overWidth;
    }
}

TEST(BodyFlood, NamesTheMouthThatAloneLeadsInAndNoGapOnOpenGround) {
    const double mouth = scout.width + 3;
    const BodyFlood pen(Pen(penMiddle, 0, mouth), scout, outside, least, most);
    const std::vector<std::pair<Point, Point>> ways = pen.WaysIn();
    ASSERT_FALSE(ways.empty());
    const auto acrossTheMouth = [mouth](const std::pair<Point, Point>& line) {
        return std::abs((line.second - line.first).Length() - mouth) < 1 &&
               std::abs((line.first + line.second).x * 0.5) < 2 &&
               std::abs((line.first + line.second).y * 0.5 - 120) <= wallThickness / 2;
    };
    EXPECT_TRUE(std::ranges::any_of(ways, acrossTheMouth));
    // Two posts as far apart on open ground: the car passes between them, and round them too.
    Obstacles posts;
    posts.circles = {{{-mouth / 2 - 10, 0}, 10}, {{mouth / 2 + 10, 0}, 10}};
    const BodyFlood open(posts, scout, outside, least, most);
    EXPECT_TRUE(open.WaysIn().empty());
}

}  // namespace
}  // namespace quendral
