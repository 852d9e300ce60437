// Explosion sprites and what flies out of them. None of them harms anything.

#include "objects/destruction/explosions.h"

#include <algorithm>

#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_objects.h"
#include "objects/particles/particles.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

constexpr double smallExplosionUpdates = 30;

constexpr int explosionFlash = 0;
constexpr int explosionClouds = 1;
constexpr double flashUpdates = 120;
constexpr double cloudsDelayUpdates = 20;
constexpr double cloudsUpdates = 150;
constexpr int flameCount = 10;
constexpr int debrisCount = 20;
constexpr int smokingDebrisInterval = 5;
// Far above the 1000 updates a piece of debris lives, so its smoke countdown cannot run out.
constexpr double neverSmokes = 999999;

void StartGrowing(GameObj& explosion, double updates, double firstScale) {
    explosion.timer = explosion.timerMax = updates;
    explosion.scale = firstScale;
    explosion.dir = 0;
}

// Works the scale out afresh from the time elapsed, before counting down. For the mine explosion
// the first update gives 0.1 and the thirtieth, which also removes it, 0.1 + 1.9 * 29 / 30, or
// about 1.94. Pass the same first scale as to StartGrowing, or the size jumps on the first update.
void Grow(GameObj& explosion, double firstScale, double growth) {
    explosion.scale = firstScale + growth * (explosion.timerMax - explosion.timer) / explosion.timerMax;
    if (--explosion.timer <= 0) explosion.RemoveObject();
}

void UseRaysAndCloud(GameObj& explosion) {
    explosion.SetGraphic("explosion_rays");
    explosion.dobj1 = GraphicObjects::GetDisplayObjByName("explosion_cloud");
    explosion.alpha1 = 1;
}

void UseRandomFrameOf(GameObj& object, std::string_view graphicName) {
    object.SetGraphic(graphicName);
    // Picks from the graphic just set, so SetGraphic has to come first.
    object.frame = GameObj::RandomFrame(object.dobj);
}

// The offset is added to the position as it is, neither turned by the angle nor scaled.
void DrawLayer(GameObj& explosion, DisplayObj* graphic, double angle, double scale, double opacity, Point offset = {}) {
    const ColorTransform fade{.alphaMultiplier = opacity};
    explosion.RenderDispObjAt(explosion.xpos + offset.x, explosion.ypos + offset.y, graphic, 0, &fade, angle, scale);
}

// The clouds share one fade but keep their own sizes. Their countdown, not the flash's, ends the
// whole explosion.
void UpdateLateClouds(GameObj& explosion) {
    for (auto& cloud : explosion.lateClouds) {
        cloud.scale += 0.01;
        cloud.alpha = explosion.timer3 / explosion.timer3Max;
    }
    if (--explosion.timer3 <= 0) explosion.RemoveObject();
}

void ThrowFlamesAndDebris(const GameObj& explosion) {
    const auto addBehind = [&] { return GameObjects::AddObj(explosion.xpos, explosion.ypos, explosion.zpos + 10); };
    for (int i = 0; i < flameCount; ++i) addBehind()->InitExplosionFlameParticle();
    // Every fifth piece smokes: numbers 0, 5, 10 and 15 of the 20.
    for (int i = 0; i < debrisCount; ++i) addBehind()->InitExplosionDebris(i % smokingDebrisInterval == 0);
}

}  // namespace

// The depth is relative to this object's own, and the explosion is returned so that the caller can
// adjust it further.
GameObj* GameObj::AddMineExplosion(double depthOffset) const {
    GameObj* explosion = GameObjects::AddObj(xpos, ypos, zpos + depthOffset);
    explosion->InitMineExplosion();
    return explosion;
}

void GameObj::InitMineExplosion() {
    SetGraphic("Explosion");
    StartGrowing(*this, smallExplosionUpdates, 0.1);
    updateFunction = &GameObj::UpdateMineExplosion;
    renderFunction = &GameObj::RenderMineExplosion;
}

void GameObj::UpdateMineExplosion() {
    Grow(*this, 0.1, 1.9);
}

void GameObj::RenderMineExplosion() {
    DrawLayer(*this, dobj, dir, scale, alpha);
}

void GameObj::InitBulletHitExplosion() {
    UseRaysAndCloud(*this);
    StartGrowing(*this, smallExplosionUpdates, 0.01);
    updateFunction = &GameObj::UpdateBulletHitExplosion;
    renderFunction = &GameObj::RenderBulletHitExplosion;
}

void GameObj::UpdateBulletHitExplosion() {
    Grow(*this, 0.01, 0.09);
}

void GameObj::RenderBulletHitExplosion() {
    DrawLayer(*this, dobj, dir, scale, alpha);
    DrawLayer(*this, dobj1, dir, scale, alpha1);
}

void GameObj::InitExplosion() {
    UseRaysAndCloud(*this);
    StartGrowing(*this, flashUpdates, 1);
    scale1 = 1;
    dir1 = 0;
    state = explosionFlash;
    // The clouds are laid out now but not drawn until the state changes. Starting scales rise by
    // 0.1 from 0.2. Their alpha is first set by UpdateLateClouds, in the same update that makes
    // them visible.
    for (int i = 0; i < Count(lateClouds); ++i) {
        lateClouds[i] = {.offset = {Utils::RandBetweenFloat(-20, 20), Utils::RandBetweenFloat(-20, 20)},
                         .scale = (i + 2) / 10.0,
                         .dir = Utils::RandCircle()};
    }
    updateFunction = &GameObj::UpdateExplosion;
    renderFunction = &GameObj::RenderExplosion;
}

