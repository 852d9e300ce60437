// The vehicle's rig: two sprung wheels and an aerial that sways. It is built for a vehicle that stands level.

#include <fmt/format.h>

#include "flow/game_vars.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "sideview/bike_defs.h"
#include "world/definitions/game_layers.h"
#include "world/level/ed_joint.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr int wheelAttached = 0;
constexpr int wheelSeparated = 1;
// Counted down in UpdatePlayerWheel, once per update: 600 updates.
constexpr int separatedWheelUpdates = 10 * 60;

// None of these follows the vehicle's scale.
constexpr double wheelTravel = 10;
constexpr double springLength = 30;
constexpr int numAerialPieces = 2;
constexpr double aerialPieceLength = 34;
// Measured down from a piece's centre to the pivot that holds it.
constexpr double aerialPivotDrop = 16;
constexpr int numAerialTips = 16;

// The origin for the places of the wheels and the aerial. The offset is not turned by the
// vehicle's angle, which is why the rig has to be built while the vehicle stands level.
Point ReferencePoint(const GameObj& vehicle) {
    return vehicle.Position() - vehicle.phys_bodyOffset;
}

// Joints find their objects by id. Null, and a line in the log, for a definition that the library lacks.
GameObj* AddPart(std::string_view definition, Point at, double scale) {
    GameObj* part = PhysicsBase::AddPhysObjAt(definition, at.x, at.y, 0, scale);
    // The id must exist before JointBetween copies it into a joint.
    if (part != nullptr) part->GetUniqueId();
    return part;
}

GameObj* AddWheel(const GameObj& vehicle, int wheelIndex, std::string_view definition) {
    const BikeDef::Wheel def = vehicle.bikeDef->GetWheel(wheelIndex);
    // The definition's place is in unscaled units. With a scale of 0.5, a wheel defined 40 to the
    // right stands 20 to the right of the reference point. bikeDef must not be null here.
    const Point at = ReferencePoint(vehicle) + Point{def.x, def.y} * vehicle.scale;
    return AddPart(definition, at, def.scale * vehicle.scale);
}

// Both objects need their ids by now. The parameter text fills objParameters, while the callers
// set positions and limits in the joint's own fields.
EdJoint JointBetween(int type, const GameObj& first, const GameObj& second, std::string_view parameters) {
    EdJoint joint;
    joint.type = type;
    joint.obj0Name = first.id;
    joint.obj1Name = second.id;
    joint.objParameters->CreateAllFromString(parameters);
    return joint;
}

void AddSlider(const GameObj& vehicle, const GameObj& wheel) {
    const double lean = vehicle.bikeDef->GetWheel(wheel.wheelIndex).ang;
    EdJoint slider = JointBetween(EdJoint::Type_Line, vehicle, wheel, "");
    // Both ends start at the wheel's centre, so the slider begins at 0, the lower end of its
    // travel.
    slider.line_pos0 = slider.line_pos1 = wheel.Position();
    slider.line_min = 0;
    slider.line_max = wheelTravel;
    // The lean is mirrored between the wheels: a value of 20 gives 200 degrees for the rear and
    // 160 for the front.
    slider.line_angDegrees = 180 + (wheel.wheelIndex == GameObj::rearWheel ? lean : -lean);
    PhysicsBase::AddJoint_Phys(slider);
}

void AddSpring(const GameObj& vehicle, const GameObj& wheel) {
    const double hertz = vehicle.bikeDef->GetWheel(wheel.wheelIndex).freq;
    EdJoint spring = JointBetween(EdJoint::Type_Distance, vehicle, wheel,
                                  "dist_limit=10,dist_soft=true,dist_soft_frequency=" + NumberToText(hertz));
    // The upper end is fixed to the vehicle 30 above the wheel's centre. That equals the spring's
    // set length, so the spring starts at rest and the vehicle does not jump when the rig is made.
    spring.dist_pos0 = wheel.Position() - Point{0, springLength};
    spring.dist_pos1 = wheel.Position();
    spring.dist_min = spring.dist_max = springLength;
    PhysicsBase::AddJoint_Phys(spring);
}

// These two give false when a part could not be made.
bool AddSprungWheels(GameObj& vehicle) {
    for (const int index : {GameObj::rearWheel, GameObj::frontWheel}) {
        // The wheel is not added to bikeWheels here, because InitPlayerWheel does that for itself.
        // The two loops below rely on it.
        GameObj* wheel = AddWheel(vehicle, index, fmt::format("bikeWheel_{}", vehicle.bikeDef->GetWheel(index).index));
        if (wheel == nullptr) return false;
        // InitPlayerWheel marks every wheel as the rear one, so the true index has to be set after
        // the wheel is made, and before the slider and spring look up its lean and frequency.
        wheel->wheelIndex = index;
    }
    for (const GameObj* wheel : vehicle.bikeWheels) AddSlider(vehicle, *wheel);
    for (const GameObj* wheel : vehicle.bikeWheels) AddSpring(vehicle, *wheel);
    return true;
}

