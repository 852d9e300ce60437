/*
 * Checks the maths helpers against values worked out by hand: easing curves, the tweener that
 * writes eased values into variables, angle and speed vectors, triangulation, lines and polygons.
 * Most tests are tables of input and expected result, and the tweener is stepped update by update
 * at 60 to the second. Lines and polygons share two conventions: a normal lies a quarter turn
 * below the line's direction, and a bounding rectangle is one unit larger than the extent of its
 * points.
 */
#include <gmock/gmock.h>

#include "frame/maths/ease.h"
#include "frame/maths/line.h"
#include "frame/maths/poly.h"
#include "frame/maths/triangulate.h"
#include "frame/maths/vec.h"
#include "frame/tweener.h"

namespace quendral {
namespace {

// The exponent is made whole and is at least 1: 2.5 gives 0.5 cubed, 0.125, and 0 gives plain 0.5.
// Infinite and huge exponents still give finite results. Names that are not known return the time
// unchanged, and the springs overshoot the range from 0 to 1.
TEST(Ease, CurvesPassThroughTheirKnownPoints) {
    const struct {
        const char* curve;
        double t, parameter, value;
    } cases[] = {
        {"power_in", 0.5, 2, 0.25},     {"power_in", 0.5, 2.5, 0.125},   {"power_in", 0.5, 0, 0.5},
        {"power_in", 0.5, infinity, 0}, {"power_out", 0.5, 1e300, 1},    {"", 0.3, 2, 0.3},
        {"power_out", 0.5, 2, 0.75},    {"power_inout", 0.25, 2, 0.125}, {"spring_out", 0.1, 0, 1.25},
        {"spring_in", 0.9, 0, -0.25},   {"spring_inout", 0.5, 0, 0.5},   {"spring_inout", 0.6, 0, 1.1175},
        {"bounce_in", 0.5, 0, 0.902},   {"bounce_in", 1, 0, 1},          {"unknown", 0.3, 2, 0.3},
    };
    for (const auto& test : cases) {
        EXPECT_NEAR(Ease::EaseByName(test.curve, test.t, test.parameter), test.value, 1e-3)
            << test.curve << " " << test.t;
    }
}

// The tracks run side by side, and Update returns true on the update that ends the longest one,
// here the 49th: 19 of pause and 30 of motion.
TEST(Tweener, FinishesWithTheLastValueOfItsLongestTrack) {
    double alpha = 7;
    double scale = 7;
    Tweener tweener;
    // With no Set before its pause, this track leaves alpha at 7 until the step begins. The step
    // then goes from 0 to 30 in 0.5 seconds, which is 30 updates, so by 1 each time.
    tweener.NewTrack(alpha).AddStep_Pause(3 * 0.1).AddStep(0, 30, 0.5);
    tweener.NewTrack(scale).Set(1).AddStep_Pause(0).AddStep_Set(2, 0);

    EXPECT_FALSE(tweener.Update());
    EXPECT_EQ(scale, 1);
    // The pause takes 19 updates, since 3 * 0.1 * 60 lies just above 18.
    for (int update = 2; update <= 19; ++update) tweener.Update();
    EXPECT_EQ(alpha, 7);
    for (int update = 1; update <= 30; ++update) {
        EXPECT_EQ(tweener.Update(), update == 30);
        EXPECT_DOUBLE_EQ(alpha, update);
    }
    EXPECT_EQ(scale, 2);

    double held = 7;
    Tweener paused;
    // The pause holds the value that was set, 0, for 15 updates; the next step's start of 5 must
    // not show early.
    paused.NewTrack(held).Set(0).AddStep_Pause(0.25).AddStep(5, 6, 0.25);
    for (int update = 1; update <= 30; ++update) {
        paused.Update();
        if (update <= 15) {
            EXPECT_EQ(held, 0) << update;
        }
    }
    EXPECT_EQ(held, 6);
    EXPECT_TRUE(Tweener().Update());

    // Started again, it runs only the new track, from its own start, and leaves the old fields alone.
    tweener.Clear();
    EXPECT_TRUE(tweener.Update());
    double fresh = 0;
    tweener.NewTrack(fresh).AddStep(10, 20, 0.5);
    // Marks both old fields, so that a leftover track writing to them would be noticed.
    alpha = scale = 7;
    EXPECT_FALSE(tweener.Update());
    EXPECT_DOUBLE_EQ(fresh, 10 + 10.0 / 30);
    for (int update = 2; update <= 30; ++update) tweener.Update();
    EXPECT_EQ(fresh, 20);
    EXPECT_EQ(alpha, 7);
    EXPECT_EQ(scale, 7);
}

TEST(Vec, KeepsItsAngleAndSpeedThroughComponents) {
    Vec vec;
    vec.SetFromDxDy(0, 0);
    EXPECT_EQ(vec.rot, 0);
    EXPECT_EQ(vec.speed, 0);
    vec.SetFromDxDy(0, -1);
    EXPECT_EQ(vec.rot, -halfPi);
    vec.Set(pi, 2);
    EXPECT_NEAR(vec.X(), -2, 1e-12);
    EXPECT_NEAR(vec.Y(), 0, 1e-12);
    // The argument is an angle and a speed, not components: speed 2 at angle 0 cancels speed 2 at
    // angle pi.
    vec.Add({0, 2});
    EXPECT_NEAR(vec.speed, 0, 1e-12);
    vec.Set(1, 1);
    EXPECT_EQ(vec.GetRotationDirection(0.1, 1 + halfPi), 1);
    EXPECT_EQ(vec.GetRotationDirection(0.1, 1 - halfPi), -1);
}

// From 6.2 to -0.05 looks far, but 6.2 is -0.083 after a full turn, so the target is within one
// step of 0.1 and is taken exactly as given. A step below zero wraps: 0.05 - 0.1 becomes twoPi -
// 0.05.
TEST(Vec, TurnsTheShorterWayAndSnapsAcrossTheWrap) {
    const struct {
        double rot, target, after;
        bool arrived;
    } cases[] = {{0.1, 3, 0.2, false}, {0.1, -3, 0, false}, {6.2, -0.05, -0.05, true}, {0.05, -1, twoPi - 0.05, false}};
    for (const auto& test : cases) {
        Vec vec{test.rot, 1};
        EXPECT_EQ(vec.RotateToRequiredAng(0.1, test.target), test.arrived);
        EXPECT_NEAR(vec.rot, test.after, 1e-12);
    }
}

// Each three corners are one triangle. The second square is the first one listed backwards, yet it
// gives the same points in the same order, so the winding of the result does not follow that of
// the contour. Crossing sides, points on one line, a repeated point or fewer than three points
// give no result.
TEST(Triangulate, CutsEarsInAFixedOrder) {
    const struct {
        std::vector<Point> contour;
        std::vector<int> corners;  // none when it cannot be cut
    } cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {3, 0, 1, 1, 2, 3}},
        {{{0, 10}, {10, 10}, {10, 0}, {0, 0}}, {0, 3, 2, 2, 1, 0}},
        {{{0, 0}, {10, 0}, {0, 10}}, {2, 0, 1}},
        {{{0, 0}, {0, 10}, {10, 0}}, {0, 2, 1}},
        {{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, {0, 1, 2, 3, 4, 5, 0, 2, 3, 3, 5, 0}},
        {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}},
        {{{0, 0}, {1, 1}, {2, 2}}, {}},
        {{{0, 0}, {10, 0}, {10, 0}, {0, 10}}, {}},
        {{{0, 0}, {10, 0}}, {}},
        {{}, {}},
    };
    for (const auto& test : cases) {
        std::vector<Point> expected;
        for (const int corner : test.corners) expected.push_back(test.contour[corner]);
        EXPECT_EQ(Triangulate::process(test.contour), expected.empty() ? std::nullopt : std::optional(expected));
    }
}

