// Lines, definitions and joints as bodies and constraints, and the contacts between them.
#include <fmt/format.h>

#include "objects/core/game_objects.h"
#include "world/loaded_world.h"
#include "world/physics/body_user_data.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

using testing::ElementsAre;

// Stands in for a behaviour, and notes what its hit slots are told.
struct Listener : GameObj_Base {
    // Static, because the slots are run on game objects that carry no storage for a listener. The
    // lines therefore outlast a test, and the fixture has to clear them.
    static inline std::vector<std::string> heard;
    static inline std::function<void()> onHeard;

    static void Attach(GameObj& object) {
        // The slots are set by hand on an object that already exists, so a restarted level has
        // objects without them.
        object.onHitFunction = &Listener::OnBegin;
        object.onHitPersistFunction = &Listener::OnPersist;
    }

    // Is handed only the other object and finds its own side through the contact stored there: of
    // the two bodies, the one that the other object does not own. This works only if the contact
    // fields are filled in before the slot is called. A line reads slot, own id and shape, other
    // id and shape, then "touch" when there is a contact point or "overlap" when there is none.
    static void Note(const char* slot, const GameObj& other) {
        const Contact& contact = other.hitInteractionCallback_Phys;
        const GameObj& self = *BodyOwner(BodyOwner(contact.body1) == &other ? contact.body2 : contact.body1);
        heard.push_back(fmt::format("{} {}:{} {}:{} {}", slot, self.id, self.hitShapeName, other.id, other.hitShapeName,
                                    self.hitContactPoint_Phys ? "touch" : "overlap"));
        // Comes last, since the reaction may remove the very objects that were read above.
        if (onHeard) onHeard();
    }

    void OnBegin(GameObj* other) { Note("begin", *other); }
    void OnPersist(GameObj* other) { Note("persist", *other); }
};

class Bodies : public LoadedWorld {
protected:
    Bodies() {
        GameObjects::InitOnce(20);
        StartEmpty();
        Listener::heard.clear();
        Listener::onHeard = nullptr;
    }

    // Gives a new space with no objects. Bodies placed now do not fall, as the tests that expect
    // an unchanged y rely on; for falling, the yard sets gravity on the space itself.
    static void StartEmpty() {
        PhysicsBase::Init();
        PhysicsBase::SetGravity(300);
        GameObjects::ClearAll();
    }

    // With gravity, so that things fall, swing and come to rest.
    static void StartYard() {
        StartEmpty();
        PhysicsBase::GetPhysSpace().SetGravity({0, 500});
        // Lines and objects come before the joints, because a joint finds its two ends by name
        // among the objects that already exist.
        PhysicsBase::InitLines(Levels::GetCurrent());
        for (const auto& placed : Levels::GetCurrent()->instances) {
            PhysicsBase::AddPhysObjAt(placed->typeName, placed->x, placed->y, placed->rot, placed->scale, "",
                                      placed->objParameters->ToString(), placed->id);
        }
        PhysicsBase::InitJoints();
    }

    // One step is a sixtieth of a second: a body at speed 60 moves 1 unit in it.
    static void Step(int count) {
        for (int i = 0; i < count; ++i) PhysicsBase::TimeStep();
    }

    // The id must exist, as the result of the lookup is dereferenced unchecked. BodyOf gives just
    // the first body of the object, which may be an empty handle.
    static GameObj& Object(std::string_view id) { return *GameObjects::GetGameObjById(id); }
    static const Body& BodyOf(std::string_view id) { return Object(id).GetBody(0); }
};

TEST_F(Bodies, EveryKindOfLineGetsItsBodyAndObject) {
    StartYard();
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_THAT(BodyOf("floor").Position(), IsAt(500, 50));
    EXPECT_TRUE(BodyOf("floor").IsStatic() && BodyOf("floor").Contains({999, 1}));
    EXPECT_EQ(BodyOf("floor").Shapes().back().Kind(), ShapeKind::Outline);
    EXPECT_EQ(BodyOwner(BodyOf("floor")), &Object("floor"));
    EXPECT_TRUE(BodyOf("blob").IsDynamic());
    EXPECT_THAT(BodyOf("hill").Position(), IsAt(2050, 0));
    EXPECT_TRUE(BodyOf("hill").Contains({2050, 19}) && !BodyOf("hill").Contains({2150, 30}));
    EXPECT_TRUE(BodyOf("roof").Contains({2050, -119}));
    // This line has an object to draw but no body, so its handle tests as false.
    EXPECT_FALSE(BodyOf("picture"));
    EXPECT_EQ(GameObjects::CountStaticActive(), 1);
    for (const char* id : {"zone", "path", "other"}) EXPECT_EQ(GameObjects::GetGameObjById(id), nullptr);

    // Starts over so that the count below covers only the bodies that this one call makes.
    StartEmpty();
    PhysicsBase::InitNonStaticLines(Levels::GetCurrent());
    EXPECT_EQ(PhysicsBase::GetPhysSpace().Bodies().size(), 4u);
}

