/*
 * Sets up the physics space, registers the parameters that placed objects and joints can carry,
 * and advances the simulation. Init makes the space, ReserveRecordsFor then sizes its storage from
 * a level's contents, and TimeStep runs it and passes the contacts to PhysContacts. Two handles
 * are shared: phys_space0 is the level's space, while current_space is the one that building and
 * stepping use, and may be empty.
 */
#include "world/physics/physics_base.h"

#include <algorithm>

#include "world/definitions/phys_obj.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_line.h"
#include "world/level/ed_obj.h"
#include "world/level/level.h"
#include "world/parameters/object_parameters.h"
#include "world/physics/phys_contacts.h"
#include "world/physics/shape_building.h"

namespace quendral {
namespace {

// Used for both the velocity and the position iterations of a step.
constexpr int solverIterations = 10;

// Some have no behaviour, but stored levels may name them.
constexpr const char* jointControllers =
    "InitGameObjJoint_Null,InitGameObjJoint_Trapeze,InitGameObjJoint_Trapeze1,InitGameObjJoint_LoweringDistance,"
    "InitGameObjJoint_RaisingDistance,InitGameObjJoint_SwitchedDistance,InitJoint_RotateSwitch,"
    "InitJoint_RotateSwitch_StopGo,InitJoint_Render,InitJoint_TavrinAsteroid";

// The prefix "dist" registers dist_soft and dist_soft_frequency.
void AddSpringKinds(const std::string& prefix) {
    ObjectParameters::AddParamBool(prefix + "_soft", false);
    ObjectParameters::AddParamNumber(prefix + "_soft_frequency", 0.5, true, false, 0, 0, 0.1);
}

// What building the physics of a level's objects and lines takes at most.
struct RecordCounts {
    size_t bodies = 0;
    size_t shapes = 0;
    size_t corners = 0;
    size_t mostCorners = 0;  // of one polygon or strip

    // A polygon of n corners is cut into n - 2 triangles, and a solid one also gets its outline.
    void AddPolygon(size_t corners) {
        // Five corners give 3 triangles and an outline, so 4 shapes, with 3 * 3 + 5 = 14 corners.
        // Below three corners nothing is built, and the subtractions would wrap around.
        if (corners < 3) return;
        mostCorners = std::max(mostCorners, corners);
        shapes += corners - 1;
        this->corners += 3 * (corners - 2) + corners;
    }

    // Counts an outline for every polygon, though only solid ones on static bodies get one, so the
    // result is an upper bound. Circles add a shape but no corners.
    void AddObject(const EdObj& placed) {
        const PhysObj* definition = placed.FindDefinition();
        if (definition == nullptr) return;
        for (const PhysObj_Body& body : definition->bodies) {
            ++bodies;
            for (const PhysObj_Shape& shape : body.shapes) {
                if (shape.type == PhysObj_Shape::Type_Circle) ++shapes;
                if (shape.type == PhysObj_Shape::Type_Poly) AddPolygon(shape.poly_points.size());
            }
        }
    }

    // A strip has a quad for each segment; a polygon about as many corners.
    void AddLine(const EdLine& line) {
        const PolyMaterial* material = line.GetCurrentPolyMaterial();
        if (line.type != 0 || material == nullptr || material->initType == "nophysics") return;
        const size_t points = line.GetContour().size();
        ++bodies;
        mostCorners = std::max(mostCorners, points);
        // Enough for either form: a polygon of n points needs n - 1 shapes and 4n - 6 corners.
        shapes += points;
        corners += 4 * points;
    }
};

}  // namespace

// Call it after Init, since the room is reserved in the space that is current and would be lost
// with it.
void PhysicsBase::ReserveRecordsFor(const Level& level) {
    RecordCounts counts;
    for (const auto& placed : level.instances) counts.AddObject(*placed);
    for (const auto& line : level.lines) counts.AddLine(*line);
    current_space.ReserveRecords(counts.bodies, counts.shapes, counts.corners);
    ReserveShapeLists(counts.mostCorners);
}

void PhysicsBase::Init() {
    // Both handles name the same new space. Gravity comes from phys_Gravity, which outlasts a
    // level: once SetGravity has run, later spaces start with 0 too.
    current_space = phys_space0 = Space::Create({0, phys_Gravity});
    independentObjects.clear();
    InitObjectParameters();
}

void PhysicsBase::InitObjectParameters() {
    ObjectParameters::AddParamBool("fixed", true);
    ObjectParameters::AddParamBool("collide_joined", false);
    AddSpringKinds("dist");
    ObjectParameters::AddParamNumber("dist_limit", 0, false, false, 0, 0, 50);
    AddSpringKinds("weld");
    AddSpringKinds("rev");
    ObjectParameters::AddParamBool("rev_enablelimit", false);
    ObjectParameters::AddParamAngle("rev_lowerangle", 0);
    ObjectParameters::AddParamAngle("rev_upperangle", 0);
    ObjectParameters::AddParamBool("rev_enablemotor", false);
    ObjectParameters::AddParamNumber("rev_motorrate", 10);
    ObjectParameters::AddParamNumber("rev_motorratio", 1);
    ObjectParameters::AddParamNumber("rev_motormax", 10000);
    ObjectParameters::AddParam("joint_initfunction", "list", "InitGameObjJoint_Null", jointControllers);
    ObjectParameters::AddParamBool("take_surface_pos", false);
    ObjectParameters::AddParamBool("take_surface_dir", false);
    ObjectParameters::AddParamBool("place_surface_dir", false);
}

// Acts on the level's space even while no space is selected.
void PhysicsBase::SetGravity(double /*gravity*/) {
    phys_Gravity = 0;
    phys_space0.SetGravity({0, phys_Gravity});
}

// Any other index leaves the selection as it was.
void PhysicsBase::SetCurrentSpace(int index) {
    if (index == 0) current_space = phys_space0;
    if (index == 1) current_space = {};
}

void PhysicsBase::TimeStep() {
    // Held here, since a hit function may start another level.
    const Space space = current_space;
    space.Step(1 / phys_oneOverTimeStep, solverIterations, solverIterations);
    for (const Contact& contact : space.Contacts()) {
        // Once a hit function has replaced the level's space, the remaining contacts belong to the
        // old one and are dropped.
        if (space != phys_space0) return;
        PhysContacts::Dispatch(contact);
    }
}

}  // namespace quendral