// The rectangle's right and bottom edges are outside it, so the extra unit is what keeps the end
// point 10, 10 inside. It also starts at the smaller coordinates when the line runs backwards.
TEST(Line, DerivesItsDirectionNormalAndRectangle) {
    const Line flat(0, 0, 10, 0);
    EXPECT_EQ(flat.dir, 0);
    EXPECT_EQ(flat.normalDir, -halfPi);
    EXPECT_NEAR(flat.nx, 0, 1e-12);
    EXPECT_NEAR(flat.ny, -1, 1e-12);
    EXPECT_EQ(std::pair(flat.udx, flat.udy), std::pair(1.0, 0.0));
    EXPECT_EQ(flat.length, 10);
    EXPECT_EQ(flat.boundingRect, (Rect{0, 0, 11, 1}));

    const Line back(10, 10, 0, 0);
    EXPECT_DOUBLE_EQ(back.dir, -3 * pi / 4);
    EXPECT_EQ(back.boundingRect, (Rect{0, 0, 11, 11}));
    EXPECT_TRUE(back.boundingRect.Contains(10, 10));
    EXPECT_FALSE(back.boundingRect.Contains(11, 10));
}

// Three lines are added, and Finish(true) adds the fourth from the last point back to the first. A
// point's normal is that of the line leaving it, not a mean of the two that meet there.
TEST(Poly, ClosesItselfAndIsFoundByItsFirstName) {
    Poly square("a", Poly::polytype_WALL, 0, 0);
    square.AddLine(0, 0, 10, 0);
    square.AddLine(10, 0, 10, 10);
    square.AddLine(10, 10, 0, 10);
    square.Finish(true);
    EXPECT_EQ(square.GetNumPoints(), 4);
    EXPECT_EQ(square.GetNumLines(), 4);
    EXPECT_EQ(square.boundingRectangle, (Rect{0, 0, 11, 11}));
    const Point normals[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(square.GetPointNormal(i).x, normals[i].x, 1e-12) << i;
        EXPECT_NEAR(square.GetPointNormal(i).y, normals[i].y, 1e-12) << i;
    }

    const Point three[] = {{0, 0}, {100, 0}, {100, 100}};
    // Three points are too few for a curve, so its point and length come back as zero.
    const Poly short_ = Poly::MakeSplineFromPointList(three);
    EXPECT_EQ(short_.GetPointOnCatmullRom(0.5), Point());
    EXPECT_EQ(short_.GetCatmullRomLength(), 0);

    Poly twin("a", Poly::polytype_PATH, 0, 0);
    Poly* const list[] = {&twin, &square};
    EXPECT_EQ(Poly::FindIndexByName("a", list), 0);
    EXPECT_EQ(Poly::FindIndexByName("b", list), -1);
}

// The four points make three spans, so 0.25 lies at 0.75 of the first span, where the first point
// also serves as its own predecessor. At 0.5, halfway along the second, x is (9 * 100 + 9 * 100) /
// 16 = 112.5.
TEST(Poly, RunsItsCurveThroughItsPointsAndPointsItsNormalsOutward) {
    const Point points[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    Poly poly = Poly::MakeSplineFromPointList(points);
    EXPECT_EQ(poly.GetPointOnCatmullRom(0), (Point{0, 0}));
    EXPECT_EQ(poly.GetPointOnCatmullRom(0.25), (Point{79.6875, -7.03125}));
    EXPECT_EQ(poly.GetPointOnCatmullRom(0.5), (Point{112.5, 50}));
    EXPECT_EQ(poly.GetPointOnCatmullRom(1), (Point{0, 100}));
    poly.Finish(true);
    // The rectangle encloses the points, not the curve, which bulges out to 112.5.
    EXPECT_EQ(poly.boundingRectangle, (Rect{0, 0, 101, 101}));
    EXPECT_NEAR(poly.GetPointNormal(3).x, -1, 1e-12);
}

}  // namespace
}  // namespace quendral
