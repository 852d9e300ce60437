/*
 * Checks the physics wrapper by building small scenes, stepping them and comparing the outcome
 * with figures worked out by hand. The fixture gives every test its own space without gravity;
 * bodies, shapes and constraints are handles into that space, and some tests replace the space to
 * see how such handles behave afterwards. Y grows downwards, so positive gravity pulls towards
 * larger y. The last tests cover odd numbers and the contour helpers.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/physics/contour.h"
#include "platform/physics/space.h"
#include "support/fixtures.h"

namespace quendral {
namespace {

// Solids meet solids and sensors meet sensors, but the two kinds do not meet each other. A solid
// body therefore has to carry a sensor shape as well if it is to be noticed by a sensor zone.
const ShapeDef solid{.material = {.dynamicFriction = 0.1}, .filter = {1, 1}};
const ShapeDef sensor{.filter = {0, 0, 1, 1}, .isSensor = true};

// Takes half sizes, so Box(20, 40) is 40 wide and 80 high, centred on the body. With y downwards
// the corners run clockwise.
std::vector<Point> Box(double halfWidth, double halfHeight) {
    return {{-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {halfWidth, halfHeight}, {-halfWidth, halfHeight}};
}

class Physics : public testing::Test {
protected:
    Body AddBox(BodyType type, Point position, double halfWidth = 20, double halfHeight = 20,
                const ShapeDef& def = solid) {
        const Body body = space.CreateBody(type, position);
        body.AddPolygon(Box(halfWidth, halfHeight), def);
        space.Add(body);
        return body;
    }

    // One step is a sixtieth of a second, so Step(60) plays one second.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) space.Step(1.0 / 60, 10, 10);
    }

    // A box that turns about its centre on the world.
    Body AddWheel(bool soft = false) {
        const Body wheel = AddBox(BodyType::Dynamic, {});
        space.AddConstraint({ConstraintKind::Pivot, space.WorldBody(), wheel, {}, {}, false, soft});
        return wheel;
    }

    Space space = Space::Create({});
};

TEST_F(Physics, MassIsDensityTimesAreaOverAThousandAndSensorCopiesWeighNothing) {
    const Body car = AddBox(BodyType::Dynamic, {100, 100}, 20, 40, {.material = {.density = 1.5}});
    car.AddPolygon(Box(20, 40), sensor);
    // The area is 40 * 80 = 3200, so the mass is 1.5 * 3200 / 1000 = 4.8. The sensor of the same
    // size adds nothing to it.
    EXPECT_DOUBLE_EQ(car.Mass(), 4.8);
    EXPECT_NEAR(car.Inertia(), 4.8 * (40 * 40 + 80 * 80) / 12, 1e-9);
    // A body made of a sensor alone does have a mass: 10 * 10 / 1000 = 0.1.
    EXPECT_DOUBLE_EQ(AddBox(BodyType::Dynamic, {}, 5, 5, sensor).Mass(), 0.1);

    // An impulse divided by the mass gives a speed of 60, and nothing moves until a step is taken.
    // In 120 steps, or 2 seconds, the car goes from 100 to 220. It turns at 5 radians a second to
    // 10, so the rotation is not wrapped at a full turn.
    car.ApplyImpulse({4.8 * 60, 0});
    car.ApplyAngularImpulse(car.Inertia() * 5);
    EXPECT_EQ(car.Position(), (Point{100, 100}));
    Step(120);
    EXPECT_NEAR(car.Position().x, 220, 0.01);
    EXPECT_NEAR(car.Rotation(), 10, 0.001);
}

TEST_F(Physics, RestingContactsAndOverlapsBeginOnceAndThenGoOnAtEveryStep) {
    space.SetGravity({0, 1000});
    // The ground's top is at 40 - 20 = 20, exactly where the crate's underside starts, so they
    // touch from the first step.
    AddBox(BodyType::Static, {0, 40}, 200, 20);
    AddBox(BodyType::Static, {}, 50, 50, sensor);
    const Body crate = AddBox(BodyType::Dynamic, {});
    crate.AddCircle({}, 5, sensor);

    for (int step = 0; step < 200; ++step) {
        Step();
        // One contact is the crate on the ground and the other is its circle in the zone. Their
        // order is not fixed, so the check asks just that one of them is a sensor's.
        ASSERT_EQ(space.Contacts().size(), 2u) << step;
        EXPECT_NE(space.Contacts()[0].isSensor, space.Contacts()[1].isSensor);
        for (const Contact& contact : space.Contacts()) EXPECT_EQ(contact.isOngoing, step > 0);
    }
    // At rest the ground gives back in each step what gravity adds in it, which is weight times a
    // sixtieth. The sign is negative because the push is upwards.
    EXPECT_NEAR(crate.ImpulseFrom(space.Bodies()[0]).y, -crate.Mass() * 1000 / 60, 0.01);

    // Shape 0 is the solid box. Without its collisions the crate falls freely for a second, about
    // 500 units.
    crate.Shapes()[0].SetCollisionMask(0);
    Step(60);
    EXPECT_GT(crate.Position().y, 400);
}

TEST_F(Physics, ACarSlidesAlongAnOutlinedWallOfTriangles) {
    const Body wall = space.CreateBody(BodyType::Static, {});
    std::vector<PhysShape> pieces;
    for (double x = 0; x < 2000; x += 50) {
        // Each 50 by 40 piece of wall is cut into two triangles along its diagonal, so the top has
        // a seam every 50 units on which a sliding box could catch.
        pieces.push_back(wall.AddPolygon(std::vector<Point>{{x, 0}, {x + 50, 0}, {x + 50, 40}}, solid));
        pieces.push_back(wall.AddPolygon(std::vector<Point>{{x, 0}, {x + 50, 40}, {x, 40}}, solid));
    }
    // The outline follows the outside of the whole wall and is tied to the triangles it stands
    // for.
    ASSERT_TRUE(wall.AddOutline(std::vector<Point>{{0, 0}, {0, 40}, {2000, 40}, {2000, 0}}, pieces));
    space.Add(wall);
    const Body car = AddBox(BodyType::Dynamic, {100, -21}, 40, 20);
    const Body ball = space.CreateBody(BodyType::Dynamic, {1900, -30});
    ball.AddCircle({}, 5, solid);
    space.Add(ball);

    for (int step = 0; step < 180; ++step) {
        // The speeds are set anew at every step, so friction and the wall cannot use them up. The
        // downward part keeps both bodies pressed to the wall.
        car.SetVelocity({400, 100});
        ball.SetVelocity({0, 200});
        Step();
        for (const Contact& contact : space.Contacts()) {
            const bool onOutline =
                contact.shape1.Kind() == ShapeKind::Outline || contact.shape2.Kind() == ShapeKind::Outline;
            // The box must touch the smooth outline and never a triangle, while the ball must
            // touch the triangles and never the outline.
            ASSERT_EQ(onOutline, contact.body1 == car || contact.body2 == car);
        }
    }
    // Three seconds at 400 would bring the car from 100 to 1300; 50 are allowed for losses. A car
    // caught on a seam would fall far short.
    EXPECT_GT(car.Position().x, 1250);
    EXPECT_NEAR(car.Position().y, -20, 1);
    EXPECT_NEAR(ball.Position().y, -5, 1);
}

// A level pairs up its new shapes before its first step; that step must then go exactly as it would have.
TEST(Space, PairingNewShapesAheadChangesNoStep) {
    const auto play = [](bool pairAhead) {
        const Space space = Space::Create({0, 500});
        // The fixed seed puts the crates in the same places in both runs, so pairing ahead is the
        // sole difference between them.
        std::mt19937 chance(7);
        std::uniform_real_distribution<double> place(-300, 300);
        std::vector<Body> crates;
        for (int i = 0; i < 60; ++i) {
            const bool fixed = i % 3 == 0;
            // The braces make x be drawn before y, as an initializer list is evaluated from left
            // to right.
            const Body body =
                space.CreateBody(fixed ? BodyType::Static : BodyType::Dynamic, {place(chance), place(chance)});
            body.AddPolygon(Box(15, 10), solid);
            space.Add(body);
            if (!fixed) crates.push_back(body);
        }
        if (pairAhead) space.PairNewShapes();
        std::vector<double> trace;
        for (int step = 0; step < 90; ++step) {
            space.Step(1.0 / 60, 10, 10);
            trace.push_back(static_cast<double>(space.Contacts().size()));
            for (const Body& crate : crates)
                trace.insert(trace.end(), {crate.Position().x, crate.Position().y, crate.Rotation()});
        }
        return trace;
    };
    // Compared without tolerance: a different order of contacts would soon show up as a slightly
    // different pose.
    EXPECT_EQ(play(true), play(false));
}

TEST_F(Physics, OnlyAPinnedBodyIsCrushed) {
    const Body ball = AddBox(BodyType::Dynamic, {}, 10, 10);
    const Body car = AddBox(BodyType::Dynamic, {-60, 0}, 40, 20, {.material = {.density = 4}, .filter = {1, 1}});
    AddBox(BodyType::Static, {200, 0}, 20, 200);
    const auto push = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            car.SetVelocity({200, 0});
            Step();
        }
    };
    // At 200 a second the car covers about 67 units in 20 steps. It closes the gap of 10 and then
    // pushes the ball ahead of it, still well short of the wall's face at 180.
    push(20);
    EXPECT_LT(ball.CrushFactor(), 1);
    // The ball is pinned after about 180 units, or 54 steps in all, so the car squeezes it against
    // the wall for the rest of these steps.
    push(60);
    EXPECT_GT(ball.CrushFactor(), 1000);
}

TEST_F(Physics, KinematicBodiesReachPosesBeyondTheEnginesStep) {
    const Body mover = AddBox(BodyType::Kinematic, {});
    // A single step has to cover 500 units and a whole turn, and the rotation must then read
    // twoPi, not 0.
    mover.SetVelocity({500 * 60, 0});
    mover.SetAngularVelocity(twoPi * 60);
    Step();
    EXPECT_NEAR(mover.Position().x, 500, 1e-6);
    EXPECT_NEAR(mover.Rotation(), twoPi, 1e-6);
}

TEST_F(Physics, QueriesFindGroundWithoutFiltersAndTheNearestWall) {
    const Body ground = AddBox(BodyType::Static, {}, 500, 500, {});
    const Body zone = AddBox(BodyType::Static, {}, 50, 50, sensor);
    AddBox(BodyType::Static, {0, 300});
    const Body nearWall = AddBox(BodyType::Static, {0, 200});

    // A query by point ignores the filters, so the ground with its default filter and the sensor
    // are both found, in the order they were added.
    const auto shapes = space.ShapesUnderPoint({10, 10});
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].GetBody(), ground);
    EXPECT_EQ(shapes[1].GetBody(), zone);

    // The ray passes the ground and the sensor, which its filter leaves out, and stops at the
    // nearer wall's top: 200 - 20 = 180, which is 780 from -600.
    EXPECT_NEAR(space.RayCast({0, -600}, {0, 1}, infinity, {1, 1})->distance, 780, 0.1);
    // The ray starts inside the nearer wall, which does not count as a hit, and reaches the next
    // top at 280. The distance is 80 and not 40, so the length of the direction does not matter.
    EXPECT_NEAR(space.RayCast({0, 200}, {0, 2}, 500, {1, 1})->distance, 80, 0.01);
    // The nearest face is 180 away, beyond the reach of 100.
    EXPECT_FALSE(space.RayCast({}, {0, 1}, 100, {1, 1}));
    space.Remove(nearWall);
    EXPECT_NEAR(space.RayCast({}, {0, 1}, 500, {1, 1})->distance, 280, 0.01);
}

TEST_F(Physics, MotorsAndLimitsActOnStiffAndSoftPivotsAndAtAnyRatio) {
    // The ratio divides both the motor's rate and the limit's range: with a ratio of 2, the rate
    // of 2 gives a spin of 1 and the maximum of 1.5 gives a stop at 0.75.
    const struct {
        bool soft;
        double ratio, spin, stop;
    } cases[] = {{false, 1, 2, 1.5}, {true, 1, 2, 1.5}, {false, 2, 1, 0.75}};
    for (const auto& c : cases) {
        space = Space::Create({});
        const Body wheel = AddWheel(c.soft);
        ConstraintDef def{.kind = ConstraintKind::Motor,
                          .body1 = space.WorldBody(),
                          .body2 = wheel,
                          .min = -1,
                          .max = 1.5,
                          .rate = 2,
                          .ratio = c.ratio,
                          .maxForce = 10000};
        const Constraint motor = space.AddConstraint(def);
        def.kind = ConstraintKind::Angle;
        const Constraint limit = space.AddConstraint(def);

        // After 20 steps the wheel has turned by about 0.67 at most, so it is still short of its
        // stop and shows its full spin.
        Step(20);
        EXPECT_NEAR(wheel.AngularVelocity(), c.spin, 0.01);
        Step(100);
        EXPECT_NEAR(wheel.Rotation(), c.stop, 0.05);
        // With the limit gone the motor must turn the wheel on past the old stop. Once the motor
        // is gone too, a wheel set to rest has to stay at rest.
        space.Remove(limit);
        Step(60);
        EXPECT_GT(wheel.Rotation(), c.stop + 0.5);
        space.Remove(motor);
        wheel.SetAngularVelocity(0);
        Step(5);
        EXPECT_NEAR(wheel.AngularVelocity(), 0, 1e-6);
    }
}

TEST_F(Physics, RopesResizeSpringsSagAndLinesLetTheirWheelTurn) {
    space.SetGravity({0, 1000});
    const auto hang = [this](ConstraintKind kind, double x, bool soft, double min, double max) {
        return space.AddConstraint({.kind = kind,
                                    .body1 = space.WorldBody(),
                                    .body2 = AddBox(BodyType::Dynamic, {x, 100}),
                                    .anchor1 = {x, 0},
                                    .soft = soft,
                                    .frequency = 2,
                                    .min = min,
                                    .max = max});
    };
    // The three boxes are 40 wide and hang 100 apart, so they do not touch. Each hangs from a
    // point straight above it, and its second anchor is its own centre.
    const Constraint rope = hang(ConstraintKind::Distance, 0, false, 100, 100);
    const Constraint spring = hang(ConstraintKind::Distance, 100, true, 100, 100);
    const Constraint line = hang(ConstraintKind::Line, 200, false, 50, 130);
    line.Body2().SetVelocity({300, 0});
    line.Body2().SetAngularVelocity(1);

    // Every length gets 2 seconds to settle, which makes 6 seconds in all for the spring and the
    // line as well.
    for (double length : {100.0, 160.0, 40.0}) {
        rope.SetRange(length, length);
        Step(120);
        EXPECT_NEAR(rope.WorldAnchor2().y, length, 0.3);
    }
    // The sag of a spring is gravity / (2 pi * frequency) squared, whatever the mass: 1000 / 157.9
    // is about 6.3.
    EXPECT_NEAR(spring.WorldAnchor2().y, 100 + 1000 / std::pow(twoPi * 2, 2), 0.2);
    // The line takes away the sideways speed of 300 and lets the box fall to the end of its range
    // at 130. It does not hold the turning, so 1 radian a second gives 6.
    EXPECT_NEAR(line.WorldAnchor2().x, 200, 0.1);
    EXPECT_NEAR(line.WorldAnchor2().y, 130, 0.3);
    EXPECT_NEAR(line.Body2().Rotation(), 6, 0.01);
}

TEST_F(Physics, HandlesOutliveTheirSpaceAndTakeRepeatsCalmly) {
    const Body body = AddWheel();
    const PhysShape shape = body.Shapes()[0];
    const Constraint pivot = space.Constraints()[0];
    // The second round repeats each call on something already removed, or already added, and must
    // change nothing.
    for (int i = 0; i < 2; ++i) {
        space.Remove(body);
        space.Remove(pivot);
    }
    EXPECT_TRUE(space.Bodies().empty() && space.Constraints().empty());
    for (int i = 0; i < 2; ++i) {
        space.Add(body);
        space.Add(pivot);
    }
    EXPECT_EQ(space.Bodies().size() + space.Constraints().size(), 2u);

    // Replacing the space ends every handle made in it. Such handles test as false, and calls
    // through them, or with them on the new space, do nothing.
    space = Space::Create({});
    space.Add(body);
    space.Remove(pivot);
    body.SetVelocity({1, 1});
    shape.SetCollisionMask(0);
    pivot.SetRange(0, 1);
    EXPECT_FALSE(body || shape || pivot || body.IsInSpace() || pivot.IsInSpace());
    EXPECT_TRUE(space.Bodies().empty());

    // A space that was never created must also accept steps and queries.
    space = {};
    Step();
    EXPECT_TRUE(space.ShapesUnderPoint({}).empty());
}

// Box2D would end the process on many of these.
TEST_F(Physics, SurvivesAnyNumbers) {
    // Zero stands here twice to come up more often. The fixed seed lets a failing round be
    // repeated.
    const double nasty[] = {0, 0, 1e-9, 0.1, 0.21, -0.3, 1, -7, 40, 300, 99999, -1e6, 1e30, infinity, notANumber};
    std::mt19937 random(1);
    const auto number = [&] { return nasty[random() % std::size(nasty)]; };
    const auto point = [&] { return Point{number(), number()}; };

    for (int round = 0; round < 150; ++round) {
        space = Space::Create(point());
        // The list starts with the world and soon holds the new body itself, so constraints may
        // join a body to the world, to another body or to itself.
        std::vector<Body> bodies{space.WorldBody()};
        for (int i = 0; i < 6; ++i) {
            const Body body = space.CreateBody(static_cast<BodyType>(random() % 3), point(), number());
            const ShapeDef def{.material = {number(), number(), 0, 0, number()}, .filter = {1, 1}};
            const std::vector<Point> corners{point(), point(), point()};
            body.AddCircle(point(), number(), def).SetRadius(number());
            body.AddOutline(corners, std::vector{body.AddPolygon(corners, def)});
            if (i % 2 == 0) body.Align();
            space.Add(body);
            body.SetVelocity(point());
            body.ApplyImpulse(point(), point());
            bodies.push_back(body);
            for (int attempt = 0; attempt < 6; ++attempt) {
                space.AddConstraint({static_cast<ConstraintKind>(random() % 7), bodies[random() % bodies.size()], body,
                                     point(), point(), false, random() % 2 == 0, number(), 1, number(), number(),
                                     point(), 0, number()});
            }
        }
        Step(5);
        space.RayCast(point(), point(), number(), {1, 1});
        space.ShapesUnderPoint(point());
    }
    // Coming this far is the main check; the log shows that bad numbers were really refused on the
    // way.
    EXPECT_TRUE(ErrorLogged("physics: refused"));
}

TEST(Contour, TellsWindingAndSelfContact) {
    // With y downwards, right and then down is clockwise. The first contour has a point in the
    // middle of a side, which is no fault. In the third two sides cross at (15, 15), and in the
    // fourth the corner (10, 0) touches the side from (0, 0) to (20, 0).
    const struct {
        std::vector<Point> contour;
        bool clockwise, simple;
    } cases[] = {
        {{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true, true},
        {{{0, 0}, {0, 10}, {10, 10}}, false, true},
        {{{0, 0}, {30, 0}, {10, 20}, {20, 20}}, true, false},
        {{{0, 0}, {20, 0}, {20, 10}, {10, 0}, {0, 10}}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsClockwise(c.contour), c.clockwise);
        EXPECT_EQ(IsSimple(c.contour), c.simple);
    }
}

}  // namespace
}  // namespace quendral