TEST_F(Bodies, BadLinesAreLoggedAndKeptOutOfTheSolver) {
    const struct {
        const char* params;
        std::vector<Point> points;
        const char* logged;
        // Tells a line that is refused outright from one that still gets its object while its body
        // is kept out of the simulation.
        bool makesObject;
    } cases[] = {
        {"", {{0, 0}, {0, 100}, {100, 100}, {100, 0}}, "points 0 0  0 100  100 100", false},
        {"", {{0, 0}, {30, 0}, {10, 20}, {20, 20}}, "ERROR poly isn't Simple", false},
        {"", {{0, 0}, {30, 0}, {notANumber, 20}}, "\"bad\" has a point that is no number", false},
        {"line_material=cheese", {{0, 0}, {30, 0}, {10, 20}}, "\"bad\" names no line material", false},
        {"line_spline=true", {{0, 0}, {30, 0}, {10, 20}}, "\"bad\" is a spline of fewer than four", false},
        {"line_material=loose", {{0, 0}, {30, 0}, {10, 0.01}}, "\"bad\" is too small or thin", true},
        {"line_material=loose_surface", {{0, 0}, {9, 0}, {0, 5}, {9, 5}}, "\"bad\" is too small or thin", true},
    };
    // The first row is a square wound anticlockwise on the screen. In the second the sides cross
    // at (15, 15). The last row also crosses itself, and its two halves cancel to an area of 0, so
    // a loose body made from it would have no usable mass; the thin triangle before it has an area
    // of just 0.15.
    for (const auto& c : cases) {
        Log::Reset();
        EdLine line;
        line.id = "bad";
        line.points = c.points;
        line.objParameters->ValuesFromString(c.params);
        EXPECT_EQ(PhysicsBase::InitLine(line) != nullptr, c.makesObject) << c.logged;
        EXPECT_TRUE(ErrorLogged(c.logged)) << c.logged;
    }
    // None of the rows, not even the two that made an object, may leave a moving body behind.
    EXPECT_EQ(PhysicsBase::GetPhysSpace().AwakeBodyCount(), 0);
}

// A regular polygon, clockwise on the screen.
std::vector<Point> Ring(size_t corners, double radius) {
    std::vector<Point> ring;
    for (size_t i = 0; i < corners; ++i) {
        // Starts at the top, (0, -radius), and a quarter turn later reaches (radius, 0). As y runs
        // down, that is clockwise, the winding that the line code accepts.
        const double angle = twoPi * static_cast<double>(i) / static_cast<double>(corners);
        ring.push_back(Point{std::sin(angle), -std::cos(angle)} * radius);
    }
    return ring;
}

TEST_F(Bodies, PolygonsAreCutUpToTheirMostCornersAndRefusedPastThem) {
    // The limit itself, the first size past it, and one so large that trying to cut it would take
    // far too long.
    for (const size_t corners : {mostCutCorners, mostCutCorners + 1, size_t{100000}}) {
        SCOPED_TRACE(corners);
        // Needed in each pass, because the checks also expect the messages to be absent when the
        // polygon is cut.
        Log::Reset();
        const bool cut = corners <= mostCutCorners;
        EdLine line;
        line.id = "round";
        line.points = Ring(corners, 1000);
        EXPECT_EQ(PhysicsBase::InitLine(line) != nullptr, cut);
        EXPECT_EQ(ErrorLogged(fmt::format("\"round\" has {} corners, more than the 4096", corners)), !cut);

        // Changes the shared definition, so it has to come before the crate is placed. Unlike a
        // refused line, a crate with a refused polygon still gets its object and body, only
        // without a shape.
        Game::objectDefs.FindByName("crate")->bodies[0].shapes[0].poly_points = Ring(corners, 100);
        const GameObj& crate = *PhysicsBase::AddPhysObjAt("crate", 0, 0, 0, 1);
        EXPECT_EQ(crate.GetBody(0).Shapes().empty(), !cut);
        EXPECT_EQ(ErrorLogged(fmt::format("a polygon of {} corners is not cut", corners)), !cut);
        EXPECT_EQ(ErrorLogged("\"crate\" has a polygon that gives no shape"), !cut);
    }
}

