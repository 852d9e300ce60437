// Things to knock about: cones, beach balls and melons to burst, and footballs and golf balls with their targets.

#include <cmath>
#include <utility>

#include "flow/game_vars.h"
#include "flow/missions.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "render/graphic_objects.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// A ball or cone leaves this state once. The hit and update functions test it, so that later
// contacts do not count the same object twice.
constexpr int intact = 0;
constexpr int finished = 1;  // knocked over, burst, scored or dropping
constexpr int coneFading = 2;

constexpr double coneSlowdown = 0.95;
constexpr int coneFallTime = 50;  // updates

// Heights are depths, so up is negative. Speeds are per update.
constexpr double gravity = 0.6;
// A ball that lands at speed 4 goes up again at -2.8.
constexpr double bounceKept = 0.7;
// Lift starts the jump and gravity acts from the next update: -3.4, -2.8, -2.2 and so on. The ball
// peaks about 11.4 units up after six updates and lands on the thirteenth.
constexpr double beachBallLift = -4;
constexpr double footballLift = -5;

constexpr int melonSplatFrame = 10;
constexpr int slickPitchLevelIndex = 11;
constexpr double slickPitchSlowdown = 0.99;
constexpr double golfHitSoundSpeed = 200;  // units per second
constexpr int golfHitSoundGap = 100;       // updates

// Shared start for the four kinds of ball. Call it first in an Init function, because it sets the
// renderer and a caller may want to replace that, as InitGolfBall does.
void SetUpBall(GameObj& ball, const char* name) {
    ball.name = name;
    ball.state = intact;
    ball.numCollidersTimer = 0;
    ball.shadowFrame = 0;
    // The depth at which the ball was placed is its ground level. Every bounce and the drawn
    // height are measured from it.
    ball.startz = ball.zpos;
    ball.dobj1 = GraphicObjects::GetDisplayObjByName("BallShadow");
    ball.renderFunction = &GameObj::RenderBeachBall;
}

// Adds a quarter turn because a dir of 0 points towards negative y: a velocity of (0, -1) gives
// -halfPi + halfPi = 0, and (1, 0) gives halfPi. The object needs its body for this.
void FaceTheWayItMoves(GameObj& object) {
    const Point velocity = object.GetBody().Velocity();
    object.dir = std::atan2(velocity.y, velocity.x) + halfPi;
}

// Gives the ball its step of the rolling animation, for the caller to take.
void Roll(GameObj& ball, double slowdown, std::string_view frameMultiplierName) {
    ball.SlowBody(slowdown);
    ball.frameVel = ball.BodySpeed() * Vars::GetVarAsNumber(frameMultiplierName);
    FaceTheWayItMoves(ball);
}

// Moves the ball over the ground and, apart from the physics, up and down in depth. On the ground
// gravity gives 0.6, the clamp puts the ball back and keeps -0.42, and the next step leaves 0.18,
// still downward. A resting ball therefore never rises by itself.
void RollAndBounce(GameObj& ball, double slowdown, std::string_view frameMultiplierName) {
    Roll(ball, slowdown, frameMultiplierName);
    ball.CycleAnimation();
    ball.zvel += gravity;
    ball.zpos += ball.zvel;
    if (ball.zpos >= ball.startz) {
        // Must be exactly startz, not merely near it, because Lift compares the two with ==.
        ball.zpos = ball.startz;
        ball.zvel *= -bounceKept;
    }
    // Zero on the ground and negative in the air.
    ball.camZ = ball.zpos - ball.startz;
}

// Works only from the ground, so hits in mid-air neither restart nor strengthen a jump.
void Lift(GameObj& ball, double speed) {
    if (ball.zpos == ball.startz) ball.zvel = speed;
}

// Adds the effects only and leaves the ball to the caller: a beach ball is removed, while a melon
// stays behind as a splat.
void Pop(GameObj& ball) {
    GameObjects::AddObj(ball.xpos, ball.ypos, ball.zpos)->InitBeachBallPop();
    ball.AddParkedBurst();
    Audio::OneShot("sfx_balloonpop");
}

void RenderOverShadow(GameObj& ball, double shadowScale) {
    // The shadow is drawn first and with no height, so it stays on the ground under the ball while
    // the ball rises. The height must be put back before the ball itself is drawn.
    const double height = std::exchange(ball.camZ, 0);
    ball.RenderDispObjAt(ball.xpos + 2, ball.ypos + 2, ball.dobj1, ball.shadowFrame, nullptr, 0, shadowScale);
    ball.camZ = height;
    ball.RenderDispObjNormally();
}

}  // namespace