bool AddAerial(GameObj& vehicle) {
    const Point base = ReferencePoint(vehicle) + GameVars::GetAerialPos(GameVars::playerBikeDefIndex);
    // Each piece hangs on the one below it, and the first on the vehicle.
    const GameObj* below = &vehicle;
    for (int i = 0; i < numAerialPieces; ++i) {
        GameObj* piece = AddPart("aerial_piece", base - Point{0, i * aerialPieceLength}, 1);
        if (piece == nullptr) return false;
        // The lowest piece keeps frame 0, and the one above gets a random tip out of 16.
        piece->frame = i == 0 ? 0 : Utils::RandBetweenInt(1, numAerialTips);
        piece->zpos = GameLayers::GetZPosByName("Player") + 1;
        vehicle.aerialPieces.push_back(piece);

        EdJoint pivot =
            JointBetween(EdJoint::Type_Rev, *below, *piece,
                         "collide_joined=false,rev_enablelimit=true,rev_lowerangle=-3,rev_upperangle=3,rev_soft=false");
        // The second piece stands 34 above the first and its pivot 16 below its own centre, so the
        // two join 18 above the first piece's centre. Each pivot allows 3 degrees either way.
        pivot.rev_pos = piece->Position() + Point{0, aerialPivotDrop};
        PhysicsBase::AddJoint_Phys(pivot);
        below = piece;
    }
    return true;
}

void RemoveRig(GameObj& vehicle) {
    // The joints go before the parts they hold. Clearing the lists afterwards leaves no pointers
    // to removed parts, so a second call finds nothing more to remove.
    vehicle.ExitPlayerBikeDef();
    for (auto* parts : {&vehicle.bikeWheels, &vehicle.aerialPieces}) {
        for (GameObj* part : *parts) part->RemoveObject(&GameObj::RemovePhysObj);
        parts->clear();
    }
}

}  // namespace

void GameObj::InitPlayerBikeDef(bool /*noWheelCollision*/) {
    // Changing the bike also comes through here, so the old rig has to go before the new one is
    // added to the same lists.
    RemoveRig(*this);
    bikeDef = BikeDefs::SelectedBike();
    if (bikeDef == nullptr) {
        Utils::traceerror(fmt::format("ERROR: there is no bike {}", GameVars::playerBikeDefIndex));
    } else if (!AddSprungWheels(*this) || !AddAerial(*this)) {
        // A rig is kept whole or not at all: if the aerial fails, the finished wheels go too.
        // bikeDef stays set.
        RemoveRig(*this);
    }
}

void GameObj::ExitPlayerBikeDef() {
    RemovePhysObjJoints();
}

// These wheels hang on no joints, and do not follow their bodies.
void GameObj::InitAIBikeDef(int bikeID) {
    bikeDef = BikeDefs::GetByIndex(bikeID);
    bikeWheels.clear();
    aerialPieces.clear();
    // With no offset the reference point is the vehicle's own position. This must come before
    // AddWheel, which reads it.
    phys_bodyOffset = {};
    if (bikeDef == nullptr) return;
    for (const int index : {rearWheel, frontWheel}) {
        GameObj* wheel = AddWheel(*this, index, "bikeWheelAI_1");
        if (wheel == nullptr) return;
        wheel->InitAIPlayerWheel(this);
        // Set after InitAIPlayerWheel, which writes the rear index into both wheels.
        wheel->wheelIndex = index;
    }
}

void GameObj::InitPlayerWheel() {
    name = "player_wheel";
    state = wheelAttached;
    wheelIndex = rearWheel;
    updateFunction = &GameObj::UpdatePlayerWheel;

    parentObj = SideViewVehicle();
    // The contact handlers use parentObj without a test, so they are installed only once a vehicle
    // has been found.
    if (parentObj == nullptr) return;
    parentObj->bikeWheels.push_back(this);
    onHitFunction = &GameObj::OnHitPlayerWheel;
    onHitPersistFunction = &GameObj::OnHitPlayerWheelPersist;
    visible = false;  // the vehicle draws it
    if (const BikeDef* bike = parentObj->bikeDef) SetGraphic(BikeDef::WheelArtName(bike->wheel0_index));
}

void GameObj::InitAIPlayerWheel(GameObj* parent) {
    name = "player_wheel";
    wheelIndex = rearWheel;
    updateFromPhysicsFunction = &GameObj::UpdatePhysicsNull;
    parentObj = parent;
    parent->bikeWheels.push_back(this);
}

void GameObj::Wheel_SeparateFromBike() {
    // A loose wheel must no longer give the vehicle grip or count towards its stunts.
    onHitFunction = onHitPersistFunction = nullptr;
    RemovePhysObjJoints();
    SetBodyCollisionMask();
    state = wheelSeparated;
    timer = separatedWheelUpdates;
}

void GameObj::UpdatePlayerWheel() {
    // The timer runs only for a separated wheel, since the first test ends the expression for an
    // attached one.
    if (state != wheelSeparated || --timer > 0) return;
    RemoveObject(&GameObj::RemovePhysObj);
    // The vehicle's list holds plain pointers, so the removed wheel has to leave it.
    if (parentObj != nullptr) std::erase(parentObj->bikeWheels, this);
}

void AddRigBehaviours(BehaviourTable& table) {
    table.Add("InitPlayerWheel", &GameObj::InitPlayerWheel);
}

}  // namespace quendral
