// Turns joints into constraints, logic links and joint-controller objects.
#include <fmt/format.h>

#include "frame/utils.h"
#include "objects/core/game_objects.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// What one of a joint's two ids names. The body is the world's unless an object with a body was found.
struct JointEnd {
    // Found by id, while lineObject is found by line name. Both may be set, and they may be the
    // same object.
    GameObj* object = nullptr;
    GameObj* lineObject = nullptr;
    Body body = PhysicsBase::GetPhysSpace().WorldBody();
};

// The empty id names nothing, though many objects have it.
GameObj* FindObject(const std::string& id) {
    return id.empty() ? nullptr : GameObjects::GetGameObjById(id);
}

// The object found by id takes precedence in supplying the body, but both finds are returned so
// that each can be given the constraints.
JointEnd FindEnd(const std::string& id, int number) {
    JointEnd end;
    // An empty id is no error: that end is simply fixed to the world.
    if (id.empty()) return end;
    end.object = FindObject(id);
    end.lineObject = GameObjects::GetGameObjByLineName(id);
    const GameObj* found = end.object != nullptr ? end.object : end.lineObject;
    if (found == nullptr) {
        Utils::traceerror(fmt::format("jb{} gameobject not found {}", number, id));
    } else if (!found->GetBody(0)) {
        // Only reported. The end keeps the world body, so the joint is still attempted. The letter
        // "a" in the message marks an object found by line name.
        Utils::traceerror(
            fmt::format("ERROR: jb{0}{1} joint.obj{0}Name {2}", number, found == end.object ? "" : "a", id));
    } else {
        end.body = found->GetBody(0);
    }
    return end;
}

void AddLogicLink(const EdJoint& joint) {
    GameObj* source = FindObject(joint.obj0Name);
    GameObj* target = FindObject(joint.obj1Name);
    // The links are set only when both ends exist, and each link joint overwrites all four. After
    // A to B and then B to C, B points to C but no longer back to A.
    if (source != nullptr && target != nullptr) {
        source->logicLink0 = nullptr;
        source->logicLink1 = target;
        target->logicLink0 = source;
        target->logicLink1 = nullptr;
    }
    // The pair of names is recorded even if one of the objects was not found.
    PhysicsBase::logicLinkList.push_back({joint.obj0Name, joint.obj1Name});
}

// Makes the constraints of one joint between two bodies.
class ConstraintBuilder {
public:
    // Keeps references to the joint and its parameters, so both must outlive the builder.
    ConstraintBuilder(EdJoint& joint, const Body& body1, const Body& body2)
        : joint(joint), params(*joint.objParameters), body1(body1), body2(body2) {}

    std::vector<Constraint> Build() {
        // The type is tested first, so CanJoin reports errors only for the kind of joint being
        // built. If it refuses, the result is empty.
        if (joint.type == EdJoint::Type_Rev && CanJoin()) AddPivot();
        if (joint.type == EdJoint::Type_Weld && CanJoin()) AddWeld();
        if (joint.type == EdJoint::Type_Distance && CanJoin()) AddDistance();
        if (joint.type == EdJoint::Type_Line && CanJoin()) AddLine();
        return made;
    }

    bool HasDynamicBody() const { return body1.IsDynamic() || body2.IsDynamic(); }

private:
    bool CanJoin() const {
        if (HasDynamicBody() && body1 != body2) return true;
        const std::string ends = joint.obj0Name + " / " + joint.obj1Name;
        // Two ends that both fall back to the world are the same body too, but are reported below
        // as non-dynamic.
        if (HasDynamicBody()) {
            Utils::traceerror("JOINT ERROR: Both ends are the same body: " + ends);
        } else if (joint.type == EdJoint::Type_Weld) {
            Utils::traceerror("ERRROOORR Weld joints cannot have both bodies non-dynamic");
            Utils::traceerror("Weld joint not being created");
        } else {
            const char* prefix = joint.type == EdJoint::Type_Rev ? "REV " : "";
            Utils::traceerror(fmt::format("{}JOINT ERROR: Both bodies non-dynamic: {}", prefix, ends));
        }
        return false;
    }

    ConstraintDef Between(ConstraintKind kind) const {
        return {
            .kind = kind, .body1 = body1, .body2 = body2, .collideJoined = params.GetValueBoolean("collide_joined")};
    }

    // The prefix picks the parameters that make the constraint soft.
    ConstraintDef Anchored(ConstraintKind kind, Point worldAnchor1, Point worldAnchor2,
                           const std::string& prefix) const {
        ConstraintDef def = Between(kind);
        // Joint positions are in world coordinates, whereas a constraint keeps each anchor in its
        // own body's coordinates.
        def.anchor1 = body1.WorldToLocal(worldAnchor1);
        def.anchor2 = body2.WorldToLocal(worldAnchor2);
        // The prefix "rev", for example, reads "rev_soft" and "rev_soft_frequency".
        def.soft = params.GetValueBoolean(prefix + "_soft");
        def.frequency = params.GetValueNumber(prefix + "_soft_frequency");
        return def;
    }

    void Add(const ConstraintDef& def) {
        // A constraint that tests false is left out, so the list can be shorter than the number of
        // calls.
        if (Constraint constraint = PhysicsBase::GetPhysSpace().AddConstraint(def)) made.push_back(constraint);
    }

