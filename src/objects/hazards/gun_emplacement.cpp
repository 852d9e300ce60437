// Guns, their bullets, and the tank, which carries a gun round a path.

#include <array>
#include <cmath>
#include <string_view>

#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "platform/core/text.h"
#include "render/graphic_objects.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr double wakingRange = 500;    // units
constexpr double muzzleDistance = 50;  // units
constexpr double hearingRange = 400;   // units
constexpr int bulletLingers = 2;       // updates after its first contact

constexpr int smallBullet = 0;
constexpr int mediumBullet = 1;
constexpr int largeBullet = 2;
constexpr int tankTurretFrame = 7;
constexpr std::array<std::string_view, 3> bulletDefinitions{"obj_enemy_bullet_0", "obj_enemy_bullet_1",
                                                            "obj_enemy_bullet_2"};

// A name that is neither large nor medium, the empty one included, gives the small bullet. The
// result is thus a valid index into bulletDefinitions.
int BulletSize(std::string_view name) {
    if (name == "large") return largeBullet;
    return name == "medium" ? mediumBullet : smallBullet;
}

// The pattern runs whether or not a car is near.
bool ShotFallsDue(GameObj& gun) {
    // The pattern stands still during the delay. With a delay of 60, the first 60 updates return
    // here and the 61st is the first to count the timer down.
    if (gun.gunemplacement_initialdelay > 0) {
        --gun.gunemplacement_initialdelay;
        return false;
    }
    // A wait that is not a number never ends.
    if (!(--gun.timer <= 0)) return false;
    // Loads the next wait at once, even if the caller then drops the shot because no car is near.
    gun.GunEmplacement_GetNextTimer();
    return true;
}

// Turns the aim and reverses it at either limit. With a limit1 of 1.0, an aim of 0.98 and a speed
// of 0.05, the sum of 1.03 is cut to 1.0, and the next update gives 0.95. An aim that starts
// outside the limits is brought to the nearer one in the same way.
void Sweep(GameObj& gun) {
    double& aim = gun.gunemplacement_angle;
    aim += gun.gunemplacement_rotspeed * gun.gunemplacement_wave_direction;
    if (aim > gun.gunemplacement_limit1) {
        aim = gun.gunemplacement_limit1;
        gun.gunemplacement_wave_direction = -1;
    } else if (aim < gun.gunemplacement_limit0) {
        aim = gun.gunemplacement_limit0;
        gun.gunemplacement_wave_direction = 1;
    }
}

// Gives the direction of a shot fired now. A gun that follows fires before it turns.
double Aim(GameObj& gun, const GameObj& target) {
    const std::string& mode = gun.gunemplacement_mode;
    const double speed = gun.gunemplacement_rotspeed;
    double& aim = gun.gunemplacement_angle;
    if (mode == "follow" || mode == "follow_limited") {
        const double before = aim;
        // The sine gives the shorter way round without wrapping the angles: a difference of 270
        // degrees gives -1, so the gun turns back instead of going the long way. For small
        // differences the sine is close to the angle itself, so the gun settles on its target
        // without swinging past it. A target exactly behind gives about zero, so the gun hardly
        // starts to turn.
        aim += Utils::LimitNumber(-speed, speed, std::sin(gun.AngleTo(target.Position()) - aim));
        if (mode == "follow_limited")
            aim = Utils::LimitNumber(gun.gunemplacement_limit0, gun.gunemplacement_limit1, aim);
        return before;
    }
    // Taken from dir on each call, so a gun whose object turns keeps pointing straight ahead.
    if (mode == "stationary") aim = gun.dir - halfPi;
    if (mode == "wave") Sweep(gun);
    if (mode == "constant") aim += speed;
    // A mode that matches none of the names leaves the aim where it was.
    return aim;
}

void Fire(const GameObj& gun, double angle) {
    const Point muzzle = gun.Position() + Polar(angle, muzzleDistance);
    const int size = gun.gunemplacement_bullet;
    GameObj* bullet = PhysicsBase::AddPhysObjAt(bulletDefinitions[size], muzzle.x, muzzle.y, 0, 1);
    // EnemyBulletSetType reads only the angle of this vector; the speed comes from the tuning list
    // for the size.
    if (bullet != nullptr) bullet->EnemyBulletSetType({angle, 1}, size);
}

}  // namespace