TEST_F(Bodies, DefinitionsAreTurnedScaledAndMirroredWhole) {
    const GameObj& plain = *PhysicsBase::AddPhysObjAt("lopsided", 100, 200, 90, 2, "", "fixed=true,game_layer=Player");
    EXPECT_TRUE(plain.GetBody(0).IsStatic());
    EXPECT_EQ(plain.zpos, 70);
    // The body lies (-10, 20) from the placement point, which is (10, 5) doubled and turned by 90
    // degrees: (x, y) becomes (-y, x).
    EXPECT_THAT((Point{plain.xpos, plain.ypos}), IsAt(90, 220));
    EXPECT_THAT(plain.GetBody(0).Shapes()[0].WorldCentre(), IsAt(90, 280));
    EXPECT_EQ(plain.GetBody(0).Shapes()[0].Radius(), 10);
    EXPECT_EQ(plain.GetBody(1).Shapes()[0].Radius(), 14);

    // The last argument mirrors the object. Every x is reflected about the placement point at 100,
    // so the shape's centre goes from 90 to 110 while its y stays 280, and the angle changes sign.
    const Body mirrored = PhysicsBase::AddPhysObjAt("lopsided", 100, 200, 90, 2, "", "", "", false, true)->GetBody(0);
    EXPECT_TRUE(mirrored.IsDynamic());
    EXPECT_DOUBLE_EQ(mirrored.Rotation(), -halfPi);
    EXPECT_THAT(mirrored.Shapes()[0].WorldCentre(), IsAt(110, 280));
    EXPECT_TRUE(plain.GetBody(0).Contains({85, 225}) && mirrored.Contains({115, 225}));

    const GameObj& aligned = *PhysicsBase::AddPhysObjAt("aligned", 100, 0, 0, 1);
    // The object takes the position of its body, 100 + 30, and keeps the shift in phys_bodyOffset.
    EXPECT_EQ(aligned.xpos, 130);
    EXPECT_THAT(aligned.phys_bodyOffset, IsAt(30, 0));
    EXPECT_THAT(aligned.GetBody(0).Shapes()[0].WorldCentre(), IsAt(130, 0));
    EXPECT_EQ(BodyUserData(aligned.GetBody(0))->gameObjectIndex, -1);

    GameObj* ball = PhysicsBase::AddPhysObjAt("ball", 0, 0, 0, 1, "", "", "", true);
    // The crate's two shapes are added to the ball's existing body, so that body now covers the
    // point tested below.
    EXPECT_EQ(PhysicsBase::AddPhysobjShapeToGameObj(ball, "crate", 50, 0, 45, 2).size(), 2u);
    EXPECT_TRUE(ball->GetBody(0).Contains({139, 39}));
    EXPECT_EQ(GameObjects::CountActive(), 2);
}

TEST_F(Bodies, BadPlacementsAndShapesAreLoggedAndMadeHarmless) {
    EXPECT_EQ(PhysicsBase::AddPhysObjAt("retired", 0, 0, 0, 1), nullptr);
    // The x that is no number becomes 0 while the good y of 500 is kept, and the scale of 0 is
    // replaced, or the crate would have no mass.
    const Body crate = PhysicsBase::AddPhysObjAt("crate", notANumber, 500, infinity, 0)->GetBody(0);
    const Body broken = PhysicsBase::AddPhysObjAt("broken", 0, 0, 0, 1)->GetBody(0);
    broken.ApplyImpulse({6, 0});
    Step(60);
    EXPECT_THAT(crate.Position(), IsNear(0, 500, 0.001));
    EXPECT_DOUBLE_EQ(crate.Mass(), 4.8);
    // After 60 steps, one second, it has gone 60 units. An impulse of 6 that gives a speed of 60
    // means that a mass of 0.1 was used for the body defined without one.
    EXPECT_THAT(broken.Position(), IsNear(60, 0, 0.01));
    for (const char* text :
         {"can't find object retired", "\"crate\" is placed with a position", "\"crate\" is placed with a scale",
          "polygon that gives no shape", "circle of no usable size", "without mass", "material: cheese"}) {
        EXPECT_TRUE(ErrorLogged(text)) << text;
    }
}

