/*
 * Gives a particle its look, its motion and the way it ends. An init picks a graphic and starting
 * values and stores an update function, which Particles::Update then calls until it clears
 * `active`. The inits write only the fields they need and count on the defaults of a fresh record
 * for the rest. Many build on a shared one and then overwrite some of its values, so the shared
 * call has to come first.
 */
#include "objects/particles/particle.h"

#include <array>

#include "flow/game_vars.h"
#include "frame/utils.h"
#include "objects/destruction/breakables.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

constexpr double gravity = 0.3;  // units per update, gained each update
constexpr double fadeUpdates = 10;
constexpr double smokePeakAlpha = 0.5;
constexpr double shardFloorY = 500;

// Indexed by gem type from 0. The numbers in the names do not follow the index throughout: index 6
// gives gem9_shards.
constexpr std::array<std::string_view, 8> gemShardGraphics{"gem1_shards", "gem2_shards", "gem3_shards", "gem4_shards",
                                                           "gem5_shards", "gem6_shards", "gem9_shards", "gem8_shards"};

double Between(double a, double b) {
    return Utils::RandBetweenFloat(a, b);
}

double SmokeFadeStep() {
    return Between(0.01, 0.015);
}

// An amount of 0 gives a speed of 1 to 3, and an amount of 1 gives 4 to 6.
double SpraySpeed(double amount) {
    return 1 + 3 * amount + Between(0, 2);
}

}  // namespace

// A missing graphic, or one without frames, clears `active`, so the record is neither updated nor
// drawn, though the calling init still fills in its fields. The answer is `active` itself, so the
// record has to be active beforehand, as Particles::Add leaves it.
bool Particle::UseGraphic(std::string_view clipName) {
    dobj = GraphicObjects::GetDisplayObjByName(clipName);
    maxframe = dobj == nullptr ? 0 : dobj->GetNumFrames();
    if (maxframe == 0) active = false;
    return active;
}

void Particle::UseRandomFrameOf(std::string_view clipName) {
    if (UseGraphic(clipName)) frame = dobj->GetRandomFrame();
}

void Particle::Launch(double angle, double speed) {
    xvel = std::cos(angle) * speed;
    yvel = std::sin(angle) * speed;
}

void Particle::Move() {
    xpos += xvel;
    ypos += yvel;
    dir += rotVel;
}

// The frame stops exactly at `maxframe`: from 0, with a `frameVel` of 1 and 12 frames, the twelfth
// call answers true.
bool Particle::PlayAnimation() {
    frame += frameVel;
    if (frame < maxframe) return false;
    frame = maxframe;
    return true;
}

// Restarts at 0 and drops any fraction by which the frame went past the end.
bool Particle::CycleAnimation() {
    if (!PlayAnimation()) return false;
    frame = 0;
    return true;
}

// Moves before it counts, so a timer of 20 gives 20 moves, the last in the update that ends the
// particle.
void Particle::UpdateVelsTimer() {
    Move();
    if (--timer <= 0) active = false;
}

void Particle::UpdateAnimAndStop() {
    Move();
    if (PlayAnimation()) active = false;
}

// Smoke

void Particle::InitExhaustSmoke() {
    UseRandomFrameOf("smoke_particles");
    dir = Utils::RandCircle();
    // Drawn apart from `dir`, so the way the puff drifts has nothing to do with how its picture is
    // turned.
    const double heading = Utils::RandCircle();
    Launch(heading, Between(0.01, 0.15));
    zvel = -1;
    alpha = 0;
    alphaAdd = SmokeFadeStep();
    scale = Between(0.3, 0.6);
    updateFunction = &Particle::UpdateExhaustSmoke;
}

void Particle::InitCarBreakSmoke() {
    InitExhaustSmoke();
    // Overwrites the smaller scale that InitExhaustSmoke has just set, so it must follow that
    // call.
    scale = Between(1, 1.5);
    scaleAdd = Between(0.01, 0.03);
}

void Particle::UpdateExhaustSmoke() {
    Move();
    zvel += zacc;
    camZ += zvel;
    scale += scaleAdd;
    alpha += alphaAdd;
    // Past the peak the step turns negative, with a new random size. At 0.01 to 0.015 per update,
    // each half of the fade takes roughly 33 to 50 updates.
    if (alpha > smokePeakAlpha) {
        alpha = smokePeakAlpha;
        alphaAdd = -SmokeFadeStep();
    }
    if (alpha <= 0) {
        alpha = 0;
        active = false;
    }
}