    void AddPivot() {
        Add(Anchored(ConstraintKind::Pivot, joint.rev_pos, joint.rev_pos, "rev"));
        if (params.GetValueBoolean("rev_enablemotor")) {
            // The motor and the angle limit are separate constraints beside the pivot, so one
            // joint can yield three. Their order is pivot, motor, limit.
            ConstraintDef motor = Between(ConstraintKind::Motor);
            motor.rate = params.GetValueNumber("rev_motorrate");
            motor.ratio = params.GetValueNumber("rev_motorratio");
            motor.maxForce = params.GetValueNumber("rev_motormax");
            Add(motor);
        }
        if (params.GetValueBoolean("rev_enablelimit")) {
            ConstraintDef limit = Between(ConstraintKind::Angle);
            // Limits are stored in degrees and handed over in radians.
            limit.min = Utils::DegToRad(params.GetValueNumber("rev_lowerangle"));
            limit.max = Utils::DegToRad(params.GetValueNumber("rev_upperangle"));
            Add(limit);
        }
    }

    // Any shared anchor holds the same pose, but one far from the bodies makes the solver explode. The world body has
    // no place of its own, so a weld to it is anchored on the other body.
    void AddWeld() {
        const Body world = PhysicsBase::GetPhysSpace().WorldBody();
        // Bodies at (10,0) and (30,20) give the anchor (20,10). If the first is the world, the
        // second takes both places in the sum and the anchor is (30,20).
        const Point anchor =
            ((body1 == world ? body2 : body1).Position() + (body2 == world ? body1 : body2).Position()) * 0.5;
        ConstraintDef weld = Anchored(ConstraintKind::Weld, anchor, anchor, "weld");
        // Keeps the present difference in rotation; without it the weld would turn the bodies
        // towards equal angles.
        weld.phase = body2.Rotation() - body1.Rotation();
        Add(weld);
    }

    void AddDistance() {
        // NaN marks a length not yet set. It is measured between the anchors and written back to
        // the joint, so later builds reuse it: (0,0) and (30,40) give 50 for both limits, which
        // fixes the distance.
        if (std::isnan(joint.dist_min)) joint.dist_min = joint.dist_max = (joint.dist_pos1 - joint.dist_pos0).Length();
        ConstraintDef distance = Anchored(ConstraintKind::Distance, joint.dist_pos0, joint.dist_pos1, "dist");
        distance.min = joint.dist_min;
        distance.max = joint.dist_max;
        Add(distance);
    }

    void AddLine() {
        // Line joints share the softness parameters of distance joints, hence the same prefix.
        ConstraintDef line = Anchored(ConstraintKind::Line, joint.line_pos0, joint.line_pos1, "dist");
        // An angle of 0 means the positive y axis.
        line.direction = Rotated({0, 1}, Utils::DegToRad(joint.line_angDegrees));
        line.min = joint.line_min;
        line.max = joint.line_max;
        Add(line);
    }

    EdJoint& joint;
    const ObjParameters& params;
    Body body1;
    Body body2;
    std::vector<Constraint> made;
};

void AddController(const EdJoint& joint, const std::vector<Constraint>& constraints) {
    const std::string& name = joint.objParameters->GetParam("joint_initfunction");
    // Both the empty name and this one mean that the joint has no controller.
    if (name.empty() || name == "InitGameObjJoint_Null") return;
    GameObj* controller = GameObjects::AddObj(0, 0, 0);
    // Taking over the joint's id lets the controller be looked up by that id.
    controller->id = joint.id;
    controller->CallJointController(name, constraints);
}

}  // namespace

// Objects and line bodies must exist by now, because joint ends are looked up among them. The link
// list is cleared once and then collects from both levels.
void PhysicsBase::InitJoints() {
    logicLinkList.clear();
    InitLevelJoints(Levels::GetCurrentBackgroundLevel());
    InitLevelJoints(Levels::GetCurrent());
}

void PhysicsBase::InitLevelJoints(Level* level) {
    if (level == nullptr) return;
    for (const auto& joint : level->joints) AddJoint_Phys(*joint);
}

// Logic links and switches make no constraints but can still have a controller, which then
// receives an empty list.
std::vector<Constraint> PhysicsBase::AddJoint_Phys(EdJoint& joint) {
    std::vector<Constraint> constraints;
    if (joint.type == EdJoint::Type_LogicLink) {
        AddLogicLink(joint);
    } else if (joint.type != EdJoint::Type_Switch) {
        const JointEnd first = FindEnd(joint.obj0Name, 0);
        const JointEnd second = FindEnd(joint.obj1Name, 1);
        ConstraintBuilder builder(joint, first.body, second.body);
        constraints = builder.Build();
        // Of the joints that fail, only such a pivot also goes without its controller.
        if (joint.type == EdJoint::Type_Rev && !builder.HasDynamicBody()) return constraints;
        for (const JointEnd& end : {first, second}) {
            AddConstraintsToGameObj(end.object, constraints);
            // An object found both by id and by line name must receive the constraints only once.
            if (end.lineObject != end.object) AddConstraintsToGameObj(end.lineObject, constraints);
        }
    }
    AddController(joint, constraints);
    return constraints;
}

void PhysicsBase::AddConstraintsToGameObj(GameObj* object, std::span<const Constraint> constraints) {
    // Appends, because one object can take part in several joints.
    if (object != nullptr)
        object->phys_joints.insert(object->phys_joints.end(), constraints.begin(), constraints.end());
}

}  // namespace quendral
