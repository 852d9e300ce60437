// The side view's gunman, standing or running, and his bullets.

#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_objects.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// The type tells how he moves and the state what his gun does, so a running gunman goes through
// the same shooting states.
constexpr int standing = 0;  // values of `type`
constexpr int running = 1;

constexpr int gunmanWaiting = 0;
constexpr int gunmanAiming = 1;
constexpr int gunmanFiring = 2;
constexpr int gunmanFalling = 10;

constexpr int aimingFrame = 0;
constexpr int firingFrame = 1;
constexpr int recoilFrame = 2;
constexpr int fallingFrame = 3;

constexpr double sightRange = 800;
constexpr double muzzleFlashUpdates = 3;
constexpr double reloadUpdates = 60;
constexpr Point muzzleOffset{-23, -44};
constexpr int playerOutOfRace = 100;  // the side-view vehicle's states from here on

constexpr int bulletSpent = 1;

// A running gunman's frames belong to his legs, so only a standing one holds a pose.
void HoldPose(GameObj& gunman, int poseFrame) {
    if (gunman.type == standing) gunman.frame = poseFrame;
}

// The bullet appears 23 units to the left of his position and 44 above it, whichever way he faces,
// and InitBullet sends it left.
void Fire(GameObj& gunman) {
    gunman.frame = firingFrame;
    PhysicsBase::AddPhysObjAt("bullet", gunman.xpos + muzzleOffset.x, gunman.ypos + muzzleOffset.y, 0, 1);
    if (gunman.type == standing) Audio::OneShot("sfx_gunshot");
    gunman.timer = muzzleFlashUpdates;
    gunman.state = gunmanFiring;
}

// One step of the shooting cycle. Fire sets 3 updates of flash, the third of them starts a reload
// of 60, and the shot comes on the last of those, so shots are 63 updates apart.
void Shoot(GameObj& gunman) {
    if (gunman.state == gunmanWaiting) {
        gunman.frame = aimingFrame;
        if (!gunman.PlayerIsWithin(sightRange)) return;
        gunman.state = gunmanAiming;
        // A zero timer makes the first shot come on the very next update.
        gunman.timer = 0;
    } else if (gunman.state == gunmanAiming) {
        HoldPose(gunman, aimingFrame);
        if (--gunman.timer <= 0) Fire(gunman);
    } else {
        HoldPose(gunman, firingFrame);
        if (--gunman.timer > 0) return;
        gunman.frame = recoilFrame;
        gunman.timer = reloadUpdates;
        gunman.state = gunmanAiming;
    }
}

void Run(GameObj& gunman) {
    gunman.xpos += gunman.xvel;
    // The ground is sought after the step in x and before the body is placed, so the body gets the
    // height of the new spot. Where none is found he keeps his old height.
    gunman.RaycastBelow(true);
    gunman.CycleAnimation();
    gunman.SetBodyXForm_Immediate(0, gunman.xpos, gunman.ypos, 0);
    // With the values of InitBaddieWithGun_Running he covers 300 steps of 5, which is 1500 units,
    // and then stands for good.
    if (--gunman.timer1 > 0) return;
    gunman.type = standing;
    gunman.state = gunmanAiming;
    gunman.SetGraphic("BaddieWithGun");
}

void Fall(GameObj& gunman) {
    gunman.frame = fallingFrame;
    gunman.ypos += gunman.yvel;
    gunman.yvel += 0.5;
    if (--gunman.timer <= 0) gunman.RemoveObject();
}

}  // namespace

void GameObj::InitBaddieWithGun() {
    type = standing;
    state = gunmanWaiting;
    PhysicsSetStationary();
    updateFunction = &GameObj::UpdateBaddieWithGun;
    onHitFunction = &GameObj::OnHitBaddie;
}

void GameObj::InitBaddieWithGun_Running() {
    InitBaddieWithGun();
    // Must follow InitBaddieWithGun, which sets the type to standing.
    type = running;
    xvel = 5;
    timer1 = 300;
    frameVel = 0.5;
}

void GameObj::UpdateBaddieWithGun() {
    // Once the player is out of the race, all is frozen: no shot, no fall, and no
    // RemoveWhenLeftBehind either.
    if (GameVars::playerGO != nullptr && GameVars::playerGO->state >= playerOutOfRace) {
        SetGraphic("BaddieWithGun");
        return;
    }
    if (state == gunmanFalling) {
        Fall(*this);
    } else {
        Shoot(*this);
        // A runner stays put until Shoot has seen the player within range.
        if (type == running && state != gunmanWaiting) Run(*this);
    }
    RemoveWhenLeftBehind();
}

void GameObj::OnHitBaddie(GameObj* other) {
    // A falling gunman takes no second hit, which would restart his fall and remove his body
    // again.
    if (state == gunmanFalling || !IsSideViewPlayer(other)) return;
    state = gunmanFalling;
    timer = 120;
    yvel = -5;
    Audio::OneShot("sfx_manjump");
    RemovePhysObj();
}

void GameObj::InitBullet() {
    name = "bullet";
    // At 5 units per update this lets the bullet travel 600 units.
    timer = 120;
    xvel = -5;
    yvel = 0;
    PhysicsSetStationary();
    updateFunction = &GameObj::UpdateBullet;
    onHitFunction = &GameObj::OnHitBullet;
}

void GameObj::UpdateBullet() {
    SetBodyXForm_Immediate(0, xpos, ypos, 0);
    xpos += xvel;
    ypos += yvel;
    if (--timer <= 0) RemoveObject(&GameObj::RemovePhysObj);
    RemoveWhenLeftBehind();
}

void GameObj::OnHitBullet(GameObj* other) {
    if (state == bulletSpent || !IsSideViewPlayer(other)) return;
    // Marked before anything else, so that another contact with the same bullet cannot hurt the
    // player twice.
    state = bulletSpent;
    if (GameVars::playerGO != nullptr) GameVars::playerGO->PlayerHitByBullet();
    GameObjects::AddObj(xpos, ypos, zpos - 1)->InitBulletHitExplosion();
    RemoveObject(&GameObj::RemovePhysObj);
}

void AddGunmanBehaviours(BehaviourTable& table) {
    table.Add("InitBaddieWithGun", &GameObj::InitBaddieWithGun);
    table.Add("InitBaddieWithGun_Running", &GameObj::InitBaddieWithGun_Running);
    table.Add("InitBullet", &GameObj::InitBullet);
}

}  // namespace quendral
