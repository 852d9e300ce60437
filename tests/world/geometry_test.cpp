/*
 * Checks the geometry behind the level's lines and the collision helpers against figures that can
 * be worked out by hand. The line tests build an EdLine through LineOf and then ask it for
 * containment, points along its length, spline samples, triangles or a mirrored copy. The segment
 * tests call Collision, which leaves part of its answer in static fields, so these have to be read
 * before the next call overwrites them. In the larger tables a failure prints the index of its
 * row.
 */
#include "frame/maths/poly.h"
#include "objects/core/game_obj.h"
#include "world/loaded_world.h"
#include "world/physics/collision.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using Lines = LoadedWorld;

// Clockwise on the screen, as y runs down; the fills below depend on this winding.
const std::vector<Point> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};

EdLine LineOf(std::vector<Point> points, bool isSpline = false) {
    EdLine line;
    line.SetPointArray(std::move(points));
    line.objParameters->SetValueBoolean("line_spline", isSpline);
    return line;
}

TEST_F(Lines, ContainPointsByTheHalfOpenRule) {
    // The left side of a shape belongs to it and the right side does not, so two shapes that share
    // a side never both claim a point on it. A line of two points has no inside and takes points
    // close to it instead, but none past its ends.
    const std::vector<Point> diamond{{10, 0}, {20, 10}, {10, 20}, {0, 10}};
    const struct {
        std::vector<Point> points;
        Point point;
        bool inside;
    } cases[] = {{square, {50, 50}, true},
                 {square, {0, 50}, true},
                 {square, {100, 50}, false},
                 {diamond, {10, 10}, true},
                 {diamond, {1, 1}, false},
                 {{{0, 0}, {10, 0}}, {5, 1.9}, true},
                 {{{0, 0}, {10, 0}}, {10.5, 0}, false},
                 {{}, {0, 0}, false}};
    for (const auto& c : cases) EXPECT_EQ(LineOf(c.points).PointInPoly(c.point.x, c.point.y), c.inside) << &c - cases;

    EdLine line = LineOf({{3, 4}, {-2, 4}});
    line.CalcBoundingRectangle();
    // The size is the span plus one: x runs from -2 to 3, giving 6, and the flat y gives 1.
    EXPECT_EQ(line.boundingRectangle, (Rect{-2, 4, 6, 1}));
}

TEST_F(Lines, GivePointsAlongThemselvesAtAnyPosition) {
    const std::vector<Point> bend{{0, 0}, {10, 0}, {10, 30}};
    // "length" measures by distance: the bend is 10 + 30 long, so 0.5 lies 20 along, at (10, 10).
    // "equal" gives each side the same share: 0.25 of two sides is the middle of the first. A loop
    // adds the closing side, so 0.5 becomes 1.5 sides, at (10, 15). Without a loop, "equal" runs
    // on past the ends in a straight line, and "length" gives (0, 0).
    enum Way { length, equal, curve };
    const struct {
        std::vector<Point> points;
        Way way;
        double pos;
        bool loop;
        Point expected;
    } cases[] = {{bend, length, 0.5, false, {10, 10}},
                 {bend, length, 1, false, {10, 30}},
                 {bend, length, 1, true, {0, 0}},
                 {bend, length, 1.2, false, {0, 0}},
                 {{{5, 5}, {5, 5}, {9, 5}}, length, 0, false, {5, 5}},
                 {bend, equal, 0.25, false, {5, 0}},
                 {bend, equal, 0.5, true, {10, 15}},
                 {bend, equal, 1.5, true, {10, 15}},
                 {bend, equal, 1, true, {0, 0}},
                 {bend, equal, 1.1, false, {10, 36}},
                 {bend, equal, -0.1, false, {-2, 0}},
                 {{{5, 5}}, equal, 0.5, false, {0, 0}},
                 {bend, curve, 0.5, true, {0, 0}},
                 {square, curve, 0.9, false, {-4.8, 100}},
                 {square, curve, 1, false, {0, 100}},
                 {square, curve, -0.5, true, {100, 100}}};
    // The curve needs four points, so the bend gives (0, 0). On the square, 0.9 of four spans is
    // 3.6; with no loop the last point is repeated for those that are lacking, and the curve
    // overshoots x = 0 by 4.8.
    for (const auto& c : cases) {
        EdLine line = LineOf(c.points);
        const Point point = c.way == length ? line.GetInterpolatedPoint_SegmentRatio(c.pos, c.loop)
                                            : line.GetInterpolatedPoint_EqualSpacing(c.pos, c.loop, c.way == curve);
        EXPECT_THAT(point, IsAt(c.expected.x, c.expected.y)) << &c - cases;
    }
}