TEST_F(Bodies, TheLevelsJointsHoldDriveAndLink) {
    StartYard();
    std::vector<ConstraintKind> kinds;
    for (const Constraint& constraint : Object("wheel").phys_joints) kinds.push_back(constraint.Kind());
    // One joint in the level can give several constraints. Here the pivot holds the wheel, the
    // motor turns it and the angle constraint stops it.
    EXPECT_THAT(kinds, ElementsAre(ConstraintKind::Pivot, ConstraintKind::Motor, ConstraintKind::Angle));
    EXPECT_EQ(Object("post").logicLink1, &Object("wheel"));
    EXPECT_EQ(Object("wheel").logicLink0, &Object("post"));
    ASSERT_EQ(PhysicsBase::logicLinkList.size(), 3u);
    EXPECT_EQ(PhysicsBase::logicLinkList[0].id0, "first");
    EXPECT_NE(GameObjects::GetGameObjById("rope"), nullptr);

    // Spins one of the welded pair, so that the weld has to carry the turn over to the other.
    BodyOf("left").ApplyAngularImpulse(5000);
    Step(120);
    // After two seconds under gravity the pivot has held the wheel in place, and the motor has
    // driven it to its limit at a quarter turn.
    EXPECT_THAT(BodyOf("wheel").Position(), IsNear(100, -200, 0.2));
    EXPECT_NEAR(BodyOf("wheel").Rotation(), halfPi, 0.05);
    // The weight may swing, but its distance from the anchor must stay at the starting length,
    // about 206.
    EXPECT_NEAR((BodyOf("weight").Position() - Point{450, -400}).Length(), std::hypot(50, 200), 0.3);
    // Measured in the left body's own frame, since the pair falls and spins as one: the right body
    // stays 60 along and 30 degrees turned.
    EXPECT_THAT(BodyOf("left").WorldToLocal(BodyOf("right").Position()), IsNear(60, 0, 0.3));
    EXPECT_NEAR(BodyOf("right").Rotation() - BodyOf("left").Rotation(), pi / 6, 0.01);
}

TEST_F(Bodies, JointsThatCannotHoldAreLoggedAndLeftOut) {
    // Builds the yard and clears it again, so that "roof" is a name from the previous level. The
    // last row proves that such a name is no longer found.
    StartYard();
    StartEmpty();
    PhysicsBase::AddPhysObjAt("crate", 0, 0, 0, 1, "", "", "free");
    PhysicsBase::AddPhysObjAt("crate", 0, 0, 0, 1, "", "fixed", "post");
    PhysicsBase::AddPhysObjAt("ghost", 0, 0, 0, 1, "", "", "ghost");
    const struct {
        int type;
        const char *first, *second, *logged;
        // An empty name, or one that gives no body, ties the joint to the world. It can hold if
        // the other end is dynamic, as in the last two rows, and is left out if both ends are
        // immovable.
        int constraints, controllers;
    } cases[] = {
        {EdJoint::Type_Rev, "post", "", "REV JOINT ERROR: Both bodies non-dynamic: post / ", 0, 0},
        {EdJoint::Type_Weld, "post", "", "Weld joint not being created", 0, 1},
        {EdJoint::Type_Distance, "", "post", "Both bodies non-dynamic:  / post", 0, 1},
        {EdJoint::Type_Rev, "free", "free", "the same body", 0, 1},
        {EdJoint::Type_Line, "post", "free", "physics: refused", 0, 1},
        {EdJoint::Type_Rev, "ghost", "free", "ERROR: jb0 joint.obj0Name ghost", 1, 1},
        {EdJoint::Type_Rev, "free", "roof", "jb1 gameobject not found roof", 1, 1},
    };
    for (const auto& c : cases) {
        EdJoint joint;
        joint.type = c.type;
        joint.obj0Name = c.first;
        joint.obj1Name = c.second;
        joint.objParameters->Add("joint_initfunction", "InitJoint_Render");
        // Earlier rows leave their controller objects in place, so each row counts only what it
        // adds itself.
        const int objects = GameObjects::CountActive();
        EXPECT_EQ(Count(PhysicsBase::AddJoint_Phys(joint)), c.constraints) << c.logged;
        EXPECT_EQ(GameObjects::CountActive() - objects, c.controllers) << c.logged;
        EXPECT_TRUE(ErrorLogged(c.logged)) << c.logged;
    }
}