void Particle::InitSmoke(std::string_view clipName) {
    UseRandomFrameOf(clipName);
    xvel = Between(-3, 3);
    yvel = Between(-0.5, -2);
    scale = Between(1, 2);
    timer = Utils::RandBetweenInt(30, 50);
    updateFunction = &Particle::UpdateVelsTimer;
}

// Feathers and showers: they fade at the end of their life.

void Particle::InitFeather(std::string_view clipName, int frameNumber) {
    // The frame is given, so the number of frames is not looked up, and a missing graphic does not
    // end the particle early.
    dobj = GraphicObjects::GetDisplayObjByName(clipName);
    frame = frameNumber;
    xvel = Between(-2, 2);
    yvel = Between(-1, -2);
    dir = Utils::RandCircle();
    timer = 60;
    updateFunction = &Particle::UpdateFeather;
}

void Particle::InitSparkle(std::string_view clipName, int frameNumber) {
    InitFeather(clipName, frameNumber);
}

// Alpha stays at 1 until 10 updates are left, then falls with the timer: 0.5 at 5 left, 0 at the
// end.
void Particle::UpdateFeather() {
    UpdateVelsTimer();
    if (timer <= fadeUpdates) alpha = timer / fadeUpdates;
}

void Particle::InitShower(std::string_view clipName) {
    UseRandomFrameOf(clipName);
    const double speed = Between(3, 6);
    Launch(Utils::RandCircle(), speed);
    dir = Utils::RandCircle();
    timer = 20;
    updateFunction = &Particle::UpdateDivot;
}

// Replaces only the vertical speed, so the sideways speed from the random launch remains.
void Particle::InitUpwardShower(std::string_view clipName) {
    InitShower(clipName);
    yvel = Between(-3, -6);
}

void Particle::InitStarShower() {
    InitShower("star_particle");
}

void Particle::InitDivot() {
    InitUpwardShower("divots");
}

void Particle::InitSandShower() {
    InitUpwardShower("sandParticles");
}

void Particle::InitCloudShower() {
    InitUpwardShower("sandParticles");
}

void Particle::UpdateDivot() {
    yvel += gravity;
    UpdateFeather();
}

// Animations that play once where they are.

void Particle::InitOneShotAnimation(std::string_view clipName) {
    // The frame starts at 0, and the particle ends when it reaches the last of the graphic's
    // frames, so no timer is set.
    UseGraphic(clipName);
    frameVel = 1;
    updateFunction = &Particle::UpdateAnimAndStop;
}

void Particle::InitExplosion_Small() {
    InitOneShotAnimation("explosion_2");
}

void Particle::InitExplosion_Large() {
    InitOneShotAnimation("explosion_3");
}

void Particle::InitExplosion_Mushroom() {
    InitOneShotAnimation("mushroomCloud");
}

void Particle::InitExplosion_Shockwave() {
    InitOneShotAnimation("shockWave");
}

void Particle::InitExplosion_BloodPuff() {
    InitOneShotAnimation("bloodPuff");
}

void Particle::InitWaterSplash() {
    InitOneShotAnimation("WaterSplash");
    scale = Between(0.5, 1);
    // Slows the animation from the shared speed of 1, so it has to be set after
    // InitOneShotAnimation.
    frameVel = Between(0.3, 0.6);
}

// Sprays: thrown up and a little backward.

void Particle::InitSpray(double speed) {
    // Up is negative y, so -halfPi points straight up. The angle leans up to 1 radian to the left
    // but only 0.2 to the right.
    Launch(-halfPi + Between(-1, 0.2), speed);
    timer = Utils::RandBetweenInt(40, 60);
    updateFunction = &Particle::UpdateSandSplash;
}

void Particle::InitSurfaceFX(double amount, std::string_view clipName) {
    UseRandomFrameOf(clipName);
    InitSpray(SpraySpeed(amount));
}

void Particle::InitMudSplash(double amount) {
    InitSurfaceFX(amount, "MudSpray");
}

void Particle::InitSandSplash(double amount) {
    InitSurfaceFX(amount, "SandSpray");
}

void Particle::InitCarDebris(double amount, std::string_view clipName, int baseFrame) {
    dobj = GraphicObjects::GetDisplayObjByName(clipName);
    // The base frame is the first of a group of three: a base of 6 gives a frame from 6 to 8.
    frame = baseFrame + Utils::RandBetweenInt(0, 2);
    InitSpray(SpraySpeed(amount));
}