void GameObj::InitCone() {
    name = "cone";
    ++GameVars::totalCones;
    updateFunction = &GameObj::UpdateCone;
    onHitFunction = &GameObj::OnHitCone;
}

void GameObj::OnHitCone(GameObj* other) {
    // Only a team car counts, and only the first time. The timer started here measures the fall in
    // UpdateCone.
    if (state != intact || other == nullptr || !other->IsTeamCar()) return;
    timer = 0;
    state = finished;
    ++GameVars::numConesHit;
}

// A hit cone goes through two stages: it tumbles for 50 updates with its body still sliding, then
// loses the body and fades.
void GameObj::UpdateCone() {
    SlowBody(coneSlowdown);
    if (state == coneFading) {
        FadeAway(0.05);
    } else if (state == finished) {
        frameVel = 0.3;
        PlayAnimation();
        FaceTheWayItMoves(*this);
        // Updates 1 to 49 stop here; the fiftieth goes on. The body is removed only now because
        // FaceTheWayItMoves reads its velocity.
        if (++timer < coneFallTime) return;
        RemovePhysObj();
        state = coneFading;
    }
}

void GameObj::InitBeachBall() {
    SetUpBall(*this, "beachball");
    ++GameVars::totalBeachBalls;
    updateFunction = &GameObj::UpdateBeachBall;
    onHitFunction = &GameObj::OnHitBeachBall;
}

// Whatever touches the ball makes it hop, so the other object is not looked at.
void GameObj::OnHitBeachBall(GameObj* /*other*/) {
    Lift(*this, beachBallLift);
}

void GameObj::UpdateBeachBall() {
    // Rolling reads the velocity of the body, so there is nothing to do without one.
    if (!GetBody()) return;
    RollAndBounce(*this, Vars::GetVarAsNumber("beachball_slowdown"), "beachball_framemultiplier");
    if (!IsCrushedLongEnough()) return;
    ++GameVars::numBeachBallsBurst;
    RemoveObject(&GameObj::RemovePhysObj);
    Pop(*this);
}

// The shadow spreads as the ball is squeezed.
void GameObj::RenderBeachBall() {
    // After 20 crushed updates the shadow is drawn at scale 1.2.
    RenderOverShadow(*this, 1 + 0.01 * numCollidersTimer);
}

void GameObj::InitBeachBallPop() {
    SetGraphic("Pop");
    updateFunction = &GameObj::UpdateBeachBallPop;
}

void GameObj::UpdateBeachBallPop() {
    // From a scale of 1 the pop lasts about ten updates.
    scale += 0.1;
    if (scale >= 2) RemoveObject();
}

void GameObj::InitMelon() {
    SetUpBall(*this, "melon");
    ++GameVars::totalMelons;
    updateFunction = &GameObj::UpdateMelon;
}

// A melon rolls but does not bounce, so it uses Roll and steps its own frames. Once burst it stays
// in the level, and the state test keeps it still.
void GameObj::UpdateMelon() {
    if (state != intact || !GetBody()) return;
    Roll(*this, Vars::GetVarAsNumber("melon_slowdown"), "melon_framemultiplier");
    // Rolling uses frames 0 to 9 and leaves out frame 10, the splat.
    CycleFrames(0, melonSplatFrame - 1, frameVel);
    if (!IsCrushedLongEnough()) return;

    ++GameVars::numMelonsBurst;
    RemovePhysObj();
    Pop(*this);
    state = finished;
    frame = melonSplatFrame;
    dir = Utils::RandCircle();
    // Depth grows downward, so one more than the player's depth puts the splat just beneath the
    // car. Without a player it keeps its own depth.
    if (GameVars::playerGO != nullptr) zpos = GameVars::playerGO->zpos + 1;
}

void GameObj::InitFootBall() {
    SetUpBall(*this, "football");
    ++GameVars::totalFootballs;
    updateFunction = &GameObj::UpdateFootBall;
    onHitFunction = &GameObj::OnHitFootBall;
}

void GameObj::OnHitFootBall(GameObj* /*other*/) {
    Lift(*this, footballLift);
}

void GameObj::UpdateFootBall() {
    if (!GetBody()) return;
    const bool slick = Missions::currentMissionLevelIndex == slickPitchLevelIndex;
    // The slick pitch has a fixed slowdown; other levels take theirs from the variables.
    RollAndBounce(*this, slick ? slickPitchSlowdown : Vars::GetVarAsNumber("football_slowdown"),
                  "football_framemultiplier");
}

void GameObj::FootBallHitGoal() {
    RemoveObject(&GameObj::RemovePhysObj);
}

