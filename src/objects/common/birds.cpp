// Birds: one that crosses the level now and then, and one that sits until a ball comes near.

#include "flow/game_vars.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/lines/grass.h"
#include "objects/particles/particles.h"

namespace quendral {
namespace {

// The crossing bird's states. The perched bird keeps its own numbers in the same state field,
// where 0 and 1 only choose a flap, so these names must not be tested on it.
constexpr int birdAway = 0;
constexpr int birdCrossing = 1;
constexpr int crossingSensorMask = 8;

constexpr int birdFlyingOff = 10;  // states 0 and 1 are the perched bird's two ways of flapping
constexpr double watchDistance = 100;
constexpr double flyOffUpdates = 1200;

constexpr double wingFramesPerUpdate = 0.25;
constexpr int featherCount = 6;

// UpdatePhysicsNull is empty, so a physics step leaves xpos and ypos alone. Both birds steer
// themselves and then have to push their position to the body.
void InitWings(GameObj& bird) {
    bird.frameVel = wingFramesPerUpdate;
    bird.useMultiplePhysicsUpdates = true;
    bird.updateFromPhysicsFunction = &GameObj::UpdatePhysicsNull;
}

// Hiding the bird is not enough: the sensor mask is cleared too, and StartCrossing puts it back.
// The position is kept, so feathers can still be placed after this call.
void GoAway(GameObj& bird, int updates) {
    bird.state = birdAway;
    bird.timer = updates;
    bird.visible = false;
    bird.SetBodySensorMask(-1, 0);
}

void StartCrossing(GameObj& bird) {
    const double speed = Utils::RandBetweenFloat(6, 9) / 4;
    bird.xflip = Utils::RandBool();
    // The bird starts exactly on one edge of the grass and flies towards the other, at 1.5 to 2.25
    // units per update. Cross tests the edges strictly and after moving, so the start itself does
    // not end the flight.
    bird.xpos = bird.xflip ? Grass::maxX : Grass::minX;
    bird.xvel = bird.xflip ? -speed : speed;
    bird.state = birdCrossing;
    bird.visible = true;
    bird.SetBodySensorMask(-1, crossingSensorMask);
    bird.timer3 = Utils::RandBetweenFloat(0.05, 0.1) / 4;  // the wave's radians per update
    bird.timer2 = Utils::RandBetweenFloat(5, 30);          // its height
    bird.timer1 = Utils::RandBetweenInt(0, 1000);          // and its clock
}

void Cross(GameObj& bird) {
    // The height is worked out afresh from starty rather than added up, so it cannot drift. With
    // timer3 at 0.0125 a full wave takes about 503 updates.
    bird.ypos = bird.starty + std::sin(++bird.timer1 * bird.timer3) * bird.timer2;
    bird.xpos += bird.xvel;
    bird.CycleAnimation();
    if (bird.xpos < Grass::minX || bird.xpos > Grass::maxX) GoAway(bird, Utils::RandBetweenInt(100, 200));
}

// Compares squares and so needs no root: near means a squared distance below 10000. Without a ball
// nothing is near.
bool BallIsNear(const GameObj& bird) {
    const GameObj* ball = GameVars::footballGO;
    return ball != nullptr &&
           Utils::Dist2BetweenPoints(bird.xpos, bird.ypos, ball->xpos, ball->ypos) < watchDistance * watchDistance;
}

void TakeOff(GameObj& bird) {
    bird.state = birdFlyingOff;
    bird.SetGraphic("parrotFly");
    bird.yvel = Utils::RandBetweenFloat(-3, -1) / 4;
    bird.xvel = 0;
    bird.xacc = Utils::RandBetweenFloat(0.2, 0.4) / 16;
    bird.timer = flyOffUpdates;
    bird.SFX_OneShot(Utils::RandBool() ? "sfx_bird_squalk" : "sfx_bird_flyoff");
}

void Perch(GameObj& bird) {
    bird.PlayAnimationEx();
    if (BallIsNear(bird)) TakeOff(bird);
    // TakeOff has just set the timer to 1200, so this return also keeps the flap choice below from
    // overwriting birdFlyingOff.
    if (--bird.timer > 0) return;
    bird.state = Utils::RandBetweenInt(0, 1);
    bird.SetAnimRangeSingle(bird.state == 0 ? "flap1" : "flap2");
    bird.timer = Utils::RandBetweenInt(10, 50) * 4;
}

// Up is negative y, so the bird climbs ever faster while xacc carries it to the right. It goes by
// time, not by place, after 1200 updates.
void FlyOff(GameObj& bird) {
    bird.CycleAnimation();
    bird.xpos += bird.xvel;
    bird.ypos += bird.yvel;
    bird.xvel += bird.xacc;
    bird.yvel -= 0.1 / 16;
    if (--bird.timer <= 0) bird.RemoveObject(&GameObj::RemovePhysObj);
}

}  // namespace

void GameObj::InitFlyingBird() {
    InitWings(*this);
    GoAway(*this, Utils::RandBetweenInt(50, 100));
    // The placed height becomes the middle line of every later crossing.
    starty = ypos;
    updateFunction = &GameObj::UpdateFlyingBird;
    onHitFunction = &GameObj::OnHitFlyingBird;
}

void GameObj::UpdateFlyingBird() {
    if (state == birdCrossing) {
        Cross(*this);
        SetBodyXForm_Immediate(0, xpos, ypos, 0);
    } else if (--timer <= 0 && Grass::minX <= Grass::maxX) {
        StartCrossing(*this);
    }
}

void GameObj::OnHitFlyingBird(GameObj* other) {
    // The state test makes a hit count once per crossing, since GoAway leaves birdCrossing at
    // once.
    if (state != birdCrossing || !CollidesAsBall(other)) return;
    GoAway(*this, Utils::RandBetweenInt(100, 300));
    BirdGenerateFeathers();
}

void GameObj::InitBird() {
    InitWings(*this);
    timer = Utils::RandBetweenInt(30, 50);
    state = Utils::RandBetweenInt(0, 1);
    SetAnimRangeSingle("flap1");
    updateFunction = &GameObj::UpdateBird;
    onHitFunction = &GameObj::OnHitBird;
}

void GameObj::UpdateBird() {
    if (state == birdFlyingOff) {
        FlyOff(*this);
    } else {
        Perch(*this);
    }
    SetBodyXForm_Immediate(0, xpos, ypos, 0);
}

void GameObj::OnHitBird(GameObj* other) {
    if (!CollidesAsBall(other)) return;
    // The feathers read xpos and ypos after this call, so the removal must leave the object
    // readable until the handler returns.
    RemoveObject(&GameObj::RemovePhysObj);
    BirdGenerateFeathers();
}

void GameObj::BirdGenerateFeathers() {
    for (int i = 0; i < featherCount; ++i) Particles::Add(xpos, ypos)->InitFeather("feathers", i);
}

void GameObj::FootballGenerateSparkle() {
    Particles::Add(xpos, ypos)->InitFeather("fx_sparkles_gold", 0);
}

void AddBirdBehaviours(BehaviourTable& table) {
    table.Add("InitFlyingBird", &GameObj::InitFlyingBird);
    table.Add("InitBird", &GameObj::InitBird);
}

}  // namespace quendral
