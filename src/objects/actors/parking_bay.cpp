// Parking bays, which show one after the other and wait for the driven car to stop inside them.

#include <cmath>

#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "render/gpu/s3d.h"

namespace quendral {
namespace {

// Records that the bay was used; UpdateParkingBay itself does not test it.
constexpr int bayParkedIn = 1;
constexpr double fastestParked = 5;  // units per second
constexpr int arrowFrame = 1;
constexpr double pulseSpeed = 0.1;  // radians per update

// Circles of the car may stick out.
bool HoldsWholeCar(const Body& bay, const Body& car) {
    for (const PhysShape& shape : car.Shapes()) {
        for (const Point corner : shape.WorldVertices()) {
            if (!bay.Contains(corner)) return false;
        }
    }
    return true;
}

bool IsParkedIn(GameObj& bay, GameObj* car) {
    if (car == nullptr || !car->GetBody() || !bay.GetBody()) return false;
    // Slow rolling passes: a speed of exactly 5 still counts as parked.
    if (car->BodySpeed() > fastestParked) return false;
    // The cosine is negative when the headings differ by more than a quarter turn. At 60 degrees
    // it is 0.5 and the car may park; at 120 degrees it is -0.5 and it may not. Bays without a
    // direction accept both ways.
    if (bay.parkingbay_oneDirection && std::cos(bay.dir - car->dir) < 0) return false;
    return HoldsWholeCar(bay.GetBody(), car->GetBody());
}

}  // namespace

void GameObj::InitParkingBay() {
    name = "parking_bay";
    GameVars::SetBay(this, TextToInt(initFunctionVarString));
    GetInitParams();
    parkingbay_oneDirection = Utils::GetParamBool("bay_one_directional");
    frame = timer = timer1 = 0;
    // Hidden until UpdateParkingBay finds that its turn has come.
    visible = false;
    updateFunction = &GameObj::UpdateParkingBay;
    renderFunction = &GameObj::RenderParkingBay;
}

void GameObj::UpdateParkingBay() {
    // Only the bay whose type is next shows and can be parked in. Since the state is not tested,
    // it is GotBay moving nextBayToGet on that keeps a bay from counting again at the next update.
    visible = type == GameVars::nextBayToGet;
    if (!visible) return;
    ++timer1;
    if (!IsParkedIn(*this, GameVars::playerGO)) return;
    ++timer;
    state = bayParkedIn;
    GameVars::GotBay();
    AddParkedBurst();
    Audio::OneShot("sfx_parked");
}

void GameObj::RenderParkingBay() {
    // The brightness swings between 0.7 and 1.3, about once in 63 steps.
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 + 0.3 * std::sin(++timer * pulseSpeed);
    s3d::SetCurrentShader("colormul");
    RenderDispObjNormally();
    // Put back at once, or the arrow and whatever is drawn next would pulse too.
    s3d::SetCurrentShader("normal");
    if (!parkingbay_oneDirection) return;

    // Runs from -1 to 1 and drives both effects: the arrow slides 10 units either way along the
    // bay's direction while its scale goes from 0.9 to 1.1.
    const double swing = std::cos(timer1 * pulseSpeed);
    const Point arrow = Position() + Rotated({0, 10 * swing}, dir);
    RenderDispObjAt(arrow.x, arrow.y, dobj, arrowFrame, nullptr, dir, 1 + 0.1 * swing);
}

void AddParkingBayBehaviours(BehaviourTable& table) {
    table.Add("InitParkingBay", &GameObj::InitParkingBay);
}

}  // namespace quendral