void GameObj::UpdateExplosion() {
    scale += 0.01;
    scale1 += 0.012;
    alpha = timer / timerMax;
    alpha1 = 0.8 * alpha;
    // Held at 0 because the object outlives its flash; a negative timer would give a negative
    // alpha.
    timer = std::max(timer - 1, 0.0);
    // True once, on the 20th update, when the timer goes from 101 to 100. The clouds take their
    // first step in that same update and their 150th on the 169th, while the flash has faded out
    // by the 121st.
    if (timer == timerMax - cloudsDelayUpdates) {
        timer3 = timer3Max = cloudsUpdates;
        state = explosionClouds;
    }
    if (state == explosionClouds) UpdateLateClouds(*this);
    // The timer has already been lowered, so this holds on the first update only and the burst is
    // thrown once.
    if (timer == timerMax - 1) ThrowFlamesAndDebris(*this);
}

void GameObj::RenderExplosion() {
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_ALPHA);
    s3d::SetCurrentShader("alphamul");
    // Rays first, then the large cloud over them, then the late clouds on top.
    DrawLayer(*this, dobj, dir, scale, alpha);
    DrawLayer(*this, dobj1, dir1, scale1, alpha1);
    if (state == explosionClouds) {
        for (const auto& cloud : lateClouds) DrawLayer(*this, dobj1, cloud.dir, cloud.scale, cloud.alpha, cloud.offset);
    }
    // Puts the shader back, so that what is drawn next does not go through "alphamul".
    s3d::SetCurrentShader("normal");
}

void GameObj::InitExplosionFlameParticle() {
    UseRandomFrameOf(*this, "flameParticle");
    timer = 50;
    movementVec = {Utils::RandCircle(), Utils::RandBetweenFloat(5, 10)};
    updateFunction = &GameObj::UpdateExplosionFlameParticle;
}

void GameObj::UpdateExplosionFlameParticle() {
    xpos += movementVec.X();
    ypos += movementVec.Y();
    movementVec.speed *= 0.95;
    // Slowing down is what ends a flame: at 5% less each update, a speed of 5 falls to 2 or below
    // after 18 updates and a speed of 10 after 32, both well before the timer's 50.
    if (--timer <= 0 || movementVec.speed <= 2) RemoveObject();
}

void GameObj::InitExplosionDebris(bool smoking) {
    UseRandomFrameOf(*this, "debris");
    // Thrown upwards, at most 45 degrees to either side. Gravity in the update then bends the path
    // down.
    const Vec launch{Utils::DegToRad(-90 + Utils::RandBetweenFloat(-45, 45)), Utils::RandBetweenFloat(5, 7)};
    xvel = launch.X();
    yvel = launch.Y();
    scale = 2;
    dir = Utils::RandCircle();
    rotVel = Utils::RandBetweenFloat(-0.04, 0.04);
    timer = 1000;
    timer1 = smoking ? Utils::RandBetweenInt(10, 20) : neverSmokes;
    updateFunction = &GameObj::UpdateExplosionDebris;
}

void GameObj::UpdateExplosionDebris() {
    xpos += xvel;
    ypos += yvel;
    yvel += 0.08;
    dir += rotVel;
    // Stops at 0 instead of passing it, so once the delay is over a smoking piece adds a flame on
    // every update. With a delay of 10 the first appears on the 10th update.
    timer1 = std::max(timer1 - 1, 0.0);
    if (timer1 == 0) Particles::Add(xpos, ypos)->InitTurboFlame();
    if (--timer <= 0) RemoveObject();
}

void GameObj::InitSmokeParticle() {
    UseRandomFrameOf(*this, "SmokeParticle");
    xvel = Utils::RandBetweenFloat(-1, 1);
    yvel = Utils::RandBetweenFloat(-1, -2);
    timer = Utils::RandBetweenInt(10, 20);
    updateFunction = &GameObj::UpdateSmokeParticle;
    clipFunction = &GameObj::ClipFunction_NoClip;
}

void GameObj::UpdateSmokeParticle() {
    xpos += xvel;
    ypos += yvel;
    // Only the climb slows down; the sideways drift stays constant for the 10 to 20 updates of its
    // life.
    yvel *= 0.99;
    if (--timer <= 0) RemoveObject();
}

// InitExplosionDebris has no entry: it takes an argument, and ThrowFlamesAndDebris calls it
// directly.
void AddExplosionBehaviours(BehaviourTable& table) {
    table.Add("InitMineExplosion", &GameObj::InitMineExplosion);
    table.Add("InitBulletHitExplosion", &GameObj::InitBulletHitExplosion);
    table.Add("InitExplosion", &GameObj::InitExplosion);
    table.Add("InitExplosionFlameParticle", &GameObj::InitExplosionFlameParticle);
    table.Add("InitSmokeParticle", &GameObj::InitSmokeParticle);
}

}  // namespace quendral
