// The arrow in front of the driven car, which leads to what the objective wants next.

#include "flow/game_vars.h"
#include "flow/missions.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

// The limit is inclusive: at exactly 200 units PointAt already draws nothing.
constexpr double hiddenWithin = 200;  // units

// Frames of "NextBayArrow" and "ArrowIcons", and their distances from the car.
struct PointerLook {
    int arrowFrame;
    double arrowDistance;
    int iconFrame;
    double iconDistance;
};

// Its icon frame is only a starting value, since PointAtFlagOrDropoff replaces it with the icon of
// the flag it found.
constexpr PointerLook toAnyFlag{0, 150, 3, 100};
constexpr PointerLook toFlagDropoff{0, 150, 2, 100};
constexpr PointerLook toZombie{0, 130, 1, 100};
constexpr PointerLook toOtherTarget{0, 130, 0, 100};
constexpr PointerLook toRescueDropoff{1, 150, 2, 110};

// Draws nothing for a null target, so callers can pass on the result of a search unchecked. Both
// graphics lie on circles round the pointer: for a target at angle 0 and a look of 150 and 100,
// the arrow is drawn 150 units along x and the icon 100.
void PointAt(GameObj& pointer, const GameObj* target, const PointerLook& look) {
    if (target == nullptr || pointer.DistanceTo(target) <= hiddenWithin) return;
    const double angle = pointer.AngleTo(target->Position());
    const Point arrow = pointer.Position() + Polar(angle, look.arrowDistance);
    const Point icon = pointer.Position() + Polar(angle, look.iconDistance);
    pointer.RenderDispObjAt(arrow.x, arrow.y, pointer.dobj, look.arrowFrame, nullptr, angle + halfPi);
    pointer.RenderDispObjAt(icon.x, icon.y, pointer.dobj1, look.iconFrame);
}

// CarFlagArrowTarget answers for both stages, giving a drop-off point while the car carries a flag
// and a flag otherwise. The null test has to come before target->type is read.
void PointAtFlagOrDropoff(GameObj& pointer, const GameObj& car) {
    const GameObj* target = car.CarFlagArrowTarget();
    if (target == nullptr || !car.CarCanAddFlag()) return PointAt(pointer, target, toFlagDropoff);
    PointerLook look = toAnyFlag;
    look.iconFrame = FlagIconFrame(target->type);
    PointAt(pointer, target, look);
}

}  // namespace

void GameObj::InitCarInFrontRenderer(GameObj* car) {
    name = "carinfrontrenderer";
    parentObj = car;
    carIndex = car->carIndex;
    SetGraphic("NextBayArrow");
    dobj1 = GraphicObjects::GetDisplayObjByName("ArrowIcons");
    updateFunction = &GameObj::UpdateCarInFrontRenderer;
    renderFunction = &GameObj::RenderCarInFrontRenderer;
    // It catches up with its car only when drawn, so a car that was moved while parked would leave it clipped for good.
    clipFunction = &GameObj::ClipFunction_NoClip;
}

void GameObj::UpdateCarInFrontRenderer() {
    visible = GameVars::currentCarIndex == carIndex;
    if (parentObj->killed || !parentObj->active) RemoveObject();
}

void GameObj::RenderCarInFrontRenderer() {
    const GameObj& car = *parentObj;
    // PointAt measures from the pointer's own position, so the move must come before the drawing.
    MoveTo(car.Position());
    const MissionObjective* objective = Missions::GetCurrentMissionLevelObjective();
    if (objective == nullptr || GameVars::currentCarIndex != carIndex) return;

    if (objective->type == MissionType::CAPTURETHEFLAG) {
        PointAtFlagOrDropoff(*this, car);
    } else if (objective->type == MissionType::KILLZOMBIES) {
        PointAt(*this, GameVars::GetArrowGO(), toZombie);
    } else {
        const int riders = GameVars::numRescuePassengersInVehicle;
        // Both arrows can show at once. With two passenger markers, no riders gives only the
        // target, one rider gives both arrows, and two riders give only the drop-off.
        if (riders < Count(car.passengerMarkers)) PointAt(*this, GameVars::GetArrowGO(), toOtherTarget);
        if (riders > 0) PointAt(*this, GameVars::rescueDropoffPointGO, toRescueDropoff);
    }
}

}  // namespace quendral
