// Flags, and the drop-off points to which team cars bring them.

#include "flow/game_vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

constexpr int flagForAnyCar = -1;
constexpr double deliveryRadius = 100;  // units
constexpr double iconSpacing = 30;      // units
constexpr double dropoffSpin = 0.01;    // radians per update
constexpr int flagsExpected = 16;       // a drop-off point's room, made at its start; more only grow the list

}  // namespace

void GameObj::InitFlagPickup() {
    name = "flag";
    // Holds either flagForAnyCar or a number to compare with a car's type, which InitCar reads
    // from its own init string in the same way.
    type = TextToInt(initFunctionVarString);
    ++GameVars::totalFlags;
    onHitFunction = &GameObj::OnHitFlagPickup;
}

bool GameObj::FlagSuitsCar(const GameObj& car) const {
    return type == flagForAnyCar || type == car.type;
}

void GameObj::OnHitFlagPickup(GameObj* other) {
    // Two cars can reach it in the same step.
    if (killed || other == nullptr || !other->IsTeamCar() || !FlagSuitsCar(*other) || !other->CarCanAddFlag()) return;
    // The car copies the flag's graphic, frame and type here, so this must come before the flag is
    // removed. It keeps no pointer to the flag itself.
    other->CarAddFlag(this);
    RemovePhysObj();
    RemoveObject();
    SFX_OneShot("sfx_pickup_flag");
}

bool GameObj::CarCanAddFlag() const {
    return !carriesFlag;
}

// While a flag is carried the answer is a drop-off point, otherwise the nearest active flag that
// suits this car. It is null when no flag qualifies.
GameObj* GameObj::CarFlagArrowTarget() const {
    if (!CarCanAddFlag()) return GameVars::Voskel_GetNearestDropOffPointGO(this);
    GameObj* nearest = nullptr;
    int best = 999999;  // whole units, as in every search for the nearest object
    for (const auto& object : GameObjects::objs) {
        if (!object->active || object->name != "flag" || !object->FlagSuitsCar(*this)) continue;
        const double distance = DistanceTo(object.get());
        if (distance >= best) continue;
        best = ToInt(distance);
        nearest = object.get();
    }
    return nearest;
}

void GameObj::CarAddFlag(const GameObj* flag) {
    carriesFlag = true;
    flagAttachmentDobj = flag->dobj;
    flagAttachmentFrame = ToInt(flag->frame);
    flagAttachmentType = flag->type;
}

// Only the first point in range takes the flag. The return keeps one flag from being counted at
// two points whose circles overlap.
void GameObj::CarUpdateFlagZone() {
    if (!carriesFlag) return;
    for (GameObj* point : GameVars::voskelDropOffPointGOs) {
        if (DistanceTo(point) >= deliveryRadius) continue;
        CarDropOffFlag();
        // CarDropOffFlag clears the carried state and the graphic but leaves flagAttachmentType
        // alone, which is why the type can still be read here.
        point->FlagDropOffZone_FlagDroppedOff(flagAttachmentType);
        return;
    }
}

void GameObj::CarDropOffFlag() {
    carriesFlag = false;
    flagAttachmentDobj = nullptr;
    ++GameVars::numFlagsCaptured;
    SFX_OneShot("sfx_dropoff_flag");
}

void GameObj::InitFlagDropoffPoint() {
    name = "flagdropoffpoint";
    dir = 0;
    dobj1 = GraphicObjects::GetDisplayObjByName("ArrowIcons");
    flagDroppedOffList.clear();
    flagDroppedOffList.reserve(flagsExpected);
    GameVars::Voskel_SetDropoffPoint(this);
    updateFunction = &GameObj::UpdateFlagDropoffPoint;
    renderFunction = &GameObj::RenderFlagDropoffPoint;
}

// Types may repeat: the list holds one entry for each delivery, and each entry gets its own icon.
void GameObj::FlagDropOffZone_FlagDroppedOff(int flagType) {
    flagDroppedOffList.push_back(flagType);
}

void GameObj::UpdateFlagDropoffPoint() {
    dir += dropoffSpin;
}

void GameObj::RenderFlagDropoffPoint() {
    RenderDispObjNormally();
    // Centres the row on the point. Three icons start at xpos - 30 * 2 / 2, so they stand at -30,
    // 0 and +30; a single icon stands at xpos itself. With an empty list the loop draws nothing.
    double x = xpos - iconSpacing * (Count(flagDroppedOffList) - 1) / 2;
    for (const int flagType : flagDroppedOffList) {
        RenderDispObjAt(x, ypos, dobj1, FlagIconFrame(flagType));
        x += iconSpacing;
    }
}

void AddFlagBehaviours(BehaviourTable& table) {
    table.Add("InitFlagPickup", &GameObj::InitFlagPickup);
    table.Add("InitFlagDropoffPoint", &GameObj::InitFlagDropoffPoint);
}

}  // namespace quendral