TEST_F(Lines, SplinesAreFilledWithoutTheirRepeatedSample) {
    // A quarter of the way along the first span. The y of -9.375 comes from the last corner acting
    // as the point before the first, so the spline is closed.
    EXPECT_THAT(EdLine::GetCatmullRomPointsList(square)[1], IsAt(20.3125, -9.375));
    // Four samples a point, but stepping along the curve yields one extra for some counts, such as
    // 25 for 6 points. The fill must drop it: 24 corners give 22 triangles, or 66 entries.
    for (const auto& [count, samples] : {std::pair{4, 16}, {5, 20}, {6, 25}, {7, 29}, {11, 45}}) {
        EdLine line = LineOf({}, true);
        for (int i = 0; i < count; ++i) line.points.push_back(Polar(twoPi * i / count, 100));
        EXPECT_EQ(Count(EdLine::GetCatmullRomPointsList(line.points)), samples);
        line.DoTriangulation();
        EXPECT_EQ(Count(line.triangleList), 3 * (4 * count - 2));
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Lines, FillsAndEdgeStripsAreTexturedInWorldSpace) {
    EdLine line = LineOf(square);
    line.DoTriangulation();
    line.MakeLineTriangleList(10);
    EXPECT_THAT(line.triangleList, ElementsAre(square[3], square[0], square[1], square[1], square[2], square[3]));
    // Entry 4 is the corner (100, 100). Its texture position is 0.006 times its place in the
    // world, so neighbouring lines share one unbroken pattern.
    EXPECT_THAT(line.uvList[4], IsAt(0.6, 0.6));
    ASSERT_EQ(line.lineUvList.size(), 33u);
    // Keeps the first three triangles: two for the strip, 10 wide, outside the top side, and the
    // wedge that closes the gap at the corner (100, 0).
    line.lineTriangleList.resize(9);
    EXPECT_THAT(line.lineTriangleList, ElementsAre(IsAt(0, 0), IsAt(0, -10), IsAt(100, -10), IsAt(0, 0), IsAt(100, -10),
                                                   IsAt(100, 0), IsAt(100, 0), IsAt(110, 0), IsAt(100, -10)));

    // The sides cross, so cutting stops with an error and keeps the one triangle found so far.
    line.points = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    line.DoTriangulation();
    EXPECT_EQ(line.triangleList.size(), 3u);
    EXPECT_TRUE(ErrorLogged("object failed triangulating: 4"));

    // Two points enclose nothing, and the triangles of the earlier shape must not be left in the
    // lists.
    line.points.resize(2);
    line.DoTriangulation();
    line.MakeLineTriangleList(10);
    EXPECT_TRUE(line.triangleList.empty() && line.lineTriangleList.empty());
}

TEST_F(Lines, MirroringKeepsTheWinding) {
    EdLine line = LineOf({{0, 0}, {10, 0}, {10, 10}});
    line.XFlip(100);
    // Each x becomes 100 - x, which alone would reverse the winding, so the order of the points is
    // reversed as well.
    EXPECT_THAT(line.points, ElementsAre(Point{90, 10}, Point{90, 0}, Point{100, 0}));
}

TEST(Segments, MeasureToTheirEndsButAnswerWithTheUnclampedPosition) {
    // The result is the position along the line, 15/10, not held to the segment; closestX is held
    // to the end at 10.
    EXPECT_EQ(Collision::ClosestPointOnLine(0, 0, 10, 0, 15, 5), 1.5);
    EXPECT_EQ(std::pair(Collision::closestX, Collision::closestInfiniteX), std::pair(10.0, 15.0));
    EXPECT_EQ(Collision::DistToLine(0, 0, 10, 0, 13, 4), 5);
    // A segment of no length has no direction, and the division by its length gives no number.
    EXPECT_TRUE(std::isnan(Collision::DistToLine(1, 1, 1, 1, 0, 0)));
    EXPECT_TRUE(Collision::SideOfLine(0, 0, 10, 0, 0, 7));
    EXPECT_FALSE(Collision::SideOfLine(0, 0, 10, 0, -1, 7));
    EXPECT_TRUE(Collision::LineLineIntersection({0, 0, 10, 10}, {0, 8, 8, 0}));
    EXPECT_EQ(Collision::IntersectionY, 4);
    EXPECT_FALSE(Collision::LineLineIntersection({5, 0, 5, 10}, {0, 8, 8, 0}));
}

TEST(Segments, PushAnObjectBackTheWayItCame) {
    Poly wall("wall", Poly::polytype_WALL, 0, 0);
    wall.AddLine(0, 0, 100, 0);
    GameObj object;
    object.xpos = object.oldxpos = 50;
    object.ypos = -4;
    // The previous position tells from which side the object came, and so to which side it is
    // pushed.
    object.oldypos = -25;
    ASSERT_TRUE(Collision::PolyCollision(object, wall, 0, 0, 10));
    // Its radius of 10 and half a unit more, so that the second call finds it clear of the wall.
    EXPECT_EQ(object.ypos, -10.5);
    EXPECT_FALSE(Collision::PolyCollision(object, wall, 0, 0, 10));
}

}  // namespace
}  // namespace quendral