TEST_F(Bodies, ContactsBeginOnceAndPersistAtEveryStepWithBothSidesFieldsSet) {
    StartYard();
    // Just above the floor's top, close enough for the first step to find the contact.
    BodyOf("ball").SetPosition({290, -9.9});
    Listener::Attach(Object("ball"));
    Step(1);
    EXPECT_THAT(Listener::heard,
                testing::UnorderedElementsAre("begin ball:skin floor: touch", "begin ball: zone: overlap"));

    Listener::heard.clear();
    Listener::Attach(Object("floor"));
    // Gone so that it cannot touch the floor, which now listens too, and add lines of its own.
    Object("blob").RemovePhysObj();
    Step(300);
    // Three lines a step for 300 steps: ball to floor, floor to ball, and ball to zone. The floor
    // hears no "begin", as its contact had begun before it was attached.
    EXPECT_EQ(Listener::heard.size(), 900u);
    for (const char* line :
         {"persist ball:skin floor: touch", "persist floor: ball:skin touch", "persist ball: zone: overlap"}) {
        EXPECT_EQ(std::ranges::count(Listener::heard, line), 300) << line;
    }
}

TEST_F(Bodies, AHitFunctionMayRemoveBodiesOrStartAnotherLevel) {
    // Both reactions destroy the ball in the middle of a step, the second along with the whole
    // space that is being stepped.
    const std::function<void()> reactions[] = {[] { Object("ball").RemovePhysObj(); }, StartYard};
    for (const auto& reaction : reactions) {
        StartYard();
        BodyOf("ball").SetPosition({290, -9.9});
        Listener::Attach(Object("ball"));
        Listener::heard.clear();
        Listener::onHeard = reaction;
        Step(1);
        // Two contacts begin in this step, as the test above shows. After the first is reported
        // the ball is gone, so the second must be dropped and not delivered to a removed body.
        EXPECT_EQ(Listener::heard.size(), 1u);
    }
}

TEST_F(Bodies, WithoutASpaceNothingMoves) {
    const Body crate = PhysicsBase::AddPhysObjAt("crate", 0, 0, 0, 1)->GetBody(0);
    crate.SetVelocity({60, 0});
    // Selects a slot that holds no space, so the next step has nothing to move. Of the two steps
    // only the one back in space 0 counts, and 60/60 gives x = 1.
    PhysicsBase::SetCurrentSpace(1);
    Step(1);
    PhysicsBase::SetCurrentSpace(0);
    Step(1);
    EXPECT_THAT(crate.Position(), IsNear(1, 0, 1e-5));
}

TEST_F(Bodies, TheSameLevelRunsTheSameBitForBit) {
    const auto run = [] {
        StartYard();
        // Crates and balls in turn, each a little higher, further right and more tilted than the
        // last, so that they collide and tumble in ways that would magnify any small difference.
        for (int i = 0; i < 30; ++i)
            PhysicsBase::AddPhysObjAt(i % 2 == 0 ? "crate" : "ball", 600 + i * 3, -200 - i * 45, i * 7, 1);
        Step(600);
        std::string poses;
        for (const Body& body : PhysicsBase::GetPhysSpace().Bodies()) {
            // Hexadecimal floats are written without rounding, so equal strings mean the same bits
            // in every pose.
            poses += fmt::format("{:a} {:a} {:a}\n", body.Position().x, body.Position().y, body.Rotation());
        }
        return poses;
    };
    // The second run starts over in the same process, so state left behind by the first would show
    // as a difference.
    const std::string first = run();
    EXPECT_EQ(run(), first);
    // The same in the release and the sanitizer builds, which both run this. A change to the fixture or to the
    // physics gives a new figure; a change of build options must not.
    EXPECT_EQ(std::hash<std::string>()(first), 12280926586697518598u);
}

}  // namespace
}  // namespace quendral