void GameObj::InitGoal() {
    name = "goal";
    GameObj* inner = PhysicsBase::AddPhysObjAt("GoalInner", xpos, ypos, Utils::RadToDeg(dir), scale);
    // InitGoalInner clears parentObj, so the link has to be made after it has run. The inner part
    // needs it to take the whole goal away when a ball goes in.
    if (inner != nullptr) inner->parentObj = this;
}

void GameObj::InitGoalInner() {
    state = intact;
    visible = false;
    parentObj = nullptr;
    onHitPersistFunction = &GameObj::OnHitGoalInner;
}

void GameObj::OnHitGoalInner(GameObj* other) {
    // A goal scores once, by its state, and a ball scores once, by killed: a ball already taken by
    // another goal may still report contacts before it is swept.
    if (state != intact || other == nullptr || other->name != "football" || other->killed) return;
    state = finished;
    ++GameVars::numGoalsScored;
    AddParkedBurst();
    Audio::OneShot("sfx_goal");
    other->FootBallHitGoal();
    // The goal may have gone with its objective and left its slot to something else.
    if (parentObj != nullptr && parentObj->name == "goal") parentObj->RemoveObject(&GameObj::RemovePhysObj);
    RemoveObject(&GameObj::RemovePhysObj);
}

void GameObj::InitGolfBall() {
    SetUpBall(*this, "golfball");
    ++GameVars::totalGolfBalls;
    // The shadow is a little smaller than that of the other balls.
    scale1 = 0.9;
    soundTimer = 0;
    updateFunction = &GameObj::UpdateGolfBall;
    onHitFunction = &GameObj::OnHitGolfBall;
    // Has to come after SetUpBall, which installs RenderBeachBall.
    renderFunction = &GameObj::RenderGolfBall;
}

void GameObj::OnHitGolfBall(GameObj* other) {
    // The sound needs a team car faster than 200; exactly 200 is silent. After a sound the ball
    // keeps quiet for 100 updates, so a car pushing it does not repeat the noise at each contact.
    if (other == nullptr || !other->IsTeamCar() || other->BodySpeed() <= golfHitSoundSpeed || soundTimer != 0) return;
    PlayOneOfSounds("sfx_hit_golfball_", 3, 1);
    soundTimer = golfHitSoundGap;
}

// Rolls until GolfBallHitGoal changes the state, then sinks into the hole without physics.
void GameObj::UpdateGolfBall() {
    if (soundTimer > 0) --soundTimer;
    if (state == intact) {
        if (GetBody()) RollAndBounce(*this, Vars::GetVarAsNumber("golfball_slowdown"), "golfball_framemultiplier");
        return;
    }
    // Covers a tenth of the remaining way each update: from 100 units away, 90 are left, then 81.
    // The ball shrinks meanwhile, and from a scale of 1 it is gone after about 90 updates.
    MoveTo(Position() + (Point{toPosX, toPosY} - Position()) * 0.1);
    scale -= 0.01;
    if (scale <= 0.1) RemoveObject();
}

void GameObj::RenderGolfBall() {
    RenderOverShadow(*this, scale1);
}

void GameObj::GolfBallHitGoal(double x, double y) {
    toPosX = x;
    toPosY = y;
    state = finished;
    // Drops RenderGolfBall and with it the shadow. The body goes too, so that UpdateGolfBall alone
    // moves the ball from here on.
    renderFunction = nullptr;
    RemovePhysObj();
    SFX_OneShot("sfx_golfball_drop");
}

void GameObj::InitGolfBallHole() {
    name = "golfballhole";
    onHitPersistFunction = &GameObj::OnHitGolfBallHole;
}

void GameObj::OnHitGolfBallHole(GameObj* other) {
    // The state test counts each ball once, since GolfBallHitGoal ends intact. The hole keeps no
    // state and can take further balls.
    if (other == nullptr || other->name != "golfball" || other->state != intact) return;
    ++GameVars::numGolfBallsScored;
    AddParkedBurst();
    other->GolfBallHitGoal(xpos, ypos);
}

// InitBeachBallPop is not listed, because Pop calls it directly.
void AddBallBehaviours(BehaviourTable& table) {
    table.Add("InitCone", &GameObj::InitCone);
    table.Add("InitBeachBall", &GameObj::InitBeachBall);
    table.Add("InitMelon", &GameObj::InitMelon);
    table.Add("InitFootBall", &GameObj::InitFootBall);
    table.Add("InitGoal", &GameObj::InitGoal);
    table.Add("InitGoalInner", &GameObj::InitGoalInner);
    table.Add("InitGolfBall", &GameObj::InitGolfBall);
    table.Add("InitGolfBallHole", &GameObj::InitGolfBallHole);
}

}  // namespace quendral