void Particle::InitStoneDebris(std::string_view clipName, double maxScale, double scatter) {
    UseRandomFrameOf(clipName);
    scale = Between(0.4, maxScale);
    xpos += Between(-scatter, scatter);
    ypos += Between(-scatter, scatter);
    dir = Utils::RandCircle();
    InitSpray(Between(1, 3));
}

void Particle::InitRockDebris(bool large) {
    InitStoneDebris("FallingRock1", 0.6, large ? 30 : 10);
}

void Particle::InitStalagtiteDebris() {
    InitStoneDebris("Stalagtite", 0.5, 10);
}

// Gravity is added after the move, so the first step uses the launch velocity unchanged.
void Particle::UpdateSandSplash() {
    UpdateVelsTimer();
    yvel += GameVars::gravity_GO;
}

// Pieces of broken things.

void Particle::InitShard(int gemType) {
    // HasIndex keeps a gem type outside the table from reading past it.
    UseRandomFrameOf(HasIndex(gemShardGraphics, gemType) ? gemShardGraphics[gemType] : "");
    dir = Utils::RandCircle();
    Launch(dir, 3);
    // At speed 3 this starts each shard 6 units out along its own heading, so the shards do not
    // all begin at one point.
    xpos += 2 * xvel;
    ypos += 2 * yvel;
    rotVel = Between(-0.4, 0.4);
    updateFunction = &Particle::UpdateShard;
}

// There is no timer. Gravity keeps adding downward speed, so every shard falls past the floor in
// the end.
void Particle::UpdateShard() {
    Move();
    yvel += gravity;
    if (ypos > shardFloorY) active = false;
}

void Particle::InitBreakablePiece(const BreakablePieceDef& piece, double rotation) {
    dobj = GraphicObjects::GetDisplayObjByName(piece.objname);
    // The piece's offset is turned with the broken object, so it starts where it sat on that
    // object. The launch heading ignores the rotation and lies between straight up and right.
    const Point offset = Matrix().Rotate(rotation).TransformPoint({piece.x, piece.y});
    xpos += offset.x;
    ypos += offset.y;
    const double heading = Between(-halfPi, 0);
    Launch(heading, Between(10, 15));
    dir = rotation;
    rotVel = Between(0.1, 0.2);
    if (Utils::RandBool()) rotVel = -rotVel;
    timer = timerMax = Utils::RandBetweenInt(30, 40);
    updateFunction = &Particle::UpdateBreakable_Piece;
}

void Particle::UpdateBreakable_Piece() {
    UpdateVelsTimer();
    yvel += gravity;
    // Fades over the whole life, which is random, so the starting value is kept in `timerMax`: 10
    // left of 40 gives 0.25.
    alpha = timer / timerMax;
}

// Flames, popups and impact bursts.

void Particle::InitTurboFlame() {
    UseRandomFrameOf("flameParticle");
    scale = Between(0.8, 1.2);
    // From an alpha of 1 this lasts about 7 to 10 updates. The flame does not move.
    alphaAdd = Between(-0.1, -0.15);
    updateFunction = &Particle::UpdateTurboFlame;
}

void Particle::UpdateTurboFlame() {
    alpha = std::max(alpha + alphaAdd, 0.0);
    if (alpha == 0) active = false;
}

void Particle::InitInfoPopup(std::string_view clipName, int frameNumber) {
    dobj = GraphicObjects::GetDisplayObjByName(clipName);
    frame = frameNumber;
    yvel = -10;
    timer = 50;
    updateFunction = &Particle::UpdateInfoPopup;
}

void Particle::UpdateInfoPopup() {
    UpdateVelsTimer();
    // The rise slows from 10 to 0 in 34 updates, about 170 units in all. The limit at 0 then keeps
    // the popup hanging until its 50 updates are over, instead of falling.
    yvel = std::min(yvel + gravity, 0.0);
}

void Particle::InitCollision(double /*amount*/, std::string_view clipName) {
    UseRandomFrameOf(clipName);
    scale = 0.1;
    updateFunction = &Particle::UpdateCollision;
}

void Particle::UpdateCollision() {
    // Growing from 0.1 by 0.05 takes about 18 updates. The limit gives exactly 1, which the
    // equality test below needs.
    scale = std::min(scale + 0.05, 1.0);
    if (scale == 1) active = false;
}

}  // namespace quendral