void GameObj::InitGunEmplacement() {
    name = "gunemplacement";
    updateFunction = &GameObj::UpdateGunEmplacement;
    renderFunction = &GameObj::RenderGunEmplacement;

    GetInitParams();
    // The art points up when dir is 0, while angles are counted from +x, hence the quarter turn.
    // The limits are relative to this facing: -45 and 45 degrees at dir 0 become -135 and -45.
    const double facing = dir - halfPi;
    gunemplacement_mode = Utils::GetParamString("gun_mode", "stationary");
    gunemplacement_limit0 = Utils::DegToRad(Utils::GetParamNumber("gun_limit0")) + facing;
    gunemplacement_limit1 = Utils::DegToRad(Utils::GetParamNumber("gun_limit1")) + facing;
    // From degrees per second to radians per update.
    gunemplacement_rotspeed = Utils::DegToRad(Utils::GetParamNumber("gun_rotspeed", 90)) / Defs::fps;
    gunemplacement_wave_direction = 1;
    gunemplacement_bullet = BulletSize(Utils::GetParamString("gun_bullet"));
    gunemplacement_initialdelay = ToInt(Utils::GetParamNumber("gun_initialdelay") * Defs::fps);
    gunemplacement_pattern_list = Split(Utils::GetParamString("gun_pattern", "1+1"), '+');
    gunemplacement_pattern_current = 0;
    // Needs the pattern list and its index, so it comes after both.
    GunEmplacement_GetNextTimer();

    // A quarter turn clockwise of the facing: the timing of sweeping guns in the levels relies on it.
    gunemplacement_angle = dir;
    dir1 = dir;
    // Gives turret frames 1, 3 and 5 for the small, medium and large bullet.
    frame1 = 1 + 2 * gunemplacement_bullet;
    dobj2 = dobj;
}

// Loads the current wait and steps on, going back to the start after the last: "2+0.5" waits 2
// seconds, then 0.5, then 2 again. The list must not be empty, as it is indexed and its count is
// the divisor.
void GameObj::GunEmplacement_GetNextTimer() {
    timer = TextToNumber(gunemplacement_pattern_list[gunemplacement_pattern_current]) * Defs::fps;
    gunemplacement_pattern_current = (gunemplacement_pattern_current + 1) % Count(gunemplacement_pattern_list);
}

void GameObj::UpdateGunEmplacement() {
    const GameObj* target = GameVars::Voskel_GetNearestPlayerAndDistance(this);
    // Must stand before the range check, or the pattern would stop whenever the cars are away and
    // guns timed against each other would drift apart.
    const bool shotDue = ShotFallsDue(*this);
    if (target == nullptr || GameVars::Voskel_lastNearestDistance > wakingRange) return;
    const double shotAngle = Aim(*this, *target);
    // Undoes the quarter turn between angles from +x and the art, which points up.
    dir1 = gunemplacement_angle + halfPi;
    if (shotDue) Fire(*this, shotAngle);
}

void GameObj::RenderGunEmplacement() {
    RenderDispObjNormally();
    RenderDispObjAt(xpos, ypos, dobj2, frame1, nullptr, dir1);
}

void GameObj::InitEnemyBullet() {
    name = "enemybullet";
    // Holds only until EnemyBulletSetType sets the time for the bullet's size.
    timer = 100;
    updateFunction = &GameObj::UpdateEnemyBullet;
    onHitFunction = &GameObj::OnHitEnemyBullet;
    SFX_OneShot_DistanceToPlayer("sfx_turret_fire", 1, hearingRange);
}

void GameObj::EnemyBulletSetType(const Vec& direction, int size) {
    timer = timerMax = Vars::GetListEntry("enemy_bullet_timers", size);
    const double speed = Vars::GetListEntry("enemy_bullet_speeds", size);
    GetBody().SetVelocity(Polar(direction.rot, speed));
}

void GameObj::UpdateEnemyBullet() {
    if (--timer <= 0) RemoveObject(&GameObj::RemovePhysObj);
}

void GameObj::OnHitEnemyBullet(GameObj* other) {
    if (other == nullptr) return;
    timer = bulletLingers;
    // Clearing the handler lets the bullet hurt only the first thing it touches, though it stays
    // for a moment longer.
    onHitFunction = nullptr;
    SFX_OneShot_DistanceToPlayer("sfx_turret_fire_hit", 1, hearingRange);
    if (other->IsTeamCar()) other->CarHitSomethingWhichCausesDamage(this);
}

// Builds on both the gun and the path follower. The assignments come after both Inits because they
// replace what those set: the bullet is large whatever the parameters say, and the turret has its
// own graphic and frame.
void GameObj::InitCarPathFollower_Tank() {
    InitGunEmplacement();
    InitCarPathFollower();
    gunemplacement_bullet = largeBullet;
    dobj2 = GraphicObjects::GetDisplayObjByName("GunEmplacements");
    frame1 = tankTurretFrame;
    onHitFunction = &GameObj::OnHitCarPathFollower;
    updateFunction = &GameObj::UpdateCarPathFollower_Tank;
    renderFunction = &GameObj::RenderCarPathFollower_Tank;
}

// The path goes first, so that the gun aims and fires from the place that the tank has reached in
// this update.
void GameObj::UpdateCarPathFollower_Tank() {
    UpdateCarPathFollower();
    UpdateGunEmplacement();
}

void GameObj::RenderCarPathFollower_Tank() {
    RenderCarPathFollower();
    // Drawn after the body, so that the turret lies on top.
    RenderDispObjAt(xpos, ypos, dobj2, frame1, nullptr, dir1);
}

void AddGunBehaviours(BehaviourTable& table) {
    table.Add("InitGunEmplacement", &GameObj::InitGunEmplacement);
    table.Add("InitEnemyBullet", &GameObj::InitEnemyBullet);
    table.Add("InitCarPathFollower_Tank", &GameObj::InitCarPathFollower_Tank);
}

}  // namespace quendral
